// Tests of the league's own day routines on the fixture world: off-ice injuries, players of the month, the
// month-end rule, the November and phase-switch steps, the size cap of generic organisations and the news.
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/message.h"
#include "sim/league_day.h"
#include "support/fixture_world.h"
#include "world/leagues/game.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

using namespace rkv_test;

namespace {

// One minor and one serious injury type that every occasion can draw.
struct InjuryTypes
{
    InjuryTypes()
    {
        for (uint16_t cls : {uint16_t(1), uint16_t(5)}) {
            auto* type = new InjuryType;
            type->name = cls == 5 ? QStringLiteral("Serious") : QStringLiteral("Minor");
            type->injury_class = cls;
            type->body_part = 3;
            type->min_days = 5;
            type->max_days = 10;
            for (uint16_t& w : type->occasion_weights)
                w = 1;
            g_InjuryTypeList.append(type);
        }
    }
    ~InjuryTypes()
    {
        qDeleteAll(g_InjuryTypeList);
        g_InjuryTypeList.clear();
    }
};

int injuredCount(const FixtureWorld& world)
{
    int count = 0;
    for (const CTeam* team : world.teams)
        for (const CPlayer* player : world.rosterOf(team))
            count += player->GetInjuryId() >= 0 ? 1 : 0;
    return count;
}

TEST(LeagueDayRoutines, OffIceInjuriesNeedProneness)
{
    FixtureWorld world(4);
    world.generateRosters();
    InjuryTypes types;
    for (const CTeam* team : world.teams)
        for (CPlayer* player : world.rosterOf(team))
            player->InjuryProneness = 0;  // x is at least 1: nobody can be hurt
    for (int day = 0; day < 200; ++day)
        world.league->RollNonGameInjury();
    EXPECT_EQ(injuredCount(world), 0);

    for (const CTeam* team : world.teams)
        for (CPlayer* player : world.rosterOf(team))
            player->InjuryProneness = 20;
    g_Random.seed(7);
    for (int day = 0; day < 200; ++day)
        world.league->RollNonGameInjury();
    // Four teams pass the first test on nearly every draw, a fully prone player always passes the second:
    // about one injury a day, each at most one player.
    const int injured = injuredCount(world);
    EXPECT_GT(injured, 20);
    for (const CTeam* team : world.teams)
        for (const CPlayer* player : world.rosterOf(team))
            if (player->GetInjuryId() >= 0) {
                EXPECT_GE(player->GetInjuryDaysLeft(), 5);
                EXPECT_LE(player->GetInjuryDaysLeft(), 10);
            }
}

TEST(LeagueDayRoutines, SameSeedSameInjuries)
{
    QList<int> days[2];
    for (int run = 0; run < 2; ++run) {
        FixtureWorld world(4, 99);
        world.generateRosters();
        InjuryTypes types;
        g_Random.seed(11);
        for (int day = 0; day < 60; ++day)
            world.league->RollNonGameInjury();
        for (const CTeam* team : world.teams)
            for (const CPlayer* player : world.rosterOf(team))
                days[run].append(player->GetInjuryDaysLeft());
    }
    EXPECT_EQ(days[0], days[1]);
}

// A hand-made month: three games in the league; each named player gets a line for each.
struct Month
{
    explicit Month(FixtureWorld& w) : world(w)
    {
        const QDate today = g_WorldState->current_date;
        for (int i = 0; i < 4; ++i)
            world.league->AddGame(today.addDays(-35 + 10 * i), world.teams.at(0)->GetId(),
                                  world.teams.at(1)->GetId());
    }
    ~Month() { world.league->ClearSchedule(); }  // the fixture leaves the schedule to its user
    // Games 1 to 3 lie inside the last 30 days, game 0 before.
    void skaterLine(CPlayer* p, int game, uint16_t goals, uint16_t assists, int16_t plusMinus)
    {
        auto* line = new SkaterGameLine;
        line->leagueId = uint16_t(world.league->m_iId);
        line->sequence = uint16_t(game);
        line->gameKind = 1;
        line->teamId = uint16_t(p->GetTeamId());
        line->gamesPlayed = 1;
        line->goals = goals;
        line->assists = assists;
        line->plusMinus = plusMinus;
        p->SkaterStatLines.append(line);
    }
    void goalieLine(CPlayer* p, int game, uint16_t wins, uint16_t shutouts)
    {
        auto* line = new GoalieGameLine;
        line->leagueId = uint16_t(world.league->m_iId);
        line->sequence = uint16_t(game);
        line->gameKind = 1;
        line->teamId = uint16_t(p->GetTeamId());
        line->gamesPlayed = 1;
        line->wins = wins;
        line->shutouts = shutouts;
        p->GoalieStatLines.append(line);
    }
    FixtureWorld& world;
};

CPlayer* firstAt(FixtureWorld& world, int team, bool goalie, int skip = 0)
{
    for (CPlayer* p : world.rosterOf(world.teams.at(team)))
        if ((p->Position == POSITION_GOALIE) == goalie && skip-- == 0)
            return p;
    return nullptr;
}

TEST(LeagueDayRoutines, PlayersOfTheMonthByTheirLastThirtyDays)
{
    FixtureWorld world(2);
    world.generateRosters();
    Month month(world);
    CPlayer* scorer = firstAt(world, 0, false);
    CPlayer* early = firstAt(world, 1, false);
    CPlayer* twoGames = firstAt(world, 0, false, 1);
    CPlayer* keeper = firstAt(world, 1, true);
    CPlayer* other = firstAt(world, 0, true);
    // The random part adds at most 6; ten points more decide.
    for (int g = 1; g <= 3; ++g)
        month.skaterLine(scorer, g, 3, 2, 1);
    month.skaterLine(early, 0, 50, 0, 0);  // before the period
    for (int g = 1; g <= 3; ++g)
        month.skaterLine(early, g, 0, 0, 0);
    month.skaterLine(twoGames, 2, 40, 0, 0);  // two games are not enough
    month.skaterLine(twoGames, 3, 40, 0, 0);
    for (int g = 1; g <= 3; ++g) {
        month.goalieLine(keeper, g, 1, 1);
        month.goalieLine(other, g, 0, 0);
    }
    CPlayer* skater = nullptr;
    CPlayer* goalie = nullptr;
    world.league->FindPlayersOfTheMonth(g_WorldState->current_date.addDays(-30), skater, goalie);
    EXPECT_EQ(skater, scorer);
    EXPECT_EQ(goalie, keeper);

    // Without a goalie of three games nobody is named.
    qDeleteAll(keeper->GoalieStatLines);
    keeper->GoalieStatLines.clear();
    qDeleteAll(other->GoalieStatLines);
    other->GoalieStatLines.clear();
    world.league->FindPlayersOfTheMonth(g_WorldState->current_date.addDays(-30), skater, goalie);
    EXPECT_EQ(goalie, nullptr);
}

TEST(LeagueDayRoutines, PlayersOfTheMonthSkipShortMonthsOfTheSeason)
{
    FixtureWorld world(2);
    CLeague* league = world.league;
    league->m_nSeasonPhase = SEASON_REGULAR;
    const int home = world.teams.at(0)->GetId();
    const int away = world.teams.at(1)->GetId();
    struct Case { QDate start; QDate end; QDate today; bool due; };
    const Case cases[] = {
        {QDate(2020, 10, 20), QDate(2021, 4, 10), QDate(2020, 10, 31), false},  // starts on the 20th
        {QDate(2020, 10, 10), QDate(2021, 4, 10), QDate(2020, 10, 31), true},   // starts on the 10th
        {QDate(2020, 10, 10), QDate(2021, 4, 10), QDate(2021, 4, 30), false},   // ends on the 10th
        {QDate(2020, 10, 10), QDate(2021, 4, 20), QDate(2021, 4, 30), true},    // ends on the 20th
        {QDate(2020, 10, 10), QDate(2021, 4, 20), QDate(2020, 11, 29), false},  // not the month's last day
    };
    for (const Case& c : cases) {
        league->ClearSchedule();
        league->AddGame(c.start, home, away);
        league->AddGame(c.end, away, home);
        EXPECT_EQ(playersOfTheMonthDue(*league, c.today), c.due) << c.start.toString().toStdString() << " "
                                                                  << c.today.toString().toStdString();
    }
    league->m_nSeasonPhase = SEASON_OFFSEASON;
    EXPECT_FALSE(playersOfTheMonthDue(*league, QDate(2020, 12, 31)));
    league->ClearSchedule();
}

TEST(LeagueDayRoutines, NovemberFirstCountsTheTeamsOfNonPlayableLeagues)
{
    FixtureWorld world(4);
    CLeague* league = world.league;
    league->m_bPlayable = false;
    league->m_iWorkValue = -7;
    offerFreeAgentsInNovember(QDate(2020, 11, 2));
    EXPECT_EQ(league->m_iWorkValue, -7);
    offerFreeAgentsInNovember(QDate(2020, 11, 1));
    EXPECT_EQ(league->m_iWorkValue, 4);
    league->m_iLeagueType = 2;  // college leagues are left out
    league->m_iWorkValue = -7;
    offerFreeAgentsInNovember(QDate(2020, 11, 1));
    EXPECT_EQ(league->m_iWorkValue, -7);
}

TEST(LeagueDayRoutines, NovemberFirstPlacesTheStrongestUnattachedPlayersFirst)
{
    // One club in a league that is not played game by game; a weaker unattached player listed before a
    // stronger one. Whenever both find the club, the stronger one has joined it first.
    int bothPlaced = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        FixtureWorld world(1, seed);
        CLeague* league = world.league;
        league->m_bPlayable = false;
        league->m_nAbilityLevels[0] = 0;
        CPlayer* weaker = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 3, 25);
        CPlayer* stronger = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 5, 25);
        weaker->Ability = stronger->Ability = 6.0;
        weaker->Overall = 300;
        stronger->Overall = 600;
        offerFreeAgentsInNovember(QDate(2020, 11, 1));
        const QList<CPlayer*>& roster = world.teams.first()->franchiseRoster;
        if (!roster.contains(weaker) || !roster.contains(stronger))
            continue;
        ++bothPlaced;
        EXPECT_LT(roster.indexOf(stronger), roster.indexOf(weaker)) << "seed " << seed;
    }
    EXPECT_GT(bothPlaced, 0);
}

TEST(LeagueDayRoutines, PhaseSwitchesChangeTheGoalieCounterAndTheFlags)
{
    FixtureWorld world(2);
    world.generateRosters();
    CPlayer* goalie = firstAt(world, 0, true);
    CPlayer* skater = firstAt(world, 0, false);
    goalie->StreakCounter = 2;
    skater->StreakCounter = 2;
    world.league->StartPreseason();
    EXPECT_EQ(world.league->m_nSeasonPhase, SEASON_PRESEASON);
    EXPECT_EQ(goalie->StreakCounter, 1);
    EXPECT_EQ(skater->StreakCounter, 2);  // only goalies' counters drop
    goalie->StreakCounter = 0;
    world.league->StartPreseason();
    EXPECT_EQ(goalie->StreakCounter, 0);

    world.league->StartPostseason();
    EXPECT_EQ(world.league->m_nSeasonPhase, SEASON_PLAYOFFS);
    EXPECT_TRUE(world.league->m_bPostseasonStarted);
    world.league->StartOffseason();
    EXPECT_EQ(world.league->m_nSeasonPhase, SEASON_OFFSEASON);
}

TEST(LeagueDayRoutines, GenericOrganisationsKeepSixHundred)
{
    FixtureWorld world(2);
    CTeam* team = world.teams.at(0);
    QList<CPlayer*> weak;
    for (int i = 0; i < 650; ++i) {
        auto* p = new CPlayer;
        p->id = g_PlayerList.size();
        p->FranchiseId = team->GetId();
        p->PotentialRating = i < 50 ? 1.0 + i * 0.01 : 8.0;
        p->Ability = 0.5;
        g_PlayerList.append(p);
        if (i < 50)
            weak.append(p);
    }
    EXPECT_TRUE(CLeague::GenericOrganisationSurplus().isEmpty());  // not a generic league
    world.league->m_bGeneric = true;
    const QList<CPlayer*> surplus = CLeague::GenericOrganisationSurplus();
    EXPECT_EQ(surplus, weak);
    // With exactly 600 nobody is surplus.
    for (int i = 0; i < 50; ++i)
        weak.at(i)->FranchiseId = -1;
    EXPECT_TRUE(CLeague::GenericOrganisationSurplus().isEmpty());
}

TEST(LeagueDayNews, MessagesAreTaggedAndReachOnlyTheirManagers)
{
    Message m;
    for (int i = 0; i < 7; ++i)
        m.AddTeam(i);
    EXPECT_EQ(m.teamIds[4], 4);  // a sixth team changes nothing
    m.AddLeague(3);
    m.AddLeague(4);
    m.AddLeague(5);
    EXPECT_EQ(m.leagueIds[0], 3);
    EXPECT_EQ(m.leagueIds[1], 4);
    m.AppendBody(QString());
    EXPECT_TRUE(m.GetBody().isEmpty());
    // Without an open game a delivered message is freed (the sanitizer would report a leak otherwise).
    DeliverMessage(new Message, false);
}

}  // namespace
