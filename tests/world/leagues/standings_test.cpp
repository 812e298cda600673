// Standings orders, positions by seeding mode, table headers, league structure and team statistic rankings.
#include "world/leagues/league_test_helpers.h"

#include "world/leagues/standings_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

// One club's running season; counters in the order of a standings row.
struct Row
{
    uint16_t rw = 0, rl = 0, otw = 0, otl = 0, sow = 0, sol = 0, ties = 0, points = 0, gf = 0, ga = 0;
};

// One club's record of a past season.
struct PastRow
{
    int32_t year = -1;  // -1: no record at all
    uint16_t rw = 0, rl = 0, otw = 0, otl = 0, sow = 0, sol = 0, ties = 0, points = 0;
};

void setRow(CTeam* team, const Row& r)
{
    TeamStatLine& s = team->currentStatLine;
    s.regulationWins = r.rw;
    s.regulationLosses = r.rl;
    s.overtimeWins = r.otw;
    s.overtimeLosses = r.otl;
    s.shootoutWins = r.sow;
    s.shootoutLosses = r.sol;
    s.ties = r.ties;
    s.points = r.points;
    s.statCounters[TeamCounter::Goals] = r.gf;
    s.statCounters[TeamCounter::GoalsAgainst] = r.ga;
}

void addPast(CTeam* team, const PastRow& p)
{
    if (p.year < 0)
        return;
    auto* record = new TeamSeasonRecord(team->id);
    record->seasonYear = p.year;
    record->regulationWins = p.rw;
    record->regulationLosses = p.rl;
    record->overtimeWins = p.otw;
    record->overtimeLosses = p.otl;
    record->shootoutWins = p.sow;
    record->shootoutLosses = p.sol;
    record->ties = p.ties;
    record->points = p.points;
    team->seasonRecords.append(record);
}

std::vector<uint16_t> positions(const QList<CTeam*>& teams)
{
    std::vector<uint16_t> out;
    for (const CTeam* team : teams)
        out.push_back(team->GetStandingsPosition());
    return out;
}

class StandingsTest : public ::testing::Test
{
protected:
    CLeague* league = world.addLeague();
    LeagueRules* rules() { return g_RulesList.at(league->m_nRulesIndex); }
    QList<CTeam*> addTeams(int count, int32_t leagueId = 0)
    {
        QList<CTeam*> teams;
        for (int i = 0; i < count; ++i)
            teams.append(world.addTeam(leagueId));
        return teams;
    }
    rkv_test::LeagueWorld world;  // current year 2019: last season is 2018
};

// ---- The order: points or win percentage, then each tie-breaker, running and last season ----

struct OrderCase
{
    const char* name;
    bool byPercentage;
    bool lastSeason;
    std::vector<Row> rows;
    std::vector<PastRow> past;                 // empty: no records
    std::vector<uint16_t> expectedPositions;  // per club, worked out by hand
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }


class StandingsOrderTest : public StandingsTest, public ::testing::WithParamInterface<OrderCase>
{
};

TEST_P(StandingsOrderTest, PositionsFollowTheKeysInTurn)
{
    const OrderCase& c = GetParam();
    rules()->StandingsByPercentage = c.byPercentage;
    const QList<CTeam*> teams = addTeams(int(c.rows.size()));
    for (int i = 0; i < teams.size(); ++i) {
        setRow(teams[i], c.rows[size_t(i)]);
        if (!c.past.empty())
            addPast(teams[i], c.past[size_t(i)]);
    }
    league->CalculateStandings(-1, -1, 1, c.lastSeason);
    EXPECT_EQ(positions(teams), c.expectedPositions);
}

// Row fields: rw, rl, otw, otl, sow, sol, ties, points, gf, ga.
INSTANTIATE_TEST_SUITE_P(
    Table, StandingsOrderTest,
    ::testing::Values(
        // 10, 14, 12 points.
        OrderCase{"PointsDecide", false, false,
                  {{5, 5, 0, 0, 0, 0, 0, 10, 0, 0}, {7, 3, 0, 0, 0, 0, 0, 14, 0, 0}, {6, 4, 0, 0, 0, 0, 0, 12, 0, 0}},
                  {}, {3, 1, 2}},
        // 10 points each for the first two; 4 against 5 regulation wins.
        OrderCase{"RegulationWinsBreakAPointsTie", false, false,
                  {{4, 3, 1, 2, 0, 0, 0, 10, 9, 1}, {5, 5, 0, 0, 0, 0, 0, 10, 1, 9}, {4, 6, 0, 0, 0, 0, 0, 8, 50, 0}},
                  {}, {2, 1, 3}},
        // Same points and regulation wins; goal differences -5, -3 and +2: signed, -3 above -5.
        OrderCase{"GoalDifferenceIsSigned", false, false,
                  {{4, 6, 0, 0, 0, 0, 2, 10, 10, 15}, {4, 6, 0, 0, 0, 0, 2, 10, 7, 10}, {4, 6, 0, 0, 0, 0, 2, 10, 12, 10}},
                  {}, {3, 2, 1}},
        // The points rules ignore win percentage: 9 wins in 10 games but fewer points goes last.
        OrderCase{"PointsRulesIgnorePercentage", false, false,
                  {{9, 1, 0, 0, 0, 0, 0, 18, 0, 0}, {10, 10, 0, 0, 0, 0, 0, 20, 0, 0}, {9, 11, 0, 0, 0, 0, 2, 20, 0, 0}},
                  {}, {3, 1, 2}},
        // .667 (10-5), .667 (12-6) and .800 (5+3 wins, 2 losses): the .667 tie goes to more regulation wins;
        // the most points (first club) do not count.
        OrderCase{"PercentageThenRegulationWins", true, false,
                  {{10, 5, 0, 0, 0, 0, 0, 99, 0, 0}, {12, 6, 0, 0, 0, 0, 0, 24, 0, 0}, {5, 2, 3, 0, 0, 0, 0, 16, 0, 0}},
                  {}, {3, 2, 1}},
        // .667 each (8+2 of 15, 8+4 of 18) with 8 regulation wins each: goal difference +4 against -1.
        OrderCase{"PercentageThenGoalDifference", true, false,
                  {{8, 5, 2, 0, 0, 0, 0, 20, 10, 11}, {8, 6, 4, 0, 0, 0, 0, 24, 20, 16}},
                  {}, {2, 1}},
        // No games: .000 like a club without a win (tied with it on percentage, then 0 regulation wins each,
        // then goal difference 0 against -9); one shootout win in 5 games is above both.
        OrderCase{"NoGamesIsZeroPercent", true, false,
                  {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 5, 0, 0, 0, 0, 0, 0, 1, 10}, {0, 4, 0, 0, 1, 0, 0, 2, 0, 20}},
                  {}, {2, 3, 1}},
        // Last season's points (2018 records): 90, 95, and no 2018 record (a 2017 record with 120 points
        // does not count); the running season's points are reversed and do not count.
        OrderCase{"LastSeasonPoints", false, true,
                  {{0, 0, 0, 0, 0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 50, 0, 0}},
                  {{2018, 40, 30, 0, 0, 0, 0, 10, 90}, {2018, 45, 30, 0, 0, 0, 0, 5, 95}, {2017, 60, 20, 0, 0, 0, 0, 0, 120}},
                  {2, 1, 3}},
        // Equal last-season points: 41 regulation wins before 40.
        OrderCase{"LastSeasonPointsThenRegulationWins", false, true,
                  {{}, {}, {}},
                  {{2018, 40, 30, 0, 0, 0, 0, 10, 90}, {2018, 41, 30, 0, 0, 0, 0, 4, 90}, {-1}},
                  {2, 1, 3}},
        // Last-season percentage: 40 of 80 (.500), 30+15 of 80 (.5625), a record without games (.000).
        OrderCase{"LastSeasonPercentage", true, true,
                  {{}, {}, {}},
                  {{2018, 40, 40, 0, 0, 0, 0, 0, 200}, {2018, 30, 35, 15, 0, 0, 0, 0, 1}, {2018, 0, 0, 0, 0, 0, 0, 0, 300}},
                  {2, 1, 3}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST_F(StandingsTest, ClubsEqualOnEveryKeyShareTheMiddlePlaces)
{
    const QList<CTeam*> teams = addTeams(4);
    setRow(teams[0], {5, 5, 0, 0, 0, 0, 0, 10, 20, 20});
    setRow(teams[1], {6, 4, 0, 0, 0, 0, 0, 12, 0, 0});
    setRow(teams[2], {5, 5, 0, 0, 0, 0, 0, 10, 25, 25});  // same difference, other goals
    setRow(teams[3], {1, 9, 0, 0, 0, 0, 0, 2, 0, 0});
    league->CalculateStandings(-1, -1, 1, false);
    EXPECT_EQ(teams[1]->GetStandingsPosition(), 1);
    std::vector<uint16_t> tied{teams[0]->GetStandingsPosition(), teams[2]->GetStandingsPosition()};
    std::sort(tied.begin(), tied.end());
    EXPECT_EQ(tied, (std::vector<uint16_t>{2, 3}));
    EXPECT_EQ(teams[3]->GetStandingsPosition(), 4);
}

TEST_F(StandingsTest, LastSeasonOrdersPutClubsWithoutARecordLastAndTieThem)
{
    const QList<CTeam*> teams = addTeams(3);
    addPast(teams[1], {2018, 1, 50, 0, 0, 0, 0, 0, 2});
    for (TeamOrder order : {LessByLastSeasonPoints, LessByLastSeasonPercentage}) {
        EXPECT_TRUE(order(teams[1], teams[0]));
        EXPECT_FALSE(order(teams[0], teams[1]));
        EXPECT_FALSE(order(teams[0], teams[2]));
        EXPECT_FALSE(order(teams[2], teams[0]));
    }
}

// The previous season's record is kept where it was found; it follows records added and taken away and the change
// of year, and is always the first record of last season a walk over the club's records finds.
TEST_F(StandingsTest, ThePreviousSeasonsRecordFollowsTheRecordsAndTheYear)
{
    CTeam* team = addTeams(1).at(0);
    const auto walked = [team]() -> const TeamSeasonRecord* {
        for (const TeamSeasonRecord* record : team->seasonRecords)
            if (record && record->seasonYear == g_WorldState->current_year - 1)
                return record;
        return nullptr;
    };
    EXPECT_EQ(GetPreviousSeasonRecord(*team), nullptr);
    addPast(team, {2016, 1, 1, 0, 0, 0, 0, 0, 2});
    addPast(team, {2017, 2, 1, 0, 0, 0, 0, 0, 4});
    EXPECT_EQ(GetPreviousSeasonRecord(*team), nullptr);
    addPast(team, {2018, 3, 1, 0, 0, 0, 0, 0, 6});
    ASSERT_NE(GetPreviousSeasonRecord(*team), nullptr);
    EXPECT_EQ(GetPreviousSeasonRecord(*team)->points, 6);
    addPast(team, {2018, 9, 1, 0, 0, 0, 0, 0, 18});  // a second record of the season: the first still counts
    EXPECT_EQ(GetPreviousSeasonRecord(*team), walked());
    EXPECT_EQ(GetPreviousSeasonRecord(*team)->points, 6);
    delete team->seasonRecords.takeAt(2);  // the first one goes: the second is found
    EXPECT_EQ(GetPreviousSeasonRecord(*team), walked());
    EXPECT_EQ(GetPreviousSeasonRecord(*team)->points, 18);
    const int32_t year = g_WorldState->current_year;
    g_WorldState->current_year = 2018;  // a year earlier: 2017's record
    EXPECT_EQ(GetPreviousSeasonRecord(*team), walked());
    EXPECT_EQ(GetPreviousSeasonRecord(*team)->points, 4);
    g_WorldState->current_year = year;
    EXPECT_EQ(GetPreviousSeasonRecord(*team)->points, 18);
    qDeleteAll(team->seasonRecords);
    team->seasonRecords.clear();
    EXPECT_EQ(GetPreviousSeasonRecord(*team), nullptr);
}

TEST_F(StandingsTest, RulesIndexPastTheListUsesThePointsOrder)
{
    rules()->StandingsByPercentage = true;
    const QList<CTeam*> teams = addTeams(2);
    setRow(teams[0], {9, 1, 0, 0, 0, 0, 0, 18, 0, 0});   // .900
    setRow(teams[1], {10, 10, 0, 0, 0, 0, 0, 20, 0, 0});  // .500, more points
    league->CalculateStandings(-1, -1, 1, false);
    EXPECT_EQ(positions(teams), (std::vector<uint16_t>{1, 2}));
    league->m_nRulesIndex = 99;
    league->CalculateStandings(-1, -1, 1, false);
    EXPECT_EQ(positions(teams), (std::vector<uint16_t>{2, 1}));
}

TEST_F(StandingsTest, InactiveClubsAndClubsOfOtherLeaguesAreLeftAlone)
{
    CLeague* other = world.addLeague();
    const QList<CTeam*> teams = addTeams(3);
    teams[1]->active = false;
    CTeam* foreign = world.addTeam(other->m_iId);
    for (CTeam* team : {teams[0], teams[1], teams[2], foreign}) {
        team->currentStatLine.standingsPosition = 77;
        setRow(team, {0, 0, 0, 0, 0, 0, 0, uint16_t(team->id * 10), 0, 0});
    }
    league->CalculateStandings(-1, -1, 1, false);
    EXPECT_EQ(positions(teams), (std::vector<uint16_t>{2, 77, 1}));
    EXPECT_EQ(foreign->GetStandingsPosition(), 77);
}

TEST_F(StandingsTest, EmptyLeague)
{
    league->CalculateStandings(-1, -1, 2, false);
    QList<CTeam*> list{nullptr};
    league->GetStandings(list, -1, -1);
    EXPECT_TRUE(list.isEmpty());
    league->RankTeamsByStat(list, 0);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(league->GetNumberOfTeams(-1, -1), 0);
    EXPECT_EQ(league->GetNumberOfConferences(), 0);
    EXPECT_EQ(league->GetNumberOfDivisions(), 0);
}

// ---- Positions by seeding mode, conferences and divisions ----

struct SeedCase
{
    const char* name;
    std::vector<int32_t> divisionSlotsNamed;
    std::vector<int32_t> teamDivisions;  // each club's division slot; conference slot = division / 4
    std::vector<uint16_t> points;
    int32_t conference, division;
    uint16_t mode;
    std::vector<uint16_t> expectedPositions;  // 0: not selected (left at 0)
};
void PrintTo(const SeedCase& c, std::ostream* os) { *os << c.name; }


class SeedingTest : public StandingsTest, public ::testing::WithParamInterface<SeedCase>
{
};

TEST_P(SeedingTest, Positions)
{
    const SeedCase& c = GetParam();
    for (int32_t slot : c.divisionSlotsNamed) {
        league->SetDivisionName(uint16_t(slot), QStringLiteral("Division %1").arg(slot));
        league->SetConferenceName(uint16_t(slot / 4), QStringLiteral("Conference %1").arg(slot / 4));
    }
    const QList<CTeam*> teams = addTeams(int(c.points.size()));
    for (int i = 0; i < teams.size(); ++i) {
        teams[i]->divisionIndex = c.teamDivisions[size_t(i)];
        teams[i]->conferenceIndex = c.teamDivisions[size_t(i)] < 0 ? -1 : c.teamDivisions[size_t(i)] / 4;
        setRow(teams[i], {0, 0, 0, 0, 0, 0, 0, c.points[size_t(i)], 0, 0});
    }
    league->CalculateStandings(c.conference, c.division, c.mode, false);
    EXPECT_EQ(positions(teams), c.expectedPositions);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SeedingTest,
    ::testing::Values(
        // No divisions: plain numbering whatever the mode.
        SeedCase{"NoDivisionsMode0", {}, {-1, -1, -1}, {5, 9, 7}, -1, -1, 0, {3, 1, 2}},
        SeedCase{"NoDivisionsMode2", {}, {-1, -1, -1}, {5, 9, 7}, -1, -1, 2, {3, 1, 2}},
        // Four divisions, mode 0: the first gets 1, the rest 5, 6, 7.
        SeedCase{"Mode0FourDivisions", {0, 1, 2, 3}, {0, 1, 2, 3}, {40, 30, 20, 10}, -1, -1, 0, {1, 5, 6, 7}},
        // Four divisions, clubs in three: sorted 30(d0) 28(d1) 25(d0) 20(d2) 10(d1); leaders 1, 2, 3 in that
        // order, the others from 5.
        SeedCase{"Mode1LeadersFirst", {0, 1, 2, 3}, {0, 0, 1, 1, 2}, {30, 25, 28, 10, 20}, -1, -1, 1, {1, 5, 2, 6, 3}},
        // Two divisions of four: leaders 1 and 2, second places 3 and 4, the rest 5-8 in overall order.
        SeedCase{"Mode2TopTwoPerDivision", {0, 1}, {0, 0, 0, 0, 1, 1, 1, 1}, {50, 48, 46, 44, 40, 30, 20, 10},
                 -1, -1, 2, {1, 3, 5, 6, 2, 4, 7, 8}},
        // Division scope in the whole league: plain numbering of that division's clubs.
        SeedCase{"DivisionScopeIsPlain", {0, 1, 2, 3}, {3, 2, 3}, {5, 50, 9}, -1, 3, 0, {2, 0, 1}},
        // Conference 0 owns slots 0 and 1 (D = 2); the club of conference 1 is not touched.
        SeedCase{"ConferenceScope", {0, 1, 4}, {0, 1, 0, 4}, {30, 20, 10, 40}, 0, -1, 1, {1, 2, 3, 0}}),
    [](const ::testing::TestParamInfo<SeedCase>& info) { return std::string(info.param.name); });

TEST_F(StandingsTest, GetStandingsFiltersAndOrders)
{
    league->SetConferenceName(0, QStringLiteral("East"));
    league->SetConferenceName(1, QStringLiteral("West"));
    league->SetDivisionName(0, QStringLiteral("Atlantic"));
    league->SetDivisionName(4, QStringLiteral("Pacific"));
    const QList<CTeam*> teams = addTeams(4);
    const char* names[] = {"alpha", "Zulu", "beta", "Yankee"};
    const int32_t divisions[] = {0, 0, 4, 4};
    const uint16_t points[] = {10, 20, 30, 5};
    for (int i = 0; i < 4; ++i) {
        teams[i]->name = QString::fromLatin1(names[i]);
        teams[i]->divisionIndex = divisions[i];
        teams[i]->conferenceIndex = divisions[i] / 4;
        setRow(teams[i], {0, 0, 0, 0, 0, 0, 0, points[i], 0, 0});
    }
    QList<CTeam*> list;
    league->m_bPlayable = true;
    league->GetStandings(list, -1, -1);
    // Mode 1 with two divisions: leaders beta (30) and Zulu (20) take 1 and 2, then alpha 3 and Yankee 4.
    EXPECT_EQ(list, (QList<CTeam*>{teams[2], teams[1], teams[0], teams[3]}));
    league->GetStandings(list, 1, -1);
    EXPECT_EQ(list, (QList<CTeam*>{teams[2], teams[3]}));
    league->GetStandings(list, -1, 0);
    EXPECT_EQ(list, (QList<CTeam*>{teams[1], teams[0]}));
    league->GetStandings(list, 0, 4);
    EXPECT_TRUE(list.isEmpty());

    league->m_bPlayable = false;  // by full name, code units: capitals first
    league->GetStandings(list, -1, -1);
    EXPECT_EQ(list, (QList<CTeam*>{teams[3], teams[1], teams[0], teams[2]}));
}

// ---- Headers ----

struct HeaderCase
{
    const char* name;
    int32_t win, overtimeWin, overtimeLoss, shootoutLoss, tie;
    bool tiesAfterOvertime, byPercentage;
    QStringList resultColumns;  // between "GP" and "GF"
    uint16_t shootoutRounds = 3;
    bool shootoutRecord = true;  // the "S/O" column after "AWAY"
};
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }


class HeadersTest : public StandingsTest, public ::testing::WithParamInterface<HeaderCase>
{
};

TEST_P(HeadersTest, ResultColumnsFollowThePoints)
{
    const HeaderCase& c = GetParam();
    LeagueRules* r = rules();
    r->PointsWin = c.win;
    r->PointsWinOvertime = c.overtimeWin;
    r->PointsLossOvertime = c.overtimeLoss;
    r->PointsLossPenaltys = c.shootoutLoss;
    r->PointsDraw = c.tie;
    r->OvertimeDraw = c.tiesAfterOvertime;
    r->StandingsByPercentage = c.byPercentage;
    r->PenaltyShots = c.shootoutRounds;
    league->m_sName = QStringLiteral("Test League");
    QList<QString> headers;
    league->GetStandingsHeaders(headers, -1, -1);
    QStringList expected{"POS", " ", "TEST LEAGUE", "GP"};
    expected << c.resultColumns << QStringList{"GF", "GA", "DIFF", "HOME", "AWAY"};
    if (c.shootoutRecord)
        expected << "S/O";
    EXPECT_EQ(QStringList(headers), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeadersTest,
    ::testing::Values(HeaderCase{"TwoOneOne", 2, 2, 1, 1, 0, false, false, {"W", "L", "OT", "PTS"}},
                      HeaderCase{"ThreeTwoOne", 3, 2, 1, 1, 0, false, false, {"W", "W O/S", "L", "OT", "PTS"}},
                      HeaderCase{"ShootoutLossOwnPoints", 2, 2, 1, 2, 0, false, false,
                                 {"W", "L", "OT", "LOSS PS", "PTS"}},
                      // A game level after overtime stays a tie: no shoot-out, so no shoot-out record.
                      HeaderCase{"TiesAfterOvertime", 2, 2, 1, 1, 1, true, false, {"W", "L", "OT", "T", "PTS"}, 3,
                                 false},
                      // An era of ties and overtime without points (the late 1980s): W, L, T and no "S/O".
                      HeaderCase{"TiesWithoutShootouts", 2, 2, 0, 0, 1, true, false, {"W", "L", "T", "PTS"}, 0, false},
                      // Overtime played until a goal: no shots are taken either.
                      HeaderCase{"OvertimeUntilAGoal", 2, 2, 1, 1, 0, false, false, {"W", "L", "OT", "PTS"}, 0, false},
                      HeaderCase{"PlainWinLoss", 2, 2, 0, 0, 0, false, false, {"W", "L", "T", "PTS"}},
                      HeaderCase{"Percentage", 2, 2, 0, 0, 0, false, true, {"W", "L", "T", "PCT"}}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

TEST_F(StandingsTest, HeaderTitleNamesTheGroup)
{
    league->m_sName = QStringLiteral("League");
    league->SetConferenceName(0, QStringLiteral("East"));
    league->SetConferenceName(1, QStringLiteral("West"));
    league->SetDivisionName(0, QStringLiteral("Atlantic"));
    league->SetDivisionName(2, QStringLiteral("Metro"));
    league->SetDivisionName(16, QStringLiteral("Pacific"));
    const auto title = [&](int32_t division, int32_t conference) {
        QList<QString> headers;
        league->GetStandingsHeaders(headers, division, conference);
        return headers.value(2);
    };
    EXPECT_EQ(title(-1, -1), "LEAGUE");
    EXPECT_EQ(title(-1, 1), "WEST");
    EXPECT_EQ(title(0, -1), "ATLANTIC");
    EXPECT_EQ(title(2, 0), "METRO");
    EXPECT_EQ(title(2, 1), "EAST METRO");
    EXPECT_EQ(title(16, 1), "WEST PACIFIC");
}

// ---- Structure ----

TEST_F(StandingsTest, StructureQueriesAndRemovals)
{
    league->SetConferenceName(0, QStringLiteral("East"));
    league->SetConferenceName(1, QStringLiteral("West"));
    league->SetDivisionName(0, QStringLiteral("A"));
    league->SetDivisionName(1, QStringLiteral("B"));
    league->SetDivisionName(2, QStringLiteral("C"));
    league->SetDivisionName(4, QStringLiteral("D"));
    const QList<CTeam*> teams = addTeams(5);
    const int32_t divisions[] = {0, 1, 2, 2, 4};
    for (int i = 0; i < 5; ++i) {
        teams[i]->divisionIndex = divisions[i];
        teams[i]->conferenceIndex = divisions[i] / 4;
    }
    EXPECT_EQ(league->GetNumberOfConferences(), 2);
    EXPECT_EQ(league->GetNumberOfDivisions(), 4);
    EXPECT_EQ(league->GetNumberOfDivisionsInConference(0), 3);
    EXPECT_EQ(league->GetNumberOfDivisionsInConference(1), 1);
    EXPECT_EQ(league->GetNumberOfDivisionsInConference(9), 0);
    EXPECT_EQ(league->GetNumberOfTeams(0, -1), 4);
    EXPECT_EQ(league->GetNumberOfTeams(0, 2), 2);
    EXPECT_EQ(league->GetNumberOfTeams(-1, 4), 1);
    QList<QString> names;
    league->GetDivisionNames(names);
    EXPECT_EQ(QStringList(names), (QStringList{"A", "B", "C", "D"}));

    league->RemoveDivision(0, 1);  // B goes, C moves to slot 1
    EXPECT_EQ(league->GetDivisionName(1), "C");
    EXPECT_EQ(league->GetDivisionName(2), "");
    EXPECT_EQ(teams[1]->leagueId, -1);
    EXPECT_EQ(teams[1]->divisionIndex, -1);
    EXPECT_EQ(teams[2]->divisionIndex, 1);
    EXPECT_EQ(teams[0]->divisionIndex, 0);
    EXPECT_EQ(teams[4]->divisionIndex, 4);

    league->RemoveDivision(1, 0);  // not a slot of conference 1: nothing changes
    EXPECT_EQ(league->GetDivisionName(0), "A");

    league->RemoveConference(0);
    EXPECT_EQ(league->GetConferenceName(0), "West");
    EXPECT_EQ(league->GetConferenceName(1), "");
    EXPECT_EQ(league->GetDivisionName(0), "D");
    EXPECT_EQ(league->GetDivisionName(4), "");
    for (int i : {0, 2, 3})
        EXPECT_EQ(teams[i]->leagueId, -1) << i;
    EXPECT_EQ(teams[4]->conferenceIndex, 0);
    EXPECT_EQ(teams[4]->divisionIndex, 0);
    EXPECT_EQ(league->GetNumberOfTeams(-1, -1), 1);
}

// ---- Team statistic rankings ----

TEST_F(StandingsTest, RankTeamsByStat)
{
    const QList<CTeam*> teams = addTeams(3);
    auto counters = [&](int i) { return teams[i]->currentStatLine.statCounters; };
    // Club 0: 5 power plays, 2 goals (40%); never short-handed. Club 1: no power plays, short-handed 10
    // times with 3 goals against (70%). Club 2: 4 power plays, 1 goal (25%), short-handed 4 times, 2 against.
    counters(0)[TeamCounter::PowerPlayChances] = 5;
    counters(0)[TeamCounter::PowerPlayGoals] = 2;
    counters(1)[TeamCounter::TimesShorthanded] = 10;
    counters(1)[TeamCounter::PowerPlayGoalsAgainst] = 3;
    counters(2)[TeamCounter::PowerPlayChances] = 4;
    counters(2)[TeamCounter::PowerPlayGoals] = 1;
    counters(2)[TeamCounter::TimesShorthanded] = 4;
    counters(2)[TeamCounter::PowerPlayGoalsAgainst] = 2;
    // Goals against 12 in 4 games, 6 in 1 game, none and no games.
    counters(0)[TeamCounter::GoalsAgainst] = 12;
    teams[0]->currentStatLine.regulationLosses = 4;
    counters(1)[TeamCounter::GoalsAgainst] = 6;
    teams[1]->currentStatLine.ties = 1;

    QList<CTeam*> list;
    league->RankTeamsByStat(list, 8);
    EXPECT_EQ(list, (QList<CTeam*>{teams[0], teams[2], teams[1]}));
    EXPECT_DOUBLE_EQ(teams[0]->sortValue, 40.0);
    EXPECT_DOUBLE_EQ(teams[1]->sortValue, 0.0);
    league->RankTeamsByStat(list, 9);
    EXPECT_EQ(list, (QList<CTeam*>{teams[1], teams[2], teams[0]}));
    EXPECT_DOUBLE_EQ(teams[1]->sortValue, 70.0);
    league->RankTeamsByStat(list, 3);  // fewest first
    EXPECT_EQ(list, (QList<CTeam*>{teams[2], teams[1], teams[0]}));
    league->RankTeamsByStat(list, 12);  // per game: 3.0, 6.0, 0 without games
    EXPECT_EQ(list, (QList<CTeam*>{teams[2], teams[0], teams[1]}));
    EXPECT_DOUBLE_EQ(teams[0]->sortValue, 3.0);

    std::reverse(g_TeamList.begin(), g_TeamList.end());
    for (uint16_t kind : {10, 15, 99}) {
        league->RankTeamsByStat(list, kind);
        EXPECT_EQ(list, (QList<CTeam*>{teams[2], teams[1], teams[0]})) << kind;
    }
}

TEST(TeamStatRank, EqualValuesShareTheRankAndAreFlagged)
{
    CTeam a, b, c, d;
    const double values[] = {10, 8, 8, 5};
    CTeam* all[] = {&a, &b, &c, &d};
    QList<CTeam*> list;
    for (int i = 0; i < 4; ++i) {
        all[i]->id = i;
        all[i]->sortValue = values[i];
        list.append(all[i]);
    }
    const int32_t expectedRank[] = {1, 2, 2, 4};
    const bool expectedTie[] = {false, true, true, false};
    for (int i = 0; i < 4; ++i) {
        bool tie = !expectedTie[i];
        EXPECT_EQ(GetTeamStatRank(list, i, tie), expectedRank[i]) << i;
        EXPECT_EQ(tie, expectedTie[i]) << i;
    }
    bool tie = true;
    EXPECT_EQ(GetTeamStatRank(list, 42, tie), 0);
    EXPECT_FALSE(tie);
}

TEST(StandingsOrder, FullNamesCompareByCodeUnits)
{
    CTeam upper, lower;
    upper.name = QStringLiteral("Zurich");
    lower.name = QStringLiteral("arosa");
    EXPECT_TRUE(LessByTeamFullName(&upper, &lower));
    EXPECT_FALSE(LessByTeamFullName(&lower, &upper));
}

}  // namespace
