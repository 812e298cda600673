// The day's recount of the money each club holds for its open offers, and a club's question whether it has an
// offer out, over players with long contract histories: both give what a plain walk over every contract gives,
// as the offers open, close and are declined.
#include "sim/day_advance.h"
#include "world/players/signing_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using rkv_test::SigningWorld;

class OfferedMoneyRecount : public ::testing::Test
{
protected:
    // A contract of the club with the status, paying `salary` in each of its first three seasons.
    static Contract contractOf(const CTeam* club, uint16_t status, int32_t salary)
    {
        Contract contract;
        contract.TeamId = club->id;
        contract.Status = status;
        for (int slot = 0; slot < 3; ++slot) {
            contract.SetSalary(slot, 0, salary);
            contract.SetSalary(slot, 1, salary / 2);
        }
        return contract;
    }

    // What the recount must give: every open offer of every player but the retired, read from his whole list.
    static std::map<int32_t, int64_t> plainSums()
    {
        std::map<int32_t, int64_t> sums;
        for (const CPlayer* player : qAsConst(g_PlayerList)) {
            if (!player || player->IsSlotFree() || player->retired)
                continue;
            for (const Contract& contract : player->Contracts)
                if (contract.Status == CONTRACT_STATUS_OFFER && contract.TeamId >= 0)
                    sums[contract.TeamId] += std::max<int32_t>(0, contract.GetSalary(contract.CurrentSeason, 0));
        }
        return sums;
    }

    static bool plainHasOffer(const CTeam* club)
    {
        for (const CPlayer* player : qAsConst(g_PlayerList)) {
            if (!player || player->IsSlotFree() || player->retired)
                continue;
            for (const Contract& contract : player->Contracts)
                if (contract.Status == CONTRACT_STATUS_OFFER && contract.TeamId == club->id)
                    return true;
        }
        return false;
    }

    // The recount from sums set wrong on purpose, and the question of every club, against the plain walks.
    void expectAsPlainWalk(const char* stage)
    {
        SCOPED_TRACE(stage);
        for (CTeam* club : clubs())
            club->offeredMoneySum = -123;
        recountOfferedMoney();
        const std::map<int32_t, int64_t> sums = plainSums();
        for (const CTeam* club : clubs()) {
            const auto found = sums.find(club->id);
            EXPECT_EQ(club->offeredMoneySum, found == sums.end() ? 0 : found->second) << "club " << club->id;
            EXPECT_EQ(club->HasOpenContractOffer(), plainHasOffer(club)) << "club " << club->id;
        }
    }

    QList<CTeam*> clubs() const { return {w.computerClub, w.humanClub, w.thirdClub}; }

    // Forty players, far more than the walks read ahead, each with a history of ended and withdrawn contracts of
    // all three clubs before what binds him now: a current contract for every third, open offers of one or two
    // clubs for the rest, declined ones among them, and a retired player whose offer counts for no one.
    void buildPlayers()
    {
        const QList<CTeam*> all = clubs();
        for (int n = 0; n < 40; ++n) {
            CPlayer* player = n % 3 == 0 ? w.addRosterPlayer(all.at(n % 2), uint16_t(n + 1), 6.0)
                                         : w.addFreeAgent(5.0 + 0.05 * n);
            for (int past = 0; past < n % 7; ++past)
                player->Contracts.append(contractOf(all.at(past % 3),
                                                    past % 4 == 3 ? CONTRACT_STATUS_WITHDRAWN : CONTRACT_STATUS_ENDED,
                                                    400000 + 10000 * past));
            if (n % 3 == 0) {
                player->Contracts.append(contractOf(player->FranchiseId == all.at(0)->id ? all.at(0) : all.at(1),
                                                    CONTRACT_STATUS_CURRENT, 900000 + 1000 * n));
                if (n % 2 == 0)  // an extension offered by his club
                    player->Contracts.append(contractOf(all.at(0), CONTRACT_STATUS_OFFER, 1100000 + 1000 * n));
                continue;
            }
            if (n % 5 == 1)
                player->Contracts.append(contractOf(all.at((n + 1) % 3), CONTRACT_STATUS_DECLINED, 700000));
            player->Contracts.append(contractOf(all.at(n % 3), CONTRACT_STATUS_OFFER, 600000 + 25000 * n));
            if (n % 4 == 2)
                player->Contracts.append(contractOf(all.at((n + 2) % 3), CONTRACT_STATUS_OFFER, 650000 + 5000 * n));
        }
        CPlayer* retired = w.addFreeAgent(6.0);
        retired->Contracts.append(contractOf(w.thirdClub, CONTRACT_STATUS_OFFER, 5000000));
        retired->retired = true;
    }

    SigningWorld w;
};

TEST_F(OfferedMoneyRecount, EachClubsSumAndItsOpenOfferAreThoseOfEveryContractReadInFull)
{
    buildPlayers();
    expectAsPlainWalk("as built");
    // The sums are not trivial: every club has money out.
    EXPECT_GT(w.computerClub->offeredMoneySum, 0);
    EXPECT_GT(w.humanClub->offeredMoneySum, 0);
    EXPECT_GT(w.thirdClub->offeredMoneySum, 0);
    // The retired player's offer is left out: back in the game, his 5,000,000 counts.
    CPlayer* retired = g_PlayerList.last();
    ASSERT_TRUE(retired->retired);
    const int32_t withoutHim = w.thirdClub->offeredMoneySum;
    retired->retired = false;
    expectAsPlainWalk("the retired player back");
    EXPECT_EQ(w.thirdClub->offeredMoneySum, withoutHim + 5000000);
    retired->retired = true;

    // Asked again, the walks start at the first live contract found the first time: still the same answers.
    expectAsPlainWalk("asked again");

    // The third club's offers are declined: it holds no money and has no offer out.
    for (CPlayer* player : qAsConst(g_PlayerList))
        for (Contract& contract : player->Contracts)
            if (contract.TeamId == w.thirdClub->id && contract.Status == CONTRACT_STATUS_OFFER && !player->retired)
                contract.Status = CONTRACT_STATUS_DECLINED;
    expectAsPlainWalk("third club declined");
    EXPECT_EQ(w.thirdClub->offeredMoneySum, 0);
    EXPECT_FALSE(w.thirdClub->HasOpenContractOffer());

    // A declined offer reopened, and the computer club's first offers withdrawn, in front of later ones.
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        for (Contract& contract : player->Contracts)
            if (contract.Status == CONTRACT_STATUS_DECLINED && contract.TeamId == w.thirdClub->id) {
                contract.Status = CONTRACT_STATUS_OFFER;
                break;
            }
        for (Contract& contract : player->Contracts)
            if (contract.Status == CONTRACT_STATUS_OFFER && contract.TeamId == w.computerClub->id) {
                contract.Status = CONTRACT_STATUS_WITHDRAWN;
                break;
            }
    }
    expectAsPlainWalk("reopened and withdrawn");
    EXPECT_TRUE(w.thirdClub->HasOpenContractOffer());

    // A new offer at the end of a player's long list, and one of a season further on.
    CPlayer* late = g_PlayerList.at(g_PlayerList.size() - 2);
    Contract offer = contractOf(w.computerClub, CONTRACT_STATUS_OFFER, 2500000);
    offer.CurrentSeason = 1;
    offer.SetSalary(1, 0, 2700000);
    late->Contracts.append(offer);
    expectAsPlainWalk("a late offer");
}

TEST_F(OfferedMoneyRecount, TheDayOfTheClubsRoutinesStartsFromTheRecount)
{
    buildPlayers();
    for (CTeam* club : clubs())
        club->offeredMoneySum = -123;
    recountOfferedMoney();
    const int32_t held = w.thirdClub->offeredMoneySum;
    // In the season's middle the clubs' routines of the day make and close no offer: what the day leaves each club
    // is the recount.
    w.league->m_nSeasonPhase = SEASON_REGULAR;
    w.world.state.current_date = QDate(2020, 11, 10);
    for (CTeam* club : clubs())
        club->offeredMoneySum = -123;
    DayContext day;
    day.today = w.world.state.current_date;
    dayClubRoutines(day);
    const std::map<int32_t, int64_t> sums = plainSums();
    for (const CTeam* club : clubs())
        EXPECT_EQ(club->offeredMoneySum, sums.count(club->id) ? sums.at(club->id) : 0) << "club " << club->id;
    EXPECT_EQ(w.thirdClub->offeredMoneySum, held);
}

}  // namespace
