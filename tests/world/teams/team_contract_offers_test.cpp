// The computer's contract offers: a club with a free-agent need values a free agent and offers within its money,
// cap and top salaries or puts him on its transfer targets; it raises its offer when he asks for more; the
// front-loaded shape of long offers and the three-season limit of two-way offers.
#include "world/players/signing_world.h"

#include "foundation/number_text.h"
#include "world/teams/team_offer_support.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::SigningWorld;

constexpr int32_t kAsked = 1000000;

class TeamContractOffers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(w.engineLoaded);
        club = w.computerClub;
        club->playerBudget = 60000000;
        // One need: a centre.
        club->freeAgentNeeds = {POSITION_CENTRE, 1};
        club->freeAgentNeedRows = 1;
    }

    int32_t firstSalary(const Contract& offer) const { return offer.GetSalary(offer.CurrentSeason, 0); }
    const Contract* openOffer(const CPlayer* player) const
    {
        const int index = club->GetContractOffer(player->id);
        return index >= 0 ? &player->Contracts.at(index) : nullptr;
    }

    SigningWorld w;
    CTeam* club = nullptr;
};

TEST_F(TeamContractOffers, ClubWithANeedOffersAFreeAgentWithinItsMoneyCapAndTopSalaries)
{
    CPlayer* player = w.addFreeAgent(8.5);
    const double worth = 1.07 * player->CalculateSalaryValue(w.league, club, true, false, false);
    ASSERT_GT(worth, kAsked) << "the fixture's free agent must be worth his ask";
    int32_t foreignerSlots = 5;
    int32_t money = 3000000;
    int32_t capSpace = 20000000;
    int32_t asked = -1;
    const int32_t wantedBefore = club->wantedPlayerCounter;

    ASSERT_TRUE(club->KiOfferFreeAgentForNeed(player, 0, foreignerSlots, money, capSpace, asked, 1));

    EXPECT_EQ(asked, kAsked);
    const Contract* offer = openOffer(player);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Status, CONTRACT_STATUS_OFFER);
    EXPECT_FALSE(offer->OwnOrganisation);
    EXPECT_EQ(offer->RoundsLeft, 99);
    EXPECT_TRUE(offer->LastResponse);
    EXPECT_TRUE(offer->ResponseFlag);
    const int32_t first = firstSalary(*offer);
    // At least his ask, at most what the club could spend: its money, its worth of him and 15 % of its budget.
    EXPECT_GE(first, kAsked);
    EXPECT_LE(offer->GetAverageSalary(false), std::min<double>(3000000, worth));
    EXPECT_LE(offer->EntryLevelValue, 3000000) << "the ceiling stays within the room";
    EXPECT_GE(offer->EntryLevelValue, first);
    // The need is pending, the counters and the running figures move by the first season's salary.
    EXPECT_EQ(club->GetFreeAgentNeed(0, 1), 1 + 98);
    EXPECT_EQ(club->FindFreeAgentNeed(POSITION_CENTRE, 1), -1);
    EXPECT_EQ(club->wantedPlayerCounter, wantedBefore - 1);
    EXPECT_EQ(money, 3000000 - first);
    EXPECT_EQ(capSpace, 20000000 - first);
    EXPECT_EQ(club->offeredMoneySum, first);
    EXPECT_EQ(foreignerSlots, 5);
}

TEST_F(TeamContractOffers, TopSalariesAndTheBudgetLimitTheOffer)
{
    // Five stars already take more than 40 % of the 80,000,000 cap: a sixth player gets at most 65 % of it.
    for (int i = 0; i < 5; ++i) {
        CPlayer* star = w.addRosterPlayer(club, uint16_t(10 + i), 9.0);
        star->AddContract();
        Contract& contract = star->Contracts.last();
        contract.TeamId = club->id;
        contract.Status = CONTRACT_STATUS_CURRENT;
        for (int slot = 0; slot < 3; ++slot)
            contract.SetSalary(slot, 0, 7000000);
    }
    const CPlayer* newcomer = w.addFreeAgent(8.0);
    double limit = 60000000;
    club->LimitOfferByTopSalaries(limit, newcomer);
    EXPECT_DOUBLE_EQ(limit, 0.65 * 80000000);
    // One of the five keeps his limit.
    double ownLimit = 60000000;
    club->LimitOfferByTopSalaries(ownLimit, club->franchiseRoster.first());
    EXPECT_DOUBLE_EQ(ownLimit, 60000000);

    // 15 % of a 5,000,000 budget is 750,000: below his ask of 1,000,000, so no offer.
    club->playerBudget = 5000000;
    CPlayer* player = w.addFreeAgent(8.5);
    int32_t foreignerSlots = 5;
    int32_t money = 3000000;
    int32_t capSpace = 20000000;
    int32_t asked = 0;
    EXPECT_FALSE(club->KiOfferFreeAgentForNeed(player, 0, foreignerSlots, money, capSpace, asked, 1));
    EXPECT_EQ(openOffer(player), nullptr);
    EXPECT_EQ(money, 3000000) << "a free agent without a club is no transfer target";
    EXPECT_EQ(club->transferTargetCount, 0);
}

TEST_F(TeamContractOffers, AnotherClubsPlayerBeyondTheBudgetBecomesATransferTarget)
{
    CPlayer* player = w.addRosterPlayer(w.thirdClub, 33, 8.0);
    player->Position = POSITION_CENTRE;
    player->AskingSalaries = QList<int32_t>{kAsked};
    ASSERT_GT(player->GetPerceivedAbility(club, nullptr), 6.5);
    int32_t foreignerSlots = 5;
    int32_t money = 900000;  // the budget: 90 % of his ask
    int32_t capSpace = 20000000;
    int32_t asked = 0;

    EXPECT_FALSE(club->KiOfferFreeAgentForNeed(player, 0, foreignerSlots, money, capSpace, asked, 0));

    EXPECT_EQ(asked, kAsked);
    EXPECT_EQ(club->GetContractOffer(player->id), -1);
    ASSERT_EQ(club->transferTargetCount, 1);
    EXPECT_EQ(club->transferTargets, (QList<int32_t>{player->id, 900000, 4}));
    EXPECT_EQ(money, 0);
    EXPECT_EQ(capSpace, 20000000 - 900000);
    club->RemoveTransferTarget(player->id);
    EXPECT_EQ(club->transferTargetCount, 0);
    EXPECT_TRUE(club->transferTargets.isEmpty());
}

TEST_F(TeamContractOffers, AValuationBelowTheAskLeavesNoOfferBehind)
{
    CPlayer* player = w.addFreeAgent(8.5);
    const int contractsBefore = player->Contracts.size();
    EXPECT_FALSE(club->MakeContractOffer(player->id, kAsked - 1));
    EXPECT_EQ(player->Contracts.size(), contractsBefore);
    EXPECT_EQ(club->offeredMoneySum, 0);
    EXPECT_FALSE(club->MakeContractOffer(int32_t(g_PlayerList.size()) + 5, -1)) << "a missing player";
}

TEST_F(TeamContractOffers, TheClubRaisesItsOfferWhenHeAsksForMoreAndKeepsOneShareOfTheOfferedMoney)
{
    CPlayer* player = w.addFreeAgent(8.5);
    ASSERT_TRUE(club->MakeContractOffer(player->id, 3000000));
    Contract* offer = &player->Contracts[club->GetContractOffer(player->id)];
    ASSERT_EQ(offer->Status, CONTRACT_STATUS_OFFER);
    int32_t previous = firstSalary(*offer);
    ASSERT_EQ(club->offeredMoneySum, previous);

    for (int round = 0; round < 2; ++round) {
        // He asks for more than the standing offer, still below the club's ceiling.
        offer->Demand = roundMoney(previous + 50000, true);
        ASSERT_GT(offer->EntryLevelValue, offer->Demand);
        const int32_t demand = offer->Demand;
        ASSERT_TRUE(club->MakeContractOffer(player->id, -1));
        offer = &player->Contracts[club->GetContractOffer(player->id)];
        const int32_t raised = firstSalary(*offer);
        // 10 to 14 percent above his new ask (rounded up), never above the ceiling before the rounding.
        EXPECT_GE(offer->GetAverageSalary(false), demand + demand / 10);
        EXPECT_LE(offer->GetAverageSalary(false), roundMoney(std::min(demand + demand / 100 * 15,
                                                                      offer->EntryLevelValue), true));
        EXPECT_EQ(club->offeredMoneySum, raised) << "the share moves to the latest first-season salary";
        previous = raised;
    }

    // A ceiling he has reached ends the talks: the offer is rejected and its money comes back.
    offer->Demand = offer->EntryLevelValue;
    EXPECT_FALSE(club->MakeContractOffer(player->id, -1));
    EXPECT_EQ(offer->Status, CONTRACT_STATUS_DECLINED);
    EXPECT_EQ(club->GetContractOffer(player->id), -1);
    EXPECT_EQ(club->offeredMoneySum, 0);
}

TEST_F(TeamContractOffers, AnOfferHeHasAcceptedIsNotRaised)
{
    CPlayer* player = w.addFreeAgent(8.5);
    ASSERT_TRUE(club->MakeContractOffer(player->id, 3000000));
    Contract& offer = player->Contracts[club->GetContractOffer(player->id)];
    offer.ChosenOffer = true;
    const QVector<int32_t> salaries = offer.Salaries;
    EXPECT_FALSE(club->MakeContractOffer(player->id, -1));
    EXPECT_EQ(offer.Salaries, salaries);
    EXPECT_EQ(offer.Status, CONTRACT_STATUS_OFFER);
}

// The salary structure of a four-season offer at 5,000,000 over many draws: level, or front-loaded by D in the
// outer seasons and by a D' no larger than D in the inner ones, the total unchanged; the room bounds D.
TEST_F(TeamContractOffers, LongOffersAreLevelOrFrontLoadedWithTheTotalKept)
{
    struct Case
    {
        int64_t room;
        int32_t smallestShift;
        int32_t largestShift;
    };
    // Without a bound D is 5 to 19 percent (rounded up); a room of 5,100,000 leaves it 100,000.
    const Case cases[] = {{99999999, 250000, 5000000 * 19 / 100 + 5000}, {5100000, 100000, 100000}};
    for (const Case& c : cases) {
        int frontLoaded = 0;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            // Reloaded after the seed: the first words of a small seed are small themselves.
            g_Random.seed(seed);
            g_Random.reload();
            Contract offer;
            offers::fillSeasons(offer, 4, 5000000, 5000000);
            offers::applySalaryStructure(offer, 4, 5000000, c.room, true, *w.rules);
            const int32_t d = offer.GetSalary(0, 0) - 5000000;
            const int32_t inner = offer.GetSalary(1, 0) - 5000000;
            EXPECT_EQ(offer.GetSalary(3, 0), 5000000 - d) << "seed " << seed;
            EXPECT_EQ(offer.GetSalary(2, 0), 5000000 - inner) << "seed " << seed;
            EXPECT_GE(d, inner);
            EXPECT_GE(inner, 0);
            EXPECT_LE(d, c.largestShift);
            EXPECT_EQ(offer.GetSalary(4, 0), -1) << "no fifth season";
            for (int slot = 0; slot < 4; ++slot)
                EXPECT_EQ(offer.GetSalary(slot, 1), offer.GetSalary(slot, 0)) << "one-way: minor follows";
            if (d > 0) {
                ++frontLoaded;
                EXPECT_GE(d, c.smallestShift);
            }
        }
        EXPECT_GT(frontLoaded, 5);
        EXPECT_LT(frontLoaded, 35);
    }
    // Two seasons, an entry-level offer or a league without a cap stay level.
    Contract twoSeasons;
    offers::fillSeasons(twoSeasons, 2, 5000000, 5000000);
    Contract entry;
    entry.Type = CONTRACT_TYPE_ENTRY_LEVEL;
    offers::fillSeasons(entry, 4, 5000000, 5000000);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        g_Random.seed(seed);
        offers::applySalaryStructure(twoSeasons, 2, 5000000, 99999999, true, *w.rules);
        offers::applySalaryStructure(entry, 4, 5000000, 99999999, true, *w.rules);
    }
    EXPECT_EQ(twoSeasons.GetSalary(0, 0), 5000000);
    EXPECT_EQ(entry.GetSalary(0, 0), 5000000);
}

TEST_F(TeamContractOffers, TwoWayOffersNeverRunLongerThanThreeSeasons)
{
    int twoWayOffers = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        g_Random.seed(seed);
        CPlayer* player = w.addFreeAgent(5.0);  // young and unproven: he takes two-way contracts
        player->birthDate = QDate(2000, 3, 1);
        if (!club->MakeContractOffer(player->id, 3000000))
            continue;
        const Contract& offer = player->Contracts.last();
        ASSERT_EQ(offer.TeamId, club->id);
        if (!player->AcceptsTwoWay)
            continue;
        ++twoWayOffers;
        EXPECT_LE(offer.GetYearsLeft(), 3) << "seed " << seed;
        EXPECT_TRUE(offer.TwoWay);
        EXPECT_LT(offer.GetSalary(offer.CurrentSeason, 1), offer.GetSalary(offer.CurrentSeason, 0));
    }
    EXPECT_GT(twoWayOffers, 0);
}

// A computer club's entry-level offer pays in the minors at most the league's entry-level minor maximum, as the
// manager's offers do: the free-agent offer for a need and the ready-made offer to a prospect alike. Without a
// maximum in the rules the minor salary is the offer's own share of the major one.
TEST_F(TeamContractOffers, AnEntryLevelOfferPaysInTheMinorsAtMostTheEntryLevelMinorMaximum)
{
    w.rules->EntryLevelContracts = true;
    w.rules->EntryLevelMax = 925000;
    struct Case
    {
        const char* name;
        bool forNeed;
        int32_t minorMaximum;
    };
    const Case cases[] = {
        {"the offer for a need", true, 70000},
        {"the ready-made offer", false, 70000},
        {"the offer for a need, no maximum", true, 0},
        {"the ready-made offer, no maximum", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.rules->ContractAmount3 = c.minorMaximum;
        CPlayer* prospect = w.addFreeAgent(8.5);
        prospect->birthDate = QDate(1999, 3, 1);  // 21: a newcomer on an entry-level contract
        prospect->PotentialRating = 9.0;
        prospect->AskingSalaries = QList<int32_t>{900000};  // within the entry-level maximum
        ASSERT_TRUE(prospect->IsEntryLevelEligible(club));
        if (c.forNeed) {
            int32_t foreignerSlots = 5;
            int32_t money = 3000000;
            int32_t capSpace = 20000000;
            int32_t asked = -1;
            ASSERT_TRUE(club->KiOfferFreeAgentForNeed(prospect, 0, foreignerSlots, money, capSpace, asked, 1));
        } else {
            club->KiSignPlayer(prospect);
        }
        const Contract* offer = openOffer(prospect);
        ASSERT_NE(offer, nullptr);
        ASSERT_EQ(offer->Type, CONTRACT_TYPE_ENTRY_LEVEL);
        const int32_t minor = offer->GetSalary(offer->CurrentSeason, 1);
        if (c.minorMaximum > 0) {
            for (int slot = offer->CurrentSeason; slot < Contract::kSlotCount; ++slot)
                EXPECT_LE(offer->GetSalary(slot, 1), c.minorMaximum) << "season " << slot;
            EXPECT_EQ(minor, c.minorMaximum) << "a tenth of his major salary or more would be above it";
        } else {
            EXPECT_GT(minor, 70000);
            EXPECT_LT(minor, offer->GetSalary(offer->CurrentSeason, 0));
        }
    }
}

TEST_F(TeamContractOffers, NeedsMatchByPositionAndAnySkaterButNeverAGoalieForAnySkater)
{
    club->freeAgentNeeds = {POSITION_GOALIE, 1, POSITION_LEFT_DEFENCE, 2, -1, 1, POSITION_CENTRE, 99};
    club->freeAgentNeedRows = 4;
    EXPECT_EQ(club->FindFreeAgentNeed(POSITION_GOALIE, 1), 0);
    EXPECT_EQ(club->FindFreeAgentNeed(POSITION_RIGHT_DEFENCE, 2), 1) << "either defence side";
    EXPECT_EQ(club->FindFreeAgentNeed(POSITION_RIGHT_DEFENCE, 3), -1);
    EXPECT_EQ(club->FindFreeAgentNeed(POSITION_CENTRE, 1), 2) << "the pending centre need is skipped";
    club->freeAgentNeeds = {-1, 1};
    club->freeAgentNeedRows = 1;
    EXPECT_EQ(club->FindFreeAgentNeed(POSITION_GOALIE, 1), -1);
    club->SetFreeAgentNeed(5, 1, 3);  // outside the table: nothing changes
    EXPECT_EQ(club->freeAgentNeeds, (QList<int32_t>{-1, 1}));
}

}  // namespace
