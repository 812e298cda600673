// Whether a club may trade for or buy a player, its transfer agreements and foreigners, and its best
// defencemen, forwards and goalies as the trade AI ranks them.
#include "support/mini_world.h"
#include "world/city.h"
#include "world/leagues/league_test_helpers.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/person_services.h"
#include "world/players/contract.h"

#include <deque>
#include <gtest/gtest.h>

namespace {

using rkv_test::LeagueWorld;

// Checks a club's trade and transfer permissions, its agreements and foreigner count, and its
// rankings of players, in a world of two leagues. The tests start from rules that allow everything
// and then switch off or restrict one condition at a time, so a refusal can be put down to that
// condition. The date hook defined here is installed by SetUp and removed by TearDown. Deadlines
// are set relative to the world's current date.
QDate stateDateTeamTradeQueries()
{
    return g_WorldState->current_date;
}

// Club and rival share the top league, while smallClub plays in a lower one with its own rules.
// Trades are tried between the first two, and transfers across the leagues.
class TradeQueryWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_PersonWorldServices.currentDate = &stateDateTeamTradeQueries;
        league = world.addLeague();
        // The newest entry belongs to the league just added, so it has to be fetched before
        // another league is created.
        rules = g_RulesList.last();
        rules->Trading = true;
        rules->TradingDeadline = false;
        rules->TransferDeadline = false;
        rules->TransfersInLeague = true;
        rules->TransfersOtherLeagues = true;
        rules->LeagueRights = false;
        rules->MaxForeignPlayers = 99;
        league->m_dLevel = 1.0;
        lower = world.addLeague();
        // The lower league starts with a copy of the top league's values but keeps its own object,
        // so a test can change the seller's side or the buyer's side alone.
        lowerRules = g_RulesList.last();
        *lowerRules = *rules;
        lower->m_dLevel = 0.6;
        club = world.addTeam(league->m_iId);
        rival = world.addTeam(league->m_iId);
        smallClub = world.addTeam(lower->m_iId);
    }
    void TearDown() override { g_PersonWorldServices.currentDate = nullptr; }
    // The player goes on the owner's franchise roster even when he plays for another club; his
    // team id is what names the club he plays for.
    CPlayer* add(CTeam* owner, int position, double ability, const char* lastName = "", CTeam* playsFor = nullptr)
    {
        CPlayer* player = world.addPlayer((playsFor ? playsFor : owner)->id, 500);
        player->FranchiseId = owner->id;
        player->Position = position;
        player->Ability = ability;
        player->ScoutingError = 0;
        names.emplace_back();
        names.back().name = QString::fromLatin1(lastName);
        player->SetLastName(&names.back());
        owner->franchiseRoster.append(player);
        return player;
    }

    std::deque<NameEntry> names;
    LeagueWorld world;
    CLeague* league = nullptr;
    LeagueRules* rules = nullptr;
    CLeague* lower = nullptr;
    LeagueRules* lowerRules = nullptr;
    CTeam* club = nullptr;
    CTeam* rival = nullptr;
    CTeam* smallClub = nullptr;
};

TEST_F(TradeQueryWorld, TradesNeedAnotherClubOfTheLeagueTradingOnAndTheDeadlineNotPassed)
{
    CPlayer* rivals = add(rival, 4, 6.0);
    CPlayer* own = add(club, 4, 6.0);
    CPlayer* elsewhere = add(smallClub, 4, 6.0);
    CPlayer* nobodys = world.addPlayer(-1, 500);
    EXPECT_TRUE(club->IsTradePossible(rivals));
    EXPECT_FALSE(club->IsTradePossible(own));
    EXPECT_FALSE(club->IsTradePossible(elsewhere));
    EXPECT_FALSE(club->IsTradePossible(nobodys));
    EXPECT_FALSE(club->IsTradePossible(nullptr));

    rules->TradingDeadline = true;
    rules->TradingDeadlineDate = world.state.current_date;  // today is still allowed
    EXPECT_TRUE(club->IsTradePossible(rivals));
    // The deadline day itself still counts as open, so the refusal starts one day after it.
    // Switching the deadline off makes the past date irrelevant.
    rules->TradingDeadlineDate = world.state.current_date.addDays(-1);
    EXPECT_FALSE(club->IsTradePossible(rivals));
    rules->TradingDeadline = false;
    EXPECT_TRUE(club->IsTradePossible(rivals));
    rules->Trading = false;
    EXPECT_FALSE(club->IsTradePossible(rivals));
}

TEST_F(TradeQueryWorld, TransfersFollowBothLeaguesWindowsSwitchesRightsAndLevel)
{
    CPlayer* target = add(smallClub, 4, 6.0);
    EXPECT_TRUE(club->IsTransferPossible(target));
    EXPECT_FALSE(smallClub->IsTransferPossible(target)) << "his own club";
    // The buyer's league has level 0.6 and the seller's 1.0, so the same kind of purchase that
    // works downwards is refused upwards.
    EXPECT_FALSE(smallClub->IsTransferPossible(add(rival, 4, 6.0))) << "a top-league player moves by trade";

    lowerRules->TransfersOtherLeagues = false;
    EXPECT_FALSE(club->IsTransferPossible(target)) << "the seller's league forbids it";
    lowerRules->TransfersOtherLeagues = true;

    lowerRules->TransferDeadline = true;
    lowerRules->TransferDeadlineDate = world.state.current_date.addDays(-1);
    // The buyer's own league has no deadline here; the seller's expired one is enough to stop the
    // move.
    EXPECT_FALSE(club->IsTransferPossible(target));
    lowerRules->TransferDeadline = false;

    // Once league rights apply, the holder in the buyer's league decides: another club there
    // blocks the purchase, while released rights or the buyer's own rights let it through.
    rules->LeagueRights = true;
    target->SetLeagueRightsTeam(league->m_iId, rival->id);
    EXPECT_FALSE(club->IsTransferPossible(target));
    target->SetLeagueRightsTeam(league->m_iId, RIGHTS_RELEASED);
    EXPECT_TRUE(club->IsTransferPossible(target));
    target->SetLeagueRightsTeam(league->m_iId, club->id);
    EXPECT_TRUE(club->IsTransferPossible(target));
}

TEST_F(TradeQueryWorld, AnAgreementLastsFourteenDaysAndLetsTheClubSignHim)
{
    club->AddTransferAgreement(7, 250000);
    club->AddTransferAgreement(9, 100000);
    // Agreements lie flat in the list, three numbers each: player id, sum and days left. The
    // second one starts at index 3, and the counter counts agreements, not list entries.
    EXPECT_EQ(club->transferAgreements, (QList<int32_t>{7, 250000, 14, 9, 100000, 14}));
    EXPECT_EQ(club->transferAgreementCount, 2);
    EXPECT_TRUE(club->HasTransferAgreement(9));
}

TEST_F(TradeQueryWorld, DefencemenAndForwardsRankByNeutralAbilityThenName)
{
    add(club, 1, 6.0, "Berg");
    CPlayer* aho = add(club, 2, 6.0, "Aho");
    CPlayer* top = add(club, 1, 7.0, "Zorn");
    add(club, 4, 9.0, "Forward");
    CPlayer* placed = add(rival, 2, 6.5, "Placed", club);
    club->parentTeams[0] = rival->id;
    // The order is Zorn 7.0, Placed 6.5, then Aho before Berg at 6.0, although Berg was added
    // first. The forward's 9.0 plays no part. Ranks start at 1, so 0 and a rank beyond the four
    // candidates give null.
    EXPECT_EQ(club->GetNthBestDefenceman(1), top);
    EXPECT_EQ(club->GetNthBestDefenceman(2), placed);
    EXPECT_EQ(club->GetNthBestDefenceman(3), aho);
    EXPECT_EQ(club->GetNthBestDefenceman(0), nullptr);
    EXPECT_EQ(club->GetNthBestDefenceman(5), nullptr);

    // With a single forward there is no third. After the next two are added the values are 9, 5
    // and 4, and the last is returned.
    EXPECT_EQ(club->GetThirdBestForward(), nullptr);
    add(club, 3, 5.0, "C");
    CPlayer* third = add(club, 5, 4.0, "B");
    EXPECT_EQ(club->GetThirdBestForward(), third);
}

TEST_F(TradeQueryWorld, GoaliesOfEqualValueRankInPoolOrderAndTryoutsDoNotCount)
{
    CPlayer* first = add(club, 0, 7.0);
    CPlayer* second = add(club, 0, 7.0);
    CPlayer* tryout = add(club, 0, 9.0);
    tryout->AddContract();
    tryout->Contracts.last().Type = CONTRACT_TYPE_TRYOUT;
    EXPECT_EQ(club->GetBestAvailableGoalie(), first);
    EXPECT_EQ(club->GetSecondAvailableGoalie(), second);
    // The new 8.0 moves the first 7.0 down to second place and pushes the other out, while the
    // tryout's 9.0 still counts for nothing.
    CPlayer* better = add(club, 0, 8.0);
    EXPECT_EQ(club->GetBestAvailableGoalie(), better);
    EXPECT_EQ(club->GetSecondAvailableGoalie(), first);
    EXPECT_EQ(rival->GetSecondAvailableGoalie(), nullptr);
}

TEST_F(TradeQueryWorld, ActiveForeignersCountOnlyThoseOnTheActiveRosterAndOnlyUnderALimit)
{
    // The club's city and the nations must exist for this test, and this small geography supplies
    // them.
    rkv_test::MiniWorld geography;
    club->cityId = 2;  // Toronto, Canada
    league->m_nNationIndex = 0;
    rules->MaxForeignPlayers = 3;
    rules->ForeignLimitLeagueNation = 3;
    CPlayer* swede = add(club, 4, 5.0);
    swede->nation = 2;
    CPlayer* injuredSwede = add(club, 3, 5.0);
    injuredSwede->nation = 2;
    injuredSwede->RosterStatus = 1;
    CPlayer* canadian = add(club, 5, 5.0);
    canadian->nation = 0;
    // The first Swede alone counts: the other has a roster status of 1, and the Canadian's nation
    // is the league's own. At 99 there is no limit, and the count is 0 although he is still there.
    EXPECT_EQ(club->CountActiveForeigners(), 1);
    rules->MaxForeignPlayers = 99;
    EXPECT_EQ(club->CountActiveForeigners(), 0);
}

TEST_F(TradeQueryWorld, StrongPositionsAreThoseMarkedTwo)
{
    club->positionStrengths[3] = 2;
    club->positionStrengths[4] = 1;
    EXPECT_TRUE(club->IsPositionStrong(3));
    EXPECT_FALSE(club->IsPositionStrong(4));
    // Indexes outside the six positions are answered with false, so callers may pass -1 or 6
    // without reading beyond the array.
    EXPECT_FALSE(club->IsPositionStrong(6));
    EXPECT_FALSE(club->IsPositionStrong(-1));
}

}  // namespace
