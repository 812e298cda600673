// A team's small queries over a small league: the complete lineup, the month's salary booking, the home state,
// staff and teammate counts, the tactic familiarity, last season's goals rank and the playoff line.
#include "world/leagues/league_test_helpers.h"

#include "engine/ice_time_targets.h"
#include "world/city.h"
#include "world/leagues/standings_order.h"
#include "world/personal.h"
#include "world/state.h"
#include "world/stat_lines.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using rkv_test::LeagueWorld;

class TeamSmallQueries : public ::testing::Test
{
protected:
    void SetUp() override
    {
        league = world.addLeague();
        club = world.addTeam(league->m_iId);
        other = world.addTeam(league->m_iId);
    }
    void TearDown() override
    {
        // The staff are in both g_PersonalList and this list, so they are deleted through one of
        // them and the global list is only cleared; deleting through both would free them twice.
        qDeleteAll(staff);
        g_PersonalList.clear();
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_CityList);
        g_CityList.clear();
        qDeleteAll(g_StateList);
        g_StateList.clear();
    }
    // Every slot of the lines filled with the club's players, roles set, the first lines and pairs with ice time.
    void completeLineup()
    {
        // Each call adds another twenty players to the roster and then rewrites every slot, role
        // and ice time, so a second call also repairs a lineup that was broken in between.
        for (int i = 0; i < 20; ++i)
            club->franchiseRoster.append(world.addPlayer(club->id));
        // The counter runs on from list to list and wraps at the roster's size. On a roster of 20
        // the 21st slot gets the first player again, so there are always enough ids to fill every
        // slot.
        int next = 0;
        for (int list = 0; list < TeamLineSet::kPlayerListCount; ++list)
            for (int32_t& slot : club->lines.lists[list])
                slot = club->franchiseRoster.at(next++ % club->franchiseRoster.size())->id;
        // The lists from kPlayerListCount on hold roles, not player ids. Any value but -1 would do
        // as long as it counts as set; 1 is used throughout.
        for (int list = TeamLineSet::kPlayerListCount; list < TeamLineSet::ListCount; ++list)
            for (int32_t& role : club->lines.lists[list])
                role = 1;
        for (int target = 0; target < TARGET_COUNT; ++target)
            club->tacticSettings[CTeam::kFirstIceTimeTarget + target] = 10;
    }
    CPersonal* addStaff(int32_t teamId, int32_t job)
    {
        auto* person = new CPersonal;
        person->teamId = teamId;
        person->job = job;
        g_PersonalList.append(person);
        // Keeps the person for TearDown(), which frees what is in this list.
        staff.append(person);
        return person;
    }
    void addSeason(CTeam* team, int year, int32_t leagueId, uint16_t goals, uint16_t against)
    {
        auto* record = new TeamSeasonRecord(team->id);
        record->seasonYear = year;
        record->leagueId = leagueId;
        record->statLine.statCounters[TeamCounter::Goals] = goals;
        record->statLine.statCounters[TeamCounter::GoalsAgainst] = against;
        team->seasonRecords.append(record);
    }

    LeagueWorld world;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
    CTeam* other = nullptr;
    QList<CPersonal*> staff;
};

TEST_F(TeamSmallQueries, ALineupIsCompleteOnlyWithEveryPartItNeeds)
{
    struct Case
    {
        const char* name;
        std::function<void(CTeam&)> breakIt;
        bool complete;
    };
    // Slot numbers count from 0, so the sixth forward is [5]. Six forwards and two forward lines
    // with ice time are needed, while a seventh forward or a third line may be missing. The id
    // 99999 shows that a filled slot must also lead to a real player.
    const Case cases[] = {
        {"complete", [](CTeam&) {}, true},
        {"sixth forward slot empty", [](CTeam& t) { t.lines.lists[TeamLineSet::Forwards][5] = -1; }, false},
        {"seventh forward slot empty", [](CTeam& t) { t.lines.lists[TeamLineSet::Forwards][6] = -1; }, true},
        {"fourth defence slot names nobody", [](CTeam& t) { t.lines.lists[TeamLineSet::Defence][3] = 99999; }, false},
        {"second forward line without ice time",
         [](CTeam& t) { t.tacticSettings[CTeam::kFirstIceTimeTarget + TARGET_FORWARD_LINES + 1] = 0; }, false},
        {"third forward line without ice time",
         [](CTeam& t) { t.tacticSettings[CTeam::kFirstIceTimeTarget + TARGET_FORWARD_LINES + 2] = 0; }, true},
        {"second pair without ice time",
         [](CTeam& t) { t.tacticSettings[CTeam::kFirstIceTimeTarget + TARGET_DEFENCE_PAIRS + 1] = 0; }, false},
        {"a forward role unset", [](CTeam& t) { t.lines.lists[TeamLineSet::ForwardDefensiveRoles][2] = -1; }, false},
        {"a defence role unset", [](CTeam& t) { t.lines.lists[TeamLineSet::DefenceOffensiveRoles][3] = -1; }, false},
        {"a goalie slot empty", [](CTeam& t) { t.lines.lists[TeamLineSet::Goalies].last() = -1; }, false},
    };
    for (const Case& c : cases) {
        // Called for each case, so that the damage done by the previous one is gone before the
        // next part is broken.
        completeLineup();
        c.breakIt(*club);
        EXPECT_EQ(club->IsLineupComplete(), c.complete) << c.name;
    }
}

TEST_F(TeamSmallQueries, SalariesAreBookedWholeAndOnce)
{
    club->playerExpensesToDate = 1000;
    club->playerSalariesThisMonth = 1234.75;
    club->staffExpensesToDate = 0;
    club->staffSalariesThisMonth = 99.99;
    club->BookMonthlySalaries();
    // The players' month was booked day by day as it was paid; only its running figure starts afresh.
    EXPECT_EQ(club->playerExpensesToDate, 1000);
    EXPECT_EQ(club->playerSalariesThisMonth, 0.0);
    // 99.99 is cut down to 99, not rounded to 100, and the remaining 0.99 is dropped with the
    // month's figure instead of being carried over.
    EXPECT_EQ(club->staffExpensesToDate, 99);
    EXPECT_EQ(club->staffSalariesThisMonth, 0.0);
    club->BookMonthlySalaries();
    // The month's figure is 0 after the first booking, so booking again adds nothing.
    EXPECT_EQ(club->staffExpensesToDate, 99);
    // A sum beyond 32 bits stays at the largest amount rather than wrapping.
    club->staffExpensesToDate = 2147483000;
    // 2147483000 + 5000 is 4353 more than a signed 32-bit number can hold, so the total stops at
    // 2147483647.
    club->staffSalariesThisMonth = 5000.0;
    club->BookMonthlySalaries();
    EXPECT_EQ(club->staffExpensesToDate, 2147483647);
}

TEST_F(TeamSmallQueries, StateIndexStaffCountsToughnessAndFamiliarity)
{
    auto* state = new State;
    // The first state only fills place 0, so that the expected index 1 cannot be confused with a
    // default of 0.
    g_StateList << new State << state;
    auto* city = new City;
    city->stateIndex = 1;
    auto* stateless = new City;
    // Only states 0 and 1 exist, so this city points past the end of the list.
    stateless->stateIndex = 7;
    g_CityList << city << stateless;
    struct StateCase
    {
        int32_t cityId;
        int32_t expected;
    };
    // In order: a city with a state, a city whose state is missing, a city number past the list,
    // and no city. All but the first give -1.
    for (const StateCase& c : {StateCase{0, 1}, StateCase{1, -1}, StateCase{5, -1}, StateCase{-1, -1}}) {
        club->cityId = c.cityId;
        EXPECT_EQ(club->GetStateIndex(), c.expected) << c.cityId;
    }

    addStaff(club->id, JOB_SCOUT);
    addStaff(club->id, JOB_SCOUT);
    addStaff(club->id, JOB_ASSISTANT_COACH);
    addStaff(other->id, JOB_SCOUT);
    // A trainer belongs to neither count, so both results below must leave him out.
    addStaff(club->id, JOB_TRAINER);
    EXPECT_EQ(club->CountScouts(), 2);
    EXPECT_EQ(club->CountAssistantCoaches(), 1);
    EXPECT_EQ(other->CountScouts(), 1);
    EXPECT_EQ(other->CountAssistantCoaches(), 0);

    // Appended in this order, the players take roster places 0 to 3, which the checks below use.
    // For the second (12) only the 18 is tougher; the other 12 does not count, nor does he
    // himself.
    for (uint16_t fighting : {5, 12, 12, 18}) {
        CPlayer* player = world.addPlayer(club->id);
        player->Fighting = fighting;
        club->franchiseRoster.append(player);
    }
    EXPECT_EQ(club->CountTougherTeammates(club->franchiseRoster.at(0)), 3);
    EXPECT_EQ(club->CountTougherTeammates(club->franchiseRoster.at(1)), 1) << "an equal one is not tougher";
    EXPECT_EQ(club->CountTougherTeammates(club->franchiseRoster.at(3)), 0);
    EXPECT_EQ(club->CountTougherTeammates(nullptr), 0);

    // Tactic 3 is listed twice to show that the earlier entry wins. Tactic 5 is stored with 0,
    // which must come back as 0 and not as the 100 given for a tactic that is not listed.
    club->tacticFamiliarity = {{3, 40, false}, {5, 0, true}, {3, 90, false}};
    EXPECT_EQ(club->GetTacticFamiliarity(3), 40) << "the first entry counts";
    EXPECT_EQ(club->GetTacticFamiliarity(5), 0);
    EXPECT_EQ(club->GetTacticFamiliarity(8), 100) << "a tactic never used";
}

TEST_F(TeamSmallQueries, LastSeasonsGoalsRankAmongTheLeaguesClubs)
{
    CTeam* third = world.addTeam(league->m_iId);
    // Last season is the year before the world's current one, so the records move with it and no
    // fixed year is needed.
    const int year = g_WorldState->current_year - 1;
    addSeason(club, year, league->m_iId, 200, 150);
    addSeason(other, year, league->m_iId, 250, 120);
    addSeason(third, year, league->m_iId, 180, 170);
    // If it did count, 999 goals would put the third club first.
    addSeason(third, year - 1, league->m_iId, 999, 0);  // an older season does not count
    CTeam* elsewhere = world.addTeam(league->m_iId);
    // Its 400 goals would beat all the others, so the first place expected for the club with 250
    // shows that a season in another league is left out.
    addSeason(elsewhere, year, league->m_iId + 7, 400, 10);  // last season in another league
    struct Case
    {
        CTeam* team;
        bool allowed;
        uint16_t rank;
    };
    // Goals scored rank 250, 200, 180 from the highest down; goals allowed rank 120, 150, 170 from
    // the lowest up. Both give the same order, so each club has the same rank either way.
    const Case cases[] = {{club, false, 2}, {other, false, 1}, {third, false, 3},  {club, true, 2},
                          {other, true, 1}, {third, true, 3},  {elsewhere, false, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(c.team->GetLastSeasonGoalsRank(c.allowed), c.rank) << c.team->id << " " << c.allowed;
}

TEST_F(TeamSmallQueries, ThePlayoffLineOfAGroupTooSmallIsItsLastClub)
{
    auto* playoffs = new CTournament;
    playoffs->m_iId = 0;
    playoffs->m_iLeagueId = league->m_iId;
    playoffs->m_iType = 99;  // no conference or division grouping
    g_TournamentList.append(playoffs);
    club->currentStatLine.points = 10;
    other->currentStatLine.points = 30;
    // An ASSERT, because the points below mean nothing unless the league finds this tournament as
    // its playoffs.
    ASSERT_EQ(league->GetPlayoffTournament(), playoffs);
    // Two clubs for a line at the second place (or the fourth): the second club's points.
    for (int round : {ROUND_QUARTER_FINALS, ROUND_SEMI_FINALS}) {
        // The first round sets where the line lies. With two clubs both rounds end at the last
        // one, on 10 points: 10 - 10 = 0 for the club itself, and 10 - 30 = -20 for the other,
        // negative because it is ahead of the line.
        playoffs->m_iFirstRound = round;
        EXPECT_EQ(club->GetPointsBehindPlayoffLine(), 0) << round;
        EXPECT_EQ(other->GetPointsBehindPlayoffLine(), -20) << round;
    }
    // Without a running playoff tournament there is no line.
    playoffs->m_bArchived = true;
    EXPECT_EQ(club->GetPointsBehindPlayoffLine(), 0);
}

}  // namespace
