// A historical game from the small historical database crossing into its next seasons through the day advance:
// leagues fold and start, clubs leave, enter, rename and move, the folded league's players reach their new clubs,
// and a save between two seasons keeps it.
#include "database/base_world_import.h"
#include "engine/sim.h"
#include "app/navigation/app_globals.h"
#include "foundation/random_generator.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/trace_log.h"
#include "news/message.h"
#include "sim/day_advance.h"
#include "support/saved_game_folder.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "support/test_files.h"
#include "world/city.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/record_book.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <gtest/gtest.h>

#ifndef RKV_HISTORICAL_SMALL_DIR
#error "RKV_HISTORICAL_SMALL_DIR names the small historical database the world-data tool writes"
#endif

namespace {

// startSeason creates the saved-game folder under this name, and each DATABASE the fixture opens
// is given the same name, so reload opens the game that was just saved.
constexpr const char* kGame = "Years.lg";

// Points the program's globals at a world owned by the fixture. A test calls startSeason once per
// world, then moves on with crossIntoNextSeason, or with playSeason first when the games
// themselves matter. The helpers use fatal assertions, which only return from the helper, so the
// tests wrap the calls in ASSERT_NO_FATAL_FAILURE to stop as well.
class HistoricalWorldYear : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The old pointers are kept before they are overwritten, because TearDown has to put them
        // back before the fixture's own members are destroyed.
        previousState = g_WorldState;
        previousSettings = g_GameSettings;
        g_WorldState = &state;
        g_GameSettings = &gameSettings;
        previousSim = g_CSim;
        g_CSim = &sim;
        previousTeam = g_CurrentTeam;
        previousManager = g_CurrentManagerIndex;
        // The world's players and every crossing draw from the program-wide generator: a fixed seed makes each
        // run the same world (some worlds give the Northmen no player whose rights could move).
        g_Random.seed(19751007u);
        // Tests work on a copy of the database, so one of them can overwrite teams.dat without
        // touching the source tree.
        ASSERT_TRUE(rkv_test::copyTestTree(QStringLiteral(RKV_HISTORICAL_SMALL_DIR), historicalQuickStartFolder()));
    }
    void TearDown() override
    {
        // The database closes first, while the world, settings and simulation globals still point
        // at the fixture's live members.
        closeDatabase();
        // Record boards carry a league pointer, so those of the closed world must not be left for
        // the next test.
        g_RecordLists.clear();
        g_WorldState = previousState;
        g_GameSettings = previousSettings;
        g_CSim = previousSim;
        g_CurrentTeam = previousTeam;
        g_CurrentManagerIndex = previousManager;
    }

    // Also called by reload and between the rounds of the damaged-file test. The null check and
    // the reset of db make a second call, such as the one from TearDown, do nothing.
    void closeDatabase()
    {
        if (db)
            db->CloseGame(false);
        delete db;
        db = nullptr;
        g_DATABASE = nullptr;
    }

    // The season's world as the historical start makes it.
    void startSeason(int year)
    {
        // db is overwritten without a check, so a world that is still open must go through
        // closeDatabase before a second start.
        db = new DATABASE(QLatin1String(kGame));
        g_DATABASE = db;
        ASSERT_TRUE(db->LoadGame(true)) << qPrintable(db->LastError());
        // Date, year and mode are set before CreateWorld is called. The day is 7 October of the
        // starting year, so the change of season comes in the following calendar year.
        state.current_date = QDate(year, 10, 7);
        state.current_year = year;
        state.game_mode = 2;
        const QDir saved(baseFolder(DUDA_SAVEDGAMES));
        const QString folder = saved.filePath(QLatin1String(kGame));
        // A folder left by an earlier start in the same test is removed, so the new world does not
        // mix with old save files.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        bool failed = false;
        // CreateWorld reports trouble through the flag, not through a return value, hence the
        // separate check after it.
        DATABASE::CreateWorld(QDir(folder), &failed, uint16_t(year), false, false, QStringLiteral("Years"));
        ASSERT_FALSE(failed);
    }

    // The season ends: the world stands on the eve of league 0's day of free agency, and the day advance
    // crosses it into the next season.
    void crossIntoNextSeason()
    {
        CLeague* top = g_LeagueList.first();
        // The year is remembered before the advance, since the advance changes it.
        const int season = state.current_year;
        // Jumping the date skips the days in between, so games still open stay unplayed; a test
        // that needs results calls playSeason first. Starting from 1978, the jump and one advance
        // end on 1 July 1979 with current_year at 1979.
        state.current_date = top->m_FreeAgencyDate;
        AdvanceWorldDate();
        ASSERT_EQ(state.current_year, season + 1);
    }

    // The season is played day by day, every game of it, up to the eve of the change of season.
    void playSeason()
    {
        const QDate end = g_LeagueList.first()->m_FreeAgencyDate;
        // The limit of 400 days is longer than a year. If the date stopped moving, the loop would
        // still end and the check after it would report the wrong date.
        for (int day = 0; day < 400 && state.current_date < end; ++day) {
            // The day's games are simulated before the date moves on; in the other order the first
            // day would be skipped.
            sim.simulateDay(true);
            AdvanceWorldDate();
        }
        ASSERT_EQ(state.current_date, end);
    }

    static int playedGames(const CLeague& league)
    {
        int played = 0;
        // Each condition is a bool that adds 1 or 0, and a null entry adds 0.
        for (const Game* game : league.m_lGames)
            played += game && game->m_bPlayed;
        return played;
    }

    void reload()
    {
        // Saves, drops the whole database object and loads again with a new one. Pointers to
        // clubs, leagues or players taken earlier must not be used afterwards; look them up again
        // by key or id.
        ASSERT_TRUE(db->SaveGame()) << qPrintable(db->LastError());
        closeDatabase();
        db = new DATABASE(QLatin1String(kGame));
        g_DATABASE = db;
        ASSERT_TRUE(db->LoadGame(false)) << qPrintable(db->LastError());
    }

    // Returns the first match in list order whether or not the club is active, and null when there
    // is none. Where an inactive club might share the key, a caller has to filter on active
    // itself.
    static CTeam* clubWithKey(const QString& key)
    {
        for (CTeam* team : qAsConst(g_TeamList))
            if (team && team->GetAbbreviationKey() == key)
                return team;
        return nullptr;
    }

    // Counts over the whole message list, so news of earlier seasons in the same world would be
    // included.
    static int messagesWithText(int32_t textId)
    {
        int found = 0;
        for (const Message* m : qAsConst(g_DATABASE->m_lMessages))
            found += m && m->textId == textId;
        return found;
    }

    // Members are built in this order and destroyed in reverse, so the folders and settings
    // outlive the world state and the simulation below them.
    rkv_test::PrivateProgramFolders folders;
    rkv_test::ScopedSettings settings;
    WorldState state;
    GameSettings gameSettings;
    DATABASE* db = nullptr;
    WorldState* previousState = nullptr;
    GameSettings* previousSettings = nullptr;
    CSim sim;
    CSim* previousSim = nullptr;
    int32_t previousTeam = -1;
    int32_t previousManager = -1;
};

TEST_F(HistoricalWorldYear, IntoTheTwentySixthLeagueTwoFoldsItsPlayersReachTheirClubsAndTheSaveKeepsIt)
{
    // The run covers two changes of season: 1925 is played in full and crossed into 1926, then the
    // game is reloaded and crossed into 1927 without playing.
    ASSERT_NO_FATAL_FAILURE(startSeason(1925));
    ASSERT_TRUE(g_LeagueList.at(2)->m_bActive);
    // These pointers are still read after the crossing: a club that stops playing stays in the
    // list and only turns inactive.
    CTeam* vancouver = clubWithKey(QStringLiteral("VCS"));
    CTeam* victoria = clubWithKey(QStringLiteral("RGC"));
    ASSERT_NE(vancouver, nullptr);
    ASSERT_NE(victoria, nullptr);
    EXPECT_EQ(clubWithKey(QStringLiteral("DET")), nullptr) << "Detroit plays from 1926";
    // The players are gathered before the crossing, because afterwards their FranchiseId no longer
    // names the two clubs.
    QList<CPlayer*> western;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (!player->retired && (player->FranchiseId == vancouver->id || player->FranchiseId == victoria->id))
            western.append(player);
    ASSERT_FALSE(western.isEmpty());
    const QString torontoName = clubWithKey(QStringLiteral("TOR"))->name;

    ASSERT_NO_FATAL_FAILURE(playSeason());
    // The folded league plays its last season to the end.
    EXPECT_EQ(playedGames(*g_LeagueList.at(2)), g_LeagueList.at(2)->GetGameCount());
    // Without this, a league with no games at all would pass the comparison above as 0 equals 0.
    EXPECT_GT(playedGames(*g_LeagueList.at(2)), 0);
    // Both leagues seed two clubs: their finals are played, no game of them left level, and crown a club of the
    // league.
    for (const int l : {0, 2}) {
        const CTournament* playoffs = g_LeagueList.at(l)->GetPlayoffTournament();
        ASSERT_NE(playoffs, nullptr) << l;
        // Counted so that the check for level games cannot pass merely because no game was played.
        int finalGames = 0;
        for (const Game* game : playoffs->m_lGames)
            if (game && game->m_bPlayed) {
                ++finalGames;
                EXPECT_NE(game->m_nHomeGoals, game->m_nAwayGoals) << l << " " << qPrintable(game->m_Date.toString());
            }
        EXPECT_GE(finalGames, 1) << l;
        const CTeam* champion = CTeam::get(playoffs->GetChampion());
        ASSERT_NE(champion, nullptr) << l;
        EXPECT_EQ(champion->leagueId, l);
    }
    // SetUp and TearDown do not cover this global, so the test keeps the value and restores it
    // itself.
    const uint16_t shownLeague = g_CurrentLeagueId;
    g_CurrentLeagueId = 2;
    // The window's road: the simulation's request to show another league moves the league on view.
    const QMetaObject::Connection shown =
        QObject::connect(g_CSim, &CSim::ShowLeague, [](int league) { g_CurrentLeagueId = uint16_t(league); });
    ASSERT_NO_FATAL_FAILURE(crossIntoNextSeason());
    // The lambda is connected without a receiver object, so nothing else ends the connection
    // before sim is destroyed; later requests would go on changing the global.
    QObject::disconnect(shown);
    EXPECT_EQ(g_CurrentLeagueId, 0) << "the screens leave the folded league";
    g_CurrentLeagueId = shownLeague;
    EXPECT_FALSE(g_LeagueList.at(2)->m_bActive);
    EXPECT_FALSE(g_LeagueList.at(2)->m_bPlayable);
    EXPECT_FALSE(vancouver->active);
    EXPECT_FALSE(victoria->active);
    EXPECT_EQ(messagesWithText(237), 1) << "the league's end is in the news";
    CTeam* detroit = clubWithKey(QStringLiteral("DET"));
    CTeam* chicago = clubWithKey(QStringLiteral("CHI"));
    ASSERT_NE(detroit, nullptr);
    ASSERT_NE(chicago, nullptr);
    for (const CTeam* club : {detroit, chicago}) {
        EXPECT_TRUE(club->active);
        EXPECT_EQ(club->leagueId, 0);
        EXPECT_GE(club->GetGeneralManager(), 0);
        EXPECT_GE(club->GetHeadCoach(), 0);
        EXPECT_GE(club->GetOwner(), 0);
        // The entering clubs may bring records of past seasons, but none from 1925 on: a record of
        // 1924 passes, one of 1925 fails.
        for (const TeamSeasonRecord* record : club->seasonRecords)
            EXPECT_LT(record->seasonYear, 1925);
        EXPECT_GT(g_LeagueList.first()->GetGameCount(), 0);
    }
    // Every game of the new season is between active clubs of the league.
    const CLeague* top = g_LeagueList.first();
    bool detroitPlays = false;
    for (int g = 0; g < top->GetGameCount(); ++g) {
        const CTeam* home = CTeam::get(top->GetGameHomeTeam(g));
        const CTeam* away = CTeam::get(top->GetGameAwayTeam(g));
        // Both clubs must exist before the next line reads them, hence a fatal check here.
        ASSERT_TRUE(home && away);
        EXPECT_TRUE(home->active && away->active);
        detroitPlays = detroitPlays || home == detroit || away == detroit;
    }
    EXPECT_TRUE(detroitPlays);
    // Players need not all go to these two clubs. Each one still playing must have left both old
    // clubs, and Detroit and Chicago must each receive at least one.
    int toDetroit = 0, toChicago = 0;
    for (const CPlayer* player : qAsConst(western)) {
        if (player->retired)
            continue;
        EXPECT_NE(player->FranchiseId, vancouver->id);
        EXPECT_NE(player->FranchiseId, victoria->id);
        toDetroit += player->FranchiseId == detroit->id;
        toChicago += player->FranchiseId == chicago->id;
    }
    EXPECT_GT(toDetroit, 0);
    EXPECT_GT(toChicago, 0);
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        // A player whose FranchiseId leads to no club is passed over; the rule is only that nobody
        // still playing belongs to an inactive club.
        const CTeam* organisation = CTeam::get(player->FranchiseId);
        if (!player->retired && organisation) {
            EXPECT_TRUE(organisation->active) << qPrintable(player->HistoricalId);
        }
    }
    EXPECT_EQ(clubWithKey(QStringLiteral("TOR"))->name, torontoName) << "Toronto's new name comes a season later";
    EXPECT_EQ(clubWithKey(QStringLiteral("TOR"))->primaryColour, QColor(QStringLiteral("#0b3d91")));

    // Between two seasons the game is saved and loaded again; the next season renames Toronto.
    const int32_t detroitId = detroit->id;
    ASSERT_NO_FATAL_FAILURE(reload());
    EXPECT_EQ(g_WorldState->game_mode, 2);
    ASSERT_NE(clubWithKey(QStringLiteral("DET")), nullptr);
    EXPECT_EQ(clubWithKey(QStringLiteral("DET"))->id, detroitId);
    EXPECT_TRUE(clubWithKey(QStringLiteral("DET"))->active);
    EXPECT_FALSE(g_LeagueList.at(2)->m_bActive);
    // Taken after the reload and before the second crossing: Detroit and Chicago are already in
    // the list, and adding them again would raise the count.
    const int teams = g_TeamList.size();
    ASSERT_NO_FATAL_FAILURE(crossIntoNextSeason());
    EXPECT_EQ(g_TeamList.size(), teams) << "no club joins twice";
    const CTeam* toronto = clubWithKey(QStringLiteral("TOR"));
    EXPECT_EQ(toronto->name + QLatin1Char(' ') + toronto->nickname, QStringLiteral("Toronto Lakehawks"));
    EXPECT_TRUE(toronto->active);
    // The new season's colours, and no colours of a later season yet.
    EXPECT_EQ(toronto->primaryColour, QColor(QStringLiteral("#7a1f1f")));
    // Each set's key is compared as a season: a set keyed 1927 may be there, one keyed 1928 would
    // have arrived too early.
    for (const CTeam* club : qAsConst(g_TeamList))
        for (const UniformColours& set : club->uniformColourSets)
            EXPECT_LE(int(set.key), 1927) << qPrintable(club->name);
}

TEST_F(HistoricalWorldYear, IntoTheSeventySecondLeagueOneStartsWithItsClubsNewsAndRecordBooks)
{
    ASSERT_NO_FATAL_FAILURE(startSeason(1971));
    // The league already has its place in the list before it starts, so the same pointer serves
    // before and after the crossing.
    CLeague* seventies = g_LeagueList.at(1);
    ASSERT_FALSE(seventies->m_bActive);
    ASSERT_NO_FATAL_FAILURE(crossIntoNextSeason());
    EXPECT_TRUE(seventies->m_bActive);
    EXPECT_TRUE(seventies->m_bPlayable);
    int clubs = 0;
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team->active && team->leagueId == 1) {
            ++clubs;
            EXPECT_GE(team->GetGeneralManager(), 0) << qPrintable(team->name);
        }
    EXPECT_GE(clubs, 4);
    EXPECT_GT(seventies->GetGameCount(), 0) << "the new league has its schedule";
    EXPECT_NE(seventies->GetPlayoffTournament(), nullptr);
    EXPECT_EQ(messagesWithText(235), 1) << "the league's clubs are in the news";
    bool books = false;
    // The boards point at their league directly, so one board with this pointer shows that the new
    // league was given its books.
    for (const RecordBoardEntry* board : qAsConst(g_RecordLists.boards[0]))
        books = books || board->league == seventies;
    EXPECT_TRUE(books);
    EXPECT_NE(db->FindLeagueEvent(25, 1, -1), nullptr) << "its free agency is on the calendar";
}

TEST_F(HistoricalWorldYear, OaklandMovesThenLeavesAndIntoTheSeventyNinthLeagueOneFolds)
{
    ASSERT_NO_FATAL_FAILURE(startSeason(1975));
    CTeam* oakland = clubWithKey(QStringLiteral("OAK"));
    ASSERT_NE(oakland, nullptr);
    // The move changes the same club object in place, so the old city has to be copied before the
    // crossing.
    const int32_t oldCity = oakland->cityId;
    ASSERT_NO_FATAL_FAILURE(crossIntoNextSeason());
    EXPECT_EQ(oakland->name + QLatin1Char(' ') + oakland->nickname, QStringLiteral("Cleveland Steelers"));
    EXPECT_EQ(oakland->abbreviation, QStringLiteral("CLS"));
    EXPECT_NE(oakland->cityId, oldCity);
    const City* city = City::get(oakland->cityId);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->id, 5150529);
    EXPECT_EQ(oakland->primaryColour, QColor(QStringLiteral("#ff6a13")));

    ASSERT_NO_FATAL_FAILURE(crossIntoNextSeason());
    EXPECT_TRUE(oakland->active);
    ASSERT_NO_FATAL_FAILURE(crossIntoNextSeason());  // into 1978: the club plays no more
    EXPECT_FALSE(oakland->active);
    // Retired players are checked too, so not even they may still name the club that left.
    for (const CPlayer* player : qAsConst(g_PlayerList))
        EXPECT_NE(player->FranchiseId, oakland->id);

    // Collected in 1978, while the Northmen are still active; after the next crossing the players
    // could no longer be found through the club.
    QList<CPlayer*> edmonton;
    const CTeam* northmen = clubWithKey(QStringLiteral("EMO"));
    ASSERT_NE(northmen, nullptr);
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (!player->retired && player->FranchiseId == northmen->id)
            edmonton.append(player);
    ASSERT_FALSE(edmonton.isEmpty()) << "the seeded world gives the Northmen players";
    ASSERT_NO_FATAL_FAILURE(crossIntoNextSeason());  // into 1979
    EXPECT_FALSE(g_LeagueList.at(1)->m_bActive);
    EXPECT_FALSE(northmen->active);
    // The club is searched by hand because the key alone may also fit an inactive club, and
    // clubWithKey would return whichever stands first.
    for (const char* key : {"EDM", "PHO", "COL", "CAR"}) {
        const CTeam* club = nullptr;
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team->active && team->GetAbbreviationKey() == QLatin1String(key))
                club = team;
        ASSERT_NE(club, nullptr) << key;
        EXPECT_EQ(club->leagueId, 0) << key;
    }
    const CTeam* oilers = clubWithKey(QStringLiteral("EDM"));
    int rights = 0;
    // What counts is the rights in league 0, not the FranchiseId. One such player is enough, as
    // not everyone has to follow.
    for (const CPlayer* player : qAsConst(edmonton))
        rights += !player->retired && player->GetLeagueRightsTeam(0) == oilers->id;
    EXPECT_GT(rights, 0) << "the Northmen's players' rights go to Edmonton's league-0 club";
}

// The change into 1979 with and without the start's "Hold expansion draft": with it, league 0's expansion draft of
// 1979 is dated and ordered among the clubs entering, the protection lists fall due on 1 July and on 2 July the
// entrants draft players from the clubs already there; without it nothing of it happens.
class HistoricalExpansionDraft : public HistoricalWorldYear, public ::testing::WithParamInterface<bool>
{
protected:
    // League, season and the expansion flag must all match. Null means the data holds no such
    // draft.
    static Draft* expansionDraftOf1979()
    {
        for (Draft* draft : qAsConst(g_DraftList))
            if (draft && draft->m_bExpansionDraft && draft->m_iExpansionLeagueId == 0 && draft->m_nSeasonYear == 1979)
                return draft;
        return nullptr;
    }
    // Type, league and exact date must all match, so an event on a neighbouring day counts as
    // missing. A missing calendar also gives null.
    static const LeagueEvent* leagueZeroEvent(int32_t type, const QDate& date)
    {
        const QList<LeagueEvent*>* events = leagueEventCalendar();
        if (events)
            for (const LeagueEvent* event : *events)
                if (event && event->type == type && event->league == 0 && event->date == date)
                    return event;
        return nullptr;
    }
};

TEST_P(HistoricalExpansionDraft, TheClubsEnteringInSeventyNineDraftFromTheOthersOnlyWithTheOption)
{
    const bool hold = GetParam();
    // The leagues' money of these seasons, as the default data holds it: the clubs pay for whom they draft.
    const QString database = baseFolder(DUDA_CUST_DATA) + QStringLiteral("/database");
    QDir().mkpath(database);
    QFile money(database + QStringLiteral("/historicalfinancialadjustments.csv"));
    ASSERT_TRUE(money.open(QIODevice::WriteOnly | QIODevice::Text));
    money.write("1978,128600,385700,771500,1371600,3429000,20.68,1714000,428600\n"
                "1979,135400,406100,812200,1444000,3610000,21.48,1805000,451200\n");
    // Closing flushes the rows to disk, so they can be read when the world is made.
    money.close();
    ASSERT_NO_FATAL_FAILURE(startSeason(1978));
    // Set after the world is made but before the crossing, which is the step that prepares the
    // draft or leaves it alone.
    gameSettings.hist_expansion_draft = hold;
    Draft* draft = expansionDraftOf1979();
    ASSERT_NE(draft, nullptr) << "the historical data holds the 1979 expansion draft";
    // Ids of the clubs already in league 0. The set later separates the entrants from the others
    // and shows which clubs may lose players.
    QSet<int32_t> before;
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team->active && team->leagueId == 0)
            before.insert(team->id);

    ASSERT_NO_FATAL_FAILURE(crossIntoNextSeason());
    const int year = 1979;
    ASSERT_EQ(state.current_date, QDate(year, 7, 1));
    QList<CTeam*> entrants;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team->active && team->leagueId == 0 && !before.contains(team->id))
            entrants.append(team);
    ASSERT_EQ(entrants.size(), 4) << "EDM, PHO, COL and CAR enter";
    const LeagueEvent* held = leagueZeroEvent(8, QDate(year, 7, 2));
    const LeagueEvent* protection = leagueZeroEvent(7, QDate(year, 7, 1));
    if (!hold) {
        EXPECT_EQ(held, nullptr);
        EXPECT_EQ(protection, nullptr);
        // Without the option the draft object remains in the list, but nobody is ordered to pick.
        EXPECT_EQ(draft->GetOrderCount(), 0);
        for (const CTeam* team : qAsConst(entrants))
            EXPECT_FALSE(team->IsExpansionTeam()) << qPrintable(team->name);
    } else {
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->text, draft->GetName());
        ASSERT_NE(protection, nullptr);
        EXPECT_EQ(protection->text, QStringLiteral("Submit Protection Lists"));
        EXPECT_EQ(draft->GetDate(), QDate(year, 7, 2));
        const int quotas = draft->m_nGoalieRounds + draft->m_nSkaterRounds + draft->m_nForwardRounds +
                           draft->m_nDefenceRounds;
        // The rounds reserved for positions have to fit into the draft, so the total may be larger
        // than their sum but not smaller.
        EXPECT_GE(int(draft->m_nRounds), quotas);
        // One pick per entrant and round: with four entrants the order holds four times the number
        // of rounds, and a pick for an older club would make it longer.
        ASSERT_EQ(draft->GetOrderCount(), int(draft->m_nRounds) * entrants.size()) << "only the entrants pick";
        for (const CTeam* team : qAsConst(entrants))
            EXPECT_TRUE(team->IsExpansionTeam()) << qPrintable(team->name);
    }

    // The advance handles the day it leaves. The crossing ended on 1 July, so this call deals with
    // 1 July and the next with 2 July, after which the date reads 3 July.
    AdvanceWorldDate();  // 1 July: the protection lists, and the pool on the eve
    if (hold) {
        EXPECT_FALSE(draft->m_lPool.isEmpty());
    }
    AdvanceWorldDate();  // 2 July: the draft
    ASSERT_EQ(state.current_date, QDate(year, 7, 3));
    QHash<int32_t, int> gained;
    QHash<int32_t, int> lost;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        for (int row = 0; row < player->GetDraftHistoryCount(); ++row)
            if (player->GetDraftHistoryValue(row, 0) == draft->m_iId) {
                const int32_t to = player->GetDraftHistoryValue(row, 4);
                ++gained[to];
                ++lost[player->GetDraftHistoryValue(row, 6)];
                // The drafted player must really belong to the club in his history row, so the
                // record and the roster agree.
                EXPECT_EQ(player->FranchiseId, to) << qPrintable(player->HistoricalId);
            }
    if (!hold) {
        EXPECT_TRUE(gained.isEmpty());
        EXPECT_FALSE(draft->m_bFinished);
        // The checks below hold only for a draft that took place.
        return;
    }
    EXPECT_TRUE(draft->m_bFinished);
    for (const CTeam* team : qAsConst(entrants)) {
        // An entrant without any pick has no entry in the hash; value then gives 0 and the check
        // fails as it should.
        EXPECT_GE(gained.value(team->id), 4) << qPrintable(team->name) << " drafts a roster";
        EXPECT_FALSE(team->IsExpansionTeam()) << qPrintable(team->name) << " is marked only until the draft";
    }
    ASSERT_FALSE(lost.isEmpty());
    for (auto it = lost.cbegin(); it != lost.cend(); ++it) {
        EXPECT_TRUE(before.contains(it.key())) << "players come from the clubs already in the league";
        EXPECT_LE(it.value(), int(draft->m_nMaxPlayersPerTeam)) << "no club loses more than the draft allows";
    }
}

// Into 1974 league 1's expansion draft is prepared, while our league 0 took no club that year: its missing draft is
// only a trace line.
TEST_F(HistoricalExpansionDraft, IntoSeventyFourLeagueOnePreparesItsDraftAndLeagueZeroTracesNone)
{
    // This is a TEST_F on the parameterised fixture: it runs once, with no parameter, so GetParam
    // must not be called here.
    ASSERT_NO_FATAL_FAILURE(startSeason(1973));
    gameSettings.hist_expansion_draft = true;
    const bool wasTracing = g_trace_mode;
    g_trace_mode = true;
    const QString path = QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("expansion_trace.txt"));
    ASSERT_TRUE(openTraceFile(path));
    // Not wrapped in a fatal check: if the helper fails, the trace file is still closed and the
    // trace mode restored.
    crossIntoNextSeason();
    // The file is closed before it is read, so its last lines are on disk.
    closeTraceFile();
    g_trace_mode = wasTracing;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString trace = QString::fromUtf8(file.readAll());
    // Exactly one line is expected, for league 0. If league 1 had found no draft either, there
    // would be a second.
    EXPECT_EQ(trace.count(QStringLiteral("Expansion Draft - no draft found!")), 1);
    const QList<LeagueEvent*>* events = leagueEventCalendar();
    ASSERT_NE(events, nullptr);
    int leagueOne = 0;
    for (const LeagueEvent* event : *events)
        leagueOne += event && event->league == 1 &&
                     ((event->type == 8 && event->date == QDate(1974, 7, 2)) ||
                      (event->type == 7 && event->date == QDate(1974, 7, 1)));
    EXPECT_EQ(leagueOne, 2) << "league 1's draft day and its protection lists";
    EXPECT_EQ(leagueZeroEvent(8, QDate(1974, 7, 2)), nullptr);
}

// Runs each TEST_P twice, with the option off and on, and names the runs NotHeld and Held.
INSTANTIATE_TEST_SUITE_P(Option, HistoricalExpansionDraft, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Held" : "NotHeld");
                         });

TEST_F(HistoricalWorldYear, TheNewSeasonsPlayoffsAndTheFinalBetweenTheTwoLeaguesChampions)
{
    ASSERT_NO_FATAL_FAILURE(startSeason(1920));
    CLeague* top = g_LeagueList.at(0);
    CLeague* western = g_LeagueList.at(2);
    const CTournament* oldPlayoffs = top->GetPlayoffTournament();
    ASSERT_NE(oldPlayoffs, nullptr);
    // The id belongs to a single edition, while m_iKey is shared by the editions of one
    // competition. Both are copied before the crossing for the comparison after it.
    const int32_t oldId = oldPlayoffs->m_iId;
    const int32_t series = oldPlayoffs->m_iKey;
    ASSERT_NO_FATAL_FAILURE(crossIntoNextSeason());
    const CTournament* playoffs = top->GetPlayoffTournament();
    ASSERT_NE(playoffs, nullptr);
    EXPECT_NE(playoffs->m_iId, oldId) << "the new season has its own edition";
    EXPECT_EQ(playoffs->m_iKey, series);
    // The old edition keeps its place, since the list is indexed by tournament id.
    EXPECT_TRUE(g_TournamentList.at(oldId)->m_bNotHeld);
    const CTournament* westernPlayoffs = western->GetPlayoffTournament();
    ASSERT_NE(westernPlayoffs, nullptr);
    const LeagueRules* rules = LeagueRules::get(top->m_nRulesIndex);
    ASSERT_NE(rules, nullptr);
    // The rules name one edition of the final. It serves only as a model: its key finds the
    // edition now running, which may be a different one.
    const CTournament* model = CTournament::get(rules->InterLeagueTournament);
    ASSERT_NE(model, nullptr);
    const CTournament* final = nullptr;
    // The count guards the search: if two editions were running, the loop would simply keep the
    // last one found.
    int running = 0;
    for (const CTournament* tournament : qAsConst(g_TournamentList))
        if (tournament->m_iKey == model->m_iKey && tournament->IsRunning()) {
            final = tournament;
            ++running;
        }
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(running, 1) << "last season's final is closed";
    // The final lists both leagues' playoffs by id, and these must be the new season's editions,
    // not the ones from before the crossing.
    EXPECT_TRUE(final->m_lSubTournaments.contains(playoffs->m_iId));
    EXPECT_TRUE(final->m_lSubTournaments.contains(westernPlayoffs->m_iId));
    EXPECT_GT(final->m_dateStart, playoffs->m_dateStart);
    EXPECT_GT(final->m_dateStart, westernPlayoffs->m_dateStart);
    for (int32_t league : {0, 2}) {
        const LeagueEvent* event = db->FindLeagueEvent(22, league, -1);
        ASSERT_NE(event, nullptr) << league;
        EXPECT_EQ(event->date, final->m_dateStart) << league;
    }
    // The playoffs follow the new season's schedule.
    EXPECT_GT(top->GetRegularSeasonStart(), QDate(1921, 7, 1));
    // The start is derived from the schedule: a regular season ending on 10 March would give
    // playoffs starting on 13 March.
    EXPECT_EQ(playoffs->m_dateStart, top->GetRegularSeasonEnd().addDays(3));
}

TEST_F(HistoricalWorldYear, AnUnreadableClubFileLeavesTheClubsAsTheyWereWithALetter)
{
    QByteArray overCounted;
    {
        QDataStream out(&overCounted, QIODevice::WriteOnly);
        // A valid version followed by a count of 2147483647, with no records behind it: a reader
        // that believed the count would run far past the end.
        out << qint32(CTeam::kCurrentRecordVersion) << qint32(0x7fffffff);
    }
    QByteArray otherVersion;
    {
        QDataStream out(&otherVersion, QIODevice::WriteOnly);
        // Here the count is plausible and only the version is wrong, so the version alone must
        // lead to the refusal.
        out << qint32(CTeam::kCurrentRecordVersion + 50) << qint32(1);
    }
    const struct
    {
        const char* what;
        QByteArray bytes;
    } damages[] = {{"short", QByteArray("short")}, {"over-counted", overCounted}, {"another version", otherVersion}};
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Each round starts from an intact copy, because the round before overwrote teams.dat.
        QDir(historicalQuickStartFolder()).removeRecursively();
        ASSERT_TRUE(rkv_test::copyTestTree(QStringLiteral(RKV_HISTORICAL_SMALL_DIR), historicalQuickStartFolder()));
        ASSERT_NO_FATAL_FAILURE(startSeason(1925));
        QFile teams(QDir(historicalQuickStartFolder()).filePath(QStringLiteral("teams.dat")));
        // Damaged only after startSeason, so the world is made from good data and the crossing is
        // the first step to meet the bad file.
        ASSERT_TRUE(teams.open(QIODevice::WriteOnly | QIODevice::Truncate));
        teams.write(damage.bytes);
        teams.close();
        // The manager who is to hear of it: the first staff member of a club.
        const int32_t manager = g_CurrentManagerIndex;
        // Index 0 is set only if there is somebody in the staff list; an empty list gives -1.
        g_CurrentManagerIndex = g_PersonalList.isEmpty() ? -1 : 0;
        const int clubs = g_TeamList.size();
        const QString toronto = clubWithKey(QStringLiteral("TOR"))->name;
        ASSERT_NO_FATAL_FAILURE(crossIntoNextSeason());
        EXPECT_EQ(g_TeamList.size(), clubs);
        EXPECT_EQ(clubWithKey(QStringLiteral("DET")), nullptr);
        EXPECT_EQ(clubWithKey(QStringLiteral("TOR"))->name, toronto);
        EXPECT_TRUE(clubWithKey(QStringLiteral("TOR"))->active);
        EXPECT_FALSE(g_LeagueList.at(2)->m_bActive) << "the league's own end does not need the file";
        // The letter is recognised by its title and must name the file in its body. Other messages
        // of the crossing are allowed beside it.
        bool told = false;
        for (const Message* m : qAsConst(db->m_lMessages))
            told = told || (m && m->GetTitle() == QLatin1String("Historical Data Not Read") &&
                            m->GetBody().contains(QLatin1String("teams.dat")));
        EXPECT_TRUE(told);
        g_CurrentManagerIndex = manager;
        // The same clean-up as in TearDown, needed here because the next round's startSeason would
        // overwrite db while this world was still open.
        closeDatabase();
        g_RecordLists.clear();
    }
}

}  // namespace
