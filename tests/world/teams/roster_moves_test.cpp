// The human manager's roster moves: the refusals of dressing and moves, the captaincy events, waiver claims,
// trade offers and the national roster, on a small fixture world.
#include "ai/trade_offer.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/roster_moves.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace rostermoves;

constexpr int kLocal = 0;    // Canada: the first club's nation
constexpr int kForeign = 2;  // Sweden

// Each test gets a fresh world of two clubs with the rule values its expectations rest on. The
// test bodies act for the first club, while the second is the farm, the waiving club or the trade
// partner.
class RosterMovesWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world = std::make_unique<rkv_test::FixtureWorld>(2);
        club = world->teams.at(0);
        other = world->teams.at(1);
        rules = world->rules;
        // The dressing cases are counted against these values: 20 dressed players and one
        // foreigner.
        rules->DressedList = 20;
        rules->MaxForeignPlayers = 1;
        rules->ForeignLimitLeagueNation = 1;
        rules->ForeignLimitOtherNation = 1;
        // Off by default so that the no-movement clause can be reached. The minor option is tested
        // before it and would hide it.
        rules->MinorOption = false;
    }
    void TearDown() override
    {
        // The offers sit in a global list of raw pointers. They are deleted and the list is
        // cleared, or the next test would find dangling entries and its size checks would fail.
        qDeleteAll(g_TradeOfferList);
        g_TradeOfferList.clear();
        world.reset();
    }
    // Gives a healthy, undressed player, on the first club unless a team is named. The world keeps
    // him, so players added in a loop pile up.
    CPlayer* add(int nation, int position = POSITION_CENTRE, CTeam* team = nullptr)
    {
        CPlayer* player = world->addFictionalPlayer(team ? team : club, nation, position, 5, 25);
        // Healthy has to be -1, because 0 already is an injury here: the dressing cases set it to
        // injure the candidate.
        player->InjuryId = -1;
        player->Dressed = false;
        return player;
    }
    std::unique_ptr<rkv_test::FixtureWorld> world;
    CTeam* club = nullptr;
    CTeam* other = nullptr;
    LeagueRules* rules = nullptr;
};

// The cases pin the order dressed limit, then injury, then foreigner limit, by giving a candidate
// two reasons at once and checking which one is reported.
TEST_F(RosterMovesWorld, DressingRefusalsComeInTheirOrder)
{
    // Guards the table: if this nation did not count as foreign in the fixture's league, the
    // foreigner rows would prove nothing.
    ASSERT_TRUE(world->league->IsPlayerForeigner(add(kForeign), club));
    struct Case
    {
        const char* what;
        int dressedLocals;
        int dressedForeigners;
        bool foreigner;
        // Stage 2 with the flag may dress, stage 1 without it may not, and stage 3 is refused even
        // with it.
        uint16_t injuryStage;  // 0: healthy
        bool recovering;
        int expected;
        int expectedDress;  // CPlayer::Dress: 2 dressed limit, 1 foreigner limit, -1 dressed
    };
    // Row five, traced: 5 locals and 1 foreigner make 6 dressed, below 20, so the injury is
    // reached and kInjured returned. Dress() skips the injury, finds the one foreigner place taken
    // and returns 1.
    const Case cases[] = {
        {"a 21st player when 20 are dressed", 20, 0, false, 0, false, kDressedLimit, 2},
        {"a 20th player", 19, 0, false, 0, false, kAllowed, -1},
        {"a foreigner over the limit", 5, 1, true, 0, false, kForeignerLimit, 1},
        {"a foreigner within the limit", 5, 0, true, 0, false, kAllowed, -1},
        {"injury level 3 is tested before the foreigners", 5, 1, true, 3, true, kInjured, 1},
        {"an injured player without the minor flag", 5, 0, false, 1, false, kInjured, -1},
        {"a game-available injured player", 5, 0, false, 2, true, kAllowed, -1},
        {"the dressed limit before the injury", 20, 0, false, 3, false, kDressedLimit, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Players of earlier cases stay in the club, so they are undressed first. Otherwise the 20
        // of the first row would still fill the list in the second.
        for (CPlayer* p : qAsConst(g_PlayerList))
            if (p)
                p->Dressed = false;
        for (int i = 0; i < c.dressedLocals; ++i)
            add(kLocal)->Dressed = true;
        for (int i = 0; i < c.dressedForeigners; ++i)
            add(kForeign)->Dressed = true;
        CPlayer* candidate = add(c.foreigner ? kForeign : kLocal);
        if (c.injuryStage > 0) {
            candidate->InjuryId = 0;
            candidate->InjuryStage = c.injuryStage;
            candidate->InjuryRecovering = c.recovering;
        }
        // Has to be asked before Dress(), which on success sets the flag that the dressed count is
        // taken from.
        EXPECT_EQ(DressingRefusal(*candidate, true), c.expected);
        // Dressing by hand counts the same way, without the injury test.
        EXPECT_EQ(candidate->Dress(), c.expectedDress);
        EXPECT_EQ(candidate->Dressed, c.expectedDress == -1);
    }
}

TEST_F(RosterMovesWorld, NoMovementClauseStopsMinorMovesOnly)
{
    CTeam* farm = other;
    CPlayer* player = add(kLocal, POSITION_CENTRE, farm);
    // He plays for the second club but belongs to the first, which makes the second his farm side
    // in this test.
    player->FranchiseId = club->id;
    player->AddContract();
    Contract* contract = player->GetContract(false, false);
    ASSERT_NE(contract, nullptr);
    contract->NoMovementClause = true;

    EXPECT_EQ(MoveToTeamCode(*player, farm->id, true), kNoMovementClause);
    // The clause is still set here, so the last argument, false, is what keeps it from being
    // reported. The check leaves open which other code comes back.
    EXPECT_NE(MoveToTeamCode(*player, club->id, false), kNoMovementClause);
    contract->NoMovementClause = false;
    EXPECT_NE(MoveToTeamCode(*player, farm->id, true), kNoMovementClause);

    // The minor option is tested first where the rules ask for one.
    contract->NoMovementClause = true;
    // Now both reasons apply, the clause and the missing option, and the option must be the one
    // reported.
    rules->MinorOption = true;
    contract->TwoWayOffered = false;
    EXPECT_EQ(MoveToTeamCode(*player, farm->id, true), kNoMinorOption);
    EXPECT_EQ(ReserveListCode(*player), kNoMinorOption);
}

TEST_F(RosterMovesWorld, ActiveRosterWaitsForTheInjuryListDays)
{
    CPlayer* player = add(kLocal);
    player->InjuredReserveDaysLeft = 3;
    EXPECT_EQ(ActiveRosterCode(*player), kStayOnInjuryList);
    player->InjuredReserveDaysLeft = 0;
    EXPECT_EQ(ActiveRosterCode(*player), kToActiveRoster);
}

// An event is a player id and a code. For slots 0, 1 and 2 the loss codes are 7, 6 and 5 and the
// award codes 10, 9 and 8.
TEST_F(RosterMovesWorld, CaptaincyEventsComeInOrder)
{
    CPlayer* captain = add(kLocal);
    CPlayer* assistant = add(kLocal);
    CPlayer* second = add(kLocal);
    club->captain = captain->id;
    club->firstAlternateCaptain = assistant->id;
    club->secondAlternateCaptain = second->id;

    const QVector<CaptaincyEvent> events = AppointCaptaincy(*club, *assistant, 0);
    // The order is the old holder's loss, the appointee's loss of his former role, then his award.
    // The list is compared whole, so a swapped pair fails.
    const QVector<CaptaincyEvent> expected = {{captain->id, 7}, {assistant->id, 6}, {assistant->id, 10}};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(club->captain, assistant->id);
    // The slot he leaves goes to -1. The deposed captain is not moved into it.
    EXPECT_EQ(club->firstAlternateCaptain, -1);
    EXPECT_EQ(club->secondAlternateCaptain, second->id);

    // The captain made second assistant: the old second assistant loses his role, the captaincy goes empty.
    const QVector<CaptaincyEvent> down = AppointCaptaincy(*club, *assistant, 2);
    const QVector<CaptaincyEvent> expectedDown = {{second->id, 5}, {assistant->id, 7}, {assistant->id, 8}};
    EXPECT_EQ(down, expectedDown);
    EXPECT_EQ(club->captain, -1);
    EXPECT_EQ(club->secondAlternateCaptain, assistant->id);

    // Into an empty slot: only his award.
    const QVector<CaptaincyEvent> fresh = AppointCaptaincy(*club, *captain, 1);
    // The former captain holds no role by now and slot 1 has been empty since the first
    // appointment, so no loss event comes before the award.
    const QVector<CaptaincyEvent> expectedFresh = {{captain->id, 9}};
    EXPECT_EQ(fresh, expectedFresh);
    // Slots run from 0 to 2, so 3 yields no events.
    EXPECT_TRUE(AppointCaptaincy(*club, *captain, 3).isEmpty());
}

TEST_F(RosterMovesWorld, WaiverClaimsStopAtTheFreeContractSlots)
{
    // Derived from the current count so that exactly two slots are free, however many contracts
    // the fixture has already given the club.
    rules->ContractMaximum = uint16_t(club->CountContracts(false) + 2);
    ASSERT_EQ(club->GetFreeContractSlots(false), 2);
    CPlayer* first = add(kLocal, POSITION_CENTRE, other);
    CPlayer* second = add(kLocal, POSITION_CENTRE, other);
    CPlayer* third = add(kLocal, POSITION_CENTRE, other);
    EXPECT_TRUE(ClaimOffWaivers(*club, *first));
    EXPECT_TRUE(ClaimOffWaivers(*club, *second));
    EXPECT_FALSE(ClaimOffWaivers(*club, *third));
    // A refused claim must leave no trace, or the count below would be 3.
    EXPECT_FALSE(club->CheckWaiverForPlayer(third->id));
    EXPECT_EQ(club->CountWaiverClaims(), 2);
}

TEST_F(RosterMovesWorld, SecondTradeOfferReopensTheFirst)
{
    CPlayer* target = add(kLocal, POSITION_CENTRE, other);
    // The result is an index into g_TradeOfferList, with -1 for no offer.
    const int32_t first = OpenTradeOffer(*target, club, other, false);
    ASSERT_GE(first, 0);
    const TradeOffer* offer = g_TradeOfferList.at(first);
    EXPECT_EQ(offer->mainPlayerId, target->id);
    EXPECT_EQ(offer->proposerTeamId, club->id);
    EXPECT_EQ(offer->partnerTeamId, other->id);
    EXPECT_TRUE(offer->partnerPlayers.contains(target->id));
    EXPECT_EQ(OpenTradeOffer(*target, club, other, false), first);
    // Asking for a transfer still returns the open trade: the last argument does not split one
    // pair of clubs into two offers.
    EXPECT_EQ(OpenTradeOffer(*target, club, other, true), first);
    EXPECT_EQ(g_TradeOfferList.size(), 1);
    EXPECT_EQ(OpenTradeOffer(*target, nullptr, other, false), -1);

    // A closed offer is no longer reopened; a transfer is marked as such.
    g_TradeOfferList[first]->status = TRADE_STATUS_CLOSED;
    const int32_t transfer = OpenTradeOffer(*target, club, other, true);
    ASSERT_GE(transfer, 0);
    EXPECT_FALSE(g_TradeOfferList.at(transfer)->isTrade);
}

TEST_F(RosterMovesWorld, AnOfferOfAnotherClubForHimIsNotReopened)
{
    CPlayer* target = add(kLocal, POSITION_CENTRE, other);
    // The other club's own offer naming him (a refused trade of two computer clubs stays in the list).
    TradeOffer* theirs = DATABASE::NewTradeOffer();
    theirs->proposerTeamId = other->id;
    theirs->mainPlayerId = target->id;
    // Refused is not closed, so a closed status cannot be the reason this offer is passed over.
    theirs->status = TRADE_STATUS_REFUSED;
    const int32_t mine = OpenTradeOffer(*target, club, other, false);
    ASSERT_GE(mine, 0);
    EXPECT_NE(mine, theirs->id);
    EXPECT_EQ(g_TradeOfferList.at(mine)->proposerTeamId, club->id);
    EXPECT_EQ(OpenTradeOffer(*target, club, other, false), mine);
    EXPECT_EQ(g_TradeOfferList.size(), 2);
}

TEST_F(RosterMovesWorld, NationalRosterRefusesA21stSkaterAndA4thGoalie)
{
    CTeam national;
    national.teamType = TEAM_TYPE_NATIONAL;
    // Fills both quotas exactly, 20 skaters and 3 goalies. The goalies go in last, which the
    // removeLast() below relies on.
    for (int i = 0; i < 20; ++i)
        national.nationalRoster.append(add(kLocal, POSITION_CENTRE, other));
    for (int i = 0; i < 3; ++i)
        national.nationalRoster.append(add(kLocal, POSITION_GOALIE, other));

    CPlayer* skater = add(kLocal);
    CPlayer* goalie = add(kLocal, POSITION_GOALIE);
    // Dressed beforehand so that the check after the refusal can show that he was left untouched.
    skater->Dressed = true;
    EXPECT_EQ(AddToNationalRoster(national, *skater), kNationalSkaters);
    EXPECT_EQ(AddToNationalRoster(national, *goalie), kNationalGoalies);
    EXPECT_EQ(national.nationalRoster.size(), 23);
    EXPECT_TRUE(skater->Dressed);
    EXPECT_EQ(skater->RosterStatus, 0);
    EXPECT_FALSE(RemoveFromNationalRoster(national, *skater));

    // Drops a goalie from the list, leaving two, so the goalie refused before now fits.
    national.nationalRoster.removeLast();
    EXPECT_EQ(AddToNationalRoster(national, *goalie), kNationalAdded);
    // Status 5 goes with a place on the national roster, and removal sets it back to 0.
    EXPECT_EQ(goalie->RosterStatus, 5);
    EXPECT_TRUE(national.IsOnNationalRoster(goalie));
    EXPECT_TRUE(RemoveFromNationalRoster(national, *goalie));
    EXPECT_EQ(goalie->RosterStatus, 0);
}

TEST_F(RosterMovesWorld, WithdrawingAnOfferFreesItsMoney)
{
    CPlayer* target = add(kLocal, POSITION_CENTRE, other);
    EXPECT_FALSE(WithdrawContractOffer(*club, *target));
    target->AddContract();
    // A reference into the contract list, valid as long as nothing is appended to it.
    Contract& offer = target->Contracts.last();
    offer.TeamId = club->id;
    offer.Status = CONTRACT_STATUS_OFFER;
    offer.SetSalary(0, 0, 500000);
    // Booked by hand because the offer is built directly on the player. Withdrawing has to take
    // off the same 500,000 to reach 0.
    club->offeredMoneySum = 500000;
    ASSERT_GE(club->GetContractOffer(target->id), 0);
    EXPECT_TRUE(WithdrawContractOffer(*club, *target));
    EXPECT_EQ(target->Contracts.last().Status, CONTRACT_STATUS_WITHDRAWN);
    EXPECT_EQ(club->offeredMoneySum, 0);
    // A withdrawn contract no longer counts as an offer, so a second call cannot take the money
    // off twice.
    EXPECT_FALSE(WithdrawContractOffer(*club, *target));
}

}  // namespace
