// The league expansion on a fixture league of four clubs before its season: two new clubs with staff, picks, arena,
// an expansion draft with its protection deadline on the calendar and a schedule in which every club plays the
// rules' game count; then the continue driver runs the world through the expansion draft into the season, and the
// standings, schedule and rosters hold the new clubs. Also: the refusal once the season has begun, an unmatched
// city and a missing or damaged "expansion.csv" reported, the clubs still built.
#include "app/league/league_expansion.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "app/sim/window_continue_hooks.h"
#include "sim/continue_driver.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/record_book.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// Hands rows from expansionPlan to expandLeague in a small world and checks the clubs, draft,
// calendar and messages that come out. The fixture points the simulator, settings, database,
// calendar and date service at its own members, and its destructor undoes this. The first test
// also runs progressWorld day by day into the season; the others look at refusals and reported
// problems. The date service holds a plain function pointer, so this is a free function, and it
// reads the world's date anew at each call.
QDate stateDateLeagueExpansion()
{
    return g_WorldState->current_date;
}

// Asks for the stop from inside the driver's own day callback. The loop in the test gets control
// back after each day and can look at the date and count its runs.
struct DayHooks : WindowContinueHooks
{
    void dayDone(const QDate&) override { requestContinueStop(); }  // one day a run
};

// Members are built in the order of their declaration, whatever the initialiser list says: the
// world comes first and goes last. The former globals are read before the constructor body
// overwrites them.
class LeagueExpansion : public ::testing::Test
{
protected:
    LeagueExpansion()
        : db(QStringLiteral("Expansion.lg")), m_previousSim(g_CSim), m_previousSettings(g_GameSettings),
          m_previousCalendar(leagueEventCalendar())
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        settings.autosave_frequency = 0;
        g_DATABASE = &db;
        setLeagueEventCalendar(&events);
        // The former date function is saved before it is replaced, so that the destructor can put
        // it back.
        m_previousDate = g_PersonWorldServices.currentDate;
        g_PersonWorldServices.currentDate = &stateDateLeagueExpansion;
        league = world.league;
        league->m_bPlayable = true;
        league->m_sAbbreviation = QStringLiteral("NCHL");
        league->SetDivisionName(0, QStringLiteral("Harbour"));
        league->SetDivisionName(1, QStringLiteral("Lakeshore"));
        // Integer division by two: clubs 0 and 1 go to Harbour, clubs 2 and 3 to Lakeshore.
        for (int i = 0; i < 4; ++i)
            world.teams.at(i)->divisionIndex = i / 2;
        // Rosters come before the jersey numbers, because the numbers are given to the players a
        // club has at that moment.
        world.generateRosters(3);
        for (CTeam* team : world.teams)
            team->AssignTeamJerseyNumbers();
        world.readyForGames();
        manager = new CPersonal;
        g_PersonalList.append(manager);
        // The manager's index, his id and his place in the global list must be the same number, so
        // it is taken right after appending him.
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        manager->id = g_CurrentManagerIndex;
        manager->teamId = world.teams.at(0)->id;
        manager->commissionerMode = true;
        manager->humanManager = true;
        // There is no window to ask for a decision, so the club's lineups, roster moves,
        // transactions, trades and draft picks are handed to the computer.
        manager->aiLineups = manager->aiRosterMoves = manager->aiTransactions = manager->aiTrades = true;
        manager->aiDraft = true;
        manager->coachGames = false;  // the computer coaches his club's games too: the runs play them
        manager->mayBeDismissed = false;
        // The tie between club and manager is stored on both sides: his teamId was set above and
        // the club's generalManagerId here.
        world.teams.at(0)->generalManagerId = manager->id;
        g_HumanManagerList.append(manager);
    }
    // Undoes the constructor in an order that matters: whatever a global list or pointer can still
    // reach is unhooked before it is deleted, while the world, a member, is still alive.
    ~LeagueExpansion() override
    {
        // Cleared without deleting, because the manager is also on the list of persons and is
        // deleted there.
        g_HumanManagerList.clear();
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        // The global calendar is turned away from `events` before the events are deleted.
        setLeagueEventCalendar(m_previousCalendar);
        g_PersonWorldServices.currentDate = m_previousDate;
        qDeleteAll(events);
        // The schedules and arenas made here belong to no fixture.
        for (CLeague* each : qAsConst(g_LeagueList))
            if (each)
                each->ClearSchedule();
        // Takes arenas from the end until the count of the start is reached, so the arenas made by
        // an expansion go and the earlier ones stay.
        while (g_ArenaList.size() > m_arenas)
            delete g_ArenaList.takeLast();
        g_DATABASE = nullptr;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    // Counts regular-season games by club id. Each game counts for its home and its away club. A
    // club without any game has no entry at all, so a caller has to check the size of the result
    // as well as its values.
    QHash<int32_t, int> gamesPerClub() const
    {
        QHash<int32_t, int> games;
        for (const Game* game : league->m_lGames)
            if (game && game->GetType() == GAME_REGULAR_SEASON) {
                // QHash's operator[] puts in a 0 for an id it does not know yet, so the first game
                // makes it 1.
                ++games[game->m_nHomeTeamId];
                ++games[game->m_nAwayTeamId];
            }
        return games;
    }

    FixtureWorld world{4};
    DATABASE db;
    CSim sim;
    GameSettings settings;
    QList<LeagueEvent*> events;
    CLeague* league = nullptr;
    CPersonal* manager = nullptr;

private:
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    QList<LeagueEvent*>* m_previousCalendar;
    QDate (*m_previousDate)() = nullptr;
    // Initialised after the world because it is declared after it, so arenas made by the world are
    // part of the count and are not deleted by the destructor.
    int m_arenas = g_ArenaList.size();
};

// Follows one expansion from the plan to played games. The order matters: the schedule and
// calendar are checked first, while nothing has been played, and the driver then uses them up.
TEST_F(LeagueExpansion, TwoClubsJoinBeforeTheSeasonAndPlayIt)
{
    const ExpansionPlan plan = expansionPlan(*league);
    ASSERT_EQ(plan.rows.size(), 2);
    ASSERT_EQ(plan.targets.size(), 2);
    EXPECT_EQ(plan.draftTitle, QStringLiteral("NCHL EXPANSION DRAFT"));
    // The plan is const, so the rows are edited in a copy. The rows keep what the plan proposes
    // except for the fields set here.
    QList<ExpansionRow> rows = plan.rows;
    rows[0].name = QStringLiteral("Harbourside");
    // The city is matched by its full name. The check on GetCityId below shows that this text was
    // found in the list of cities.
    rows[0].city = world.cities.at(1)->GetFullName();
    rows[1].name = QStringLiteral("Lakeview");
    // Index into the plan's targets. Target 1 puts the second club into division 1, which is
    // checked below.
    rows[1].target = 1;
    const int staffBefore = g_PersonalList.size();
    const int arenasBefore = g_ArenaList.size();

    const ExpansionResult result = expandLeague(*league, rows, QString());
    // Ends the test here, with the messages as the reason, because the lines below read the two
    // clubs.
    ASSERT_TRUE(result.done) << result.messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(result.clubs.size(), 2);
    EXPECT_TRUE(result.farmClubs.isEmpty()) << "a world of its own gets no farm clubs";
    for (const CTeam* club : result.clubs) {
        EXPECT_TRUE(club->active);
        EXPECT_TRUE(club->IsExpansionTeam());
        EXPECT_EQ(club->GetLeagueId(), league->GetId());
        // An arena id at or past the former size of the list belongs to a new arena and not to one
        // that another club already uses.
        EXPECT_GE(club->GetArenaId(), arenasBefore);
        EXPECT_EQ(g_ArenaList.at(club->GetArenaId())->capacity, 19000);
    }
    EXPECT_EQ(result.clubs.at(0)->GetCityId(), world.cities.at(1)->index);
    EXPECT_EQ(result.clubs.at(1)->GetDivision(), 1);
    EXPECT_EQ(g_PersonalList.size(), staffBefore + 2 * 9) << "GM, owner, five scouts, head and assistant coach";
    // The total above would also be right if one club had all eighteen people, so the second
    // club's share is counted on its own.
    int staffOfNew = 0;
    for (const CPersonal* person : qAsConst(g_PersonalList))
        if (person && person->teamId == result.clubs.at(1)->id)
            ++staffOfNew;
    EXPECT_EQ(staffOfNew, 9);

    // Each new club keeps its own record books: career and season leaderboards and single-game records.
    for (const CTeam* club : result.clubs) {
        // A generic lambda, so that one count serves the career boards, the season boards and the
        // game records. It compares the entry's team pointer with the club and steps over null
        // entries.
        const auto owns = [club](const auto& list) {
            return std::count_if(list.cbegin(), list.cend(), [club](const auto* entry) { return entry && entry->team == club; });
        };
        EXPECT_GT(owns(g_RecordLists.boards[2]), 0) << club->name.toStdString();   // the clubs' career boards
        EXPECT_GT(owns(g_RecordLists.boards2[2]), 0) << club->name.toStdString();  // and season boards
        EXPECT_GT(owns(g_RecordLists.gameRecords[5]), 0) << club->name.toStdString();  // the club's game records
    }

    // The draft is dereferenced many times from here on, also after the season run, so a null one
    // ends the test.
    ASSERT_NE(result.draft, nullptr);
    EXPECT_TRUE(result.draft->m_bExpansionDraft);
    EXPECT_EQ(result.draft->m_nRounds, 35);
    // 35 rounds for two new clubs make 70 picks: the four old clubs do not pick in this draft.
    EXPECT_EQ(result.draft->GetOrderCount(), 70);
    // Type 8 is the day of the expansion draft and type 7 the protection deadline. The deadline
    // has to fall one day before the draft.
    const LeagueEvent* draftDay = findLeagueEvent(events, 8, league->GetId(), -1);
    const LeagueEvent* deadline = findLeagueEvent(events, 7, league->GetId(), -1);
    ASSERT_TRUE(draftDay && deadline);
    EXPECT_EQ(draftDay->date, result.draft->GetDate());
    EXPECT_EQ(deadline->date, result.draft->GetDate().addDays(-1));

    // Every club, new ones included, plays the rules' game count.
    const LeagueRules* rules = LeagueRules::get(league->GetRulesIndex());
    ASSERT_NE(rules, nullptr);
    const QHash<int32_t, int> games = gamesPerClub();
    // Four old clubs and two new ones. A club the schedule left out would have no entry, so the
    // loop over the values could not notice it, but the size does.
    EXPECT_EQ(games.size(), 6);
    for (auto it = games.cbegin(); it != games.cend(); ++it)
        EXPECT_EQ(it.value(), int(rules->GetGamesPerTeam())) << "club " << it.key();

    // The continue driver through the draft and into the season.
    QDate firstGame = league->GetRegularSeasonStart();
    ASSERT_TRUE(firstGame.isValid());
    // Three days past the first date give the new clubs time to have played at least once.
    const QDate until = firstGame.addDays(3);
    // Counts the runs so that a driver stuck on one date ends the loop after 200 of them. The
    // assertion behind the loop then names the date where it stopped.
    int runs = 0;
    while (g_WorldState->current_date < until && runs < 200) {
        // New hooks for each run, so that the stop asked for in the last one does not carry over.
        DayHooks hooks;
        progressWorld(PROGRESS_DAY, hooks);
        ++runs;
    }
    ASSERT_GE(g_WorldState->current_date, until) << "the driver stopped for good on " << qPrintable(
        g_WorldState->current_date.toString(Qt::ISODate));
    EXPECT_TRUE(result.draft->m_bFinished) << "the expansion draft was held";
    for (const CTeam* club : result.clubs) {
        // Counts the players who belong to the club and have not retired. The new clubs began with
        // the draft as their source of players, so at least 20 each shows that it filled them.
        int roster = 0;
        for (const CPlayer* player : qAsConst(g_PlayerList))
            if (player && !player->retired && player->FranchiseId == club->id)
                ++roster;
        EXPECT_GE(roster, 20) << club->name.toStdString();
    }
    {
        int newClubGames = 0;
        // Played games are enough for this check, with either new club at home or away.
        for (const Game* game : league->m_lGames)
            if (game && game->m_bPlayed &&
                (game->m_nHomeTeamId == result.clubs.at(0)->id || game->m_nAwayTeamId == result.clubs.at(0)->id ||
                 game->m_nHomeTeamId == result.clubs.at(1)->id || game->m_nAwayTeamId == result.clubs.at(1)->id))
                ++newClubGames;
        EXPECT_GT(newClubGames, 0);
        QList<CTeam*> standings;
        // -1 for conference and division asks for the standings of the whole league, as the two
        // new clubs stand in different divisions.
        league->GetStandings(standings, -1, -1);
        EXPECT_TRUE(standings.contains(result.clubs.at(0)) && standings.contains(result.clubs.at(1)));
    }
}

// Separates what stops an expansion from what is merely reported. A nameless row or a played game
// leaves the clubs as they were; an unknown city or a bad farm file gives a message and the clubs
// are built.
TEST_F(LeagueExpansion, RefusedOnceTheSeasonHasBegunAndProblemsReported)
{
    // An unmatched city and a damaged farm file in a world started from a master database.
    g_WorldState->game_mode = 0;
    // Removes the folder with its file when the test ends.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("expansion.csv"));
    {
        // The file is flushed and closed at the end of this block, before expandLeague opens it to
        // read.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text));
        out.write("Too,Short,Line\n");
    }
    QList<ExpansionRow> rows = expansionPlan(*league).rows;
    // No city has this name. The club is still built, with a city id of -1.
    rows[0].city = QStringLiteral("Nowhere Bay, XX, YYY");
    const int clubs = g_TeamList.size();
    // A row without a name builds neither club: its logo and uniform files would be every nameless club's.
    QList<ExpansionRow> nameless = rows;
    // Two blanks count as no name, so a check for an empty string would not be enough.
    nameless[1].name = QStringLiteral("  ");
    const ExpansionResult unnamed = expandLeague(*league, nameless, file);
    EXPECT_FALSE(unnamed.done);
    // The answer is word for word what expansionRowsRefusal gives for the same rows, so a caller
    // can ask beforehand and show the same text.
    EXPECT_EQ(unnamed.messages, QStringList{expansionRowsRefusal(nameless)});
    EXPECT_FALSE(expansionRowsRefusal(nameless).isEmpty());
    EXPECT_TRUE(expansionRowsRefusal(rows).isEmpty());
    // The first row was usable, yet no club was added: all rows are checked before the first club
    // is built.
    EXPECT_EQ(g_TeamList.size(), clubs);
    const ExpansionResult result = expandLeague(*league, rows, file);
    EXPECT_TRUE(result.done);
    EXPECT_EQ(g_TeamList.size(), clubs + 2) << "the clubs are built all the same";
    const QString told = result.messages.join(QLatin1Char('\n'));
    EXPECT_TRUE(told.contains(QStringLiteral("Nowhere Bay"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Line 1"))) << told.toStdString();
    EXPECT_EQ(result.clubs.at(0)->GetCityId(), -1);

    const ExpansionResult missing = expandLeague(*league, rows, folder.filePath(QStringLiteral("none.csv")));
    EXPECT_TRUE(missing.messages.join(QLatin1Char('\n')).contains(QStringLiteral("missing")));

    // A played game: the league keeps its schedule and its clubs.
    ASSERT_FALSE(league->m_lGames.isEmpty());
    // One played game is enough to count the season as begun.
    league->m_lGames.first()->m_bPlayed = true;
    // Read again, because the expansions above have changed the number of clubs since the first
    // count.
    const int before = g_TeamList.size();
    const int schedule = league->m_lGames.size();
    const ExpansionResult refused = expandLeague(*league, rows, file);
    EXPECT_FALSE(refused.done);
    EXPECT_EQ(g_TeamList.size(), before);
    EXPECT_EQ(league->m_lGames.size(), schedule);
    EXPECT_FALSE(expansionRefusal(*league).isEmpty());
}

// The limit of 36 clubs counts the clubs to be added: a league of 35 may take one more (the dialog opens without a
// note), not two; one of 36 none.
TEST_F(LeagueExpansion, TheClubsAddedMayNotTakeTheLeaguePastThirtySix)
{
    const QList<ExpansionRow> plan = expansionPlan(*league).rows;
    ASSERT_EQ(plan.size(), 2);
    const struct
    {
        // Size of the league before the attempt, reached by filling it up with bare clubs.
        int clubs;
        int rows;
        const char* told;
        // Whether expansionRefusal, which is asked without a number of rows, already says no. With
        // 35 clubs one more makes 36 and fits, so it is silent, although two rows make 37 and are
        // refused.
        bool noteForOne;
    } cases[] = {
        {35, 2, "The %1 has 35 clubs: 2 more would pass the limit of 36.", false},
        {36, 1, "The %1 already has 36 clubs.", true},
    };
    for (const auto& c : cases) {
        // The league keeps its clubs from one case to the next, so the second case adds a single
        // club. Each new club gets the league's id and the active flag, by which it enters the
        // count that ends this loop.
        while (league->GetNumberOfTeams(-1, -1) < c.clubs) {
            auto* club = new CTeam;
            club->id = g_TeamList.size();
            club->leagueId = league->GetId();
            club->active = true;
            g_TeamList.append(club);
        }
        const int before = g_TeamList.size();
        // mid(0, rows) takes the first one or two rows of the plan, which was made while the
        // league had four clubs.
        const ExpansionResult refused = expandLeague(*league, plan.mid(0, c.rows), QString());
        EXPECT_FALSE(refused.done) << c.clubs;
        EXPECT_EQ(refused.messages, QStringList{QString::fromLatin1(c.told).arg(league->GetName())}) << c.clubs;
        EXPECT_EQ(g_TeamList.size(), before) << c.clubs;
        EXPECT_EQ(expansionRefusal(*league).isEmpty(), !c.noteForOne) << c.clubs;
    }
}

}  // namespace
