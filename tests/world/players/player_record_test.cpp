// Tests of the player and contract records: defaults, positions, rights, contracts, absences, potentials,
// draft history, reuse of a record and the contract's salary computations.
#include "foundation/random_generator.h"
#include "world/players/contract.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/stat_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Pins what the constructor leaves behind. Two different markers stand for "not set": -1 for the
// teams and the best position, 9999 for the nation and the waiver season, so a check for one does
// not cover the other.
TEST(PlayerRecord, NewPlayerHasTheRecordDefaults)
{
    const CPlayer player;
    // Twelve cells for six positions: each position has a row of two columns, of which column 0
    // holds the rating.
    EXPECT_EQ(player.PositionRatings.size(), 12);
    EXPECT_EQ(player.PositionCount, 6);
    EXPECT_EQ(player.GetBestPosition(), -1);
    EXPECT_EQ(player.happiness, 50);
    EXPECT_EQ(player.contentment, 55);
    EXPECT_EQ(player.Reputation, 100);
    EXPECT_EQ(player.Condition, 100);
    EXPECT_EQ(player.Fitness, 100);
    EXPECT_EQ(player.MoveReluctance, 120);
    for (uint16_t prone : {player.InjuryProneness, player.ProneLeg, player.ProneTorso, player.ProneArm, player.ProneHead})
        EXPECT_EQ(prone, 8);
    // ASSERT rather than EXPECT, so a table of the wrong size ends the test before its entries are
    // walked.
    ASSERT_EQ(player.LineChemistry.size(), 10);
    for (const ChemistryEntry& entry : player.LineChemistry) {
        EXPECT_EQ(entry.LineMate, nullptr);
        EXPECT_EQ(entry.Value, 0);
    }
    EXPECT_EQ(player.weight, 0);
    EXPECT_EQ(player.height, 0);
    EXPECT_EQ(player.nation, 9999);
    EXPECT_EQ(player.GetFavouriteTeam(), -1);
    EXPECT_EQ(player.GetFavouriteTeam2(), -1);
    EXPECT_EQ(player.GetDislikedTeam(), -1);
    EXPECT_EQ(player.PassShootTendency, 10);
    EXPECT_EQ(player.WaiverSeason, 9999);
    EXPECT_EQ(player.CreatedYear, 2014);
    EXPECT_EQ(player.RoleDate.month(), 1);
    EXPECT_EQ(player.RoleDate.day(), 1);
    EXPECT_TRUE(player.InUse);
    EXPECT_FALSE(player.IsSlotFree());
    EXPECT_TRUE(player.IsGameAvailable());
}

TEST(PlayerRecord, BestPositionKeepsTheEarlierOfEqualRatings)
{
    // The right wing is rated first on purpose: the answer has to follow the order of the rows,
    // not the order in which the ratings were set.
    CPlayer player;
    player.SetPositionRating(POSITION_RIGHT_WING, 0, 18);
    player.SetPositionRating(POSITION_LEFT_WING, 0, 18);
    player.SetPositionRating(POSITION_CENTRE, 1, 20);  // the second column is not a rating
    EXPECT_EQ(player.GetBestPosition(), POSITION_LEFT_WING);
    player.SetPositionRating(POSITION_GOALIE, 0, 19);
    EXPECT_EQ(player.GetBestPosition(), POSITION_GOALIE);
    // Rows past the stored count are not looked at, and a count beyond the table does not read past it.
    player.PositionCount = 1;
    // The goalie's row is the one row still counted and now holds 0, so a rating of 0 does not
    // qualify and the answer is -1, although the wings still hold 18.
    player.SetPositionRating(POSITION_GOALIE, 0, 0);
    EXPECT_EQ(player.GetBestPosition(), -1);
    // The search has to stop at the table's six rows. With the goalie at 0 the left wing's 18 wins
    // again, ahead of the equal right wing.
    player.PositionCount = 500;
    EXPECT_EQ(player.GetBestPosition(), POSITION_LEFT_WING);
}

TEST(PlayerRecord, PositionKindsAndRoles)
{
    struct Case {
        int32_t position;
        bool skater, defenceman, forward;
    };
    // Position 0 belongs to none of the three kinds, 1 and 2 are defencemen, and 3 to 5 are
    // forwards. A skater is anyone in the last two groups.
    const Case cases[] = {{0, false, false, false}, {1, true, true, false}, {2, true, true, false},
                          {3, true, false, true},   {4, true, false, true}, {5, true, false, true}};
    CPlayer player;
    for (const Case& c : cases) {
        player.Position = c.position;
        EXPECT_EQ(player.IsSkater(), c.skater) << c.position;
        EXPECT_EQ(player.IsDefenceman(), c.defenceman) << c.position;
        EXPECT_EQ(player.IsForward(), c.forward) << c.position;
    }
    // The range runs past both bands, so each edge is tried from both sides: 5 and 6, 9 and 10, 12
    // and 13. No role may fall into both bands.
    for (uint16_t role = 0; role <= 14; ++role) {
        player.Role = role;
        EXPECT_EQ(player.HasRoleSixToNine(), role >= 6 && role <= 9) << role;
        EXPECT_EQ(player.HasRoleTenToTwelve(), role >= 10 && role <= 12) << role;
    }
}

TEST(PlayerRecord, LeagueRightsRemoveEveryEntryOfTheLeagueAndAppendNewLeagues)
{
    CPlayer player;
    player.LeagueRights.append({3, RightsTeamIdField(10)});
    player.LeagueRights.append({4, RightsTeamIdField(11)});
    player.LeagueRights.append({3, RightsTeamIdField(12)});  // a duplicate left by an older file
    // Giving the rights to nobody deletes entries instead of storing a marker. Both rows of league
    // 3 must go, the one at index 0 and the one at index 2, which leaves league 4 alone at index
    // 0.
    player.SetLeagueRightsTeam(3, RIGHTS_NOBODY);
    ASSERT_EQ(player.GetLeagueRightsCount(), 1);
    EXPECT_EQ(player.GetRightsLeagueAt(0), 4);
    // A league without an entry reads the same as one whose rights nobody holds.
    EXPECT_EQ(player.GetLeagueRightsTeam(3), RIGHTS_NOBODY);

    // Released is a stored value, unlike nobody: league 4 keeps its entry at index 0, and league 7
    // is appended at index 1, which makes two.
    player.SetLeagueRightsTeam(4, RIGHTS_RELEASED);
    player.SetLeagueRightsTeam(7, 20);
    ASSERT_EQ(player.GetLeagueRightsCount(), 2);
    EXPECT_EQ(player.GetLeagueRightsTeam(4), RIGHTS_RELEASED);
    EXPECT_EQ(player.GetLeagueRightsTeamAt(1), 20);
    // An index past the last entry answers nobody instead of reading outside the list.
    EXPECT_EQ(player.GetLeagueRightsTeamAt(5), RIGHTS_NOBODY);
}

TEST(PlayerRecord, ContractLookups)
{
    // Builds one contract of each sort in a fixed order: ended at 0, current at 1, tryout at 2,
    // next at 3. The lookups below are checked by address against these places.
    CPlayer player;
    EXPECT_EQ(player.GetContract(false, true), nullptr);
    player.AddContract();
    player.Contracts[0].Status = CONTRACT_STATUS_ENDED;
    player.AddContract();  // current
    player.AddTryoutContract(42);
    player.AddContract();
    player.Contracts[3].Status = CONTRACT_STATUS_NEXT;
    // Each contract stores its own place in the list, and the adding methods have to keep that
    // number right.
    for (int i = 0; i < player.Contracts.size(); ++i)
        EXPECT_EQ(player.Contracts[i].Index, i);

    EXPECT_EQ(player.GetContract(false, false), &player.Contracts[1]);
    EXPECT_EQ(player.GetContract(false, true), &player.Contracts[2]);  // the tryout goes first when asked
    // Asking for the next contract wins over asking for the tryout: both flags are set and the
    // answer is the contract at 3, not the one at 2.
    EXPECT_EQ(player.GetContract(true, true), &player.Contracts[3]);
    const Contract* tryout = player.GetTryoutContract();
    ASSERT_NE(tryout, nullptr);
    EXPECT_EQ(tryout->TeamId, 42);
    EXPECT_EQ(tryout->Status, CONTRACT_STATUS_TRYOUT_AGREEMENT);
    // A tryout pays a real 0 in both columns, while the slots of a plain new contract hold -1 for
    // "no salary".
    EXPECT_EQ(tryout->GetSalary(0, 0), 0);
    EXPECT_EQ(tryout->GetSalary(0, 1), 0);
    EXPECT_EQ(player.GetContractAt(4), nullptr);

    // Years are counted from filled salary slots, so the current contract has no length until
    // these two are set.
    player.Contracts[1].SetSalary(0, 0, 500000);
    player.Contracts[1].SetSalary(1, 0, 500000);
    EXPECT_EQ(player.GetContractYearsLeft(true), 2);
    EXPECT_EQ(player.GetContractYearsLeft(false), 0);

    player.RemoveNextContract();
    EXPECT_EQ(player.GetContract(true, false), nullptr);
    // The tryout is looked up again here instead of reusing the pointer taken earlier, because the
    // list has changed since then and its elements may have moved.
    player.RemoveContract(player.GetTryoutContract());
    EXPECT_FALSE(player.HasTryoutContract());
    EXPECT_EQ(player.Contracts.size(), 2);
    player.RemoveLastContract();
    player.RemoveLastContract();
    player.RemoveLastContract();  // nothing left to remove
    EXPECT_TRUE(player.Contracts.isEmpty());
}

// A player's own tryout made, renewed or ended changes only his own answer: every other player keeps his kept
// answer (the count that sends everyone back over his whole contract history stays put), and his own is right at
// once. A contract given the type by any other road still moves the count.
TEST(PlayerRecord, OwnTryoutChangesAnswerOnlyForHim)
{
    struct Case
    {
        const char* name;
        void (*change)(CPlayer&);
        // An index into his contract list, or -1 when no contract in it is of the tryout type.
        int expected;       // his first tryout contract afterwards
        bool countsForAll;  // whether the count behind every kept answer moves
    };
    // He starts with three contracts: ended at 0, a released tryout at 1, current at 2. A new
    // tryout therefore lands at 3, a renewed one stays at 1, and one made and then ended leaves
    // -1. The last case turns the contract at 0 into a tryout by a plain assignment, which is the
    // road that has to move the shared count.
    const Case cases[] = {
        {"made", [](CPlayer& p) { p.AddTryoutContract(7); }, 3, false},
        {"renewed", [](CPlayer& p) { p.RenewTryoutContract(p.Contracts[1]); }, 1, false},
        {"made and ended",
         [](CPlayer& p) {
             p.AddTryoutContract(7);
             // Asking here makes him keep the answer 3 before the tryout ends. Without it the case
             // would not show that ending the tryout drops an answer already kept.
             ASSERT_EQ(p.FirstTryoutContract(), 3);
             p.Contracts[3].Type = CONTRACT_TYPE_RELEASED_TRYOUT;
         },
         -1, false},
        {"set by hand", [](CPlayer& p) { p.Contracts[0].Type = CONTRACT_TYPE_TRYOUT; }, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer him;
        him.AddContract();
        him.Contracts[0].Status = CONTRACT_STATUS_ENDED;
        him.AddContract();
        him.Contracts[1].Status = CONTRACT_STATUS_ENDED;
        him.Contracts[1].Type = CONTRACT_TYPE_RELEASED_TRYOUT;
        him.AddContract();  // current
        ASSERT_EQ(him.FirstTryoutContract(), -1);
        // Two bystanders, one without a tryout and one with, so that both kinds of kept answer, -1
        // and 0, are watched while his contracts change.
        CPlayer without;
        without.AddContract();
        CPlayer with;
        with.AddTryoutContract(9);
        ASSERT_EQ(without.FirstTryoutContract(), -1);
        ASSERT_EQ(with.FirstTryoutContract(), 0);
        // The count is global and other tests may have moved it, so it is compared with its value
        // just before the change and not with a fixed number. It is read after the setup to leave
        // the setup's own effect out.
        const uint64_t before = g_tryoutTypeChanges.load();

        c.change(him);
        EXPECT_EQ(him.FirstTryoutContract(), c.expected);
        EXPECT_EQ(him.HasTryoutContract(), c.expected >= 0);
        EXPECT_EQ(g_tryoutTypeChanges.load() != before, c.countsForAll);
        // Holds in the last case too, where the count moves: the bystanders may have to walk their
        // contracts again, but must reach the same answers.
        EXPECT_EQ(without.FirstTryoutContract(), -1);
        EXPECT_EQ(with.FirstTryoutContract(), 0);
    }
}

TEST(PlayerRecord, UnfitAbsencesCountDownAndShorten)
{
    CPlayer player;
    // This one runs out on the first day: 1 becomes 0 and the entry is removed. That is why the
    // rows checked below sit one index lower than they were appended.
    player.Absences.append({ABSENCE_UNFIT, 1});
    player.Absences.append({ABSENCE_UNFIT, 40});
    player.Absences.append({ABSENCE_SUSPENSION, 3});
    player.Absences.append({ABSENCE_UNFIT, 0});  // no count: left alone
    EXPECT_FALSE(player.HasAbsenceKind1());

    player.AdvanceAbsences();
    ASSERT_EQ(player.Absences.size(), 3);
    EXPECT_EQ(player.Absences[0].Count, 39);
    // The daily step counts only unfit absences down; the suspension keeps its 3.
    EXPECT_EQ(player.Absences[1].Count, 3);
    EXPECT_EQ(player.Absences[2].Count, 0);

    player.ShortenAbsences(30);
    EXPECT_EQ(player.Absences[0].Count, 9);
    // 9 less 30 would fall below zero, so the count stops at 1. Shortening does not end an
    // absence; the last day is left to AdvanceAbsences.
    player.ShortenAbsences(30);
    EXPECT_EQ(player.Absences[0].Count, 1);
    EXPECT_EQ(player.Absences[1].Count, 3);

    // Neither the unfit entries nor the suspension satisfied this query earlier; the vacation is
    // what turns it true.
    player.Absences.append({ABSENCE_VACATION, 2});
    EXPECT_TRUE(player.HasAbsenceKind1());
}

TEST(PlayerRecord, PotentialCodesGiveTheirFiftyPointBand)
{
    // A fixed seed makes the draws the same on every run, so a failure can be repeated.
    g_Random.seed(7);
    g_Random.reload();
    CPlayer player;
    // The value is drawn at random inside its band, so many draws are needed to give a wrong bound
    // a fair chance to show.
    for (int i = 0; i < 500; ++i) {
        // A code of -n stands for the band from 50 * (n - 1) + 1 to 50 * n. For -20 that is 951 to
        // 1000, for -1 it is 1 to 50, and for -10 it is 451 to 500.
        player.SetOffensivePotentialFromCode(-20);
        EXPECT_GE(player.OffensivePotential, 951);
        EXPECT_LE(player.OffensivePotential, 1000);
        player.SetDefensivePotentialFromCode(-1);
        EXPECT_GE(player.DefensivePotential, 1);
        EXPECT_LE(player.DefensivePotential, 50);
        player.SetGoaliePotentialFromCode(-10);
        EXPECT_GE(player.GoaliePotential, 451);
        EXPECT_LE(player.GoaliePotential, 500);
    }
}

TEST(PlayerRecord, DraftHistoryRows)
{
    CPlayer player;
    player.AddDraftHistoryRow();
    player.AddDraftHistoryRow();
    EXPECT_EQ(player.GetDraftHistoryCount(), 2);
    // The history is one flat list with seven values to a row, so two rows make the 14 values
    // checked below.
    player.SetDraftRecordValue(1, 0, 77);
    player.SetDraftRecordValue(1, 6, 5);
    // Unchecked, row 1 column 7 would be 1 * 7 + 7 = 14, the same cell as row 2 column 0 and one
    // past the end. Both writes must be ignored, and neither may make the list grow.
    player.SetDraftRecordValue(1, 7, 99);  // no eighth column
    player.SetDraftRecordValue(2, 0, 99);  // no third row
    // The match needs both values in the same row, the first in column 0 and the second in column
    // 6.
    EXPECT_TRUE(player.HasDraftHistoryRow(77, 5));
    EXPECT_FALSE(player.HasDraftHistoryRow(77, 4));
    EXPECT_EQ(player.DraftHistory.size(), 14);

    // Removing row 0 moves the later row up, so its 77 is then read at row 0. Row numbers held
    // from before a removal are stale.
    player.RemoveDraftHistoryRow(0);
    EXPECT_EQ(player.GetDraftHistoryCount(), 1);
    EXPECT_EQ(player.GetDraftHistoryValue(0, 0), 77);
    player.RemoveDraftHistoryRow(3);  // no such row
    EXPECT_EQ(player.GetDraftHistoryCount(), 1);
    player.ClearDraftHistory();
    EXPECT_EQ(player.GetDraftHistoryCount(), 0);
    EXPECT_TRUE(player.DraftHistory.isEmpty());
}

TEST(PlayerRecord, InjuryAccessors)
{
    CPlayer player;
    player.InjuryId = 3;
    player.InjuryDaysLeft = 1;
    EXPECT_FALSE(player.IsGameAvailable());
    // A recovering player is held back by his stage: at 3 he still cannot play, at 2 he can, even
    // with a day of the injury left.
    player.InjuryRecovering = true;
    player.InjuryStage = 3;
    EXPECT_FALSE(player.IsGameAvailable());
    player.InjuryStage = 2;
    EXPECT_TRUE(player.IsGameAvailable());
    player.DecrementInjuryDays();
    // One day was left, so the second call finds 0 and has to leave it there instead of going
    // below.
    player.DecrementInjuryDays();
    EXPECT_EQ(player.GetInjuryDaysLeft(), 0);

    // One row of five values in a flat list. The row count is a separate field and has to be set
    // along with the values.
    player.InjuryHistory = {4, 20, 2016, 11, 3};
    player.InjuryHistoryCount = 1;
    EXPECT_EQ(player.GetInjuryHistoryValue(0, 2), 2016);
    EXPECT_EQ(player.GetInjuryHistoryValue(1, 0), 0);  // past the rows
}

TEST(PlayerRecord, LineChemistryLookup)
{
    CPlayer player, mate, other;
    // The fourth entry is used, with empty ones before it, so the lookup has to search the whole
    // table. Mates are matched by address.
    player.LineChemistry[3].LineMate = &mate;
    player.LineChemistry[3].Value = 80;
    EXPECT_EQ(player.GetLineChemistry(&mate), 80);
    EXPECT_EQ(player.GetLineChemistry(&other), 0);
    EXPECT_EQ(player.GetLineChemistry(nullptr), 0);  // empty entries do not match a missing mate
    player.ResetLineChemistry();
    EXPECT_EQ(player.GetLineChemistry(&mate), 0);
    // A reset empties the entries but keeps all ten, since code writes to them by index without
    // growing the table.
    EXPECT_EQ(player.LineChemistry.size(), 10);
}

TEST(PlayerRecord, RecycleEmptiesTheRecordAndKeepsTheSlotId)
{
    // Each field set here gets a value other than the one expected after Recycle, so a field that
    // Recycle forgets shows up as a failure.
    CPlayer player;
    player.id = 17;
    player.firstNameId = 5;
    player.Passing = 15;
    player.Coachability = 12;
    player.PassShootTendency = 3;
    player.contentment = 90;
    player.InjuryId = 2;
    player.Position = POSITION_CENTRE;
    player.FranchiseId = 4;
    player.teamId = 4;
    player.Reputation = 400;
    player.CreatedYear = 2030;
    player.SkaterSeasonLines.append(new SkaterSeasonLine);
    player.AddContract();
    player.AddTransaction(TRANSACTION_SIGNING, 1, -1, 4, QStringLiteral("x"), 0);
    player.SetLeagueRightsTeam(1, 4);
    player.AddDraftHistoryRow();
    player.Absences.append({ABSENCE_SUSPENSION, 2});

    player.Recycle();
    // The id names the slot and not the person, so it is the one value set above that survives.
    EXPECT_EQ(player.id, 17);
    EXPECT_TRUE(player.IsSlotFree());
    EXPECT_TRUE(player.retired);
    EXPECT_FALSE(player.InUse);
    EXPECT_EQ(player.firstNameId, -1);
    EXPECT_EQ(player.Passing, 0);
    EXPECT_EQ(player.Coachability, 0);
    EXPECT_EQ(player.PassShootTendency, 10);
    // A recycled record is not quite a new one: contentment goes to 60 here, while a new player
    // starts with 55.
    EXPECT_EQ(player.contentment, 60);
    EXPECT_EQ(player.InjuryId, -1);
    EXPECT_EQ(player.Position, -1);
    EXPECT_EQ(player.FranchiseId, -1);
    EXPECT_EQ(player.teamId, -1);
    EXPECT_EQ(player.Reputation, 100);
    EXPECT_EQ(player.CreatedYear, 2014);
    EXPECT_TRUE(player.SkaterSeasonLines.isEmpty());
    EXPECT_TRUE(player.Contracts.isEmpty());
    EXPECT_TRUE(player.Transactions.isEmpty());
    EXPECT_EQ(player.GetLeagueRightsCount(), 0);
    EXPECT_EQ(player.GetDraftHistoryCount(), 0);
    EXPECT_TRUE(player.Absences.isEmpty());
    EXPECT_EQ(player.LineChemistry.size(), 10);
}

TEST(PlayerRoleRecord, UsableInTheSlotKindOfItsFlags)
{
    PlayerRole role;
    role.forward_position_flags[0] = true;   // left wing
    role.forward_position_flags[1] = false;  // centre
    role.forward_position_flags[2] = true;   // right wing
    role.defence_flag = false;
    // Kinds 3, 4 and 5 follow forward flags 0, 1 and 2, and kinds 1 and 2 follow the defence flag.
    // Kind -1 is accepted whatever these flags say here, while 0 and 6 match no flag and are
    // refused.
    const struct {
        int kind;
        bool usable;
    } cases[] = {{-1, true}, {0, false}, {1, false}, {2, false}, {3, true}, {4, false}, {5, true}, {6, false}};
    for (const auto& c : cases)
        EXPECT_EQ(role.IsUsableIn(c.kind), c.usable) << c.kind;
    role.defence_flag = true;
    EXPECT_TRUE(role.IsUsableIn(1));
    EXPECT_TRUE(role.IsUsableIn(2));
}

// Contract computations.

Contract contractWithMajors(std::initializer_list<int32_t> majors)
{
    // Both columns of a slot get the same salary, which makes the contract one-way. Tests that
    // want a two-way contract overwrite column 1 afterwards.
    Contract contract;
    int slot = 0;
    for (int32_t salary : majors) {
        contract.SetSalary(slot, 0, salary);
        contract.SetSalary(slot, 1, salary);
        ++slot;
    }
    return contract;
}

TEST(ContractRecord, NewContractHasNoSalaries)
{
    const Contract contract;
    // Fourteen yearly slots of two columns each, all starting at -1. The computations below must
    // read -1 as "no salary" and not add it up.
    EXPECT_EQ(contract.Salaries.size(), 28);
    for (int32_t salary : contract.Salaries)
        EXPECT_EQ(salary, -1);
    EXPECT_EQ(contract.GetTotalValue(), 0);
    EXPECT_EQ(contract.GetRemainingValue(), 0);
    EXPECT_EQ(contract.GetLength(), 0);
    EXPECT_EQ(contract.GetYearsLeft(), 0);
    // There are no years to divide by, so the average has to answer 0 before dividing.
    EXPECT_EQ(contract.GetAverageSalary(false), 0);
    EXPECT_FALSE(contract.IsTwoWayUnder(nullptr));
    EXPECT_FALSE(contract.IsFrontLoaded());
    EXPECT_EQ(contract.GetSalaryForTeam(3), 0);
    EXPECT_EQ(contract.Score, -1);
    EXPECT_TRUE(contract.WillSign);
    EXPECT_EQ(contract.TeamStanding, 2);
}

TEST(ContractRecord, EvenOneWaySalaries)
{
    Contract contract = contractWithMajors({1000000, 1000000, 1000000});
    EXPECT_EQ(contract.GetAverageSalary(false), 1000000);
    EXPECT_EQ(contract.GetAverageSalary(true), 1000000);
    EXPECT_FALSE(contract.IsTwoWayUnder(nullptr));
    EXPECT_EQ(contract.GetYearsLeft(), 3);
    EXPECT_EQ(contract.GetLength(), 3);
    EXPECT_EQ(contract.GetTotalValue(), 3000000);
    // Seasons 0 and 1 are now behind, so only slot 2 is left: one year and 1,000,000 of the
    // 3,000,000.
    contract.CurrentSeason = 2;
    EXPECT_EQ(contract.GetYearsLeft(), 1);
    EXPECT_EQ(contract.GetRemainingValue(), 1000000);
}

TEST(ContractRecord, TwoWayBySalariesUnlessTheRulesLetTheFlagDecide)
{
    // 900,000 in column 0 against 75,000 in column 1: differing salaries alone make a contract
    // two-way when no rules are given.
    Contract contract = contractWithMajors({900000});
    contract.SetSalary(0, 1, 75000);
    EXPECT_TRUE(contract.IsTwoWayUnder(nullptr));
    LeagueRules rules;
    // From here the flag decides and the salaries are ignored. It is still false, so the same
    // contract now counts as one-way.
    rules.ExplicitTwoWay = true;
    EXPECT_FALSE(contract.IsTwoWayUnder(&rules));
    contract.TwoWay = true;
    EXPECT_TRUE(contract.IsTwoWayUnder(&rules));
    rules.ExplicitTwoWay = false;
    contract.TwoWay = false;
    EXPECT_TRUE(contract.IsTwoWayUnder(&rules));

    // The contract's own team gets the column 0 salary, any other team number the column 1 salary.
    EXPECT_EQ(contract.GetSalaryForTeam(contract.TeamId), 900000);
    EXPECT_EQ(contract.GetSalaryForTeam(contract.TeamId + 1), 75000);
}

TEST(ContractRecord, TheLastSlotCountsForYearsTotalAndAverageOnly)
{
    Contract contract;
    // Slot 13 is the last of the fourteen. Remaining value and length stop before it while the
    // other three computations include it, so giving them all one shared loop bound would change
    // results.
    contract.SetSalary(13, 0, 2000000);
    EXPECT_EQ(contract.GetYearsLeft(), 1);
    EXPECT_EQ(contract.GetTotalValue(), 2000000);
    EXPECT_EQ(contract.GetAverageSalary(false), 2000000);
    EXPECT_EQ(contract.GetRemainingValue(), 0);
    EXPECT_EQ(contract.GetLength(), 0);
}

TEST(ContractRecord, AverageIsTruncated)
{
    // 301 / 3 is 100.33, and the fraction is dropped.
    const Contract contract = contractWithMajors({100, 100, 101});
    EXPECT_EQ(contract.GetAverageSalary(false), 100);
}

// Compares an early pair of slots with a late pair and leaves out the first and last year. In the
// first case 3000 + 3000 stands against 1000 + 1000, so the contract is front-loaded.
TEST(ContractRecord, FrontLoadedComparesTheInnerSlots)
{
    // Years 6, h 3: F = slots 1 and 2, B = slots 4 and 3.
    EXPECT_TRUE(contractWithMajors({1, 3000, 3000, 1000, 1000, 1}).IsFrontLoaded());
    // The 9999 lies in slot 0, which is not compared; the inner pairs are equal at 2000 each. In
    // the case after it 2080 against 2000 is four percent more, still inside the margin.
    EXPECT_FALSE(contractWithMajors({9999, 1000, 1000, 1000, 1000, 1}).IsFrontLoaded());
    // Within five percent is not front-loaded.
    EXPECT_FALSE(contractWithMajors({0, 1040, 1040, 1000, 1000, 0}).IsFrontLoaded());
    EXPECT_FALSE(contractWithMajors({5000000}).IsFrontLoaded());
}

TEST(ContractRecord, RoundsLeftFallByTheScore)
{
    struct Case {
        uint16_t rounds, score, expected;
    };
    // A score of 0 costs one round (5 to 4), while scores of 3 and 9 cost two (5 to 3, 3 to 1).
    // The result stops at 0; the field is unsigned, so taking one from 0 would wrap to a huge
    // number.
    const Case cases[] = {{5, 0, 4}, {1, 2, 0}, {0, 1, 0}, {5, 3, 3}, {2, 4, 0}, {3, 9, 1}};
    for (const Case& c : cases) {
        Contract contract;
        contract.RoundsLeft = c.rounds;
        EXPECT_EQ(contract.ReduceRoundsLeft(c.score), c.expected) << c.rounds << " " << c.score;
        // The method both returns the new number and stores it.
        EXPECT_EQ(contract.RoundsLeft, c.expected);
    }
}

TEST(ContractRecord, ScoreKeepsThePreviousOne)
{
    Contract contract;
    contract.SetScore(40);
    // The second call is the one that matters: it must save 40 before writing 55 over it.
    contract.SetScore(55);
    EXPECT_EQ(contract.Score, 55);
    EXPECT_EQ(contract.PreviousScore, 40);
}

TEST(ContractRecord, JuniorContractAndYearsLeftText)
{
    Contract contract;
    contract.SetupJuniorContract(8, 3);
    EXPECT_EQ(contract.Type, CONTRACT_TYPE_JUNIOR);
    EXPECT_EQ(contract.TeamId, 8);
    EXPECT_EQ(contract.GetYearsLeft(), 3);
    // Three years fill slots 0 to 2 with 1000, and slot 3 keeps its -1, which is what ends the
    // count of years.
    EXPECT_EQ(contract.GetSalary(2, 1), 1000);
    EXPECT_EQ(contract.GetSalary(3, 0), -1);
    // 40 years are cut to the fourteen slots of the table.
    contract.SetupJuniorContract(8, 40);  // never past the table
    EXPECT_EQ(contract.GetYearsLeft(), 14);

    CPlayer player;
    player.AddContract();
    // The amount does not matter here; any salary makes the slot count as a year.
    player.Contracts[0].SetSalary(0, 0, 1);
    player.Contracts[0].SetSalary(1, 0, 1);
    player.AddContract();
    player.Contracts[1].Status = CONTRACT_STATUS_NEXT;
    player.Contracts[1].SetSalary(0, 0, 1);
    EXPECT_EQ(player.Contracts[0].GetYearsLeftText(false, &player), QStringLiteral("2 year(s)"));
    // With the flag set, the next contract's single year is added to the current one's two. The
    // player is passed in so that the contract can find its successor.
    EXPECT_EQ(player.Contracts[0].GetYearsLeftText(true, &player), QStringLiteral("3 year(s)"));
}

// A contract list's kept answers (the ended ones that lead it, its first tryout contract) are those of a plain walk
// over every contract after each way the list changes: appended to, edited in place, cut, cleared, swapped, copied.
TEST(ContractList, TheKeptAnswersAreThoseOfAPlainWalkAfterEveryChange)
{
    const auto contractOf = [](uint16_t status, uint16_t type) {
        Contract contract;
        contract.Status = status;
        contract.Type = type;
        return contract;
    };
    CPlayer player;
    // The list under test is the player's own, so his lookups and the list's methods can be
    // compared on the same data.
    ContractList& list = player.Contracts;
    ContractList other;
    // The steps run in this order on one list, and each starts from what the one before it left.
    // Their indexes depend on that: the tryout appended third sits at 1 only because the first
    // contract was removed. A step put in between can shift the later ones.
    const struct
    {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"ended ones appended", [&] {
             list.append(contractOf(CONTRACT_STATUS_ENDED, CONTRACT_TYPE_STANDARD));
             list.append(contractOf(CONTRACT_STATUS_WITHDRAWN, CONTRACT_TYPE_STANDARD));
             list.append(contractOf(CONTRACT_STATUS_ENDED, CONTRACT_TYPE_TRYOUT));
         }},
        {"a declined offer and a current contract", [&] {
             list.append(contractOf(CONTRACT_STATUS_DECLINED, CONTRACT_TYPE_STANDARD));
             list.append(contractOf(CONTRACT_STATUS_CURRENT, CONTRACT_TYPE_STANDARD));
         }},
        {"the declined offer ended in place", [&] { list[3].Status = CONTRACT_STATUS_ENDED; }},
        {"the first removed", [&] { list.removeAt(0); }},
        {"the tryout left its type", [&] { list[1].Type = CONTRACT_TYPE_RELEASED_TRYOUT; }},
        {"a tryout appended", [&] { list.append(contractOf(CONTRACT_STATUS_OFFER, CONTRACT_TYPE_TRYOUT)); }},
        {"the released tryout renewed", [&] { list.renewTryout(list[1]); }},
        {"the last removed", [&] { list.removeLast(); }},
        {"swapped with a list of a current contract", [&] {
             // The other list holds a single current tryout, so after the swap both kept answers
             // have to become 0. Kept answers that stayed behind with the old contents would be
             // wrong for both lists.
             other.append(contractOf(CONTRACT_STATUS_CURRENT, CONTRACT_TYPE_TRYOUT));
             list.swap(other);
         }},
        {"swapped back", [&] { list.swap(other); }},
        {"copied from the other", [&] { list = other; }},
        {"squeezed", [&] { list.squeeze(); }},
        {"cleared", [&] { list.clear(); }},
        {"a current one after clearing", [&] { list.append(contractOf(CONTRACT_STATUS_CURRENT, CONTRACT_TYPE_TRYOUT)); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        // Asked before and after: what was kept from before the change must not stand for the list after it.
        (void)player.FirstLiveContract();
        (void)player.FirstTryoutContract();
        c.make();
        // Asked twice because the first call may work the answer out afresh and keep it, while the
        // second can be served from what was kept.
        for (int asked = 0; asked < 2; ++asked) {
            EXPECT_EQ(list.firstUnended(), list.firstUnendedPlainly());
            EXPECT_EQ(player.FirstTryoutContract(), list.firstTryoutPlainly());
            // The kept lead may fall short of the true one, which only costs a longer walk, but it
            // may not go beyond it, or a contract that has not ended would be skipped.
            EXPECT_LE(list.keptEndedLead(), list.firstUnendedPlainly());
            // The expected live contract is found by hand: past the leading ended ones, then past
            // declined offers. If nothing is left the result is the list's size, not -1.
            int live = list.firstUnendedPlainly();
            while (live < list.size() && list.at(live).Status == CONTRACT_STATUS_DECLINED)
                ++live;
            EXPECT_EQ(player.FirstLiveContract(), live);
        }
    }
    EXPECT_EQ(list.size(), 1);
}

// The day's passes read these of every player every day; they lie together in the record's first 256 bytes, so that a
// pass over thirteen thousand records spread over the heap waits for four or five cache lines of each, not a dozen.
TEST(PlayerRecord, TheFieldsEveryDayReadsLieInTheRecordsFirst256Bytes)
{
    const CPlayer player;
    const char* start = reinterpret_cast<const char*>(&player);
    size_t end = 0;
    // Takes the member by reference, since the address of a copy would say nothing about the
    // record. It keeps the furthest end seen, so the order of the calls below does not matter.
    const auto reach = [&](const auto& member) {
        const size_t at = size_t(reinterpret_cast<const char*>(&member) - start);
        end = std::max(end, at + sizeof member);
    };
    // This list is kept by hand: a field that the daily passes start to read is guarded only once
    // it is added here.
    reach(player.retired);
    reach(player.id);
    reach(player.teamId);
    reach(player.happiness);
    reach(player.Contracts);
    reach(player.Absences);
    reach(player.HappinessModifiers);
    reach(player.ScoutReports);
    reach(player.ScoutingError);
    reach(player.FranchiseId);
    reach(player.RosterStatus);
    reach(player.InjuryId);
    reach(player.InjuryOnHold);
    reach(player.InjuryRecovering);
    reach(player.InjuredReserveDaysLeft);
    reach(player.Position);
    reach(player.Condition);
    reach(player.Fitness);
    reach(player.Stamina);
    reach(player.GoalieStamina);
    reach(player.InUse);
    reach(player.askingFee);
    reach(player.askingFeeDate);
    // The end of a member counts, not its start: an 8-byte field at offset 252 would end at 260
    // and fail.
    EXPECT_LE(end, size_t(4 * 64)) << "the day's fields reach byte " << end << " of a record of " << sizeof(CPlayer);
}

}  // namespace

// Every retired player keeps his record for good: past the day's block its fields lie by size with no gaps between
// them, the summed totals live in a side record of their own, and the match engine's block stays in one piece.
TEST(PlayerRecord, TheRecordCarriesNeitherGapsNorTotals)
{
    // An upper limit, so a smaller record passes. A new field may fail it either by its own size
    // or by the padding it causes around it.
    EXPECT_LE(sizeof(CPlayer), size_t(1448)) << "a gap or a large field came into the record";
    EXPECT_LT(sizeof(CPlayer) + sizeof(SkaterTotals) + sizeof(GoalieTotals), size_t(1936));

    const CPlayer player;
    const char* start = reinterpret_cast<const char*>(&player);
    const auto at = [&](const auto& member) { return size_t(reinterpret_cast<const char*>(&member) - start); };
    // The running game's state, then the attributes the engine reads, without a field of another kind between.
    EXPECT_EQ(at(player.GameSkaterLine) + 64, at(player.GameEnergy));
    EXPECT_EQ(at(player.GameEnergy) + 12, at(player.GameAttributes));
    // Exactly six bytes lie between the end of GameAttributes and the first attribute, so a field
    // added there or a change of its size breaks this check.
    EXPECT_EQ(at(player.GameAttributes) + sizeof(player.GameAttributes) + 6, at(player.Screening));
    // Two bytes each: the 49th attribute starts 48 steps, or 96 bytes, after the first.
    EXPECT_EQ(at(player.Screening) + 2 * 48, at(player.Coachability));  // the 49 attributes in one run
    // From the skater line to the last attribute is less than 320 bytes, the length of five
    // 64-byte cache lines.
    EXPECT_LT(at(player.Coachability) - at(player.GameSkaterLine), size_t(5 * 64));
    // No player starts with totals; the record reads empty ones.
    EXPECT_FALSE(player.HoldsTotals());
    // The player is const and holds no totals, yet both accessors answer with zeros, so a reader
    // need not ask HoldsTotals first.
    EXPECT_EQ(player.SkaterTotals().GamesPlayed, 0);
    EXPECT_EQ(player.GoalieTotals().Additions, 0u);
}
