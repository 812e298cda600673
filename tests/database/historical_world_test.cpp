// Tests of building a historical season's world from a small all-seasons database.
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/mini_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/game_settings.h"
#include "world/leagues/award.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/record_book.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/texts/text_engine.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The all-seasons database in miniature: five leagues (the fifth is none of ours), clubs of every kind of
// history, players whose careers cross the chosen seasons, the Hall of Fame and retired numbers.
//
//   club 0 "Forge"     league 0 every season 1917-2016
//   club 1 "Pioneers"  league 2 1917-1925, then nothing (a folded club)
//   club 2 "Comets"    league 1 1972-1978
//   club 3 "Harbour"   league 0 from 1950
//   club 4 "Strays"    a record naming league 4: never taken over
//   club 5 "Reserve"   league 3 every season
//   club 6 "Pirates"   league 0 every season (so the schedule has an opponent)
//   club 7 "Rivers"    league 0 from 1950
class HistoricalWorld : public ::testing::Test
{
protected:
    // Builds the loaded all-seasons data that create() turns into one season's world. The order
    // matters: ids are list positions, so clubs come before the season lines that name them by
    // number, and players before the Hall of Fame and retired numbers that name their ids.
    void SetUp() override
    {
        g_WorldState = &state;
        g_GameSettings = &gameSettings;
        // A fixed seed, so that the draws made while the world is built repeat from run to run.
        g_Random.seed(1917);
        g_Random.reload();
        g_HallOfFame.clearLists();
        g_RecordLists.clear();
        savedGames = QDir(folders.folder(DUDA_SAVEDGAMES));
        savedGames.mkpath(QStringLiteral("."));

        // League 3 is the one that cannot be played. Each id equals the league's place in the
        // list, which the tests rely on when they read g_LeagueList.at(l).
        for (int l = 0; l < 5; ++l) {
            auto* league = new CLeague;
            league->m_iId = l;
            league->m_bActive = true;
            league->m_bPlayable = l != 3;
            league->m_sName = QStringLiteral("League %1").arg(l);
            league->m_sAbbreviation = QStringLiteral("L%1").arg(l);
            league->m_vConferenceNames = QVector<QString>(CLeague::kConferenceSlots);
            league->m_vDivisionNames = QVector<QString>(CLeague::kDivisionSlots);
            g_LeagueList.append(league);
        }
        // League 0 names its one conference and two divisions in 1975 only.
        CLeague* top = g_LeagueList.first();
        // Each conference or division takes two strings, a name and a short form, so the counts
        // are half the lengths of these lists: 2 strings for 1 conference, 4 for 2 divisions.
        top->m_vHistoricalConferenceNames = {QStringLiteral("Lakes Conference"), QString()};
        top->m_nHistoricalConferenceCount = 1;
        top->m_vHistoricalDivisionNames = {QStringLiteral("North"), QStringLiteral("N"), QStringLiteral("South"),
                                           QStringLiteral("S")};
        top->m_nHistoricalDivisionCount = 2;
        // One row of the season table: cell 0 is the year, cell 1 points to historical conference
        // 0, and cells 9 and 10 point to historical divisions 0 and 1. The other cells keep the
        // filler 9999.
        QVector<uint16_t> row(CLeague::kSeasonTableColumns, 9999);
        row[0] = 1975;
        row[1] = 0;
        row[9] = 0;
        row[10] = 1;
        top->m_vSeasonTable = row;
        top->m_nSeasonTableRows = 1;

        // A rules record per league and season of the tests, and the leagues' own loaded rules.
        for (int l = 0; l < 5; ++l) {
            // These five records go in first, so league l gets rules index l. The records by
            // season follow from index 5 on and are told apart by their year and league id.
            auto* loaded = new LeagueRules;
            loaded->SplitSeason = false;
            g_RulesList.append(loaded);
            g_LeagueList.at(l)->m_nRulesIndex = uint16_t(g_RulesList.size() - 1);
        }
        // A test that creates another year needs its year added here. League 4 gets no record, as
        // it is not taken over.
        for (int year : {1920, 1925, 1975, 2005})
            for (int l = 0; l < 4; ++l) {
                auto* rules = new LeagueRules;
                rules->SplitSeason = false;
                rules->HistSeasonYear = uint16_t(year);
                rules->HistLeagueId = l;
                rules->RegSeasonGames = 4;
                // A different value for each league, 5.0 for league 0 up to 8.0 for league 3, so
                // their rules are not interchangeable.
                rules->GoalsPerGame = 5.0 + l;
                rules->PenaltiesPerGame = 6.0;
                rules->AssistsPerGoal = 1.5;
                rules->FightsPerGame = 0.3;
                rules->EntryLevelContracts = true;
                rules->EntryLevelMax = 0;  // switched off by the set-up
                rules->SuddenDeath = false;
                g_RulesList.append(rules);
            }

        // Eight arenas for eight clubs: addClub() stores the club's own id as storedId2, and that
        // number must also be the id of an arena.
        for (int a = 0; a < 8; ++a) {
            auto* arena = new Arena;
            arena->id = uint16_t(a);
            arena->capacity = 8000;
            g_ArenaList.append(arena);
        }

        // The order of these calls fixes the ids 0 to 7 that the season lines below use, such as 1
        // for the Pioneers and 2 for the Comets. A club put in between would move players to other
        // clubs.
        addClub("Forge", 0, 1917, 2016, geo.toronto->id);
        addClub("Pioneers", 2, 1917, 1925, geo.buffalo->id);
        addClub("Comets", 1, 1972, 1978, geo.montreal->id);
        addClub("Harbour", 0, 1950, 2016, geo.newYorkCity->id);
        addClub("Strays", 4, 1917, 2016, geo.stockholm->id);
        addClub("Reserve", 3, 1917, 2016, geo.quebecCity->id);
        addClub("Pirates", 0, 1917, 2016, geo.buffalo->id);
        addClub("Rivers", 0, 1950, 2016, geo.montreal->id);
        g_TeamList.at(3)->parentTeams[0] = 4;  // names the club that is never taken over

        // Loaded active: the modern players. Loaded retired: the old-timers, two of them in the Hall of Fame.
        veteran = addPlayer(false, 1895, 1917, 1930, "Veteran");
        // The numbers are club, league, first year, last year and games: nine seasons with the
        // Pioneers in league 2, then five with the Forge in league 0.
        addLines(*veteran, 1, 2, 1917, 1925, 30);
        addLines(*veteran, 0, 0, 1926, 1930, 30);
        oldStar = addPlayer(false, 1890, 1917, 1922, "Oldstar");
        addLines(*oldStar, 0, 0, 1917, 1922, 20);
        // His move to the Comets in 1973 lets a world of 1975 show both uses of the lines: those
        // of 1970 to 1974 become his career, the one of 1975 tells where he plays.
        seventies = addPlayer(true, 1950, 1970, 1985, "Seventies");
        addLines(*seventies, 0, 0, 1970, 1972, 40);
        addLines(*seventies, 2, 1, 1973, 1978, 40);
        addLines(*seventies, 0, 0, 1979, 1985, 40);
        // He turns nineteen in March 1975. His line for that year has 0 games, which makes him a
        // player whose rights a club holds without a place in its team.
        teenager = addPlayer(true, 1956, 1975, 1990, "Teenager");
        addLines(*teenager, 0, 0, 1975, 1975, 0);
        addLines(*teenager, 0, 0, 1976, 1990, 60);
        modern = addPlayer(true, 1985, 2003, 2016, "Modern");
        addLines(*modern, 3, 0, 2003, 2016, 70);
        // Born after the latest season that the tests create, so he belongs in none of their
        // worlds. He needs no season lines.
        unborn = addPlayer(true, 2006, 2024, 2030, "Unborn");
        // The list is flat, in pairs of a retired player's id and a year, and the count is that of
        // the pairs: 4 numbers, 2 inductees.
        g_HallOfFame.m_lInductees = {veteran->id, 1945, oldStar->id, 1935};
        g_HallOfFame.m_nInducteeCount = 2;
        // A loaded active player shares the old-timer's number: he is no member.
        ASSERT_EQ(seventies->id, 0);
        ASSERT_EQ(veteran->id, 0);

        CTeam* forge = g_TeamList.at(0);
        // The seventies' man (active 0), the veteran (retired 0) and a number of a season still to come.
        const auto number = [](uint16_t year, uint16_t shirt, int32_t person) {
            // Active and retired players are numbered separately, both from 0, so a bare id would
            // be ambiguous. The PersonOf... helpers turn the id into a value that also tells which
            // list it belongs to.
            return RetiredNumber{year, shirt, RetiredNumber::Retired, person};
        };
        // Active player 1 is the teenager. His number of 1990 lies after the season of 1975 and
        // must drop out of that world, while the other two stay and follow their players to new
        // ids.
        forge->retiredNumbers = {number(1960, 9, RetiredNumber::PersonOfActivePlayer(0)),
                                 number(1940, 4, RetiredNumber::PersonOfRetiredPlayer(0)),
                                 number(1990, 7, RetiredNumber::PersonOfActivePlayer(1))};

        // CreateWorld() is static and is handed no database object, so the global pointer has to
        // be set before create() runs.
        db = new DATABASE(QStringLiteral("History.lg"));
        g_DATABASE = db;
        // Keeps just the text of a message, in order of arrival. The capture of the fixture holds
        // because TearDown() deletes the sender before the fixture itself goes.
        QObject::connect(db, &DATABASE::messageForUser,
                         [this](QString, QString text, QString, QString, QString) { messages << text; });
    }

    // Takes the world down from the top: the game is closed while the global pointers still lead
    // to this fixture's state and settings, and they are reset before those members are destroyed.
    void TearDown() override
    {
        // The pointer is still null when one of the fatal assertions in SetUp() fails, since they
        // stand before the database is made and TearDown() runs all the same.
        if (db)
            db->CloseGame(false);
        delete db;
        g_DATABASE = nullptr;
        g_RecordLists.clear();
        g_HallOfFame.clearLists();
        g_CurrentTeam = -1;
        g_GameSettings = nullptr;
        g_WorldState = nullptr;
    }

    // Adds a club with one season record for each year from first to last, both included. The id
    // is the length of the list before the append, so it equals the club's position.
    void addClub(const char* name, int32_t league, int first, int last, int32_t cityId)
    {
        auto* team = new CTeam;
        team->id = g_TeamList.size();
        team->name = QLatin1String(name);
        team->leagueId = league;
        for (int year = first; year <= last; ++year) {
            auto* record = new TeamSeasonRecord(team->id);
            record->seasonYear = year;
            // The year is part of the name, so a test can see which season a club's name was taken
            // from, as with "Pioneers 1925" for the club that folded.
            record->name = QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(year);
            record->abbreviation = QString::fromLatin1(name).left(3).toUpper();
            record->leagueId = league;
            // -1 means no entry. In 1975 the clubs of league 0 share conference 0 and are split by
            // the parity of their ids: Forge (0) and Pirates (6) go to division 0, Harbour (3) and
            // Rivers (7) to division 1.
            record->conferenceIndex = league == 0 && year == 1975 ? 0 : -1;
            record->divisionIndex = league == 0 && year == 1975 ? team->id % 2 : -1;
            record->storedId1 = cityId;
            record->storedId2 = team->id;
            team->seasonRecords.append(record);
        }
        g_TeamList.append(team);
    }

    // The id is the player's place in the list he joins, so an active and a retired player can
    // have the same one. The key goes into HistoricalId, by which the tests find him once the new
    // world has renumbered everybody.
    CPlayer* addPlayer(bool active, int born, int first, int last, const char* key)
    {
        auto* player = new CPlayer;
        // Born on 1 March, everybody has had the birthday by 7 October, so the age at the start is
        // simply the difference of the years.
        player->birthDate = QDate(born, 3, 1);
        player->HistDebutYear = uint16_t(first);
        player->HistLateYear = uint16_t(last);
        player->HistoricalId = QLatin1String(key);
        player->nation = 9999;
        QList<CPlayer*>& list = active ? g_PlayerList : g_RetiredPlayerList;
        player->id = list.size();
        player->retired = !active;
        list.append(player);
        return player;
    }

    // Adds one skater line for each year from first to last, both included. Goals and assists are
    // whole-number shares of the games: 40 games give 13 goals and 10 assists, 0 games give 0 of
    // both.
    static void addLines(CPlayer& player, int32_t team, int32_t league, int first, int last, int games)
    {
        for (int year = first; year <= last; ++year) {
            auto* line = new SkaterSeasonLine;
            line->year = uint16_t(year);
            line->teamId = uint16_t(team);
            line->leagueId = uint16_t(league);
            line->gameKind = 1;
            line->gamesPlayed = uint16_t(games);
            line->goals = uint16_t(games / 3);
            line->assists = uint16_t(games / 4);
            player.SkaterSeasonLines.append(line);
        }
    }

    // The caller's part before the call: the world dated 7 October of the season, historical mode.
    void create(int year, bool initialDraft = false, QString name = QStringLiteral("History"))
    {
        // Date, year and mode have to be in place before CreateWorld(), which works on the state
        // that g_WorldState points to. Tests that need other settings or drafts make them before
        // they call create().
        state.current_date = QDate(year, 10, 7);
        state.current_year = year;
        state.game_mode = 2;
        // The default name gives "History.lg", the same folder name that SetUp() passed to the
        // database.
        gameFolder = savedGames.filePath(name + QStringLiteral(".lg"));
        QDir().mkpath(gameFolder);
        DATABASE::CreateWorld(QDir(gameFolder), &failed, uint16_t(year), initialDraft, false, name);
    }

    // Returns the first active player with this key, or null. A null can also mean that he is in
    // the retired list or not in the world at all, so a test for absence asks both functions.
    CPlayer* activeByKey(const char* key) const
    {
        for (CPlayer* p : qAsConst(g_PlayerList))
            if (p->HistoricalId == QLatin1String(key))
                return p;
        return nullptr;
    }
    CPlayer* retiredByKey(const char* key) const
    {
        for (CPlayer* p : qAsConst(g_RetiredPlayerList))
            if (p->HistoricalId == QLatin1String(key))
                return p;
        return nullptr;
    }
    // Compares only the start of the name, because a club carries the name of a season, such as
    // "Harbour 1974". Null means that no club of the world begins with it.
    CTeam* clubNamed(const char* name) const
    {
        for (CTeam* t : qAsConst(g_TeamList))
            if (t->name.startsWith(QLatin1String(name)))
                return t;
        return nullptr;
    }

    // Members are built in this order before SetUp() and destroyed in reverse after TearDown().
    // The program's folders come first, so they are in place before the rest and go last.
    rkv_test::ScopedProgramFolders folders;
    rkv_test::ScopedSettings settings;
    rkv_test::MiniWorld geo;
    WorldState state;
    GameSettings gameSettings;
    DATABASE* db = nullptr;
    QDir savedGames;
    QString gameFolder;
    bool failed = false;
    QStringList messages;
    // The players as SetUp() loaded them. After create() the tests fetch people by key instead,
    // since ids and list places belong to the new world by then.
    CPlayer* veteran = nullptr;
    CPlayer* oldStar = nullptr;
    CPlayer* seventies = nullptr;
    CPlayer* teenager = nullptr;
    CPlayer* modern = nullptr;
    CPlayer* unborn = nullptr;
};

// What one season expects of leagues 0 to 3, by place in the list. There is no entry for the fifth
// league because it must not reach the new world.
struct LeagueSeason
{
    int year;
    bool active[4];
    bool playable[4];
};

class HistoricalSeasons : public HistoricalWorld, public ::testing::WithParamInterface<LeagueSeason>
{
};

TEST_P(HistoricalSeasons, LeaguesAreActiveByYear)
{
    const LeagueSeason season = GetParam();
    create(season.year);
    ASSERT_FALSE(failed);
    // Asserted before the loop, which reads four leagues by index. The fifth one has been dropped.
    ASSERT_EQ(g_LeagueList.size(), 4);
    for (int l = 0; l < 4; ++l) {
        EXPECT_EQ(g_LeagueList.at(l)->m_bActive, season.active[l]) << season.year << " league " << l;
        EXPECT_EQ(g_LeagueList.at(l)->m_bPlayable, season.playable[l]) << season.year << " league " << l;
    }
}

TEST_P(HistoricalSeasons, EveryReferenceNamesARecordOfTheNewWorld)
{
    create(GetParam().year);
    ASSERT_FALSE(failed);
    const int teams = g_TeamList.size();
    // -1 stands for no club and is allowed. Anything else must be a place in the new list, so an
    // id left over from the loaded data shows up when it lies past the end.
    auto inRange = [teams](int32_t id) { return id >= -1 && id < teams; };
    for (int t = 0; t < teams; ++t) {
        const CTeam* team = g_TeamList.at(t);
        EXPECT_EQ(team->id, t);
        for (int32_t parent : team->parentTeams)
            EXPECT_TRUE(inRange(parent)) << qPrintable(team->name);
        EXPECT_TRUE(team->arenaId >= -1 && team->arenaId < g_ArenaList.size());
        // Unlike the arena, the city may not be missing.
        EXPECT_TRUE(team->cityId >= 0 && team->cityId < g_CityList.size()) << qPrintable(team->name);
        for (const RetiredNumber& number : team->retiredNumbers)
            EXPECT_NE(number.Person(), nullptr);
    }
    for (const QList<CPlayer*>* list : {&g_PlayerList, &g_RetiredPlayerList})
        for (int i = 0; i < list->size(); ++i) {
            const CPlayer* p = list->at(i);
            EXPECT_EQ(p->id, i);
            EXPECT_TRUE(inRange(p->teamId)) << qPrintable(p->HistoricalId);
            EXPECT_TRUE(inRange(p->FranchiseId)) << qPrintable(p->HistoricalId);
            for (const SkaterSeasonLine* line : p->SkaterSeasonLines) {
                // The field is unsigned, so a club of -1 would read as 65535 and fail here: a
                // career line must name a real club.
                EXPECT_LT(line->teamId, teams);
                EXPECT_LT(int(line->year), GetParam().year) << "career lines end before the season";
            }
        }
    for (const CPlayer* p : qAsConst(g_PlayerList))
        for (int i = 0; i < p->GetLeagueRightsCount(); ++i)
            EXPECT_TRUE(inRange(p->GetLeagueRightsTeamAt(i)));
    for (const CPersonal* staff : qAsConst(g_PersonalList))
        EXPECT_TRUE(inRange(staff->teamId));
    // Steps over the pairs of id and year and looks at the ids only.
    for (int i = 0; i + 1 < g_HallOfFame.m_lInductees.size(); i += 2)
        EXPECT_NE(CPlayer::getRetired(g_HallOfFame.m_lInductees.at(i)), nullptr);
}

TEST_P(HistoricalSeasons, EveryActiveClubHasItsStaffAndThePoolHoldsAHundredAndTen)
{
    create(GetParam().year);
    ASSERT_FALSE(failed);
    int free[8] = {};
    // The bounds on the job keep the index inside the array of eight; a person with a job outside
    // them is not counted.
    for (const CPersonal* staff : qAsConst(g_PersonalList))
        if (staff->teamId < 0 && staff->job >= 0 && staff->job < 8)
            ++free[staff->job];
    EXPECT_EQ(free[JOB_GENERAL_MANAGER], 20);
    EXPECT_EQ(free[JOB_HEAD_COACH], 20);
    EXPECT_EQ(free[JOB_ASSISTANT_COACH], 20);
    EXPECT_EQ(free[JOB_TRAINER], 20);
    EXPECT_EQ(free[JOB_SCOUT], 30);
    for (const CTeam* team : qAsConst(g_TeamList)) {
        int jobs[8] = {};
        for (const CPersonal* staff : qAsConst(g_PersonalList))
            if (staff->teamId == team->id && staff->job >= 0 && staff->job < 8)
                ++jobs[staff->job];
        if (!team->active) {
            EXPECT_EQ(jobs[JOB_SCOUT], 0) << qPrintable(team->name);
            continue;
        }
        EXPECT_EQ(jobs[JOB_SCOUT], 4) << qPrintable(team->name);
        EXPECT_EQ(jobs[JOB_ASSISTANT_COACH], 1) << qPrintable(team->name);
        EXPECT_EQ(jobs[JOB_TRAINER], 1) << qPrintable(team->name);
        // At least one and not exactly one, for these three jobs: the test leaves room for more
        // than one holder. Scouts, assistant coaches and trainers are counted exactly.
        EXPECT_GE(jobs[JOB_GENERAL_MANAGER], 1) << qPrintable(team->name);
        EXPECT_GE(jobs[JOB_HEAD_COACH], 1) << qPrintable(team->name);
        EXPECT_GE(jobs[JOB_TEAM_OWNER], 1) << qPrintable(team->name);
        EXPECT_NE(team->GetGeneralManager(), -1);
    }
    for (const CPersonal* staff : qAsConst(g_PersonalList))
        if (staff->teamId >= 0) {
            // Holds for people with a club only, so the free pool is left out.
            EXPECT_TRUE(staff->contractYears >= 2 && staff->contractYears <= 6);
        }
}

TEST_P(HistoricalSeasons, TheWorldStartsThreeDaysBeforeThePreseasonWithTheSeasonsEvents)
{
    const int year = GetParam().year;
    create(year);
    ASSERT_FALSE(failed);
    const CLeague* top = g_LeagueList.first();
    EXPECT_EQ(top->m_FreeAgencyDate, QDate(year + 1, 6, 30));
    EXPECT_NE(db->FindLeagueEvent(25, 0, -1), nullptr);
    // In 1920 the Forge and the Pirates are the only clubs of league 0, so without the second one
    // there would be no schedule to find.
    ASSERT_GT(top->GetGameCount(), 0);
    {
        const LeagueEvent* preseason = db->FindLeagueEvent(12, 0, -1);
        ASSERT_NE(preseason, nullptr);
        EXPECT_NE(db->FindLeagueEvent(14, 0, -1), nullptr);
        // create() dates the world 7 October, so a preseason that begins earlier than 10 October
        // requires the date to be moved back. The comparison also accepts an earlier start than
        // three days before.
        EXPECT_LE(state.current_date, preseason->date.addDays(-3));
    }
    EXPECT_EQ(top->m_nSeasonPhase, 2);
    EXPECT_TRUE(state.new_game);
    EXPECT_TRUE(db->m_bGameLoaded);
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (!league->m_bActive || !league->m_bPlayable) {
            // League 3 comes here in all three seasons: it is active but not playable, and it gets
            // no such event.
            EXPECT_EQ(db->FindLeagueEvent(25, league->m_iId, -1), nullptr) << league->m_iId;
        }
    // Every league gets the default awards, twelve of them.
    for (const CLeague* league : qAsConst(g_LeagueList))
        EXPECT_EQ(league->m_lAwards.size(), 12);
}

TEST_P(HistoricalSeasons, TheRecordBooksAreFilledFromTheHistory)
{
    create(GetParam().year);
    ASSERT_FALSE(failed);
    // Searches the first group of boards for the one of league 0 with kind 0; it stays null if
    // there is none.
    const RecordBoardEntry* goals = nullptr;
    for (const RecordBoardEntry* board : qAsConst(g_RecordLists.boards[0]))
        if (board->league == g_LeagueList.first() && board->kind == 0)
            goals = board;
    ASSERT_NE(goals, nullptr);
    // Someone played in league 0 before every season of the table.
    ASSERT_FALSE(goals->holders.isEmpty());
    // For 1920 this rests on one man: Oldstar's lines of 1917 to 1919 are the only earlier ones in
    // league 0, with 6 goals each from 20 games.
    EXPECT_NE(goals->holders.first().player, nullptr);
}

// The active leagues follow from the clubs' years: league 2 has the Pioneers until 1925, league 1
// the Comets from 1972 to 1978, and leagues 0 and 3 have clubs throughout. Playable is the same
// except for league 3, which SetUp() marks as not playable.
const LeagueSeason kSeasons[] = {
    {1920, {true, false, true, true}, {true, false, true, false}},
    {1975, {true, true, false, true}, {true, true, false, false}},
    {2005, {true, false, false, true}, {true, false, false, false}},
};
INSTANTIATE_TEST_SUITE_P(Years, HistoricalSeasons, ::testing::ValuesIn(kSeasons),
                         [](const ::testing::TestParamInfo<LeagueSeason>& info) {
                             // The year becomes the end of the test's name. Such names must be
                             // unique and plain, so two rows may not share a year.
                             return std::to_string(info.param.year);
                         });

TEST_F(HistoricalWorld, PlayersAreActiveRetiredOrNotYetBornIntoTheSeason)
{
    create(1975);
    ASSERT_FALSE(failed);
    ASSERT_NE(activeByKey("Seventies"), nullptr);
    ASSERT_NE(activeByKey("Teenager"), nullptr);
    EXPECT_NE(retiredByKey("Veteran"), nullptr);
    EXPECT_NE(retiredByKey("Oldstar"), nullptr);
    EXPECT_EQ(activeByKey("Modern"), nullptr);  // born 1985: not yet in the world
    EXPECT_EQ(retiredByKey("Modern"), nullptr);
    EXPECT_EQ(activeByKey("Unborn"), nullptr);

    // The 1975 season line places him with the Comets of league 1.
    const CPlayer* p = activeByKey("Seventies");
    const CTeam* comets = clubNamed("Comets");
    ASSERT_NE(comets, nullptr);
    EXPECT_TRUE(comets->active);
    // His line of 1975 is used up by this placement and is not part of his career, which is why
    // the count below ends with 1974.
    EXPECT_EQ(p->FranchiseId, comets->id);
    // A nineteen-year-old without a game in the league holds rights, not a place.
    const CPlayer* teen = activeByKey("Teenager");
    EXPECT_EQ(teen->FranchiseId, -1);
    EXPECT_EQ(teen->GetLeagueRightsTeam(0), clubNamed("Forge")->id);
    // His career lines end before the season.
    for (const SkaterSeasonLine* line : p->SkaterSeasonLines)
        EXPECT_LT(line->year, 1975);
    EXPECT_EQ(p->SkaterSeasonLines.size(), 5);  // 1970-1972 in league 0, 1973-1974 in league 1
}

TEST_F(HistoricalWorld, AFoldedClubStaysInactiveUnderItsLastNamesAndAStrayClubIsDropped)
{
    create(1975);
    ASSERT_FALSE(failed);
    const CTeam* pioneers = clubNamed("Pioneers");
    ASSERT_NE(pioneers, nullptr);
    EXPECT_FALSE(pioneers->active);
    // His club's last record is the one of 1925, and its name is kept for the fifty years since.
    EXPECT_EQ(pioneers->name, QStringLiteral("Pioneers 1925"));
    EXPECT_EQ(clubNamed("Strays"), nullptr);
    // The club that named the stray as a parent names nobody now, not whoever took its old number.
    const CTeam* harbour = clubNamed("Harbour");
    ASSERT_NE(harbour, nullptr);
    EXPECT_EQ(harbour->parentTeams[0], -1);
    // Its season's conference and division by name.
    EXPECT_EQ(g_LeagueList.first()->GetConferenceName(0), QStringLiteral("Lakes Conference"));
    // Index 1 is the second historical division, taken over through cell 10 of the season table.
    EXPECT_EQ(g_LeagueList.first()->GetDivisionName(1), QStringLiteral("South"));
    EXPECT_EQ(harbour->conferenceIndex, 0);
    // The club's records of this season and later are gone; the earlier ones stay.
    for (const TeamSeasonRecord* record : harbour->seasonRecords)
        EXPECT_LT(record->seasonYear, 1975);
    // The records of 1950 to 1974 remain, 25 of them.
    EXPECT_EQ(harbour->seasonRecords.size(), 1975 - 1950);
}

TEST_F(HistoricalWorld, TheHallOfFameAndRetiredNumbersNameTheNewIds)
{
    create(1975);
    ASSERT_FALSE(failed);
    const CPlayer* veteranNow = retiredByKey("Veteran");
    const CPlayer* oldStarNow = retiredByKey("Oldstar");
    ASSERT_NE(veteranNow, nullptr);
    ASSERT_NE(oldStarNow, nullptr);
    // Both inductees are kept, but their order is not asserted. Their ids are read from the new
    // retired list, since the loaded ones need not hold any more.
    EXPECT_EQ(g_HallOfFame.m_nInducteeCount, 2);
    EXPECT_TRUE(g_HallOfFame.m_lInductees.contains(veteranNow->id));
    EXPECT_TRUE(g_HallOfFame.m_lInductees.contains(oldStarNow->id));

    const CTeam* forge = clubNamed("Forge");
    ASSERT_EQ(forge->retiredNumbers.size(), 2);  // the one of 1990 has not happened yet
    // Comparing the person, not the stored number, proves that the reference was carried over to
    // the right list: one of these is active, the other retired.
    EXPECT_EQ(forge->retiredNumbers.at(0).Person(), activeByKey("Seventies"));
    EXPECT_EQ(forge->retiredNumbers.at(1).Person(), veteranNow);
}

TEST_F(HistoricalWorld, RatingBandsFollowTheLeaguesPlaceNotTheirAbbreviation)
{
    create(1975);
    ASSERT_FALSE(failed);
    struct Band
    {
        int league;
        uint16_t skaterLow, skaterAverage, goalieLow, goalieAverage;
    };
    // The lowest and average levels differ by the league's place: the lowest skater level is 500
    // in league 0, 375 in league 1 and 400 in league 2. The fixture's abbreviations are just L0,
    // L1 and L2. The highest level is 950 in all three.
    for (const Band& band : {Band{0, 500, 600, 500, 600}, Band{1, 375, 500, 400, 600}, Band{2, 400, 525, 425, 600}}) {
        const CLeague* league = g_LeagueList.at(band.league);
        EXPECT_EQ(league->GetRatingLevel(0, RATING_MIN), band.skaterLow) << band.league;
        EXPECT_EQ(league->GetRatingLevel(2, RATING_AVERAGE), band.skaterAverage) << band.league;
        EXPECT_EQ(league->GetRatingLevel(4, RATING_MIN), band.goalieLow) << band.league;
        EXPECT_EQ(league->GetRatingLevel(4, RATING_AVERAGE), band.goalieAverage) << band.league;
        EXPECT_EQ(league->GetRatingLevel(3, RATING_MAX), 950);
    }
}

TEST_F(HistoricalWorld, TheWesternLeaguesSeasonEndsInEverySeasonItPlays)
{
    // 1925 is the last year in which league 2 has a club, so the season must still get its closing
    // date in the following June.
    create(1925);
    ASSERT_FALSE(failed);
    EXPECT_EQ(g_LeagueList.at(2)->m_FreeAgencyDate, QDate(1926, 6, 30));
    EXPECT_NE(db->FindLeagueEvent(25, 2, -1), nullptr);
}

TEST_F(HistoricalWorld, HeadCoachesJudgeByTheFourteenWaysAndTheLastPutsMentalFirst)
{
    create(2005);
    ASSERT_FALSE(failed);
    int coaches = 0;
    for (const CPersonal* staff : qAsConst(g_PersonalList)) {
        // Philosophies belong to head coaches and to those who are general manager and head coach
        // in one; for the other jobs the list has to be empty.
        if (staff->job != JOB_HEAD_COACH && staff->job != JOB_GM_HEAD_COACH) {
            EXPECT_TRUE(staff->philosophies.isEmpty()) << staff->job;
            continue;
        }
        ++coaches;
        ASSERT_EQ(staff->philosophies.size(), 14);
        const auto& last = staff->philosophies.last();
        EXPECT_EQ(last.name, QStringLiteral("Goalie Mental / Goalie Skill"));
        EXPECT_EQ(last.goalieMental, 2);
        EXPECT_EQ(last.goalieSkill, 1);
    }
    // The free pool alone has 20 head coaches, so more than 20 shows that those of the clubs were
    // looked at too.
    EXPECT_GT(coaches, 20);
}

TEST_F(HistoricalWorld, FreeStaffIsCanadianOrAmericanAndClubStaffComesFromTheClubsNation)
{
    create(1975);
    ASSERT_FALSE(failed);
    // A person's nation is stored as its place in the nation list, so the fixture's two nations
    // are turned into places for the comparison.
    const uint16_t canada = uint16_t(g_NationList.indexOf(geo.canada));
    const uint16_t usa = uint16_t(g_NationList.indexOf(geo.usa));
    int free = 0;
    for (const CPersonal* staff : qAsConst(g_PersonalList)) {
        if (staff->teamId >= 0)
            continue;
        ++free;
        EXPECT_TRUE(staff->nation == canada || staff->nation == usa) << staff->nation;
        EXPECT_EQ(staff->salary, 0);
    }
    // Four jobs with 20 people each and 30 scouts.
    EXPECT_EQ(free, 110);
    // The Forge play in Toronto: their general manager, coach and owner are Canadian.
    const CTeam* forge = clubNamed("Forge");
    for (const CPersonal* staff : qAsConst(g_PersonalList))
        if (staff->teamId == forge->id &&
            (staff->job == JOB_GENERAL_MANAGER || staff->job == JOB_HEAD_COACH || staff->job == JOB_TEAM_OWNER)) {
            EXPECT_EQ(staff->nation, canada) << staff->job;
        }
}

TEST_F(HistoricalWorld, TheInitialDraftReleasesTheTopLeaguesPlayers)
{
    create(1975, true);
    ASSERT_FALSE(failed);
    for (const CPlayer* p : qAsConst(g_PlayerList)) {
        // Gives null for a player without a club, who passes: the draft releases him, so having no
        // club is the expected result for the former players of league 0.
        const CTeam* team = CTeam::get(p->teamId);
        EXPECT_FALSE(team && team->leagueId == 0) << qPrintable(p->HistoricalId);
    }
    const CLeague* top = g_LeagueList.first();
    const Draft* draft = Draft::get(top->m_iInitialDraftIndex);
    ASSERT_NE(draft, nullptr);
    EXPECT_TRUE(draft->m_bInitialDraft);
    EXPECT_NE(db->FindLeagueEvent(9, 0, -1), nullptr);
}

// With "Draft Rookies" the season's own entry draft is the one held once it is over, on 3 July of the next year
// (the change of season fills it with the players who start in the next season): not the draft of the season's
// own year, held before the season began, which the draft page then named as still to come on a passed date.
TEST_F(HistoricalWorld, TheTopLeaguesDraftIsTheOneThatClosesTheSeason)
{
    // Has to be set before create(), as do the drafts below, because the new world is built from
    // them.
    gameSettings.hist_draft_rookies = true;
    QList<Draft*> drafts;
    // The drafts get the places 0 to 3 in this order, so drafts.at(2) is the one of 1976 for the
    // season that begins in 1975. All start with 12 June, which lets the later check of 3 July
    // show that the chosen one was given a new date.
    for (int year : {1974, 1975, 1976, 1977}) {
        auto* draft = new Draft;
        draft->m_iId = g_DraftList.size();
        draft->m_sName = QStringLiteral("%1 Entry Draft").arg(year);
        draft->m_Date = QDate(year, 6, 12);
        draft->m_nRounds = 4;
        draft->m_iExpansionLeagueId = 0;
        draft->m_nSeasonYear = uint16_t(year);
        g_DraftList.append(draft);
        drafts.append(draft);
    }
    create(1975);
    ASSERT_FALSE(failed);
    const CLeague* top = g_LeagueList.first();
    const Draft* own = Draft::get(top->m_iDraftIndex);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own, drafts.at(2)) << qPrintable(own->GetName());
    EXPECT_EQ(own->GetDate(), QDate(1976, 7, 3));
    EXPECT_GT(own->GetDate(), g_WorldState->current_date) << "still to come";
    const LeagueEvent* event = db->FindLeagueEvent(2, 0, -1);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->date, QDate(1976, 7, 3));
    EXPECT_EQ(event->text, QStringLiteral("1976 Entry Draft"));
}

TEST_F(HistoricalWorld, AFolderThatCannotBeMadeStopsClearsTheWorldAndRemovesTheFolder)
{
    const QString folder = savedGames.filePath(QStringLiteral("Blocked.lg"));
    // The world is created by a direct call here because the folder has to exist with this
    // subfolder in it beforehand, under a name of its own.
    QDir().mkpath(folder + QStringLiteral("/graphics"));  // already there: making it fails
    state.current_date = QDate(1975, 10, 7);
    state.current_year = 1975;
    DATABASE::CreateWorld(QDir(folder), &failed, 1975, false, false, QStringLiteral("Blocked"));
    EXPECT_TRUE(failed);
    // Exactly one message: the first failure ends the work, and no later step adds its own.
    EXPECT_EQ(messages, QStringList{QStringLiteral("Could not create graphics folder!")});
    EXPECT_TRUE(g_PlayerList.isEmpty());
    EXPECT_TRUE(g_RetiredPlayerList.isEmpty());
    EXPECT_TRUE(g_TeamList.isEmpty());
    EXPECT_TRUE(g_LeagueList.isEmpty());
    EXPECT_TRUE(g_ArenaList.isEmpty());
    EXPECT_FALSE(db->m_bGameLoaded);
    // The folder goes together with the subfolder that was there before the call.
    EXPECT_FALSE(QDir(folder).exists());
}

TEST_F(HistoricalWorld, OnSuccessTheFailedFlagKeepsItsValue)
{
    failed = false;
    create(2005);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(QDir(gameFolder).exists(QStringLiteral("graphics/logo_teams")));
    EXPECT_TRUE(QDir(gameFolder).exists(QStringLiteral("sounds/goal_horns")));
}

// The empty books of a league or club that enters a running world.
TEST_F(HistoricalWorld, ALeagueOrClubEnteringLaterGetsEmptyBooks)
{
    create(1975);
    ASSERT_FALSE(failed);
    // Creating the world has filled the books already. They are emptied so that the counts below
    // come from the calls of this test alone.
    g_RecordLists.clear();
    // This is league 1, active in 1975 through the Comets. The local name hides the fixture's
    // player of the same name.
    CLeague* seventies = g_LeagueList.at(1);
    DATABASE::CreateRecordBooks(seventies, nullptr);
    EXPECT_EQ(g_RecordLists.boards[0].size(), 16);
    EXPECT_EQ(g_RecordLists.boards2[0].size(), 16);
    EXPECT_EQ(g_RecordLists.gameRecords[0].size(), 25);
    EXPECT_EQ(g_RecordLists.gameRecords[1].size(), 25);
    EXPECT_TRUE(g_RecordLists.gameRecords[2].isEmpty());  // its rules name no tournament
    EXPECT_TRUE(g_RecordLists.boards[1].isEmpty());

    DATABASE::CreateRecordBooks(g_LeagueList.at(2), nullptr);  // inactive in 1975
    // Still 16 and not 32: an inactive league adds no books.
    EXPECT_EQ(g_RecordLists.boards[0].size(), 16);

    CTeam* comets = clubNamed("Comets");
    // The argument that is not null decides: a league fills the boards at 0 and the game records
    // from 0 on, a club the boards at 2 and the game records from 5 on.
    DATABASE::CreateRecordBooks(nullptr, comets);
    EXPECT_EQ(g_RecordLists.boards[2].size(), 16);
    EXPECT_EQ(g_RecordLists.boards2[2].size(), 16);
    EXPECT_EQ(g_RecordLists.gameRecords[5].size(), 25);
    EXPECT_EQ(g_RecordLists.gameRecords[6].size(), 25);
    EXPECT_TRUE(g_RecordLists.gameRecords[7].isEmpty());
    // An empty club board already has its ten places.
    for (const RecordBoardEntry* board : qAsConst(g_RecordLists.boards[2]))
        EXPECT_EQ(board->holders.size(), 10);

    // With neither a league nor a club the call does nothing, so the club boards keep their 16
    // entries and no other group is started.
    DATABASE::CreateRecordBooks(nullptr, nullptr);
    EXPECT_EQ(g_RecordLists.boards[2].size(), 16);
    EXPECT_TRUE(g_RecordLists.gameRecords[4].isEmpty());
    EXPECT_TRUE(g_RecordLists.gameRecords[9].isEmpty());
}

}  // namespace
