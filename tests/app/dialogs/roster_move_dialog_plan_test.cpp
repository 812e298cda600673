// The roster-move dialog's rules: the message and buttons of each code, what OK changes, and bad input.
#include "app/dialogs/roster_move_dialog_plan.h"
#include "commands/roster_move.h"
#include "ai/trade_offer.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

// Sets up two clubs in one league, a manager of the first and a centre of his, and lets each case
// put a roster-move code to them. ask fetches the question for a code and ok carries the move out,
// both for the same player and manager, so cases differ only in code, target club and rules. Moves
// change the shared world, so within a case later steps start from what earlier ones left.
class RosterMoveDialogWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world = std::make_unique<rkv_test::FixtureWorld>(2);
        club = world->teams.at(0);
        other = world->teams.at(1);
        rules = world->rules;
        // This 20 and the foreigner limit of 1 below are the numbers that the messages of codes 10
        // and 11 must show.
        rules->DressedList = 20;
        rules->MaxForeignPlayers = 1;
        rules->ForeignLimitLeagueNation = 1;
        rules->ForeignLimitOtherNation = 1;
        rules->SalaryCap = 0;
        rules->WaiverCounter = 3;
        manager = new CPersonal;
        manager->teamId = club->id;
        manager->job = 0;
        g_PersonalList.append(manager);
        // The dialog takes the manager's place in the list, not his id, so it is read right after
        // he is appended at the end.
        managerIndex = g_PersonalList.size() - 1;
        player = world->addFictionalPlayer(club, 0, POSITION_CENTRE, 5, 25);
        player->InjuryId = -1;
        name = player->GetFullName();
    }
    void TearDown() override
    {
        // He leaves the global list before he is deleted, so the list never holds a dangling
        // pointer.
        g_PersonalList.removeAll(manager);
        delete manager;
        world.reset();
    }
    RosterMoveQuestion ask(int code, int team = -1) const
    {
        return rosterMoveQuestion(code, team, player->id, managerIndex);
    }
    // const covers only the fixture's own members; the player, clubs and league behind the
    // pointers do change.
    RosterMoveOutcome ok(int code, int team = -1) const
    {
        return carryOutRosterMove(code, team, player->id, managerIndex);
    }

    std::unique_ptr<rkv_test::FixtureWorld> world;
    CTeam* club = nullptr;
    CTeam* other = nullptr;
    LeagueRules* rules = nullptr;
    CPersonal* manager = nullptr;
    int managerIndex = -1;
    CPlayer* player = nullptr;
    QString name;
};

// Checks text and buttons for the codes whose message does not hang on season, age or contract
// rules; codes 14, 18 and 20 have cases of their own.
TEST_F(RosterMoveDialogWorld, EachCodeAsksItsQuestion)
{
    player->InjuredReserveDaysLeft = 4;
    struct Case
    {
        int code;
        int team;
        QString text;
        bool cancelShown;
    };
    const QString otherName = other->GetFullName();
    // The code alone picks the message: 12 says the player is not injured and 28 says he is, for
    // the same player in the same state. Most notices hide Cancel, but 7 and 12 keep it. Codes 4,
    // 6 and 25 need the target club for its name.
    const Case cases[] = {
        {0, -1, QStringLiteral("Move %1 to the Active Roster?").arg(name), true},
        {1, -1, QStringLiteral("The Active Roster is full!"), false},
        {2, -1, QStringLiteral("Move %1 to the Injury List?").arg(name), true},
        {3, -1, QStringLiteral("%1 has to stay on the Injury List 4 days longer!").arg(name), false},
        {4, other->id, QStringLiteral("Move %1 to %2?").arg(name, otherName), true},
        {5, -1, QStringLiteral("Place %1 on waivers?").arg(name), true},
        {6, other->id, QStringLiteral("Move %1 to %2?").arg(name, otherName), true},
        {7, -1, QStringLiteral("Salary Cap exceeded!"), true},
        {8, club->id, QStringLiteral("Place %1 on Trade List?").arg(name), true},
        {9, club->id, QStringLiteral("Remove %1 from Trade List?").arg(name), true},
        {10, club->id, QStringLiteral("20 players are already dressed!"), false},
        {11, club->id, QStringLiteral("1 foreigners are already dressed!"), false},
        {12, -1, QStringLiteral("%1 is not injured!").arg(name), true},
        {13, -1, QStringLiteral("Move %1 to the Reserve List?").arg(name), true},
        {16, club->id, QStringLiteral("Lapse the rights to %1?").arg(name), true},
        {19, club->id, QStringLiteral("%1 has no Minor Option!").arg(name), false},
        {21, -1, QStringLiteral("Move not possible. You have picked %1 from waivers.").arg(name), false},
        {22, club->id, QStringLiteral("Do you want to offer %1 to the other waiver teams.").arg(name), true},
        {23, other->id, QStringLiteral("Move not possible. %1 has a No Movement Clause.").arg(name), false},
        {24, -1, QStringLiteral("Move not possible. %1 has a No Trade Clause.").arg(name), false},
        {25, other->id, QStringLiteral("Move %1 to %2 (Emergency Call Up)?").arg(name, otherName), true},
        {26, -1, QStringLiteral("The %1 don't want to trade %2").arg(club->GetFullName(), name), false},
        {27, -1, QStringLiteral("Are you sure you wish to use your compliance buyout on %1?").arg(name), true},
        {28, -1, QStringLiteral("%1 is injured!").arg(name), false},
        {29, -1, QStringLiteral("Are you sure you wish to shop %1?").arg(name), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const RosterMoveQuestion q = ask(c.code, c.team);
        EXPECT_EQ(q.text, c.text);
        EXPECT_TRUE(q.okShown);
        EXPECT_EQ(q.cancelShown, c.cancelShown);
        EXPECT_TRUE(q.cancelEnabled);
    }
}

// Changes the season and the rules step by step and asks again after each change. Rules set in one
// step stay in force for the next.
TEST_F(RosterMoveDialogWorld, ReleaseAndAgeQuestionsFollowTheRules)
{
    // With both rules off, the regular season leaves no way to release a player.
    rules->BuyoutRegSeason = false;
    rules->UnconditionalWaivers = false;
    world->league->m_nSeasonPhase = SEASON_REGULAR;
    RosterMoveQuestion q = ask(14);
    EXPECT_EQ(q.text, QStringLiteral("It's only possible to release a player during the offseason!"));
    // His own player gets only Cancel here, while the stranger further down gets only OK, although
    // both read the same text.
    EXPECT_FALSE(q.okShown);
    EXPECT_TRUE(q.cancelShown);
    // The release is refused on OK too: nothing changes.
    EXPECT_FALSE(ok(14).changed);
    EXPECT_EQ(player->GetFranchiseId(), club->id);

    world->league->m_nSeasonPhase = SEASON_OFFSEASON;
    q = ask(14);
    // Only the beginning is compared, because the sum that follows depends on what the player is
    // owed.
    EXPECT_TRUE(q.text.startsWith(QStringLiteral("Release %1 and pay ").arg(name)));
    rules->UnconditionalWaivers = true;
    rules->UsesWaivers = true;
    EXPECT_EQ(ask(14).text, QStringLiteral("Place %1 on unconditional waivers?").arg(name));

    // Another organisation's player out of season: only OK, and OK does nothing.
    CPlayer* stranger = world->addFictionalPlayer(other, 0, POSITION_CENTRE, 5, 25);
    // Unconditional waivers are still on from the step before, yet the other club's player gets
    // the refusal.
    world->league->m_nSeasonPhase = SEASON_REGULAR;
    q = rosterMoveQuestion(14, -1, stranger->id, managerIndex);
    EXPECT_EQ(q.text, QStringLiteral("It's only possible to release a player during the offseason!"));
    EXPECT_TRUE(q.okShown);
    EXPECT_FALSE(q.cancelShown);
    EXPECT_FALSE(carryOutRosterMove(14, -1, stranger->id, managerIndex).changed);

    // The player is 25, so a maximum of 20 makes him too old and, further down, a minimum of 30
    // too young.
    rules->MaximumAge = 20;
    rules->MinimumAge = 16;
    EXPECT_EQ(ask(18, other->id).text, QStringLiteral("%1 is too old.").arg(name));
    rules->MaximumAge = 40;
    rules->MinimumAge = 30;
    EXPECT_EQ(ask(18, other->id).text, QStringLiteral("%1 is too young.").arg(name));
    // Without a target club the text names neither end of the range, although the limits of 30 and
    // 40 still stand.
    EXPECT_EQ(ask(18, -1).text, QStringLiteral("%1 has the wrong age.").arg(name));
}

// The rows run in order on one player and build on each other: row two takes him off the list that
// row one put him on, and row four brings him back from the injury list. Moving a row changes what
// the next one starts from.
TEST_F(RosterMoveDialogWorld, OkCarriesOutTheMove)
{
    struct Case
    {
        const char* what;
        int code;
        int team;
        // Called after the move, so it reads the state the move has left and not the one at the
        // time the table was built.
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"trade list", 8, club->id,
         [&] { return world->league->m_lTradingBlock.count(player) == 1 && other->storedFlag11 && !club->storedFlag11; }},
        {"off the trade list", 9, club->id, [&] { return !world->league->m_lTradingBlock.contains(player); }},
        {"injury list", 2, club->id, [&] { return player->RosterStatus == 1 && !player->Dressed; }},
        {"back to the roster", 0, club->id, [&] { return player->RosterStatus == 0; }},
        {"reserve list", 13, -1, [&] { return player->RosterStatus == 3 && !player->Dressed; }},
        {"rights lapsed", 16, club->id, [&] { return player->GetLeagueRightsTeam(world->league->GetId()) == -2; }},
        {"moved to the other club", 4, other->id, [&] { return player->GetTeamId() == other->id; }},
    };
    // The clubs have looked at the trading block; the placement makes the other club look again.
    club->storedFlag11 = other->storedFlag11 = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again before every row, so that a row expecting him undressed proves that its own
        // move did it.
        player->Dressed = true;
        EXPECT_TRUE(ok(c.code, c.team).changed);
        EXPECT_TRUE(c.done());
    }
}

TEST_F(RosterMoveDialogWorld, TheComplianceBuyoutReleasesWithoutABuyout)
{
    // Two seasons of 3,000,000 left: a buyout would book 1,000,000 in each of the next four seasons.
    player->AddContract();
    // The reference stays good only as long as no other contract is added to the list.
    Contract& contract = player->Contracts.last();
    contract.Status = CONTRACT_STATUS_CURRENT;
    contract.TeamId = club->id;
    contract.Type = CONTRACT_TYPE_STANDARD;
    contract.SetSalary(0, 0, 3000000);
    contract.SetSalary(1, 0, 3000000);
    // Both conditions have to hold first: without a current contract and a sum to pay, penalties
    // of 0 would prove nothing about code 27.
    ASSERT_NE(player->GetContract(false, false), nullptr);
    ASSERT_GT(GetPlayerCompensationValue(player), 0);
    // Also gives the list its full length, so the loop at the end has entries to check and cannot
    // pass on an empty list.
    club->capPenalties.fill(0, CTeam::kCapPenaltySeasons);
    EXPECT_TRUE(ok(27).changed);
    // He has to leave the organisation as well as the team, so both ids become -1.
    EXPECT_EQ(player->GetFranchiseId(), -1);
    EXPECT_EQ(player->GetTeamId(), -1);
    for (int32_t penalty : club->capPenalties)
        EXPECT_EQ(penalty, 0);
}

// Runs two steps that depend on each other: code 5 puts the player on waivers, and code 22 then
// offers him to the other teams.
TEST_F(RosterMoveDialogWorld, WaiversAreReportedToTheTopBar)
{
    const RosterMoveOutcome outcome = ok(5, club->id);
    EXPECT_TRUE(outcome.changed);
    EXPECT_TRUE(outcome.waiversChanged);
    EXPECT_TRUE(player->IsOnWaivers());
    // The claim starts out with his own club, which is how an unclaimed player looks.
    EXPECT_EQ(player->WaiverClaimTeam, club->id);

    // Nobody claimed him: the offer to the other teams answers -1 and reports instead of closing.
    const RosterMoveOutcome offered = ok(22, club->id);
    EXPECT_TRUE(offered.tradeEligibleAnswer);
    EXPECT_EQ(offered.answerTeam, -1);
}

// The shop leaves the player where he is: it counts one of the manager's uses and asks the clubs of his league
// for offers; another club's player, or none, is not shopped.
TEST_F(RosterMoveDialogWorld, TheShopCountsAUseAndLeavesThePlayerWhereHeIs)
{
    // A marker: shopping must not take him out of the lineup.
    player->Dressed = true;
    const int32_t team = player->GetTeamId();
    const RosterMoveOutcome shopped = ok(29);
    EXPECT_TRUE(shopped.changed);
    EXPECT_EQ(manager->shopUses, 1);
    EXPECT_EQ(player->GetTeamId(), team);
    EXPECT_EQ(player->GetFranchiseId(), club->id);
    EXPECT_TRUE(player->Dressed);
    CPlayer* stranger = world->addFictionalPlayer(other, 0, POSITION_CENTRE, 5, 25);
    EXPECT_FALSE(carryOutRosterMove(29, -1, stranger->id, managerIndex).changed);
    EXPECT_FALSE(carryOutRosterMove(29, -1, 99999, managerIndex).changed);
    // The two refused calls must not use up one of the manager's shops.
    EXPECT_EQ(manager->shopUses, 1);
    // The offers are heap objects in a global list. qDeleteAll frees them but keeps the pointers,
    // so the list has to be cleared after it, or later cases would find dangling entries.
    qDeleteAll(g_TradeOfferList);
    g_TradeOfferList.clear();
}

// Sends codes that only inform, codes the dialog does not carry out and broken ids, and checks
// that the player stays as he was.
TEST_F(RosterMoveDialogWorld, RefusalsAndBadInputChangeNothing)
{
    player->Dressed = true;
    const int32_t team = player->GetTeamId();
    for (int code : {1, 3, 7, 10, 11, 12, 15, 17, 18, 19, 21, 23, 24, 26, 28, 30, -1}) {
        SCOPED_TRACE(code);
        // A real target club is passed, so a move made by mistake would show up as a change of
        // team.
        EXPECT_FALSE(ok(code, other->id).changed);
        EXPECT_EQ(player->GetTeamId(), team);
        EXPECT_EQ(player->RosterStatus, 0);
        EXPECT_TRUE(player->Dressed);
    }
    // A move without a target, and any code for a player id that names nothing.
    EXPECT_FALSE(ok(4, -1).changed);
    EXPECT_FALSE(ok(25, -1).changed);
    EXPECT_EQ(player->GetTeamId(), team);
    for (int code : {0, 2, 4, 5, 8, 13, 14, 16}) {
        // Both -1 and an id that nobody has are tried, since a check for negative ids alone would
        // let 99999 through.
        EXPECT_FALSE(carryOutRosterMove(code, club->id, -1, managerIndex).changed);
        EXPECT_FALSE(carryOutRosterMove(code, club->id, 99999, managerIndex).changed);
        const RosterMoveQuestion q = rosterMoveQuestion(code, club->id, -1, managerIndex);
        // The question for a missing player is empty and has no Cancel, so nothing is left to
        // decline.
        EXPECT_TRUE(q.text.isEmpty());
        EXPECT_FALSE(q.cancelShown);
    }
    EXPECT_TRUE(player->Dressed);
    EXPECT_EQ(player->RosterStatus, 0);
}

}  // namespace

namespace {

// Asks code 20 under two contract limits; no move is carried out, so the roster status has to read
// 2 throughout.
TEST_F(RosterMoveDialogWorld, ClearedWaiversAsksWithoutChangingAnything)
{
    player->RosterStatus = 2;
    // A maximum of 0 means no limit: the club has a player, and Cancel stays enabled all the same.
    rules->ContractMaximum = 0;
    RosterMoveQuestion q = ask(20);
    EXPECT_TRUE(q.text.startsWith(QStringLiteral("%1 has cleared waivers. Release him and pay ").arg(name)));
    EXPECT_TRUE(q.cancelEnabled);
    // Asking leaves him where he is; only OK takes him off the waiver status.
    EXPECT_EQ(player->RosterStatus, 2);

    // An organisation above its contract maximum cannot decline.
    world->addFictionalPlayer(club, 0, POSITION_LEFT_WING, 5, 25);
    rules->ContractMaximum = 1;
    // Stops the case if the club does not exceed the limit of 1, as the check on Cancel would then
    // test nothing.
    ASSERT_GT(club->CountOrganisationPlayers(), 1);
    EXPECT_FALSE(ask(20).cancelEnabled);
    EXPECT_EQ(player->RosterStatus, 2);
}

}  // namespace

namespace {

// A player moved to a club where another wears his number takes a free one; a number nobody there wears stays.
TEST_F(RosterMoveDialogWorld, AMovedPlayerNeverSharesAJerseyWithAPlayerOfHisNewClub)
{
    CPlayer* wearer = world->addFictionalPlayer(other, 0, POSITION_CENTRE, 5, 26);
    // Both wear 17, so the move has to resolve a clash; the newcomer changes his number and the
    // wearer does not.
    wearer->JerseyNumber = 17;
    player->JerseyNumber = 17;
    EXPECT_TRUE(ok(4, other->id).changed);
    ASSERT_EQ(player->GetTeamId(), other->id);
    EXPECT_NE(player->JerseyNumber, 17);
    // Zero would avoid the clash too, but it does not count as a free number.
    EXPECT_NE(player->JerseyNumber, 0);
    EXPECT_EQ(wearer->JerseyNumber, 17) << "the wearer keeps his";

    // Back to his club, where nobody wears his new number: he keeps it.
    const uint16_t kept = player->JerseyNumber;
    EXPECT_TRUE(ok(4, club->id).changed);
    EXPECT_EQ(player->JerseyNumber, kept);
}

}  // namespace
