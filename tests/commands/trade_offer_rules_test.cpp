// The trade offer's changes: the five-item limit, waivers and no-trade clauses, the partner change, answered offers
// reopened by a change, the grade sentences, the mirrored counter-offer, and the proposal refused, graded at once
// near the deadline or sent.
#include "app/trades/trade_offer_view.h"
#include "commands/trade_commands.h"
#include "commands/trade_offer_rules.h"
#include "ai/trade_world.h"
#include "app/navigation/app_globals.h"
#include "world/leagues/league_event.h"
#include "world/teams/draft_pick.h"

#include <algorithm>

namespace {

using rkv_test::TradeWorld;

// Fixture with a human club, a computer partner and a third club outside the deal, plus an empty
// offer from the human club to the partner. The tests call the rules directly on that record and
// read it back; proposeTradeOffer takes the offer's id instead.
class TradeRules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        human = w.addClub(true, "Human");
        partner = w.addClub(false, "Partner");
        other = w.addClub(false, "Other");
        draft = w.addDraft(2);
        // Seven players are enough to fill a side, try one more who is not yet in the offer, and
        // still have one left for the club that is no party to it.
        for (int i = 0; i < 7; ++i)
            mine << w.addPlayer(human, 3 + i % 3, 6.0, 24 + i);
        for (int i = 0; i < 3; ++i)
            theirs << w.addPlayer(partner, 1 + i % 2, 6.0, 24 + i);
        // Cleared before the offer is made, so a test that still finds -1 knows that
        // startTradeOffer did not touch it.
        g_CurrentTradeOfferId = -1;
        offer = startTradeOffer(human->id, partner->id);
    }
    void TearDown() override
    {
        // addEvent makes these with new. They are deleted here and the list is emptied while w
        // still stands, so no dangling pointer is left in it when w is torn down.
        qDeleteAll(w.db.m_lLeagueEvents);
        w.db.m_lLeagueEvents.clear();
        g_CurrentTradeOfferId = -1;
    }
    void addEvent(int32_t type, const QDate& date)
    {
        auto* event = new LeagueEvent;
        event->type = type;
        event->league = w.league->m_iId;
        event->date = date;
        w.db.m_lLeagueEvents.append(event);
    }

    TradeWorld w;
    CTeam* human = nullptr;
    CTeam* partner = nullptr;
    CTeam* other = nullptr;
    Draft* draft = nullptr;
    QList<CPlayer*> mine;
    QList<CPlayer*> theirs;
    TradeOffer* offer = nullptr;
};

TEST_F(TradeRules, ANewOfferIsTheOfferInHand)
{
    // The rules leave the window's offer in hand alone; the command hands the new offer's id to the window.
    EXPECT_EQ(g_CurrentTradeOfferId, -1);
    EXPECT_EQ(offer->proposerTeamId, human->id);
    EXPECT_EQ(offer->partnerTeamId, partner->id);
    EXPECT_EQ(offer->status, TRADE_STATUS_NEW);
    EXPECT_EQ(offer->date, w.world.state.current_date);
    int32_t inHand = -1;
    ASSERT_TRUE(commands::startTrade(human->id, partner->id, &inHand));
    const TradeOffer* started = TradeOffer::get(inHand);
    ASSERT_NE(started, nullptr);
    // startTrade does not hand back the offer that is already open between the two clubs: this
    // second one has an id of its own.
    EXPECT_NE(inHand, offer->id);
    EXPECT_EQ(started->proposerTeamId, human->id);
    EXPECT_EQ(started->partnerTeamId, partner->id);
}

TEST_F(TradeRules, ASideTakesFiveItemsAndMoneyNeverCounts)
{
    // The money goes in first. If it took one of the five places, the pick below would already be
    // refused.
    setTradeMoney(*offer, 0, 500000);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(addTradeItem(*offer, human->id, TRADE_BROWSE_PLAYERS, mine.at(i)->id).changed);
    // The fifth item is a pick: picks count like players.
    EXPECT_TRUE(addTradeItem(*offer, human->id, TRADE_BROWSE_PICKS, -1, 0, human->id).changed);
    for (int kind : {int(TRADE_BROWSE_PLAYERS), int(TRADE_BROWSE_RIGHTS), int(TRADE_BROWSE_PICKS)}) {
        // The player is not in the offer yet and the pick argument is 1, not the 0 added above, so
        // each of the three kinds fails on the count and not as a duplicate.
        const TradeEditResult sixth = addTradeItem(*offer, human->id, kind, mine.at(5)->id, 1, human->id);
        EXPECT_FALSE(sixth.changed);
        EXPECT_EQ(sixth.message, QStringLiteral("You cannot offer more than five players and/or picks."));
    }
    EXPECT_EQ(offer->CountProposerItems(), 5);
    // A club that is neither side adds nothing and says nothing.
    const TradeEditResult stranger = addTradeItem(*offer, other->id, TRADE_BROWSE_PLAYERS, mine.at(6)->id);
    EXPECT_FALSE(stranger.changed);
    EXPECT_TRUE(stranger.message.isEmpty());
}

TEST_F(TradeRules, WaiversAndNoTradeClausesKeepAPlayerOut)
{
    CPlayer* waived = mine.at(0);
    waived->WaiverFlags[0] = true;
    waived->WaiverFlags[1] = false;
    EXPECT_EQ(addTradeItem(*offer, human->id, TRADE_BROWSE_PLAYERS, waived->id, -1, -1, human).message,
              QStringLiteral("It's not possible to trade %1!").arg(waived->GetShortName()));
    // The same flag gives another wording on the partner's side: there the partner is named as the
    // one who will not trade, while for the user's own player the text names the player only.
    CPlayer* theirsWaived = theirs.at(0);
    theirsWaived->WaiverFlags[0] = true;
    EXPECT_EQ(addTradeItem(*offer, partner->id, TRADE_BROWSE_PLAYERS, theirsWaived->id).message,
              QStringLiteral("The %1 will not trade %2!").arg(partner->GetFullName(), theirsWaived->GetShortName()));
    CPlayer* clause = mine.at(1);
    // The pointer leads into the player's own contract, so the clause set here, and the other list
    // of clubs put into it further down, count at the next addTradeItem.
    Contract* contract = clause->GetContract(false, false);
    contract->NoTradeClause = true;
    // A player of side one would join the partner, so it is the partner's id that blocks him.
    contract->NoTradeTeams = {partner->id};
    EXPECT_EQ(addTradeItem(*offer, human->id, TRADE_BROWSE_PLAYERS, clause->id).message,
              QStringLiteral("%1 is using his No Trade Clause!").arg(clause->GetShortName()));
    contract->NoTradeTeams = {other->id};  // a clause that names other clubs lets this trade through
    EXPECT_TRUE(addTradeItem(*offer, human->id, TRADE_BROWSE_PLAYERS, clause->id).changed);
    EXPECT_TRUE(offer->proposerPlayers == QVector<int32_t>{clause->id});
    // The partner's player whose clause names the human club: he would go there, so he stays out.
    CPlayer* theirClause = theirs.at(1);
    Contract* theirContract = theirClause->GetContract(false, false);
    theirContract->NoMovementClause = true;
    theirContract->NoTradeTeams = {human->id};
    EXPECT_EQ(addTradeItem(*offer, partner->id, TRADE_BROWSE_PLAYERS, theirClause->id).message,
              QStringLiteral("%1 is using his No Trade Clause!").arg(theirClause->GetShortName()));
    EXPECT_TRUE(offer->partnerPlayers.isEmpty());
    // A player on a tryout contract opens no Add menu; a pick row always does.
    mine.at(2)->AddTryoutContract(human->id);
    EXPECT_FALSE(tradeRowOpensMenu(TRADE_BROWSE_PLAYERS, mine.at(2)->id));
    EXPECT_TRUE(tradeRowOpensMenu(TRADE_BROWSE_PLAYERS, mine.at(3)->id));
    EXPECT_TRUE(tradeRowOpensMenu(TRADE_BROWSE_PICKS, -1));
}

TEST_F(TradeRules, ChangingThePartnerEmptiesSideTwoAndSideOnesPlayersOnly)
{
    addTradeItem(*offer, human->id, TRADE_BROWSE_PLAYERS, mine.at(0)->id);
    addTradeItem(*offer, human->id, TRADE_BROWSE_RIGHTS, mine.at(1)->id);
    addTradeItem(*offer, human->id, TRADE_BROWSE_PICKS, -1, 0, human->id);
    addTradeItem(*offer, partner->id, TRADE_BROWSE_PLAYERS, theirs.at(0)->id);
    addTradeItem(*offer, partner->id, TRADE_BROWSE_PICKS, -1, 0, partner->id);
    setTradeMoney(*offer, 0, 100000);
    setTradeMoney(*offer, 1, 200000);
    chooseTradePartner(*offer, other->id);
    EXPECT_EQ(offer->partnerTeamId, other->id);
    EXPECT_TRUE(offer->proposerPlayers.isEmpty());
    EXPECT_TRUE(offer->partnerPlayers.isEmpty());
    EXPECT_TRUE(offer->partnerPicks.isEmpty());
    EXPECT_EQ(offer->partnerPickCount, 0);
    EXPECT_EQ(offer->proposerRights.size(), 1);
    // Two entries for one pick: a pick takes a pair of numbers in this list, and a separate
    // counter says how many picks a side has. Both must be reset when a side is emptied.
    EXPECT_EQ(offer->proposerPicks.size(), 2);
    EXPECT_EQ(offer->moneyFromProposer, 100000);
    // Money stays with its side and not with the club: the 200000 asked of the old partner now
    // stands against the new one.
    EXPECT_EQ(offer->moneyFromPartner, 200000);
}

TEST_F(TradeRules, AnyChangeOfAnAnsweredOfferMakesItAnOfferToAnswerAgain)
{
    for (uint16_t status : {uint16_t(TRADE_STATUS_REFUSED), uint16_t(TRADE_STATUS_AGREED)}) {
        // The status is set again before each change, because the change before it has just put
        // the offer back to new.
        offer->status = status;
        addTradeItem(*offer, human->id, TRADE_BROWSE_PLAYERS, mine.at(0)->id);
        EXPECT_EQ(offer->status, TRADE_STATUS_NEW);
        offer->status = status;
        removeTradeItem(*offer, 0, mine.at(0)->id, -1, -1, -1);
        EXPECT_EQ(offer->status, TRADE_STATUS_NEW);
        offer->status = status;
        setTradeMoney(*offer, 1, 5000);
        EXPECT_EQ(offer->status, TRADE_STATUS_NEW);
        // The club chosen again in the team box: its side is emptied, so what it answered is gone.
        offer->status = status;
        chooseTradePartner(*offer, partner->id);
        EXPECT_EQ(offer->status, TRADE_STATUS_NEW);
    }
    // Removing the money row sets that side's money to 0.
    removeTradeItem(*offer, 1, kTradeMoneyRowId, kTradeMoneyRowId, kTradeMoneyRowId, -1);
    EXPECT_EQ(offer->moneyFromPartner, 0);
}

TEST_F(TradeRules, EveryGradeHasItsSentence)
{
    // Grade 0 is the one grade in the table whose text comes from the offer: it is looked up from
    // this reason, so the reason has to be set before the table is built.
    offer->rejectionReason = TRADE_REASON_NOT_INTERESTING;
    const struct
    {
        uint16_t grade;
        // Grades share sentences in bands: 1 and 2, 3 and 4, 5 by itself, then 6 and up. The last
        // band is tried at its start and at 10; 6 is also the grade from which a proposal lets the
        // trade be finalized.
        QString sentence;
    } cases[] = {
        {0, offer->GetRejectionText(partner)},
        {1, QStringLiteral("The offer is far too weak and you have to offer much more.")},
        {2, QStringLiteral("The offer is far too weak and you have to offer much more.")},
        {3, QStringLiteral("The offer is too weak. You have to increase your offer to make this possible.")},
        {4, QStringLiteral("The offer is too weak. You have to increase your offer to make this possible.")},
        {5, QStringLiteral("This is an interesting offer but you have to increase your offer a little.")},
        {6, QStringLiteral("Ok, let's make a deal.<br><br>Please finalize the trade.")},
        {10, QStringLiteral("Ok, let's make a deal.<br><br>Please finalize the trade.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tradeGradeSentence(c.grade, *offer, partner), c.sentence) << c.grade;
}

TEST_F(TradeRules, ACounterOfferSwapsTheSidesWithoutMoneyAndClosesTheProposal)
{
    // The partner's proposal to the human club.
    TradeOffer* proposal = startTradeOffer(partner->id, human->id);
    proposal->status = TRADE_STATUS_PROPOSED;
    // Different players go on the lists, so it can be seen where each ends up: theirs.at(0) has to
    // move from the proposer's list to the partner's, mine.at(0) and mine.at(1) the other way.
    proposal->proposerPlayers = {theirs.at(0)->id};
    proposal->partnerPlayers = {mine.at(0)->id};
    proposal->partnerRights = {mine.at(1)->id};
    proposal->AddProposerPick(0, partner->id);
    proposal->moneyFromProposer = 40000;
    proposal->mainPlayerId = mine.at(0)->id;
    const int32_t before = proposal->id;
    TradeOffer* counter = mirrorTradeOffer(*proposal);
    ASSERT_NE(counter->id, before);
    EXPECT_EQ(TradeOffer::get(before)->status, TRADE_STATUS_CLOSED);
    EXPECT_EQ(counter->proposerTeamId, human->id);
    EXPECT_EQ(counter->partnerTeamId, partner->id);
    EXPECT_TRUE(counter->proposerPlayers == QVector<int32_t>{mine.at(0)->id});
    EXPECT_TRUE(counter->proposerRights == QVector<int32_t>{mine.at(1)->id});
    EXPECT_TRUE(counter->partnerPlayers == QVector<int32_t>{theirs.at(0)->id});
    EXPECT_EQ(counter->partnerPicks.size(), 2);
    EXPECT_EQ(counter->partnerPickCount, 1);
    // The proposal's 40000 is dropped, not carried over to the partner's side.
    EXPECT_EQ(counter->moneyFromProposer, 0);
    EXPECT_EQ(counter->moneyFromPartner, 0);
    EXPECT_EQ(counter->mainPlayerId, -1);
    EXPECT_EQ(counter->status, TRADE_STATUS_BY_HUMAN);
    EXPECT_TRUE(counter->isTrade);
    EXPECT_GE(counter->answerDelay, 1);
    EXPECT_LE(counter->answerDelay, 3);
    EXPECT_EQ(g_CurrentTradeOfferId, -1);  // the window takes the counter-offer in hand
}

TEST_F(TradeRules, OfferTradeOnAComputerClubsProposalSendsTheCounterOfferAndClosesTheProposal)
{
    TradeOffer* proposal = startTradeOffer(partner->id, human->id);
    proposal->status = TRADE_STATUS_PROPOSED;
    proposal->proposerPlayers = {theirs.at(0)->id};
    proposal->partnerPlayers = {mine.at(0)->id};
    const int32_t before = proposal->id;
    // No deadline event exists in this test, so the offer is sent and not graded. Because the
    // human club is the partner here, the call mirrors the proposal and sends the mirror. The
    // caller must go on with answer.offerId, as the id it passed in now names a closed offer.
    const TradeProposal answer = proposeTradeOffer(before, g_CurrentManagerIndex);
    ASSERT_TRUE(answer.message.isEmpty()) << answer.message.toStdString();
    EXPECT_TRUE(answer.sent);
    EXPECT_TRUE(answer.mirrored);
    EXPECT_EQ(TradeOffer::get(before)->status, TRADE_STATUS_CLOSED);
    TradeOffer* counter = TradeOffer::get(answer.offerId);
    ASSERT_NE(counter, nullptr);
    EXPECT_NE(counter->id, before);
    EXPECT_EQ(counter->proposerTeamId, human->id);
    EXPECT_EQ(counter->status, TRADE_STATUS_BY_HUMAN);
    EXPECT_TRUE(counter->proposerPlayers == QVector<int32_t>{mine.at(0)->id});
    EXPECT_EQ(g_CurrentTradeOfferId, -1);  // the window takes answer.offerId in hand
    // A closed offer is proposed no more.
    EXPECT_FALSE(proposeTradeOffer(before, g_CurrentManagerIndex).message.isEmpty());
}

TEST_F(TradeRules, AProposalNeedsBothSidesToGiveSomething)
{
    addTradeItem(*offer, human->id, TRADE_BROWSE_PLAYERS, mine.at(0)->id);
    // Only the human club gives something, so the refusal comes back as a message and the offer
    // stays new.
    const TradeProposal empty = proposeTradeOffer(offer->id, g_CurrentManagerIndex);
    EXPECT_EQ(empty.message, QStringLiteral("The league requires that both parties in a trade give up a player or pick."));
    EXPECT_EQ(offer->status, TRADE_STATUS_NEW);
    // Money against a player passes.
    removeTradeItem(*offer, 0, mine.at(0)->id, -1, -1, -1);
    // Money does not use up one of the five places, but for this check it does count as giving
    // something.
    setTradeMoney(*offer, 0, 100000);
    addTradeItem(*offer, partner->id, TRADE_BROWSE_PLAYERS, theirs.at(0)->id);
    EXPECT_TRUE(proposeTradeOffer(offer->id, g_CurrentManagerIndex).message.isEmpty());
}

TEST_F(TradeRules, NearTheDeadlineTheOfferIsGradedAtOnceElseItIsSent)
{
    addTradeItem(*offer, human->id, TRADE_BROWSE_PLAYERS, mine.at(0)->id);
    addTradeItem(*offer, partner->id, TRADE_BROWSE_PLAYERS, theirs.at(0)->id);
    addEvent(5, w.world.state.current_date.addDays(3));
    // An event of type 5 three days ahead switches the offer to immediate answers; ten days ahead
    // it does not. Where the limit lies between them is not pinned here.
    ASSERT_TRUE(tradeOfferModes(*offer, human).immediate);
    const TradeProposal now = proposeTradeOffer(offer->id, g_CurrentManagerIndex);
    EXPECT_TRUE(now.immediate);
    EXPECT_FALSE(now.sent);
    EXPECT_FALSE(now.sentence.isEmpty());
    // The grade itself is not fixed by the test. It only has to agree with the sentence and with
    // finalizeEnabled, which turns true at 6.
    EXPECT_EQ(now.finalizeEnabled, now.grade >= 6);
    EXPECT_EQ(now.sentence, tradeGradeSentence(now.grade, *offer, partner));
    EXPECT_EQ(offer->status, TRADE_STATUS_NEW);  // the answer is the sentence; the offer stays as it was

    // The same event is moved. A second one added at ten days would leave the near one in force.
    w.db.m_lLeagueEvents.first()->date = w.world.state.current_date.addDays(10);
    ASSERT_FALSE(tradeOfferModes(*offer, human).immediate);
    const TradeProposal later = proposeTradeOffer(offer->id, g_CurrentManagerIndex);
    EXPECT_TRUE(later.sent);
    EXPECT_EQ(offer->status, TRADE_STATUS_BY_HUMAN);
    EXPECT_GE(offer->answerDelay, 1);
    EXPECT_LE(offer->answerDelay, 4);
    EXPECT_TRUE(offer->isTrade);
}

}  // namespace
