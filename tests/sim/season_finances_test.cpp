// The clubs' change to the offseason: ticket price, competitive tier, next season's budgets, the local TV deal, the
// cap penalties, the over-age release, and the owner's review reached through the day advance.
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "news/message.h"
#include "sim/day_advance.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "world/arena.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/orders/player_ranking_orders.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using rkv_test::FixtureWorld;

constexpr int kCapacity = 10000;

class SeasonFinancesTest : public ::testing::Test
{
protected:
    SeasonFinancesTest()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousCalendar(leagueEventCalendar()),
          m_previousDatabase(g_DATABASE)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_DATABASE = &db;
        settings.autosave_frequency = 4;
        setLeagueEventCalendar(&events);
        league = world.league;
        league->m_bPlayable = true;
        rules = g_RulesList.at(league->m_nRulesIndex);
        rules->SalaryCap = 0;
        rules->SalaryFloor = 0;
        rules->OveragePlayers = 0;
        for (CTeam* team : world.teams) {
            auto* arena = new Arena;
            arena->capacity = kCapacity;
            team->arenaId = g_ArenaList.size();
            g_ArenaList.append(arena);
            team->conferenceIndex = 0;
            team->localTvRevenue = 0;  // no renewal unless a test asks for one
            team->localTvSeasonsLeft = 1;
            team->capPenalties = QVector<int32_t>(CTeam::kCapPenaltySeasons, 0);
            team->ticketPrice = 10.0;
        }
    }
    ~SeasonFinancesTest() override
    {
        for (CLeague* each : g_LeagueList) {
            qDeleteAll(each->m_lGames);
            each->m_lGames.clear();
            qDeleteAll(each->m_lAllStarGames);
            each->m_lAllStarGames.clear();
        }
        for (CTournament* tournament : g_TournamentList)
            qDeleteAll(tournament->m_lGames);
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(events);
        qDeleteAll(g_ArenaList);
        g_ArenaList.clear();
        g_HumanManagerList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = -1;
        g_DATABASE = m_previousDatabase;
        setLeagueEventCalendar(m_previousCalendar);
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    CTeam* club(int index) const { return world.teams.at(index); }

    // A played game of the league's schedule (or of the tournament) with the club at home.
    Game* addHomeGame(CTeam* home, CTeam* away, int attendance, int type = GAME_REGULAR_SEASON,
                      CTournament* tournament = nullptr)
    {
        auto* game = new Game;
        game->m_nType = uint16_t(type);
        game->m_nHomeTeamId = uint16_t(home->id);
        game->m_nAwayTeamId = uint16_t(away->id);
        game->m_iLeagueId = league->m_iId;
        game->m_iTournamentId = tournament ? tournament->m_iKey : -1;
        game->m_iAttendance = attendance;
        game->m_bPlayed = true;
        game->m_Date = g_WorldState->current_date.addDays(-100);
        (tournament ? tournament->m_lGames : league->m_lGames).append(game);
        return game;
    }

    CPersonal* addStaff(int job, CTeam* team)
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        person->job = job;
        person->teamId = team->id;
        person->contractYears = 3;
        person->active = true;
        person->birthDate = g_WorldState->current_date.addYears(-45);
        person->financialPatience = 5;
        person->patience = 10;
        person->confidence = 80;
        g_PersonalList.append(person);
        return person;
    }

    // A human-run club: its general manager is played by a user.
    CPersonal* makeHumanRun(CTeam* team)
    {
        CPersonal* manager = addStaff(JOB_GENERAL_MANAGER, team);
        manager->humanManager = true;
        team->humanTeam = true;
        team->generalManagerId = manager->id;
        g_HumanManagerList.append(manager);
        return manager;
    }

    // The finished season as the archive leaves it: a season record of last year, zeroed running lines.
    void archiveStandings(const QList<int>& pointsByClub)
    {
        const int year = g_WorldState->current_date.year() - 1;
        for (int i = 0; i < pointsByClub.size(); ++i) {
            auto* record = new TeamSeasonRecord(club(i)->id);
            record->seasonYear = year;
            record->leagueId = league->m_iId;
            record->points = uint16_t(pointsByClub.at(i));
            record->regulationWins = uint16_t(pointsByClub.at(i) / 2);
            club(i)->seasonRecords.append(record);
            club(i)->currentStatLine = TeamStatLine();
        }
    }

    QList<const Message*> messagesTitled(const QString& title) const
    {
        QList<const Message*> found;
        for (const Message* m : db.m_lMessages)
            if (m && m->GetTitle() == title)
                found.append(m);
        return found;
    }

    // The local TV news: a General News item sent by the league and tagged with the club.
    int localTvNewsCount(const CTeam* team) const
    {
        int count = 0;
        for (const Message* m : db.m_lMessages)
            if (m && m->category == CategoryGeneralNews && m->senderKind == SenderLeague &&
                std::find(std::begin(m->teamIds), std::end(m->teamIds), team->id) != std::end(m->teamIds))
                ++count;
        return count;
    }

    rkv_test::ScopedProgramFolders folders;
    FixtureWorld world{5};
    DATABASE db{QStringLiteral("Finances.lg")};
    CSim sim;
    GameSettings settings;
    QList<LeagueEvent*> events;
    CLeague* league = nullptr;
    LeagueRules* rules = nullptr;

private:
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    QList<LeagueEvent*>* m_previousCalendar;
    DATABASE* m_previousDatabase;
};

// ---- Ticket price ----

TEST_F(SeasonFinancesTest, TheTicketPriceFollowsTheSeasonsAttendance)
{
    struct Case {
        int attendance;  // of each of two home games, in an arena of 10,000
        double price;
        double lowest;
        double highest;
    };
    const Case cases[] = {
        {2900, 2.5, 1.0, 1.0},    // 29 %: down by 2, but never below 1
        {2900, 10.0, 8.0, 8.0},   // 29 %
        {3000, 10.0, 9.0, 9.0},   // 30 %: down by 1
        {5900, 1.5, 1.0, 1.0},    // 59 %: down by 1, never below 1
        {6000, 10.0, 10.0, 10.0},  // 60 % to 97 %: unchanged
        {9700, 10.0, 10.0, 10.0},
        {9800, 10.0, 11.0, 11.0},  // 98 %: up by 1
        {10000, 10.0, 11.0, 16.0},  // sold out: up by 1 and a draw up to 5 more
        {12000, 10.0, 11.0, 16.0},  // above the capacity counts as sold out
    };
    for (const Case& c : cases) {
        qDeleteAll(league->m_lGames);
        league->m_lGames.clear();
        CTeam* team = club(0);
        team->ticketPrice = c.price;
        addHomeGame(team, club(1), c.attendance);
        addHomeGame(team, club(2), c.attendance);
        addHomeGame(club(1), team, 100);  // an away game counts for the other club
        team->BeginOffseason();
        EXPECT_GE(team->ticketPrice, c.lowest) << c.attendance << " at " << c.price;
        EXPECT_LE(team->ticketPrice, c.highest) << c.attendance << " at " << c.price;
        EXPECT_EQ(team->averageHomeAttendance, c.attendance);
    }
}

TEST_F(SeasonFinancesTest, AttendancePercentageIsOfTheArenasSeatsAndZeroWithoutArenaOrGames)
{
    CTeam* team = club(0);
    EXPECT_EQ(team->GetAttendancePercentage(), 0);
    addHomeGame(team, club(1), 5000);
    addHomeGame(team, club(2), 5300);
    addHomeGame(team, club(2), 9000, GAME_PRESEASON);  // not a regular-season game
    addHomeGame(club(1), team, 9000);                   // nor an away game
    EXPECT_EQ(team->GetAttendancePercentage(), 52);     // 51.5 % rounds up
    team->arenaId = -1;
    EXPECT_EQ(team->GetAttendancePercentage(), 0);

    // A historical game keeps its prices: they come from the season's figures.
    team->arenaId = 0;
    g_WorldState->game_mode = 2;
    team->ticketPrice = 4.0;
    team->BeginOffseason();
    g_WorldState->game_mode = 0;
    EXPECT_EQ(team->ticketPrice, 4.0);
}

// ---- Competitive tier ----

TEST_F(SeasonFinancesTest, TheTierFollowsTheArchivedSeasonsStandingsFifth)
{
    struct Case {
        uint16_t tier;
        uint16_t goal;
        int place;  // 0 top of five .. 4 bottom
        uint16_t nextTier;
        uint16_t nextGoal;
    };
    const Case cases[] = {
        {1, 2, 0, 2, 1},  // top fifth: up, a more demanding goal
        {1, 0, 0, 2, 0},  // the goal cannot be more demanding than 0
        {1, 2, 3, 0, 3},  // fourth fifth: down, an easier goal
        {1, 4, 3, 0, 4},
        {1, 2, 4, 1, 2},  // bottom fifth: tier 1 stays
        {1, 2, 2, 1, 2},
        {0, 3, 1, 1, 2},  // second fifth lifts a low tier
        {0, 1, 0, 1, 1},  // but not a goal already at 1
        {0, 3, 2, 0, 3},
        {2, 1, 2, 1, 2},  // a high tier in the middle falls
        {2, 3, 3, 1, 3},  // the goal rises only to 3
        {2, 1, 4, 2, 1},  // bottom fifth: tier 2 stays
    };
    // The archive has zeroed the running lines: the fifth is read from last season's records.
    // The table runs against the clubs' list order, which a sort of the zeroed lines would keep.
    archiveStandings({10, 20, 30, 40, 50});
    const int places[5] = {4, 3, 2, 1, 0};  // the club at each place
    for (const Case& c : cases) {
        CTeam* team = club(places[c.place]);
        team->competitiveTier = c.tier;
        team->nextCompetitiveTier = c.tier;
        team->ownersGoal = c.goal;
        team->BeginOffseason();
        EXPECT_EQ(team->competitiveTier, c.nextTier) << "tier " << c.tier << " place " << c.place;
        EXPECT_EQ(team->ownersGoal, c.nextGoal) << "tier " << c.tier << " place " << c.place;
    }

    // An unplayable league keeps tiers and goals.
    league->m_bPlayable = false;
    club(0)->competitiveTier = club(0)->nextCompetitiveTier = 1;
    club(0)->ownersGoal = 2;
    club(0)->BeginOffseason();
    EXPECT_EQ(club(0)->competitiveTier, 1);
    EXPECT_EQ(club(0)->ownersGoal, 2);
}

// ---- Budgets ----

TEST_F(SeasonFinancesTest, BudgetsFromTheSeasonsMoneyAndTheOwnersPatience)
{
    struct Case {
        const char* what;
        uint16_t tier, nextTier;
        int32_t feesOut;         // transfer fees paid: an expense, but no salary
        int32_t salariesToDate;  // player expenses to date: an expense and part of the season's salaries
        int32_t playoffRevenue;  // one played playoff home game
        bool farm;
        int32_t cap, floor;
        int32_t playerBudget;  // expected
        int32_t staffBudget;
        uint16_t confidence;
    };
    // Old budgets 10,000,000 and 1,000,000; owner of financial patience 5, confidence 80.
    const Case cases[] = {
        // A loss of half the budget costs 65 confidence; a quarter of it comes off, then 0.8 for the loss, then
        // the floor of 95 % of the old budget.
        {"deficit", 1, 1, 15000000, 0, 0, false, 0, 0, 9500000, 1000000, 15},
        {"deficit on a farm club keeps no floor", 1, 1, 15000000, 0, 0, true, 0, 0, 7000000, 1000000, 15},
        {"cap floor lifts it", 1, 1, 15000000, 0, 0, false, 0, 8000000, 10000000, 1000000, 15},
        // Salaries 15,000,000 against a budget of 7,000,000: the owner pays them and loses 20 more confidence,
        // then the budget is held to 105 % of the old one without a cap.
        {"payroll above the budget", 1, 1, 0, 15000000, 0, false, 0, 0, 10500000, 1000000, 0},
        // Left-over 500,000, a quarter of it added: 10,125,000; the playoff game's revenue counts once (7 % profit
        // gives 1.01; counted twice it would be 1.05).
        {"playoff revenue once", 1, 1, 9500000, 0, 10200000, false, 20000000, 0,
         roundMoney(int32_t(10125000 * 1.01), true), 1000000, 80},
        {"the cap's 1.4 limit", 1, 1, 9500000, 0, 10200000, false, 7000000, 0, 9800000, 1000000, 80},
        // Class factors on the staff budget: kept within 95 % and 105 %.
        {"tier down", 2, 0, 9500000, 0, 10200000, false, 20000000, 1000000,
         roundMoney(int32_t(int32_t(9000000 + 0.25 * 500000) * 1.01), true), 950000, 80},
        {"tier up", 0, 2, 9500000, 0, 10200000, false, 20000000, 1000000,
         roundMoney(int32_t(int32_t(11000000 + 0.25 * 500000) * 1.01), true), 1050000, 80},
    };
    CTeam* team = club(0);
    CPersonal* owner = addStaff(JOB_TEAM_OWNER, team);
    auto* playoffs = new CTournament;
    playoffs->m_iId = 0;
    playoffs->m_iKey = 7;
    playoffs->m_iType = 26;
    playoffs->m_iLeagueId = league->m_iId;
    playoffs->m_lLeagues.append(league);
    g_TournamentList.append(playoffs);
    ASSERT_EQ(league->GetPlayoffTournament(), playoffs);
    for (const Case& c : cases) {
        qDeleteAll(playoffs->m_lGames);
        playoffs->m_lGames.clear();
        if (c.playoffRevenue > 0)
            addHomeGame(team, club(1), 5000, GAME_PLAYOFFS, playoffs)->m_iGateRevenue = c.playoffRevenue;
        team->playerBudget = 10000000;
        team->staffBudget = 1000000;
        team->transferFeesOut = c.feesOut;
        team->playerExpensesToDate = c.salariesToDate;
        team->competitiveTier = c.tier;
        team->nextCompetitiveTier = c.nextTier;
        team->parentTeams[0] = c.farm ? club(1)->id : -1;
        rules->SalaryCap = c.cap;
        rules->SalaryFloor = c.floor;
        owner->confidence = 80;
        team->CalculateBudgets();
        EXPECT_EQ(team->playerBudget, c.playerBudget) << c.what;
        EXPECT_EQ(team->staffBudget, c.staffBudget) << c.what;
        EXPECT_EQ(owner->confidence, c.confidence) << c.what;
    }

    // Without an owner three tenths of the loss come off and nobody pays the salaries above the budget.
    owner->teamId = -1;
    qDeleteAll(playoffs->m_lGames);
    playoffs->m_lGames.clear();
    team->playerBudget = 10000000;
    team->transferFeesOut = 15000000;
    team->playerExpensesToDate = 0;
    team->competitiveTier = team->nextCompetitiveTier = 1;
    team->parentTeams[0] = club(1)->id;
    rules->SalaryCap = rules->SalaryFloor = 0;
    team->CalculateBudgets();
    EXPECT_EQ(team->playerBudget, 6800000);
}

TEST_F(SeasonFinancesTest, HistoricalBudgetsFollowTheLeaguesFigureEvenFromAnEmptyOldBudget)
{
    g_WorldState->game_mode = 2;
    league->m_iFinancialValueB = 8000000;
    CTeam* team = club(0);
    team->competitiveTier = team->nextCompetitiveTier = 1;

    team->playerBudget = 10000000;
    team->staffBudget = 1000000;
    team->CalculateBudgets();
    EXPECT_EQ(team->playerBudget, 8000000);
    EXPECT_EQ(team->staffBudget, 950000) << "the staff budget falls with the player budget, by 5 % at most";

    // An old budget of 0 gives no ratio: the staff budget keeps its level, nothing divides by zero.
    team->playerBudget = 0;
    team->staffBudget = 1000000;
    team->CalculateBudgets();
    EXPECT_EQ(team->playerBudget, 8000000);
    EXPECT_EQ(team->staffBudget, 1000000);

    team->leagueId = -1;  // without a league nothing changes
    team->playerBudget = 5;
    team->CalculateBudgets();
    EXPECT_EQ(team->playerBudget, 5);
    team->leagueId = league->m_iId;
    g_WorldState->game_mode = 0;
}

// ---- TV deal, penalties, counters ----

TEST_F(SeasonFinancesTest, TheLocalTvDealRunsDownThenRenewsByTheSeasonsResult)
{
    struct Case {
        uint16_t seasonsLeft;
        uint16_t resultCode;
        int32_t lowest, highest;  // the revenue after, from 1,000,000
        bool renewed;
    };
    const Case cases[] = {
        {3, 1, 1000000, 1000000, false},  // a running deal counts down
        {1, 1, 1080000, 1150000, true},   // the best result: up 8 to 15 %
        {1, 5, 950000, 990000, true},     // the worst: down 1 to 5 %
        {1, 100, 1000000, 1000000, true},  // no result: renewed unchanged
    };
    CTeam* team = club(0);
    for (const Case& c : cases) {
        team->localTvRevenue = 1000000;
        team->localTvSeasonsLeft = c.seasonsLeft;
        team->seasonResultCode = c.resultCode;
        const int before = localTvNewsCount(team);
        team->BeginOffseason();
        EXPECT_GE(team->localTvRevenue, c.lowest) << c.resultCode;
        EXPECT_LE(team->localTvRevenue, c.highest) << c.resultCode;
        EXPECT_EQ(team->localTvRevenue % 10000, 0) << "whole percent of the revenue";
        if (c.renewed) {
            EXPECT_GE(team->localTvSeasonsLeft, 1);
            EXPECT_LE(team->localTvSeasonsLeft, 6);
            EXPECT_EQ(localTvNewsCount(team), before + 1) << "the renewal is news";
        } else {
            EXPECT_EQ(team->localTvSeasonsLeft, c.seasonsLeft - 1);
            EXPECT_EQ(localTvNewsCount(team), before);
        }
        EXPECT_EQ(team->seasonResultCode, 100);
    }

    // A club without a local TV deal gets none.
    team->localTvRevenue = 0;
    team->localTvSeasonsLeft = 1;
    const int before = localTvNewsCount(team);
    team->BeginOffseason();
    EXPECT_EQ(team->localTvRevenue, 0);
    EXPECT_EQ(localTvNewsCount(team), before);
}

TEST_F(SeasonFinancesTest, PenaltiesShiftAndTheSeasonsCountersStartAgain)
{
    CTeam* team = club(0);
    team->capPenalties[0] = 500000;
    team->capPenalties[1] = 700000;
    team->capPenalties[27] = 900000;
    team->playerExpensesToDate = 1;
    team->staffExpensesToDate = 2;
    team->transferFeesIn = 3;
    team->transferFeesOut = 4;
    team->playerSalariesThisMonth = 5.0;
    team->staffSalariesThisMonth = 6.0;
    team->injuryDays = 7;
    team->storedPlayerList3.append(nullptr);
    rules->SalaryCap = 12345000;
    team->BeginOffseason();
    ASSERT_EQ(team->capPenalties.size(), CTeam::kCapPenaltySeasons);
    EXPECT_EQ(team->capPenalties[0], 700000);
    EXPECT_EQ(team->capPenalties[26], 900000);
    EXPECT_EQ(team->capPenalties[27], 0);
    EXPECT_EQ(team->playerExpensesToDate, 0);
    EXPECT_EQ(team->staffExpensesToDate, 0);
    EXPECT_EQ(team->transferFeesIn, 0);
    EXPECT_EQ(team->transferFeesOut, 0);
    EXPECT_EQ(team->playerSalariesThisMonth, 0.0);
    EXPECT_EQ(team->staffSalariesThisMonth, 0.0);
    EXPECT_EQ(team->injuryDays, 0);
    EXPECT_TRUE(team->storedPlayerList3.isEmpty());
    EXPECT_EQ(team->regularSeasonSalaryCap, 12345000);

    // An empty penalty list still ends with next season's entry.
    team->capPenalties.clear();
    team->BeginOffseason();
    EXPECT_EQ(team->capPenalties, QVector<int32_t>{0});
}

// ---- Over-age release ----

TEST_F(SeasonFinancesTest, AJuniorClubReleasesItsStrongestOverAgePlayersBeyondTheLimit)
{
    rules->MaximumAge = 20;
    rules->OveragePlayers = 3;
    CTeam* team = club(0);
    QList<CPlayer*> overage;
    for (int i = 0; i < 5; ++i)  // 19 now, 20 next year
        overage.append(world.addFictionalPlayer(team, 0, 3, 2 + i, 19));
    CPlayer* young = world.addFictionalPlayer(team, 0, 3, 9, 18);
    for (CPlayer* player : overage)
        ASSERT_EQ(g_WorldState->current_year + 1 - int(player->GetBirthYear()), 20);
    std::stable_sort(overage.begin(), overage.end(), LessByPerceivedAbilityDesc);

    team->BeginOffseason();
    EXPECT_NE(overage.at(0)->FranchiseId, team->id) << "the strongest goes";
    EXPECT_NE(overage.at(1)->FranchiseId, team->id);
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(overage.at(i)->FranchiseId, team->id) << "the three weakest stay";
    EXPECT_EQ(young->FranchiseId, team->id);

    // No limit: nobody goes.
    rules->OveragePlayers = 0;
    team->BeginOffseason();
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(overage.at(i)->FranchiseId, team->id);
}

TEST_F(SeasonFinancesTest, AClubWithoutLeagueOrRulesSkipsWhatNeedsThem)
{
    CTeam* team = club(0);
    team->playerBudget = 777;
    team->leagueId = -1;
    team->capPenalties[1] = 5;
    team->BeginOffseason();
    EXPECT_EQ(team->playerBudget, 777);
    EXPECT_EQ(team->capPenalties[0], 5) << "the penalties move on regardless";
    team->leagueId = league->m_iId;

    league->m_nRulesIndex = uint16_t(g_RulesList.size());  // rules missing
    team->BeginOffseason();
    EXPECT_EQ(team->regularSeasonSalaryCap, 0);
    team->PostSeasonReview();  // a computer club: no letter, no crash
    EXPECT_TRUE(messagesTitled(QStringLiteral("Board Confidence Update")).isEmpty());
    league->m_nRulesIndex = 0;
}

// ---- Through the day advance ----

TEST_F(SeasonFinancesTest, TheChangeOfSeasonSendsOneReviewPerHumanClubNamingTheNewGoal)
{
    g_Random.seed(515);
    g_Random.reload();
    CPersonal* firstManager = makeHumanRun(club(0));
    CPersonal* secondManager = makeHumanRun(club(3));
    QList<CPersonal*> owners;
    for (CTeam* team : world.teams) {
        owners.append(addStaff(JOB_TEAM_OWNER, team));
        team->ownersGoal = 0;  // everyone wanted the title
        team->localTvRevenue = 2000000;
        team->localTvSeasonsLeft = 1;
        team->playerBudget = 10000000;
        team->staffBudget = 1000000;
        team->capPenalties[1] = 250000;
    }
    addHomeGame(club(0), club(1), 8000);
    addHomeGame(club(0), club(2), 7000);
    // Club 4 wins the league, club 3 is second, the human club 0 last.
    for (CTeam* team : world.teams) {
        team->currentStatLine.points = uint16_t(10 * (team->id + 1));
        team->currentStatLine.regulationWins = uint16_t(team->id + 1);
    }

    league->m_FreeAgencyDate = g_WorldState->current_date;
    const int year = g_WorldState->current_year;
    AdvanceWorldDate();
    ASSERT_EQ(g_WorldState->current_year, year + 1) << "the change of season ran";

    const QList<const Message*> reviews = messagesTitled(QStringLiteral("Board Confidence Update"));
    ASSERT_EQ(reviews.size(), 2) << "one review per human-run club";
    QList<int> recipients{reviews.at(0)->recipientId, reviews.at(1)->recipientId};
    std::sort(recipients.begin(), recipients.end());
    EXPECT_EQ(recipients, (QList<int>{firstManager->id, secondManager->id}));
    for (const Message* review : reviews) {
        const CTeam* team = review->recipientId == firstManager->id ? club(0) : club(3);
        EXPECT_EQ(review->senderId, team->id);
        const QString body = review->GetBody();
        // The objective of the season just ended, then the new one as the owner has just set it.
        EXPECT_TRUE(body.startsWith(QStringLiteral("Your objective was to win the Championship")))
            << body.toStdString();
        EXPECT_TRUE(body.contains(QStringLiteral("objective for the new season: ") + team->GetOwnerGoalText()))
            << body.toStdString();
        EXPECT_TRUE(body.contains(moneyToString(team->playerBudget))) << "the new budget";
    }
    // The reviews judge the archived season, not the running lines the archive zeroed (in which club 0 would lead).
    const Message* lastReview = reviews.at(0)->recipientId == firstManager->id ? reviews.at(0) : reviews.at(1);
    const Message* secondReview = lastReview == reviews.at(0) ? reviews.at(1) : reviews.at(0);
    EXPECT_TRUE(lastReview->GetBody().contains(QStringLiteral("total disaster")))
        << lastReview->GetBody().toStdString();
    EXPECT_TRUE(secondReview->GetBody().contains(QStringLiteral("inadequate")))
        << secondReview->GetBody().toStdString();
    // The letter quotes the owner's confidence after his season-end review, before it goes back to 100 (which would
    // make him "very happy" with a manager whose club finished last).
    EXPECT_FALSE(lastReview->GetBody().contains(QStringLiteral("very happy"))) << lastReview->GetBody().toStdString();

    for (CPersonal* owner : owners)
        EXPECT_EQ(owner->confidence, 100) << "after the review the owner starts the season with full confidence";
    for (CTeam* team : world.teams) {
        EXPECT_EQ(team->capPenalties[0], 250000) << "the penalties moved on";
        EXPECT_EQ(localTvNewsCount(team), 1) << "every club renewed its local TV deal";
        EXPECT_EQ(team->localTvRevenue % 20000, 0);
    }
    EXPECT_EQ(club(0)->averageHomeAttendance, 7500);
    EXPECT_EQ(club(0)->GetSeasonRecord(g_WorldState->current_date.year() - 1)->averageAttendance, 7500)
        << "the archive keeps the season's average home crowd";
}

// ---- Team history and game lookups ----

TEST_F(SeasonFinancesTest, SeasonLeaguesChampionshipsSelloutsAndTheNextGame)
{
    CTeam* team = club(0);
    auto addRecord = [&](int year, int leagueId, bool champion) {
        auto* record = new TeamSeasonRecord(team->id);
        record->seasonYear = year;
        record->leagueId = leagueId;
        record->champion = champion;
        team->seasonRecords.append(record);
    };
    addRecord(2017, 0, true);
    addRecord(2018, 3, true);   // a title elsewhere does not count
    addRecord(2018, 0, false);  // the newer record of 2018 wins
    addRecord(2019, 0, true);
    EXPECT_EQ(team->FindSeasonLeague(2018), 0);
    EXPECT_EQ(team->FindSeasonLeague(2017), 0);
    EXPECT_EQ(team->FindSeasonLeague(2016), 9999);
    EXPECT_EQ(team->CountChampionships(), 2);
    team->leagueId = -1;
    EXPECT_EQ(team->CountChampionships(), 0);
    team->leagueId = league->m_iId;

    addHomeGame(team, club(1), kCapacity);
    addHomeGame(team, club(2), kCapacity - 1);
    addHomeGame(club(1), team, kCapacity);
    addHomeGame(team, club(3), kCapacity, GAME_PRESEASON);
    EXPECT_EQ(team->CountSellouts(true), 1);
    EXPECT_EQ(team->CountSellouts(false), 1) << "away: the home club's arena";

    // The next game: the league's earliest unplayed one, unless a tournament has a strictly earlier one.
    const QDate today = g_WorldState->current_date;
    EXPECT_EQ(team->GetNextGame(), nullptr);
    Game* later = addHomeGame(team, club(1), 0);
    later->m_bPlayed = false;
    later->m_Date = today.addDays(5);
    Game* sameDay = addHomeGame(club(2), team, 0);
    sameDay->m_bPlayed = false;
    sameDay->m_Date = today.addDays(2);
    Game* first = addHomeGame(club(3), team, 0);
    first->m_bPlayed = false;
    first->m_Date = today.addDays(2);
    std::swap(league->m_lGames.last(), league->m_lGames[league->m_lGames.size() - 2]);  // first met first
    EXPECT_EQ(team->GetNextGame(), first);
    auto* cup = new CTournament;
    cup->m_iKey = 9;
    cup->m_iType = 26;
    cup->m_iLeagueId = league->m_iId;
    g_TournamentList.append(cup);
    Game* cupSameDay = addHomeGame(team, club(4), 0, GAME_PLAYOFFS, cup);
    cupSameDay->m_bPlayed = false;
    cupSameDay->m_Date = today.addDays(2);
    EXPECT_EQ(team->GetNextGame(), first) << "an equal date does not replace the league's game";
    cupSameDay->m_Date = today.addDays(1);
    EXPECT_EQ(team->GetNextGame(), cupSameDay);
}

TEST_F(SeasonFinancesTest, CompetitionRecordsAreFoundByTheTournamentsKeyAndSeason)
{
    CTeam* team = club(0);
    auto* cup = new CTournament;
    cup->m_iKey = 41;
    g_TournamentList.append(cup);
    auto addLine = [&](int32_t key, int season, int kind) {
        auto* line = new TeamStatLine;
        line->tournamentId = key;
        line->season = uint16_t(season);
        line->kind = uint16_t(kind);
        team->competitionRecords.append(line);
        return line;
    };
    addLine(41, 2019, 5);
    TeamStatLine* wanted = addLine(41, 2020, 5);
    addLine(41, 2020, 10);
    addLine(77, 2020, 5);  // a key no tournament carries
    EXPECT_EQ(team->FindCompetitionRecord(41, 2020), wanted);
    EXPECT_EQ(team->FindCompetitionRecord(41, 2018), nullptr);
    EXPECT_EQ(team->FindCompetitionRecord(77, 2020), nullptr);
}

TEST_F(SeasonFinancesTest, LeaderboardsListTheTeamsPlayersActiveFirstAndSortByTheCode)
{
    CTeam* team = club(0);
    const int season = g_WorldState->current_year;
    auto skaterLine = [&](CPlayer* player, int goals, int games, int year, int kind) {
        auto* line = new SkaterSeasonLine;
        line->year = uint16_t(year);
        line->teamId = uint16_t(team->id);
        line->leagueId = uint16_t(league->m_iId);
        line->gameKind = uint16_t(kind);
        line->competitionId = -1;
        line->gamesPlayed = uint16_t(games);
        line->goals = uint16_t(goals);
        player->SkaterSeasonLines.append(line);
    };
    CPlayer* few = world.addFictionalPlayer(team, 0, 3, 5, 25);
    CPlayer* many = world.addFictionalPlayer(team, 0, 3, 5, 25);
    CPlayer* none = world.addFictionalPlayer(team, 0, 3, 5, 25);
    CPlayer* goalie = world.addFictionalPlayer(team, 0, POSITION_GOALIE, 5, 25);
    skaterLine(few, 3, 10, season, 1);
    skaterLine(many, 9, 10, season, 1);
    skaterLine(many, 20, 40, season - 1, 1);
    skaterLine(goalie, 0, 5, season, 1);  // a goalie's skater line: he is listed on skater boards too
    // A retired player of the club, with a national-team line of this season.
    CPlayer* retired = world.addFictionalPlayer(team, 0, 3, 5, 36);
    g_PlayerList.removeOne(retired);
    retired->retired = true;
    g_RetiredPlayerList.append(retired);
    skaterLine(retired, 50, 60, season - 2, 1);
    skaterLine(retired, 1, 2, season, 10);

    QList<CPlayer*> board;
    team->BuildCareerLeaderboard(board, 518, -1);  // goals, sorted
    EXPECT_EQ(board, (QList<CPlayer*>{retired, many, few, goalie}));
    team->BuildSeasonLeaderboard(board, 518, 0, 1, nullptr);
    EXPECT_EQ(board, (QList<CPlayer*>{many, few, goalie}));
    team->BuildSeasonLeaderboard(board, 524, 0, 1, nullptr);  // unsorted: the list order
    EXPECT_EQ(board, (QList<CPlayer*>{few, many, goalie}));
    team->BuildSeasonLeaderboard(board, 518, 0, 10, nullptr);  // a retired player's national-team line counts
    EXPECT_EQ(board, QList<CPlayer*>{retired});
    // Goalie boards list goalies only, even a skater with a goalie line.
    auto* goalieLine = new GoalieSeasonLine;
    goalieLine->year = uint16_t(season);
    goalieLine->teamId = uint16_t(team->id);
    goalieLine->leagueId = uint16_t(league->m_iId);
    goalieLine->gameKind = 1;
    goalieLine->competitionId = -1;
    goalieLine->gamesPlayed = 3;
    goalie->GoalieSeasonLines.append(goalieLine);
    auto* skaterInGoal = new GoalieSeasonLine(*goalieLine);
    few->GoalieSeasonLines.append(skaterInGoal);
    team->BuildSeasonLeaderboard(board, 611, 0, 1, nullptr);
    EXPECT_EQ(board, QList<CPlayer*>{goalie});
    team->BuildCareerLeaderboard(board, 611, -1);
    EXPECT_EQ(board, QList<CPlayer*>{goalie});
    team->BuildCareerLeaderboard(board, 805, -1);
    EXPECT_TRUE(board.isEmpty());
    EXPECT_FALSE(board.contains(none));

    g_RetiredPlayerList.removeOne(retired);
    delete retired;
}

}  // namespace

namespace {

// The month's salaries are booked on its last day, through the day advance, and only then.
TEST_F(SeasonFinancesTest, TheMonthsSalariesAreBookedOnceOnItsLastDay)
{
    struct Case
    {
        QDate day;
        bool booked;
    };
    const Case cases[] = {{QDate(2020, 9, 20), false}, {QDate(2020, 9, 30), true}, {QDate(2020, 2, 29), true},
                          {QDate(2020, 2, 28), false}};
    for (const Case& c : cases) {
        g_WorldState->current_date = c.day;
        for (CTeam* team : world.teams) {
            team->playerExpensesToDate = 100;
            team->playerSalariesThisMonth = 1234.75;
            team->staffExpensesToDate = 0;
            team->staffSalariesThisMonth = 99.5;
        }
        AdvanceWorldDate();
        for (const CTeam* team : world.teams) {
            if (c.booked) {
                // The players' salaries reached the expenses as they were paid day by day: the month's figure
                // is not booked a second time. The staff's month is booked once.
                EXPECT_EQ(team->playerExpensesToDate, 100) << qPrintable(c.day.toString());
                EXPECT_GE(team->staffExpensesToDate, 99) << qPrintable(c.day.toString());
                EXPECT_EQ(team->playerSalariesThisMonth, 0.0) << qPrintable(c.day.toString());
                EXPECT_EQ(team->staffSalariesThisMonth, 0.0) << qPrintable(c.day.toString());
            } else {
                EXPECT_EQ(team->playerExpensesToDate, 100) << qPrintable(c.day.toString());
                EXPECT_GE(team->playerSalariesThisMonth, 1234.75) << qPrintable(c.day.toString());
            }
        }
    }
    CTeam* team = world.teams.first();
    team->playerExpensesToDate = 0;
    team->playerSalariesThisMonth = 1234.75;
    team->staffExpensesToDate = 0;
    team->staffSalariesThisMonth = 1234.75;
    team->BookMonthlySalaries();
    EXPECT_EQ(team->playerExpensesToDate, 0) << "paid day by day already";
    EXPECT_EQ(team->staffExpensesToDate, 1234);
    team->BookMonthlySalaries();
    EXPECT_EQ(team->staffExpensesToDate, 1234) << "booked once";
}

}  // namespace
