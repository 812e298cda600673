// The small accessors of the world records: line-up counts, the current line's counter block, the weighted league
// tables, the player-list keys and sums, dates of persons and drafts, and setters that keep a table's size.
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(TeamAccessors, LineCountsAreTheListLengths)
{
    CTeam team;
    // Each count is paired with the number of its list, so that one loop can hold it against the
    // length the line set gives for that list.
    const std::pair<int, int> counts[] = {
        {team.GetForwardCount(), TeamLineSet::Forwards},
        {team.GetDefenceCount(), TeamLineSet::Defence},
        {team.GetPowerPlay5on4Count(), TeamLineSet::PowerPlay5on4},
        {team.GetPowerPlay5on3Count(), TeamLineSet::PowerPlay5on3},
        {team.GetPenaltyKill4on5Count(), TeamLineSet::PenaltyKill4on5},
        {team.GetPenaltyKill3on5Count(), TeamLineSet::PenaltyKill3on5},
        {team.Get4on4Count(), TeamLineSet::FourOnFour},
        {team.Get3on3Count(), TeamLineSet::ThreeOnThree},
        {team.GetGoalieCount(), TeamLineSet::Goalies},
    };
    for (const auto& c : counts) {
        EXPECT_EQ(c.first, TeamLineSet::Length(c.second)) << "list " << c.second;
        // Equality alone would also pass if both sides were 0.
        EXPECT_GT(c.first, 0) << "list " << c.second;
    }
}

TEST(TeamAccessors, TheResultCountersOfTheBlockAddUpToTheGamesPlayed)
{
    CTeam team;
    TeamStatLine& line = team.currentStatLine;
    // The seven results add up to 30 + 20 + 4 + 5 + 3 + 2 + 1 = 65. The 77 points are no result
    // and must stay out of the sum.
    line.regulationWins = 30;
    line.regulationLosses = 20;
    line.overtimeWins = 4;
    line.overtimeLosses = 5;
    line.shootoutWins = 3;
    line.shootoutLosses = 2;
    line.ties = 1;
    line.points = 77;
    // The sum shows that these seven positions together cover the seven results; it does not tell
    // which position holds which result.
    const int sum = team.GetCurrentLineCounter(13) + team.GetCurrentLineCounter(4) + team.GetCurrentLineCounter(6) +
                    team.GetCurrentLineCounter(8) + team.GetCurrentLineCounter(15) + team.GetCurrentLineCounter(17) +
                    team.GetCurrentLineCounter(19);
    EXPECT_EQ(sum, 65);
    EXPECT_EQ(sum, team.GetGamesPlayed());
    EXPECT_EQ(team.GetCurrentLineCounter(10), 77);
    EXPECT_EQ(team.GetCurrentLineCounter(0), 0);
    EXPECT_EQ(team.GetCurrentLineCounter(21), 0);
}

TEST(TeamAccessors, WeightedLeagueTablesByRowAndColumn)
{
    CTeam team;
    // Each list is flat, two values to a row, so {3, 50, 4, 25} has the rows (3, 50) and (4, 25).
    // The accessors take the row first: (1, 0) is 4, where swapped arguments would give 50.
    team.weightedLeagueLists[0] = {3, 50, 4, 25};
    team.weightedLeagueLists[1] = {7, 10};
    team.weightedLeagueLists[2] = {};
    team.weightedLeagueLists[3] = {9, 90};
    EXPECT_EQ(team.GetWeightedLeagueValue1(1, 0), 4);
    EXPECT_EQ(team.GetWeightedLeagueValue1(1, 1), 25);
    EXPECT_EQ(team.GetWeightedLeagueValue2(0, 1), 10);
    // This list has one row and the next has none; a row that does not exist reads as -1.
    EXPECT_EQ(team.GetWeightedLeagueValue2(1, 0), -1);
    EXPECT_EQ(team.GetWeightedLeagueValue3(0, 0), -1);
    EXPECT_EQ(team.GetPlacementLeagueValue(0, 1), 90);
    team.SetNickname(QStringLiteral("Owls"));
    EXPECT_EQ(team.GetNickname(), QStringLiteral("Owls"));
}

TEST(PlayerAccessors, ListKeysAndSumsTruncateTheirMeans)
{
    CPlayer p;
    // The physical values add up to 32, whose third is 10.67: rounding would give 11, truncation
    // gives 10.
    p.Acceleration = 10;
    p.Balance = 11;
    p.Speed = 11;
    EXPECT_EQ(p.GetPhysicalKey(), 10) << "32 / 3";
    // Seven different values from 1 to 7, which add up to the 28 expected below.
    p.Aggression = 1;
    p.Determination = 2;
    p.Teamplayer = 3;
    p.Leadership = 4;
    p.Professionalism = 5;
    p.Bravery = 6;
    p.Temperament = 7;
    p.GoalieStamina = 18;
    p.MentalToughness = 19;
    EXPECT_EQ(p.GetMentalSum(), 28);
    EXPECT_EQ(p.GetGoalieMentalSum(), 15 + 18 + 19);
    p.Passing = 9;
    p.PassShootTendency = 10;
    EXPECT_EQ(p.GetListKeyA(), 7) << "(9 + 3 + 10) / 3";
    // An odd total again tells truncation from rounding: (12 + 15) / 2 is 13.5 and must give 13,
    // and below (8 + 9) / 2 is 8.5 and must give 8.
    p.Blocker = 12;
    p.Glove = 15;
    EXPECT_EQ(p.GetListKeyI(), 13);
    p.GPositioning = 8;
    p.Recovery = 9;
    EXPECT_EQ(p.GetListKeyH(), 8);
    p.RosterStatus = 3;
    p.JerseyNumber = 44;
    p.Dressed = true;
    p.InjuredReserveDaysLeft = 6;
    EXPECT_EQ(p.GetRosterStatus(), 3);
    EXPECT_EQ(p.GetJerseyNumber(), 44);
    EXPECT_TRUE(p.IsDressed());
    EXPECT_EQ(p.GetInjuryListDays(), 6);
}

TEST(DateAccessors, PersonAndDraftDates)
{
    CPlayer p;
    p.SetBirthDate(1996, 2, 29);
    EXPECT_EQ(p.GetBirthYear(), 1996);
    EXPECT_EQ(p.GetBirthMonth(), 2);
    EXPECT_EQ(p.GetBirthDay(), 29);

    Draft draft;
    draft.SetDateFromInts(2020, 2, 29);
    draft.AdvanceDateOneYear();
    EXPECT_EQ(draft.GetDate(), QDate(2021, 2, 28)) << "a leap day moves to the 28th";
    draft.SetDate(2022, 6, 25);
    EXPECT_EQ(draft.GetDate(), QDate(2022, 6, 25));
    // No order has been set on this draft, so its count is 0 and asking for the first team gives
    // -1 instead of reading an empty list.
    EXPECT_EQ(draft.GetOrderCount(), 0);
    EXPECT_EQ(draft.GetOrderTeam(0), -1);
}

TEST(TableSetters, AnIndexPastTheTableChangesNothing)
{
    CPersonal scout;
    scout.scoutingAssignment = {1.0, 2.0, 3.0};
    scout.SetScoutingAssignmentValue(1, 7.5);
    // Index 3 is the first past a table of three and -1 lies before it. Comparing the whole list
    // afterwards shows that neither write changed a value or made the list longer.
    scout.SetScoutingAssignmentValue(3, 9.0);
    scout.SetScoutingAssignmentValue(-1, 9.0);
    EXPECT_EQ(scout.scoutingAssignment, (QList<double>{1.0, 7.5, 3.0}));

    // Starting from an empty history makes the entry added next row 0, the only row.
    scout.jobHistory.clear();
    scout.AddJobHistoryEntry(5, 100000, 2019, 7, 1);
    scout.SetJobHistoryValue(0, 6, 12);
    // Column 8 of row 0 and the whole of row 1 lie past the table. The value 99 occurs nowhere in
    // the entry, so finding it later would mean that one of these writes got through.
    scout.SetJobHistoryValue(0, 8, 99);
    scout.SetJobHistoryValue(1, 0, 99);
    EXPECT_EQ(scout.jobHistory.size(), CPersonal::kJobHistoryRowLength);
    EXPECT_EQ(scout.GetJobHistoryValue(0, 6), 12);
    EXPECT_FALSE(scout.jobHistory.contains(99));

    CLeague league;
    // Pairs again: row 1 is (21, 1). Here a missing row reads as 0, not as the -1 of the team's
    // weighted tables.
    league.m_vWaivers = {17, 3, 21, 1};
    EXPECT_EQ(league.GetWaiverValue(1, 0), 21);
    EXPECT_EQ(league.GetWaiverValue(1, 1), 1);
    EXPECT_EQ(league.GetWaiverValue(2, 0), 0);
    EXPECT_EQ(league.GetConferenceSlotCount(), 8);
    EXPECT_EQ(league.GetDivisionSlotCount(), 32);
}

TEST(RegionAccessors, NationsAndStatesByPosition)
{
    Nation nation;
    nation.id = 12;
    // The accessor's number counts from one: threshold 9 is the share at index 8.
    nation.talentShares[8] = 0.00003;
    State state;
    Region region;
    region.id = 4;
    // The region holds plain pointers to the two local records, so the checks below compare
    // addresses, and a position past the end gives a null pointer.
    region.nations = {&nation};
    region.states = {&state};
    EXPECT_EQ(region.GetId(), 4);
    EXPECT_EQ(region.GetNationCount(), 1);
    EXPECT_EQ(region.GetNation(0), &nation);
    EXPECT_EQ(region.GetNation(1), nullptr);
    EXPECT_EQ(region.GetStateCount(), 1);
    EXPECT_EQ(region.GetState(0), &state);
    EXPECT_EQ(nation.GetId(), 12);
    EXPECT_DOUBLE_EQ(nation.GetTalentThreshold9(), 0.00003);
}

}  // namespace
