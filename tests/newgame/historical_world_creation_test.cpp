// A historical season's world made from the small historical database the world-data tool writes, as the start
// dialogs make it: the quick start loaded, then turned into one season.
#include "app/start/historical_game_start.h"
#include "database/base_world_import.h"
#include "database/database.h"
#include "support/first_save_steps.h"
#include "support/saved_game_folder.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "support/test_files.h"
#include "foundation/progress_sink.h"
#include "foundation/user_messages.h"
#include "world/game_settings.h"
#include "world/hist_challenges.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/record_book.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#ifndef RKV_HISTORICAL_SMALL_DIR
#error "RKV_HISTORICAL_SMALL_DIR names the small historical database the world-data tool writes"
#endif

namespace {

// One season to build and what its four leagues should be. Both arrays are indexed by the league's
// place in g_LeagueList, so active[2] speaks of g_LeagueList.at(2).
struct SeasonCase
{
    int year;
    bool active[4];
    // Apart from active, because a league can exist in a season without being played: league 3 of
    // 1920 is active but not playable, and the tests then ask neither a schedule nor a lineup of
    // it.
    bool playable[4];
};

// Builds a fresh world for each test and each season. The program's globals point at this object's
// members while a test runs, so nothing may use them after TearDown has handed them back.
class HistoricalWorldCreation : public ::testing::TestWithParam<SeasonCase>
{
protected:
    void SetUp() override
    {
        // The old pointers are kept before the globals are turned to members that die with the
        // fixture. A failed ASSERT below ends SetUp early, yet TearDown still runs and needs them.
        previousState = g_WorldState;
        previousSettings = g_GameSettings;
        g_WorldState = &state;
        g_GameSettings = &gameSettings;
        // The copy comes before the load, so the world is read from a copy of the written database
        // and not from that database itself.
        ASSERT_TRUE(rkv_test::copyTestTree(QStringLiteral(RKV_HISTORICAL_SMALL_DIR), historicalQuickStartFolder()));
        db = new DATABASE(QStringLiteral("History.lg"));
        g_DATABASE = db;
        ASSERT_TRUE(db->LoadGame(true)) << qPrintable(db->LastError());
        // Counted between the load and CreateWorld, since the making of the season may drop
        // members. The reference test uses this number as its upper limit.
        loadedHallOfFame = g_HallOfFame.m_nInducteeCount;

        const int year = GetParam().year;
        // Only a first date in the season's autumn. The events test checks the date that stands
        // after CreateWorld, which must lie at least three days before the pre-season.
        state.current_date = QDate(year, 10, 7);
        state.current_year = year;
        state.game_mode = 2;
        const QDir saved(baseFolder(DUDA_SAVEDGAMES));
        gameFolder = saved.filePath(QStringLiteral("History.lg"));
        QDir().mkpath(gameFolder);
        // CreateWorld reports failure through the flag whose address it gets, so the flag is
        // checked right after the call and no test runs on a half-made world.
        DATABASE::CreateWorld(QDir(gameFolder), &failed, uint16_t(year), false, false, QStringLiteral("History"));
        ASSERT_FALSE(failed);
    }
    void TearDown() override
    {
        // db is still null when copying the database failed, so the close is guarded; deleting a
        // null pointer does nothing.
        if (db)
            db->CloseGame(false);
        delete db;
        g_DATABASE = nullptr;
        // The record lists are a global object that outlives the database, so they are emptied
        // here, or the next test would begin with this world's entries.
        g_RecordLists.clear();
        // The globals go back last, so the game is closed while they still point at this fixture's
        // state and settings.
        g_WorldState = previousState;
        g_GameSettings = previousSettings;
    }

    // Members are constructed in the order of declaration and destroyed in reverse, so the folders
    // are set up before everything below and outlast it.
    rkv_test::PrivateProgramFolders folders;
    rkv_test::ScopedSettings settings;
    WorldState state;
    GameSettings gameSettings;
    // The same object as g_DATABASE. The fixture owns it and deletes it in TearDown, which must
    // clear the global as well.
    DATABASE* db = nullptr;
    QString gameFolder;
    bool failed = false;
    int loadedHallOfFame = 0;
    WorldState* previousState = nullptr;
    GameSettings* previousSettings = nullptr;
};

TEST_P(HistoricalWorldCreation, TheSeasonsLeaguesPlay)
{
    const SeasonCase season = GetParam();
    // Fatal on purpose: the loop below reads places 0 to 3 of the list.
    ASSERT_EQ(g_LeagueList.size(), 4);
    for (int l = 0; l < 4; ++l) {
        EXPECT_EQ(g_LeagueList.at(l)->m_bActive, season.active[l]) << "league " << l;
        EXPECT_EQ(g_LeagueList.at(l)->m_bPlayable, season.playable[l]) << "league " << l;
    }
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team->active) {
            // Fatal too, because the id is used as an index on the next line, and an active club
            // without a league would read before the list's start.
            ASSERT_GE(team->leagueId, 0);
            EXPECT_TRUE(g_LeagueList.at(team->leagueId)->m_bActive) << qPrintable(team->name);
        }
    // Every played league has its schedule.
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league->m_bActive && league->m_bPlayable) {
            EXPECT_GT(league->GetGameCount(), 0) << "league " << league->m_iId;
        }
}

// A season's standings show a shoot-out record only in an era whose level games end in one: not in the eras of
// ties (1920, 1975, and the late 1980s with their five minutes of overtime), but from 2005 on.
TEST_P(HistoricalWorldCreation, TheStandingsShowShootOutsOnlyInTheirEra)
{
    const int year = GetParam().year;
    CLeague* league = g_LeagueList.at(0);
    ASSERT_TRUE(league->m_bActive);
    const LeagueRules* rules = LeagueRules::get(league->GetRulesIndex());
    ASSERT_NE(rules, nullptr);
    QList<QString> headers;
    league->GetStandingsHeaders(headers, -1, -1);
    // Comparing the two truth values tests both directions: the column missing in 2005 fails, and
    // so does the column present in 1920 or 1975.
    EXPECT_EQ(headers.contains(QStringLiteral("S/O")), year >= 2005) << qPrintable(QStringList(headers).join(','));
    // The shoot-out column is added behind AWAY, so without it AWAY is the last one.
    EXPECT_EQ(headers.last(), year >= 2005 ? QStringLiteral("S/O") : QStringLiteral("AWAY"));
    EXPECT_EQ(headers.contains(QStringLiteral("T")), year < 2005) << "ties until the shoot-out came";
}

TEST_P(HistoricalWorldCreation, EveryReferenceIsInRangeAndCareersEndBeforeTheSeason)
{
    const int year = GetParam().year;
    const int teams = g_TeamList.size();
    // -1 stands for no club and is allowed. With 30 clubs the good values run from -1 to 29.
    auto inRange = [teams](int32_t id) { return id >= -1 && id < teams; };
    ASSERT_FALSE(g_PlayerList.isEmpty());
    for (const QList<CPlayer*>* list : {&g_PlayerList, &g_RetiredPlayerList})
        for (int i = 0; i < list->size(); ++i) {
            const CPlayer* p = list->at(i);
            // A player's id is his place in the list he stands in, and the active and the retired
            // list each count from 0. Lookups by id rest on this, so a wrong one ends the test.
            ASSERT_EQ(p->id, i);
            EXPECT_TRUE(inRange(p->teamId)) << qPrintable(p->HistoricalId);
            EXPECT_TRUE(inRange(p->FranchiseId)) << qPrintable(p->HistoricalId);
            EXPECT_LT(p->birthDate.year(), year);
            for (const SkaterSeasonLine* line : p->SkaterSeasonLines) {
                EXPECT_LT(line->teamId, teams);
                // The history stops before the season to be played: in the world of 1975 the last
                // line allowed is that of 1974.
                EXPECT_LT(int(line->year), year);
            }
            for (const GoalieSeasonLine* line : p->GoalieSeasonLines) {
                EXPECT_LT(line->teamId, teams);
                EXPECT_LT(int(line->year), year);
            }
        }
    for (const CPlayer* p : qAsConst(g_PlayerList)) {
        // Players without a historical id are let through, since they have no debut in the history
        // to compare.
        EXPECT_TRUE(int(p->HistDebutYear) <= year || p->HistoricalId.isEmpty()) << qPrintable(p->HistoricalId);
        for (int i = 0; i < p->GetLeagueRightsCount(); ++i)
            EXPECT_TRUE(inRange(p->GetLeagueRightsTeamAt(i)));
    }
    for (const CTeam* team : qAsConst(g_TeamList)) {
        for (int32_t parent : team->parentTeams)
            EXPECT_TRUE(inRange(parent));
        for (const TeamSeasonRecord* record : team->seasonRecords)
            EXPECT_LT(record->seasonYear, year);
        for (const RetiredNumber& number : team->retiredNumbers)
            EXPECT_NE(number.Person(), nullptr);
    }
    // The Hall of Fame keeps the members who are retired players of this world.
    EXPECT_LE(int(g_HallOfFame.m_nInducteeCount), loadedHallOfFame);
    // The list holds two numbers for each member, so three members make six entries.
    EXPECT_EQ(g_HallOfFame.m_lInductees.size(), 2 * g_HallOfFame.m_nInducteeCount);
    // The first number of each pair is a place in the retired list, hence the step of two: with
    // six entries i takes 0, 2 and 4. The bound i + 1 keeps to whole pairs.
    for (int i = 0; i + 1 < g_HallOfFame.m_lInductees.size(); i += 2)
        EXPECT_NE(CPlayer::getRetired(g_HallOfFame.m_lInductees.at(i)), nullptr);
}

TEST_P(HistoricalWorldCreation, EachClubHasItsStaffAndThePoolHoldsAHundredAndTen)
{
    int free = 0;
    // Staff with a negative teamId work for no club and form the free pool.
    for (const CPersonal* staff : qAsConst(g_PersonalList))
        if (staff->teamId < 0)
            ++free;
    EXPECT_EQ(free, 110);
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team->active)
            continue;
        int scouts = 0;
        for (const CPersonal* staff : qAsConst(g_PersonalList))
            if (staff->teamId == team->id && staff->job == JOB_SCOUT)
                ++scouts;
        EXPECT_EQ(scouts, 4) << qPrintable(team->name);
        // -1 means that the post is empty, so these three lines ask that each is filled.
        EXPECT_NE(team->GetGeneralManager(), -1) << qPrintable(team->name);
        EXPECT_NE(team->GetHeadCoach(), -1) << qPrintable(team->name);
        EXPECT_NE(team->GetOwner(), -1) << qPrintable(team->name);
    }
}

// The history places every player on a club: the world adds a few unsigned ones of every position for each
// playing league, so an injury leaves a club something to sign.
TEST_P(HistoricalWorldCreation, EveryPlayingLeagueAddsFreePlayersOfEachPosition)
{
    // The expected numbers grow with the leagues that are played, not with those merely active.
    // 1920 plays leagues 0 and 2, which makes 4 goalies, 8 defenders and 12 forwards; 2005 plays
    // one league and gets 2, 4 and 6.
    int playing = 0;
    for (int l = 0; l < 4; ++l)
        playing += GetParam().playable[l] ? 1 : 0;
    int goalies = 0, defence = 0, forwards = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        // Free means neither on a club's roster nor bound to a franchise; a player with only one
        // of the two is not counted.
        if (player->retired || player->teamId >= 0 || player->FranchiseId >= 0)
            continue;
        EXPECT_EQ(player->GetContract(false, false), nullptr) << player->id;
        // Goalies are sorted out first, so the test for positions up to 2 picks out defenders
        // alone, whatever number the goalie's position has.
        if (player->Position == POSITION_GOALIE)
            ++goalies;
        else if (player->Position <= 2)
            ++defence;
        else
            ++forwards;
    }
    EXPECT_EQ(goalies, 2 * playing);
    EXPECT_EQ(defence, 4 * playing);
    EXPECT_EQ(forwards, 6 * playing);
}

// Every playing club dresses a game's lineup from its roster by the season's rules: two goalies and the skaters
// the rules name (a club of the history has more than that), so the manager's first game can start.
TEST_P(HistoricalWorldCreation, EveryPlayingClubDressesTheSeasonsLineup)
{
    int clubs = 0;
    for (CTeam* team : qAsConst(g_TeamList)) {
        // An inactive club gets a null league and is skipped by the same test as the clubs of
        // leagues that are not played.
        const CLeague* league = team->active ? CLeague::get(team->leagueId) : nullptr;
        if (!league || !league->m_bPlayable)
            continue;
        const LeagueRules* rules = LeagueRules::get(league->m_nRulesIndex);
        ASSERT_NE(rules, nullptr);
        EXPECT_EQ(rules->EligibleGoalies, 2);
        EXPECT_EQ(rules->EligibleSkater, 18);
        // The lineup must be prepared before the count, because the loop below reads the Dressed
        // flag of each player.
        team->KiPrepareLineup();
        int goalies = 0, skaters = 0, available = 0;
        for (const CPlayer* player : qAsConst(g_PlayerList)) {
            if (player->retired || player->teamId != team->id || player->RosterStatus != 0 || !player->IsGameAvailable())
                continue;
            // Adds 1 for a skater and 0 for a goalie, so this counts the skaters who could be
            // dressed, whether they are or not.
            available += player->Position != POSITION_GOALIE;
            if (player->Dressed)
                ++(player->Position == POSITION_GOALIE ? goalies : skaters);
        }
        EXPECT_EQ(goalies, 2) << qPrintable(team->name);
        // A club short of healthy skaters dresses all it has: 23 available give 18 dressed, 16
        // available give 16.
        EXPECT_EQ(skaters, std::min(available, 18)) << qPrintable(team->name);
        EXPECT_TRUE(team->HasEnoughPlayers(true)) << qPrintable(team->name);
        EXPECT_TRUE(team->HasEnoughDressedPlayers()) << qPrintable(team->name);
        EXPECT_FALSE(team->HasIncompleteLines()) << qPrintable(team->name);
        ++clubs;
    }
    // Guards against an empty pass: if every club were skipped above, nothing would have been
    // checked.
    EXPECT_GT(clubs, 0);
}

// The rules of the season's playing leagues carry no floor a club's payroll misses and no cap it passes (the
// league's own record holds today's money).
TEST_P(HistoricalWorldCreation, ThePayrollsFitTheSeasonsCapAndFloor)
{
    for (const CTeam* team : qAsConst(g_TeamList)) {
        const CLeague* league = team->active ? CLeague::get(team->leagueId) : nullptr;
        if (!league || !league->m_bPlayable)
            continue;
        const LeagueRules* rules = LeagueRules::get(league->m_nRulesIndex);
        ASSERT_NE(rules, nullptr);
        const int64_t payroll = team->GetPayroll(true, true, false);
        EXPECT_LE(int64_t(rules->SalaryFloor), payroll) << qPrintable(team->name);
        // The cap is compared only where the rules have one, while the floor is checked for every
        // playing club; a floor of 0 is met by any payroll that is not negative.
        if (rules->HasSalaryCap()) {
            EXPECT_LE(payroll, int64_t(rules->SalaryCap)) << qPrintable(team->name);
        }
    }
}

TEST_P(HistoricalWorldCreation, TheSeasonsEventsAndStartDateAndTheRecordBooksFromHistory)
{
    const int year = GetParam().year;
    const LeagueEvent* preseason = db->FindLeagueEvent(12, 0, -1);
    ASSERT_NE(preseason, nullptr);
    // Three days before the earliest pre-season of the played leagues.
    EXPECT_LE(state.current_date, preseason->date.addDays(-3));
    // League 0 alone would not do: another played league may open its pre-season earlier, and the
    // start date must leave three days before that one too.
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league->m_bActive && league->m_bPlayable) {
            const LeagueEvent* own = db->FindLeagueEvent(12, league->m_iId, -1);
            ASSERT_NE(own, nullptr) << "league " << league->m_iId;
            EXPECT_LE(state.current_date, own->date.addDays(-3));
        }
    EXPECT_EQ(preseason->date.year(), year);
    EXPECT_NE(db->FindLeagueEvent(14, 0, -1), nullptr);
    EXPECT_NE(db->FindLeagueEvent(25, 0, -1), nullptr);
    // The season runs over the new year, so the world of 1975 has its free agency on 30 June 1976.
    EXPECT_EQ(g_LeagueList.first()->m_FreeAgencyDate, QDate(year + 1, 6, 30));

    const RecordBoardEntry* goals = nullptr;
    for (const RecordBoardEntry* board : qAsConst(g_RecordLists.boards[0]))
        if (board->league == g_LeagueList.first() && board->kind == 0)
            goals = board;
    ASSERT_NE(goals, nullptr);
    // The board has ten places, filled or not. An empty place has a null player, so the size alone
    // does not show that records were found; the check of the first holder does.
    ASSERT_EQ(goals->holders.size(), 10);
    if (year > 1917) {
        EXPECT_NE(goals->holders.first().player, nullptr);
    }
}

// Each row gives the year, then the active and the playable flags of leagues 0 to 3. League 0
// plays in all three seasons, league 1 only in 1975, league 2 only in 1920, and league 3 is active
// but never played.
const SeasonCase kCases[] = {
    {1920, {true, false, true, true}, {true, false, true, false}},
    {1975, {true, true, false, true}, {true, true, false, false}},
    {2005, {true, false, false, true}, {true, false, false, false}},
};
INSTANTIATE_TEST_SUITE_P(Seasons, HistoricalWorldCreation, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SeasonCase>& info) {
                             // The year becomes the end of the test's name. GoogleTest needs these
                             // names to be unique, so a second row for the same year would need
                             // another naming.
                             return std::to_string(info.param.year);
                         });

// The start road the two start dialogs take: choices, name, folder, load and the season's world.
class HistoricalGameStartRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previousState = g_WorldState;
        previousSettings = g_GameSettings;
        g_WorldState = &state;
        g_GameSettings = &gameSettings;
        // Only the folders and globals are prepared here; startHistoricalGame makes the database
        // itself, as part of what is tested.
        ASSERT_TRUE(rkv_test::copyTestTree(QStringLiteral(RKV_HISTORICAL_SMALL_DIR), historicalQuickStartFolder()));
        savedGames = QDir(baseFolder(DUDA_SAVEDGAMES));
        savedGames.mkpath(QStringLiteral("."));
    }
    void TearDown() override
    {
        // A refused start leaves no database, so there may be nothing to close.
        if (g_DATABASE) {
            g_DATABASE->CloseGame(false);
            delete g_DATABASE;
            g_DATABASE = nullptr;
        }
        g_RecordLists.clear();
        g_WorldState = previousState;
        g_GameSettings = previousSettings;
    }
    // QDir leaves out hidden entries unless asked for them, so a hidden working folder does not
    // appear here, only folders that bear a game's name.
    QStringList gameFolders() const { return savedGames.entryList(QDir::Dirs | QDir::NoDotAndDotDot); }

    rkv_test::PrivateProgramFolders folders;
    rkv_test::ScopedSettings settings;
    WorldState state;
    GameSettings gameSettings;
    QDir savedGames;
    NullProgressSink progress;
    RecordingUserMessages messages;
    WorldState* previousState = nullptr;
    GameSettings* previousSettings = nullptr;
};

TEST_F(HistoricalGameStartRoad, ASeasonStartOpensThatSeasonsWorld)
{
    HistoricalGameStart start;
    // The spaces at the ends and the doubled ones inside are there to be cleaned: the folder
    // expected below is "Old Times.lg", with one space.
    start.typedName = QStringLiteral("  Old   Times ");
    start.season = 1925;
    start.draftRookies = true;
    const HistoricalGameStarted started = startHistoricalGame(start, progress, messages);
    ASSERT_TRUE(started.ok) << qPrintable(started.error);
    EXPECT_TRUE(messages.entries.empty());
    EXPECT_EQ(started.folderName, QStringLiteral("Old Times.lg"));
    ASSERT_NE(g_DATABASE, nullptr);
    EXPECT_TRUE(g_DATABASE->m_bGameLoaded);
    EXPECT_EQ(state.game_mode, 2);
    EXPECT_EQ(state.current_date.year(), 1925);
    ASSERT_EQ(g_LeagueList.size(), 4);
    EXPECT_TRUE(g_LeagueList.at(2)->m_bActive);  // its last season
    EXPECT_FALSE(g_LeagueList.at(1)->m_bActive);
    EXPECT_TRUE(gameSettings.hist_draft_rookies);
    EXPECT_TRUE(gameSettings.hist_draft_classes);
    EXPECT_FALSE(gameSettings.hist_auto_expand);
    EXPECT_FALSE(gameSettings.challenge_mode);
    EXPECT_TRUE(QDir(started.gameFolder).exists(QStringLiteral("graphics/logo_teams")));
    // Every club of the season has its goalies, who carry only goalie lines.
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team->active)
            continue;
        int goalies = 0;
        int skaters = 0;
        // Players are matched by teamId over the whole list, and the retired are left out, so only
        // those who can play for the club count.
        for (const CPlayer* player : qAsConst(g_PlayerList))
            if (!player->retired && player->teamId == team->id)
                ++(player->Position == POSITION_GOALIE ? goalies : skaters);
        EXPECT_GE(goalies, 1) << qPrintable(team->name);
        EXPECT_GE(skaters, 12) << qPrintable(team->name);
    }
}

// The season's world is built and first saved in a hidden working folder that takes the game's name only once that
// save is whole: stopped at any step of the first save, the load list shows no half game and the name stays free.
TEST_F(HistoricalGameStartRoad, TheNewGameTakesItsNameOnlyOnceItsFirstSaveIsWhole)
{
    HistoricalGameStart start;
    start.typedName = QStringLiteral("Old Times");
    start.season = 1925;
    const HistoricalGameStarted started = startHistoricalGame(start, progress, messages);
    ASSERT_TRUE(started.ok) << qPrintable(started.error);
    EXPECT_EQ(started.folderName, QStringLiteral("Old Times.lg"));
    EXPECT_TRUE(gameFolders().isEmpty()) << "no folder of the game's name before its first save";
    EXPECT_TRUE(rkv_test::loadListGames(savedGames.path()).isEmpty());
    bool whole = false;
    // The helper answers with a text, and an empty one means no stop went wrong. It is compared as
    // a std::string so that a failure prints the text.
    EXPECT_EQ(rkv_test::firstSaveStops(QStringLiteral("Old Times"), {1, 7, 40, 150, 600, 3000}, &whole).toStdString(),
              "");
    // Fatal, since the folder checks below hold only after a first save that ran to its end.
    ASSERT_TRUE(whole);
    EXPECT_EQ(gameFolders(), QStringList{QStringLiteral("Old Times.lg")});
    EXPECT_TRUE(QDir(savedGames.filePath(QStringLiteral("Old Times.lg"))).exists(QStringLiteral("graphics/logo_teams")));
}

TEST_F(HistoricalGameStartRoad, ANameIsCheckedAsOnTheOtherRoads)
{
    struct Case
    {
        const char* typed;
        const char* message;
    };
    // The folder alone makes the name taken. The second case types it with three spaces, so it is
    // refused only if the name is cleaned before it is compared.
    ASSERT_TRUE(savedGames.mkdir(QStringLiteral("Taken Name.lg")));
    for (const Case& c : {Case{"   ", "Invalid Game Name!"}, Case{"Taken   Name", "This game name already exists!"}}) {
        HistoricalGameStart start;
        start.typedName = QLatin1String(c.typed);
        start.season = 1975;
        // The recorder is shared by both cases; without this the second would find two entries
        // instead of one.
        messages.entries.clear();
        const HistoricalGameStarted started = startHistoricalGame(start, progress, messages);
        EXPECT_FALSE(started.ok) << c.typed;
        EXPECT_EQ(messages.lastText(), QLatin1String(c.message)) << c.typed;
        EXPECT_EQ(messages.entries.size(), 1u);
        EXPECT_EQ(g_DATABASE, nullptr);
        EXPECT_EQ(gameFolders(), QStringList{QStringLiteral("Taken Name.lg")});
    }
}

TEST_F(HistoricalGameStartRoad, ADamagedHistoricalDatabaseIsToldAndLeavesNoGame)
{
    ASSERT_TRUE(QFile::remove(QDir(historicalQuickStartFolder()).filePath(QStringLiteral("leagues.dat"))));
    HistoricalGameStart start;
    start.typedName = QStringLiteral("Broken");
    start.season = 1975;
    const HistoricalGameStarted started = startHistoricalGame(start, progress, messages);
    EXPECT_FALSE(started.ok);
    EXPECT_EQ(messages.entries.size(), 1u);
    // Only that something is told is checked, not its wording.
    EXPECT_FALSE(messages.lastText().isEmpty());
    EXPECT_EQ(g_DATABASE, nullptr);
    EXPECT_TRUE(gameFolders().isEmpty());
    // The failed load must also leave no players or clubs in the global lists, where the next
    // start would meet them.
    EXPECT_TRUE(g_PlayerList.isEmpty());
    EXPECT_TRUE(g_TeamList.isEmpty());
}

TEST_F(HistoricalGameStartRoad, AChallengeFixesItsSeasonAndTheOptions)
{
    CHistChallenges challenge;
    challenge.id = 0;
    challenge.first_season = 1975;
    challenge.last_season = 1980;
    HistoricalGameStart start;
    start.typedName = QStringLiteral("Challenge");
    // The two seasons can be told apart by league 1, which is active in 1975 but not in 1920, so
    // the check below shows which one was used.
    start.season = 1920;  // the challenge's season counts
    start.challenge = &challenge;
    const HistoricalGameStarted started = startHistoricalGame(start, progress, messages);
    ASSERT_TRUE(started.ok) << qPrintable(started.error);
    EXPECT_TRUE(g_LeagueList.at(1)->m_bActive);  // 1975
    EXPECT_TRUE(gameSettings.challenge_mode);
    EXPECT_TRUE(gameSettings.hist_auto_expand);
    EXPECT_TRUE(gameSettings.hist_expansion_draft);
    // The settings hold the address of the caller's challenge and not a copy, so the challenge
    // must live as long as they point to it.
    EXPECT_EQ(gameSettings.hist_challenge, &challenge);
    // The challenge is a local that ends with this body, before TearDown closes the game, so the
    // pointer is cleared while it is still valid.
    gameSettings.hist_challenge = nullptr;
}

}  // namespace
