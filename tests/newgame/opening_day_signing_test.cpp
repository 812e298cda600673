// On the shipped opening world the user renews an expiring player and signs a free agent through the contract
// talks; the day advance decides both on their days, and the free-agent centre shows the signing. The top
// league's clubs may sign the juniors they drafted in the summer window.
#include "app/contracts/contract_offer_view.h"
#include "app/contracts/signing_lists.h"
#include "app/contracts/transfer_centre.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "sim/day_advance.h"
#include "support/new_game_workplace.h"
#include "support/opening_season.h"
#include "support/shipped_save.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QFile>
#include <gtest/gtest.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

// Meets the player's demand, asks and submits; true when he took the terms and the offer stands.
bool offerHisDemand(CPlayer* player, OfferSubmitResult& result)
{
    QString error;
    auto talks = ContractOfferTalks::open(player->id, true, &error);
    if (!talks || refreshContractOffer(*talks, false).blocked)
        return false;
    const ContractOfferTalks::Demand demand = talks->meetDemand();
    if (demand.overBudget)
        return false;
    talks->setLength(demand.terms.length);
    if (!talks->askForResponse(demand.terms))
        return false;
    result = talks->submit(demand.terms);
    return result != OfferSubmitResult::Nothing;
}

TEST(OpeningDaySigning, TheUserRenewsAnExpiringPlayerAndSignsAFreeAgentOnHisDay)
{
    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    const rkv_test::OpeningGame game = rkv_test::openShippedSave(progress, messages);
    ASSERT_NE(game.club, nullptr) << qPrintable(game.error);
    g_Random.seed(20170815);
    CTeam* club = game.club;
    const HumanSide human = findHumanSide();
    ASSERT_NE(human.manager, nullptr);
    g_CurrentManagerIndex = human.manager->id;
    const CLeague* league = CLeague::get(club->GetLeagueId());
    ASSERT_NE(league, nullptr);

    // An expiring player renewed.
    CPlayer* renewed = nullptr;
    for (CPlayer* player : upcomingFreeAgents(*club)) {
        OfferSubmitResult result = OfferSubmitResult::Nothing;
        if (offerHisDemand(player, result)) {
            renewed = player;
            break;
        }
    }
    ASSERT_NE(renewed, nullptr) << "one of the club's expiring players takes his demand";

    // Free agents of the centre's list, a few of them: each decides on his day, which before the preseason of
    // a league on its season's calendar is the day of the offer itself.
    QList<CPlayer*> asked;
    for (CPlayer* player : transferCentreFreeAgents(*league, club->id, false)) {
        if (asked.size() >= 3)
            break;
        OfferSubmitResult result = OfferSubmitResult::Nothing;
        if (player->GetAge() >= 20 && offerHisDemand(player, result) &&
            (result == OfferSubmitResult::Submitted || result == OfferSubmitResult::Signed))
            asked << player;
        if (result == OfferSubmitResult::Submitted) {
            EXPECT_EQ(player->FranchiseId, -1) << "he decides later, not at once";
        }
    }
    ASSERT_FALSE(asked.isEmpty()) << "a free agent takes the club's offer";

    const auto signedHere = [&]() {
        for (CPlayer* player : asked)
            if (player->FranchiseId == club->id)
                return player;
        return static_cast<CPlayer*>(nullptr);
    };
    int days = 0;
    while ((!signedHere() || !renewed->GetContract(true, false)) && days < 14) {
        AdvanceWorldDate();
        ++days;
    }
    const Contract* next = renewed->GetContract(true, false);
    ASSERT_NE(next, nullptr) << "the renewal became his next contract";
    EXPECT_EQ(next->TeamId, club->id);
    CPlayer* signedPlayer = signedHere();
    ASSERT_NE(signedPlayer, nullptr) << "a free agent signed with the club within two weeks";
    const Contract* current = signedPlayer->GetContract(false, false);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->TeamId, club->id);
    bool listed = false;
    for (const TransferCentreSigning& s : transferCentreSignings(*league, g_WorldState->current_date))
        listed = listed || (s.player == signedPlayer && s.teamId == club->id);
    EXPECT_TRUE(listed) << "the centre lists the signing";
}

// Without a relation toward the junior and college leagues a drafted junior under contract there could never be
// signed by the club holding his rights: he would reach free agency unsigned.
TEST(OpeningDaySigning, TheTopLeagueSignsFromTheJuniorLeaguesInTheSummerWindow)
{
    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    const rkv_test::OpeningGame game = rkv_test::openShippedSave(progress, messages);
    ASSERT_NE(game.club, nullptr) << qPrintable(game.error);
    const CLeague* top = CLeague::get(0);
    ASSERT_NE(top, nullptr);
    int juniorLeagues = 0;
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || league == top)
            continue;
        if (league->m_iLeagueType != LEAGUE_SENIOR) {
            ++juniorLeagues;
            EXPECT_EQ(top->GetLeagueRelation(league->m_iId), RELATION_SIGNING_WINDOW)
                << qPrintable(league->m_sAbbreviation);
        } else {
            EXPECT_EQ(top->GetLeagueRelation(league->m_iId), 0) << qPrintable(league->m_sAbbreviation);
        }
    }
    EXPECT_GE(juniorLeagues, 3);
}

}  // namespace
