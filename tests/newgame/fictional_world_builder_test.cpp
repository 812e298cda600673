// The fictional world builder from the opening world's base data: the default three levels to a saved game that
// loads and plays, a custom world built by hand, and the checks of bad values and game names.
#include "newgame/fictional_world_builder.h"

#include "app/tactics/tactic_board.h"
#include "database/base_world_import.h"
#include "database/database.h"
#include "database/game_folder.h"
#include "engine/tactic.h"
#include "engine/tactic_template.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "world/texts/text_engine.h"
#include "foundation/user_messages.h"
#include "sim/day_advance.h"
#include "engine/sim.h"
#include "support/played_games.h"
#include "support/first_save_steps.h"
#include "support/saved_game_folder.h"
#include "foundation/settings.h"
#include "support/scoped_globals.h"
#include "support/test_files.h"
#include "support/test_environment.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/game_settings.h"
#include "world/injury_type.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/players/player_template.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/teams/team_fictional.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

// The reason given for a name that would lead out of the saved-games folder.
constexpr const char* kLeadsOut = "Invalid Game Name! A game name may not contain / \\ .. or control characters.";

int countTeams(int32_t leagueId)
{
    int n = 0;
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team->leagueId == leagueId && team->active)
            ++n;
    return n;
}

// Whether `wanted` appears in `texts` in this order (other texts between them).
bool inOrder(const QStringList& texts, const QStringList& wanted)
{
    int at = 0;
    for (const QString& text : texts)
        if (at < wanted.size() && text == wanted.at(at))
            ++at;
    return at == wanted.size();
}

// The full names more than one of the world's players and staff hold, each with its count.
QStringList repeatedFullNames()
{
    QHash<QString, int> held;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        ++held[player->GetFullName()];
    for (const CPersonal* staff : qAsConst(g_PersonalList))
        ++held[staff->GetFullName()];
    QStringList repeated;
    for (auto it = held.cbegin(); it != held.cend(); ++it)
        if (it.value() > 1)
            repeated << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value());
    repeated.sort();
    return repeated;
}

class FictionalRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousState = g_WorldState;
        m_previousGameSettings = g_GameSettings;
        m_previousDatabase = g_DATABASE;
        g_WorldState = &m_state;
        g_GameSettings = &m_gameSettings;
        g_DATABASE = nullptr;
        const QString custom = baseFolder(DUDA_CUST_DATA);
        m_quickStart = QDir(custom).filePath(QStringLiteral("quickstart_games/OpeningDay.quick"));
        ASSERT_TRUE(rkv_test::copyTestTree(QStringLiteral(RKV_OPENING_DAY_DIR), m_quickStart));
        const QString defaults = QDir(rkv_test::ProgramEnvironment::checkoutDataFolder()).filePath("default_data");
        ASSERT_TRUE(rkv_test::copyTestTree(defaults, custom));
        const BaseWorldImport base = importBaseWorld(m_quickStart, nullProgressSink());
        ASSERT_TRUE(base.ok) << qPrintable(base.error);
        m_state.current_year = 2017;
        m_state.current_date = QDate(2017, 8, 15);
        g_Random.seed(20170815);
        m_builder.reset(new FictionalWorldBuilder(m_quickStart, baseFolder(DUDA_SAVEDGAMES), m_progress, m_messages));
    }
    void TearDown() override
    {
        m_builder.reset();
        rkv_test::closeOpenGame();
        g_DATABASE = m_previousDatabase;
        g_WorldState = m_previousState;
        g_GameSettings = m_previousGameSettings;
    }
    static FictionalLevelValues defaultLevel()
    {
        FictionalLevelValues values;
        values.useRealPlayers = false;
        values.leagues[0].numConferences = 2;
        values.leagues[0].numDivisions = 4;
        return values;
    }
    // A league built by hand in Canada with the given structure.
    static FictionalLevelValues customLevel(uint16_t conferences, uint16_t divisions, const QList<int>& groups,
                                          const QString& name)
    {
        FictionalLevelValues values;
        values.defaultStructure = false;
        values.useRealPlayers = false;
        values.nationId = 174;
        values.leagueName = name;
        values.leagueAbbreviation = name.left(3).toUpper();
        values.leagues[0].numConferences = conferences;
        values.leagues[0].numDivisions = divisions;
        values.leagues[0].numberOfGames = 40;
        values.leagues[0].teamsPerGroup = groups;
        return values;
    }
    // Steps 0 to 3 of one level with the pages as they come.
    void buildLevel(const FictionalLevelValues& values)
    {
        if (m_builder->currentStep == 5) {
            ASSERT_TRUE(m_builder->addLevel().ok);
        }
        const FictionalStepResult created = m_builder->createLevel(values);
        ASSERT_TRUE(created.ok) << qPrintable(created.error);
        ASSERT_TRUE(m_builder->applyNames(FictionalNames()).ok);
        if (m_builder->currentStep == 2) {
            ASSERT_TRUE(m_builder->applyParents(FictionalParents()).ok);
        }
        ASSERT_TRUE(m_builder->applyRules(m_builder->currentRules()).ok);
        ASSERT_EQ(m_builder->currentStep, 5);
    }

    WorldState m_state;
    GameSettings m_gameSettings;
    rkv_test::ScopedProgramFolders m_folders;
    rkv_test::ScopedSettings m_settings;
    RecordingProgressSink m_progress;
    RecordingUserMessages m_messages;
    std::unique_ptr<FictionalWorldBuilder> m_builder;
    QString m_quickStart;
    WorldState* m_previousState = nullptr;
    GameSettings* m_previousGameSettings = nullptr;
    DATABASE* m_previousDatabase = nullptr;
};

TEST_F(FictionalRoad, DefaultThreeLevelsBecomeASavedGameThatLoadsAndPlays)
{
    // Top league: the quick start's 31 clubs with their arenas, numbered afresh.
    ASSERT_TRUE(m_builder->createLevel(defaultLevel()).ok);
    EXPECT_EQ(countTeams(0), 31);
    ASSERT_EQ(g_ArenaList.size(), 31);
    for (const CTeam* team : qAsConst(g_TeamList)) {
        EXPECT_EQ(team->id, g_TeamList.indexOf(const_cast<CTeam*>(team)));
        ASSERT_NE(Arena::get(team->arenaId), nullptr) << qPrintable(team->name);
    }
    EXPECT_EQ(m_builder->teamIdMap.size(), 62);

    FictionalNames names;
    names.leagueNames[0] = QStringLiteral("Polar Hockey League");
    names.teams[3].name = QStringLiteral("Riverton");
    names.teams[3].market = 5;
    names.teams[3].fans = 0;
    names.teams[3].arenaCapacity = 12345;
    names.teams[3].city = QStringLiteral("no such city");
    names.teams[3].abbreviation = QStringLiteral("RVT");
    const int32_t cityBefore = g_TeamList.at(3)->cityId;
    QString logoBefore;
    g_TeamList.at(3)->GetLogoFileName(logoBefore, true);
    ASSERT_TRUE(m_builder->applyNames(names).ok);
    QString logoAfter;
    g_TeamList.at(3)->GetLogoFileName(logoAfter, true);
    EXPECT_NE(logoAfter, logoBefore);
    EXPECT_EQ(g_LeagueList.at(0)->m_sName, QStringLiteral("Polar Hockey League"));
    EXPECT_EQ(g_TeamList.at(3)->name, QStringLiteral("Riverton"));
    // The abbreviation typed is the one the texts, the live game and the bracket show.
    EXPECT_EQ(g_TeamList.at(3)->GetAbbreviation(), QStringLiteral("RVT"));
    EXPECT_EQ(g_TeamList.at(3)->GetSeasonAbbreviation(2017), QStringLiteral("RVT"));
    EXPECT_TRUE(g_TeamList.at(3)->GetAbbreviationLinkText(false, 0).contains(QStringLiteral(">RVT</a>")));
    EXPECT_EQ(g_TeamList.at(3)->market, 5);
    EXPECT_EQ(g_TeamList.at(3)->fans, 0);
    EXPECT_EQ(g_TeamList.at(3)->cityId, cityBefore);
    EXPECT_EQ(Arena::get(g_TeamList.at(3)->arenaId)->capacity, 12345);
    EXPECT_EQ(m_builder->currentStep, 3);
    ASSERT_TRUE(m_builder->applyRules(m_builder->currentRules()).ok);
    ASSERT_EQ(g_TournamentList.size(), 1);
    EXPECT_EQ(g_TournamentList.at(0)->m_iType, 0);
    EXPECT_EQ(g_TournamentList.at(0)->m_sName, QStringLiteral("Crown Cup Playoffs"));
    EXPECT_EQ(g_LeagueList.at(0)->GetChampionshipName(), QStringLiteral("Crown Cup")) << "the cup of its playoffs";

    // Farm league: 30 clubs whose parents are top-league clubs under their new ids.
    buildLevel(defaultLevel());
    EXPECT_EQ(countTeams(1), 30);
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team->leagueId == 1) {
            const CTeam* parent = CTeam::get(team->parentTeams[0]);
            ASSERT_NE(parent, nullptr) << qPrintable(team->name);
            EXPECT_EQ(parent->leagueId, 0);
        }
    EXPECT_EQ(g_TournamentList.last()->m_iType, 18);

    // Junior level: the three junior leagues with their playoffs and the cup of their champions.
    FictionalLevelValues junior = defaultLevel();
    junior.leagues[0].numConferences = 0;
    buildLevel(junior);
    ASSERT_EQ(g_LeagueList.size(), 5);
    const int juniorFirst = m_builder->levelFirstTeam[2];
    EXPECT_EQ(juniorFirst, 61);
    EXPECT_EQ(countTeams(2) + countTeams(3) + countTeams(4), g_TeamList.size() - juniorFirst);
    // Junior arenas are numbered from their own first place, after the 61 arenas above them.
    for (int t = juniorFirst; t < g_TeamList.size(); ++t) {
        const Arena* arena = Arena::get(g_TeamList.at(t)->arenaId);
        ASSERT_NE(arena, nullptr);
        EXPECT_GE(g_TeamList.at(t)->arenaId, 61);
        EXPECT_EQ(arena->id, g_TeamList.at(t)->arenaId);
    }
    ASSERT_EQ(g_TournamentList.size(), 6);
    EXPECT_EQ(g_TournamentList.last()->m_lSubTournaments, (QList<int32_t>{2, 3, 4}));
    for (int k = 2; k <= 4; ++k)
        EXPECT_EQ(LeagueRules::get(g_LeagueList.at(k)->m_nRulesIndex)->MinimumAge, 16);
    // Each level taken as the quick start holds it plays its leagues' own seasons, not the level values' count.
    const uint16_t seasons[] = {82, 76, 68, 72, 68};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(LeagueRules::get(g_LeagueList.at(k)->m_nRulesIndex)->RegSeasonGames, seasons[k]) << "league " << k;

    // The game.
    const FictionalStepResult created = m_builder->createGame(QStringLiteral("  My   League "));
    ASSERT_TRUE(created.ok) << qPrintable(created.error);
    // Built in its working folder: the game takes its name with its first save.
    EXPECT_FALSE(QDir(baseFolder(DUDA_SAVEDGAMES)).exists(QStringLiteral("My League.lg")));
    EXPECT_EQ(m_state.current_date, QDate(2017, 8, 15));
    EXPECT_GT(g_PlayerList.size(), 0);
    FictionalWorldBuilder::HandOver handOver = FictionalWorldBuilder::HandOver::OpenCreateManagerDialog;
    ASSERT_TRUE(m_builder->finish(&handOver).ok);
    EXPECT_EQ(handOver, FictionalWorldBuilder::HandOver::CloseStartDialog);
    EXPECT_TRUE(m_messages.entries.empty());
    // The schedule gives every top-league club its full regular season.
    {
        QHash<int, int> regularSeason;
        for (const Game* game : qAsConst(g_LeagueList.at(0)->m_lGames))
            if (game && game->m_nType == GAME_REGULAR_SEASON) {
                ++regularSeason[game->m_nHomeTeamId];
                ++regularSeason[game->m_nAwayTeamId];
            }
        EXPECT_EQ(regularSeason.size(), 31);
        for (auto it = regularSeason.cbegin(); it != regularSeason.cend(); ++it)
            EXPECT_EQ(it.value(), 82) << qPrintable(g_TeamList.at(it.key())->name);
    }
    // The club renamed in the names step shows its logo under its new name; the old name's stays.
    ASSERT_NE(g_DATABASE->m_pTeamLogoDir, nullptr);
    ASSERT_TRUE(g_DATABASE->m_pTeamLogoDir->exists(logoBefore)) << qPrintable(logoBefore);
    EXPECT_TRUE(g_DATABASE->m_pTeamLogoDir->exists(logoAfter)) << "a renamed club keeps its logo";
    // The name lists hold enough names for a world whose players and staff each have a full name of their own.
    const QStringList repeated = repeatedFullNames();
    EXPECT_TRUE(repeated.isEmpty()) << repeated.size() << " repeated: " << qPrintable(repeated.mid(0, 10).join(", "));
    for (const CTeam* team : qAsConst(g_TeamList)) {
        EXPECT_NE(CPersonal::get(team->generalManagerId), nullptr);
        EXPECT_NE(CPersonal::get(team->headCoachId), nullptr);
        // A trainer made at the finish takes the club's trainer post.
        const CPersonal* trainer = CPersonal::get(team->coachingStaffSlots[COACH_SLOT_TRAINER]);
        ASSERT_NE(trainer, nullptr);
        EXPECT_EQ(trainer->teamId, team->id);
    }
    EXPECT_TRUE(inOrder(m_progress.texts(),
                        {"Create Teams ...", "Processing ...", "Create Game ...", "Create Staff ...",
                         "Create Players ...", "Prepare Teams ...", "Create Drafts ...", "Create Events ...",
                         "Import League Logos ...", "Prepare Teams ..."}));
    EXPECT_EQ(m_progress.opened.size(), size_t(m_progress.closed));

    // Saved, loaded again and played for a week.
    const int teams = g_TeamList.size();
    const int players = g_PlayerList.size();
    ASSERT_TRUE(g_DATABASE->SaveGame()) << qPrintable(g_DATABASE->LastError());
    EXPECT_TRUE(QDir(baseFolder(DUDA_SAVEDGAMES)).exists(QStringLiteral("My League.lg")));
    rkv_test::closeOpenGame();
    g_DATABASE = new DATABASE(QStringLiteral("My League.lg"));
    ASSERT_TRUE(g_DATABASE->LoadGame(false)) << qPrintable(g_DATABASE->LastError());
    EXPECT_EQ(g_TeamList.size(), teams);
    EXPECT_EQ(g_PlayerList.size(), players);
    // The tactics screen's LOAD TEMPLATE offers the game's templates of the current version.
    EXPECT_TRUE(std::any_of(g_TacticTemplateList.cbegin(), g_TacticTemplateList.cend(),
                            [](const TacticTemplate* t) { return t && t->IsCurrentVersion(); }));
    // The tactics screen's lists show what each club plays: its four tactics give every choice a value.
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active || team->leagueId != 0)
            continue;
        for (int line : {0, 4, 8})
            for (int row = 0; row < kLineChoiceCount; ++row)
                EXPECT_GE(clubLineChoice(*team, row, line).value, 0)
                    << qPrintable(team->GetFullName(-1)) << " line " << line << " row " << row;
    }
    const QDate start = m_state.current_date;
    for (int day = 0; day < 7; ++day)
        AdvanceWorldDate();
    EXPECT_EQ(m_state.current_date, start.addDays(7));
}

TEST_F(FictionalRoad, CustomLeagueOfTwoConferencesAndFiveDivisionsGetsProspectsForAThirdOfItsClubs)
{
    const QList<int> groups{4, 4, 4, 4, 4};
    buildLevel(customLevel(2, 5, groups, QStringLiteral("Maple League")));
    // Conference 0 holds three divisions (slots 0-2), conference 1 two (slots 4 and 5).
    QMap<int, int> divisionSlots;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        ++divisionSlots[team->divisionIndex];
        EXPECT_EQ(team->conferenceIndex, team->divisionIndex / 4);
    }
    EXPECT_EQ(divisionSlots.keys(), (QList<int>{0, 1, 2, 4, 5}));
    EXPECT_EQ(g_TeamList.size(), 20);
    EXPECT_EQ(g_LeagueList.at(0)->GetDivisionName(4), QStringLiteral("Division 1"));
    // Its playoffs keep the default name, the league's own: the cup keeps the league's.
    EXPECT_EQ(g_LeagueList.at(0)->GetChampionshipName(), QStringLiteral("MAP Cup"));
    // Each arena is named after its club's home, not its abbreviation.
    for (const CTeam* team : qAsConst(g_TeamList)) {
        const Arena* arena = Arena::get(team->arenaId);
        ASSERT_NE(arena, nullptr);
        EXPECT_EQ(arena->name, team->name + QStringLiteral(" Arena"));
    }

    // Bad names create nothing and leave the page as it was; the finish then opens the manager dialog directly.
    for (const QString& bad : {QStringLiteral("   "), QStringLiteral("a/b"), QStringLiteral("..")}) {
        const FictionalStepResult refused = m_builder->createGame(bad);
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.error, bad.trimmed().isEmpty() ? QStringLiteral("Invalid Game Name!") : QString::fromLatin1(kLeadsOut));
        EXPECT_EQ(m_builder->currentStep, 5);
        EXPECT_EQ(g_DATABASE, nullptr);
        EXPECT_TRUE(g_PlayerList.isEmpty());
    }
    EXPECT_EQ(m_messages.entries.size(), size_t(3));
    EXPECT_EQ(m_messages.entries.front().title, QStringLiteral("Error!"));
    ASSERT_TRUE(m_builder->createGame(QStringLiteral("Maple")).ok);

    // The first ceil(20 / 3) = 7 clubs drafted prospects who join nobody.
    int expected = 0;
    for (int t = 0; t < 7; ++t)
        expected += fictionalRosterSize(*g_TeamList.at(t));
    int free = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player->FranchiseId < 0)
            ++free;
    EXPECT_EQ(free, expected);
    FictionalWorldBuilder::HandOver handOver = FictionalWorldBuilder::HandOver::CloseStartDialog;
    ASSERT_TRUE(m_builder->finish(&handOver).ok);
    EXPECT_EQ(handOver, FictionalWorldBuilder::HandOver::OpenCreateManagerDialog);
}

// The new world is built and first saved in a hidden working folder that takes the game's name only once that save
// is whole on the disk. Stopped at any step of the first save (the program killed there), the saved games hold no
// folder of the game's name: the load list shows no half game and the name is free. The next save finishes the game.
TEST_F(FictionalRoad, TheNewGameTakesItsNameOnlyOnceItsFirstSaveIsWhole)
{
    buildLevel(customLevel(2, 5, {4, 4, 4, 4, 4}, QStringLiteral("Night League")));
    ASSERT_TRUE(m_builder->createGame(QStringLiteral("Night Shift")).ok);
    ASSERT_TRUE(m_builder->finish().ok);
    const QDir saved(baseFolder(DUDA_SAVEDGAMES));
    const QString game = saved.filePath(QStringLiteral("Night Shift.lg"));
    const QString work = saved.filePath(GameFolder::gameWorkFolderName(QStringLiteral("Night Shift")));
    EXPECT_FALSE(QFileInfo::exists(game));
    EXPECT_TRUE(QFileInfo(QDir(work).filePath(QStringLiteral("graphics"))).isDir()) << "the build fills the working folder";
    EXPECT_TRUE(rkv_test::loadListGames(saved.path()).isEmpty());
    EXPECT_EQ(g_CSettings->last_game, QStringLiteral("Night Shift.lg"));

    bool whole = false;
    EXPECT_EQ(rkv_test::firstSaveStops(QStringLiteral("Night Shift"), {1, 2, 5, 20, 60, 120, 250, 500, 1000, 4000},
                                       &whole).toStdString(),
              "");
    ASSERT_TRUE(whole);
    EXPECT_TRUE(QFileInfo(QDir(game).filePath(QStringLiteral("teams.dat"))).isFile());
    EXPECT_EQ(g_DATABASE->m_sGameFolder, QStringLiteral("Night Shift.lg"));
    EXPECT_TRUE(QFileInfo(QDir(game).filePath(QStringLiteral("game.lock"))).isFile()) << "held under its name";

    // A second save writes under its name, and it loads from there.
    const int teams = g_TeamList.size();
    ASSERT_TRUE(g_DATABASE->SaveGame()) << qPrintable(g_DATABASE->LastError());
    rkv_test::closeOpenGame();
    g_DATABASE = new DATABASE(QStringLiteral("Night Shift.lg"));
    ASSERT_TRUE(g_DATABASE->LoadGame(false)) << qPrintable(g_DATABASE->LastError());
    EXPECT_EQ(g_TeamList.size(), teams);
    EXPECT_EQ(saved.entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Night Shift.lg")});
}

TEST_F(FictionalRoad, CustomLevelsCheckTheFarmTotalAndFillJuniorRosters)
{
    buildLevel(customLevel(0, 0, {20}, QStringLiteral("Maple League")));
    ASSERT_TRUE(m_builder->addLevel().ok);

    // A farm league needs one club for each top-league club: 19 is ignored and builds nothing.
    FictionalLevelValues farm = customLevel(0, 2, {10, 9}, QStringLiteral("Birch League"));
    EXPECT_FALSE(m_builder->createLevel(farm).ok);
    EXPECT_EQ(g_LeagueList.size(), 1);
    EXPECT_EQ(m_builder->currentStep, 0);
    farm.leagues[0].teamsPerGroup = {10, 10};
    ASSERT_TRUE(m_builder->createLevel(farm).ok);
    EXPECT_EQ(countTeams(1), 20);
    ASSERT_TRUE(m_builder->applyNames(FictionalNames()).ok);
    ASSERT_EQ(m_builder->currentStep, 2);
    ASSERT_TRUE(m_builder->applyParents(FictionalParents()).ok);
    FictionalRules farmRules = m_builder->currentRules();
    farmRules.limits.trading.checked = true;
    farmRules.limits.minimumSalary.value = 700000;
    farmRules.limits.salaryCapActive.checked = true;
    farmRules.limits.salaryCap.value = 50000000;
    ASSERT_TRUE(m_builder->applyRules(farmRules).ok);
    // A farm league trades nothing and pays its own minimum, without cap or floor, whatever the page shows.
    const LeagueRules* farmBook = LeagueRules::get(g_LeagueList.at(1)->m_nRulesIndex);
    EXPECT_FALSE(farmBook->Trading);
    EXPECT_FALSE(farmBook->TradingDeadline);
    EXPECT_EQ(farmBook->MinimumSalary, 39000);
    EXPECT_EQ(farmBook->SalaryCap, -1);
    EXPECT_EQ(farmBook->SalaryFloor, -1);
    EXPECT_EQ(farmBook->MinimumAge, 18);
    EXPECT_EQ(farmBook->MaximumAge, 99);

    buildLevel(customLevel(0, 0, {8}, QStringLiteral("Aspen Junior League")));
    ASSERT_EQ(g_LeagueList.size(), 3);
    ASSERT_TRUE(m_builder->createGame(QStringLiteral("Three Levels")).ok);
    ASSERT_TRUE(m_builder->finish().ok);

    const LeagueRules* juniorRules = LeagueRules::get(g_LeagueList.at(2)->m_nRulesIndex);
    ASSERT_NE(juniorRules, nullptr);
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (team->leagueId != 2)
            continue;
        EXPECT_EQ(team->franchiseRoster.size(), fictionalRosterSize(*team)) << qPrintable(team->name);
        for (const CPlayer* player : team->franchiseRoster) {
            EXPECT_GE(player->GetAge(), juniorRules->MinimumAge) << qPrintable(team->name);
            EXPECT_LE(player->GetAge(), juniorRules->MaximumAge) << qPrintable(team->name);
        }
    }
}

TEST_F(FictionalRoad, RulesPageValuesAreMadeConsistent)
{
    ASSERT_TRUE(m_builder->createLevel(customLevel(0, 0, {8}, QStringLiteral("Maple League"))).ok);
    ASSERT_TRUE(m_builder->applyNames(FictionalNames()).ok);
    FictionalRules values = m_builder->currentRules();
    RulesLimits& l = values.limits;
    l.activeRoster.value = 23;
    l.playersDressed.value = 25;
    l.tradingDeadlineMonth.value = 3;
    l.tradingDeadlineDay.value = 1;
    l.transferDeadlineMonth.value = 8;
    l.transferDeadlineDay.value = 31;
    l.minimumSalary.value = 500000;
    l.salaryCapActive.checked = true;
    l.salaryCap.value = 1000000;
    l.contractMaximum.value = 50;
    l.playerProtectedList.value = 10;
    values.playoffs.type = 76;
    values.playoffs.bestOf[0] = 1;
    values.playoffs.bestOf[3] = 2;
    ASSERT_TRUE(m_builder->applyRules(values).ok);

    const CLeague& league = *g_LeagueList.at(0);
    const LeagueRules& rules = *LeagueRules::get(league.m_nRulesIndex);
    EXPECT_EQ(rules.DressedList, 23);  // no more dressed than the active roster
    EXPECT_EQ(rules.EligibleSkater, 21);
    EXPECT_EQ(league.m_nRosterGoalies, 2);
    EXPECT_EQ(league.m_nRosterDefencemen, 7);
    EXPECT_EQ(league.m_nRosterForwards, 13);
    EXPECT_EQ(league.m_nLines, 4);
    EXPECT_EQ(rules.TradingDeadlineDate, QDate(2018, 3, 1));
    EXPECT_EQ(rules.TransferDeadlineDate, QDate(2018, 8, 31));  // the trading deadline's year
    EXPECT_EQ(rules.SalaryCap, (23 + 5) * 500000);
    EXPECT_EQ(rules.PlayerProtectedList, 50);
    EXPECT_EQ(rules.MinimumAge, 18);
    ASSERT_NE(m_builder->playoffTournament, nullptr);
    EXPECT_EQ(rules.PlayoffsTournament, m_builder->playoffTournament->m_iId);
    // A playoff of type 76 is its final alone.
    EXPECT_EQ(m_builder->playoffTournament->m_iFirstRound, 0);
    EXPECT_EQ(m_builder->playoffTournament->m_iSeriesFormat[0], 0);
    EXPECT_EQ(m_builder->playoffTournament->m_iSeriesFormat[3], 2);
}

TEST_F(FictionalRoad, BadLevelValuesCreateNothing)
{
    struct Case {
        const char* what;
        std::function<void(FictionalLevelValues&)> spoil;
    };
    const Case cases[] = {
        {"unknown nation", [](FictionalLevelValues& s) { s.nationId = 99999; }},
        {"no name", [](FictionalLevelValues& s) { s.leagueName = QStringLiteral("   "); }},
        {"negative team count", [](FictionalLevelValues& s) { s.leagues[0].teamsPerGroup = {4, -2}; }},
        {"no groups", [](FictionalLevelValues& s) { s.leagues[0].teamsPerGroup.clear(); }},
    };
    for (const Case& c : cases) {
        FictionalLevelValues values = customLevel(0, 2, {4, 4}, QStringLiteral("Maple League"));
        c.spoil(values);
        EXPECT_FALSE(m_builder->createLevel(values).ok) << c.what;
        EXPECT_TRUE(g_LeagueList.isEmpty()) << c.what;
        EXPECT_TRUE(g_TeamList.isEmpty()) << c.what;
        EXPECT_EQ(m_builder->currentStep, 0) << c.what;
    }
    // Steps out of their order are refused.
    EXPECT_FALSE(m_builder->applyRules(FictionalRules()).ok);
    EXPECT_FALSE(m_builder->createGame(QStringLiteral("Early")).ok);
    EXPECT_FALSE(QDir(baseFolder(DUDA_SAVEDGAMES)).exists(QStringLiteral("Early.lg")));
}

TEST_F(FictionalRoad, DamagedQuickStartFileStopsTheLevelWithItsName)
{
    QFile teams(QDir(m_quickStart).filePath(QStringLiteral("teams.dat")));
    ASSERT_TRUE(teams.open(QIODevice::ReadWrite));
    teams.resize(teams.size() / 2);
    teams.close();
    const FictionalStepResult result = m_builder->createLevel(defaultLevel());
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QStringLiteral("teams.dat"))) << qPrintable(result.error);
    EXPECT_TRUE(g_LeagueList.isEmpty());
    EXPECT_TRUE(g_RulesList.isEmpty());
    EXPECT_TRUE(g_TeamList.isEmpty());
    EXPECT_EQ(m_builder->currentStep, 0);
}

TEST_F(FictionalRoad, DefaultThreeLevelsPlayRealHockeyInTheirFirstWeek)
{
    FictionalLevelValues junior = defaultLevel();
    junior.leagues[0].numConferences = 0;
    for (const FictionalLevelValues& level : {defaultLevel(), defaultLevel(), junior})
        ASSERT_NO_FATAL_FAILURE(buildLevel(level));
    ASSERT_TRUE(m_builder->createGame(QStringLiteral("Fictional")).ok);
    ASSERT_TRUE(m_builder->finish().ok);

    QDate first;
    for (const Game* game : g_LeagueList.first()->m_lGames)
        if (game && game->m_nType == GAME_REGULAR_SEASON && (!first.isValid() || game->m_Date < first))
            first = game->m_Date;
    ASSERT_TRUE(first.isValid()) << "the top league has a regular season";

    // The world plays on from the game's first day through the top league's first week.
    CSim sim;
    CSim* previous = g_CSim;
    g_CSim = &sim;
    rkv_test::PlayedGames played;
    while (m_state.current_date < first.addDays(7)) {
        const QDate day = m_state.current_date;
        sim.simulateDay(true);
        AdvanceWorldDate();
        if (day >= first)
            played.addDay(day);
    }
    g_CSim = previous;

    EXPECT_TRUE(played.faults.isEmpty()) << qPrintable(played.faults.join(QLatin1Char('\n')));
    ASSERT_GT(played.games, 60) << "a week of five leagues";
    EXPECT_GE(played.goalsPerTeamGame(), 2.0);
    EXPECT_LE(played.goalsPerTeamGame(), 4.5);
    EXPECT_GE(played.shotsPerTeamGame(), 20.0);
    EXPECT_LE(played.shotsPerTeamGame(), 40.0);
}

}  // namespace

namespace {

// The tactical roles of the lines' first two forward lines and defence pairs that a club's stored lines leave
// empty.
int missingRoles(const CTeam& team)
{
    int missing = 0;
    for (const auto& [list, count] : {std::pair<int, int>{TeamLineSet::ForwardOffensiveRoles, 6},
                                      {TeamLineSet::ForwardDefensiveRoles, 6},
                                      {TeamLineSet::DefenceOffensiveRoles, 4},
                                      {TeamLineSet::DefenceDefensiveRoles, 4}})
        for (int i = 0; i < count; ++i)
            if (team.lines.lists[list].value(i, -1) < 0)
                ++missing;
    return missing;
}

TEST_F(FictionalRoad, EveryClubOfANewWorldHasCompleteLinesWithTheirRoles)
{
    for (const FictionalLevelValues& level : {defaultLevel(), defaultLevel()})
        ASSERT_NO_FATAL_FAILURE(buildLevel(level));
    ASSERT_TRUE(m_builder->createGame(QStringLiteral("Fictional")).ok);
    ASSERT_TRUE(m_builder->finish().ok);
    int clubs = 0;
    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active || team->leagueId != 0)
            continue;
        ++clubs;
        EXPECT_EQ(missingRoles(*team), 0) << qPrintable(team->GetFullName(-1)) << " as the new world made it";
        // The lines the assistant builds for a manager who takes the club over.
        team->KiPrepareLineup();
        EXPECT_EQ(missingRoles(*team), 0) << qPrintable(team->GetFullName(-1)) << " built afresh";
        EXPECT_TRUE(team->IsLineupComplete()) << qPrintable(team->GetFullName(-1));
    }
    EXPECT_GT(clubs, 20);
}

}  // namespace

// The new world's rules date its offer sheets and free agency in its first season, from the filing date, as a quick
// start does: undated, offer sheets never opened and the rules page showed no date.
TEST_F(FictionalRoad, TheNewWorldsRulesDateTheOfferSheetsInItsFirstSeason)
{
    ASSERT_TRUE(m_builder->createLevel(defaultLevel()).ok);
    ASSERT_TRUE(m_builder->applyNames(FictionalNames()).ok);
    ASSERT_TRUE(m_builder->applyRules(m_builder->currentRules()).ok);
    ASSERT_TRUE(m_builder->createGame(QStringLiteral("Dated")).ok);
    FictionalWorldBuilder::HandOver handOver = FictionalWorldBuilder::HandOver::OpenCreateManagerDialog;
    ASSERT_TRUE(m_builder->finish(&handOver).ok);
    const CLeague* league = g_LeagueList.at(0);
    const LeagueRules* rules = LeagueRules::get(league->m_nRulesIndex);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(league->m_FreeAgencyDate, QDate(2018, 6, 30));
    EXPECT_EQ(rules->OfferSheetDate, QDate(2018, 6, 16));
    EXPECT_EQ(rules->FreeAgencyDate, QDate(2018, 6, 23));
}
