// Carrying out an offer from the user's side: looked at again against today's world (the deadlines, players off
// contract, on waivers or with a clause naming the receiving club, rights, picks, the contract maximum), refused
// with a message that closes the offer and leaves both rosters as they were, carried out once, and the letters
// about a closed offer settled.
#include "ai/trade_completion.h"
#include "ai/trade_world.h"
#include "news/trade_news.h"
#include "world/teams/draft_pick.h"

namespace {

using rkv_test::TradeWorld;

class CompletionWorld : public ::testing::Test
{
public:
    void SetUp() override
    {
        human = w.addClub(true, "Human");
        partner = w.addClub(false, "Partner");
        other = w.addClub(false, "Other");
        draft = w.addDraft(2);
        mine = w.addPlayer(human, 4, 6.0);
        theirs = w.addPlayer(partner, 1, 6.0);
        rightsHolder = w.addPlayer(other, 3, 5.0);
        rightsHolder->SetLeagueRightsTeam(w.league->m_iId, partner->id);
        offer = DATABASE::NewTradeOffer();
        offer->date = w.world.state.current_date;
        offer->proposerTeamId = human->id;
        offer->partnerTeamId = partner->id;
        offer->proposerPlayers = {mine->id};
        offer->partnerPlayers = {theirs->id};
        offer->partnerRights = {rightsHolder->id};
        offer->AddPartnerPick(0, partner->id);
        offer->status = TRADE_STATUS_AGREED;
    }

    int16_t ownerOfPartnersFirstPick() const { return DraftPick::At(partner->draftPicks, 0).owner; }

    TradeWorld w;
    CTeam* human = nullptr;
    CTeam* partner = nullptr;
    CTeam* other = nullptr;
    Draft* draft = nullptr;
    CPlayer* mine = nullptr;
    CPlayer* theirs = nullptr;
    CPlayer* rightsHolder = nullptr;
    TradeOffer* offer = nullptr;
};

TEST_F(CompletionWorld, AnOfferThatStillHoldsIsCarriedOutOnceAndItsLettersAreSettled)
{
    PostTradeProposalMessage(partner, human, offer);
    // The letter sends the manager to its answer links, which the inbox shows below its text.
    bool lettered = false;
    for (const Message* m : w.messages())
        if (m->action == offer->id) {
            lettered = true;
            EXPECT_TRUE(m->GetBody().endsWith(QStringLiteral("Use the links below."))) << m->GetBody().toStdString();
        }
    EXPECT_TRUE(lettered);
    const int history = g_TradeHistoryList.size();
    const TradeCompletion first = completeTradeOffer(offer->id);
    EXPECT_TRUE(first.done) << first.message.toStdString();
    EXPECT_EQ(offer->status, TRADE_STATUS_CLOSED);
    EXPECT_EQ(mine->FranchiseId, partner->id);
    EXPECT_EQ(theirs->FranchiseId, human->id);
    EXPECT_EQ(rightsHolder->GetLeagueRightsTeam(w.league->m_iId), human->id);
    EXPECT_EQ(ownerOfPartnersFirstPick(), human->id);
    EXPECT_EQ(g_TradeHistoryList.size(), history + 1);
    for (const Message* m : w.messages())
        if (m->action == offer->id)
            if (const MessageLink* link = w.db.FindMessageLink(m->id, g_CurrentManagerIndex)) {
                EXPECT_TRUE(link->done);
            }

    // A second "Finalize" finds the offer closed: nothing moves again.
    const TradeCompletion second = completeTradeOffer(offer->id);
    EXPECT_FALSE(second.done);
    EXPECT_FALSE(second.message.isEmpty());
    EXPECT_EQ(g_TradeHistoryList.size(), history + 1);
    EXPECT_EQ(theirs->FranchiseId, human->id);
    EXPECT_FALSE(completeTradeOffer(9999).done);  // an offer that names nothing
}

struct Refusal
{
    const char* situation;
    void (*change)(CompletionWorld&);
    const char* words;
};

void released(CompletionWorld& t) { t.theirs->FranchiseId = -1; }
void movedOn(CompletionWorld& t) { t.mine->FranchiseId = t.other->id; }
void rightsGone(CompletionWorld& t) { t.rightsHolder->SetLeagueRightsTeam(t.w.league->m_iId, t.other->id); }
void pickTraded(CompletionWorld& t) { t.partner->SetDraftPicksDirect(0, int16_t(t.other->id)); }
void pickMade(CompletionWorld& t)
{
    t.w.world.state.current_date = t.draft->m_Date;
    t.partner->draftPicks[DraftPick::Year] = int16_t(t.draft->m_Date.year());
    t.draft->m_nRound = 1;  // the first round is done
}
void overMaximum(CompletionWorld& t)
{
    t.w.rules->ContractMaximum = 2;
    t.w.addPlayer(t.human, 2, 5.0);
    t.offer->partnerPlayers.append(t.w.addPlayer(t.partner, 3, 5.0)->id);  // two for one at the maximum
}

// Agreed before the deadline, confirmed the day after it.
void deadlinePassed(CompletionWorld& t)
{
    t.w.rules->TradingDeadline = true;
    t.w.rules->TradingDeadlineDate = t.w.world.state.current_date.addDays(-1);
}
void waived(CompletionWorld& t) { t.w.league->m_vWaivers << t.mine->id << 2; }
// The partner's player may not be sent to the human club (an extension brought the clause, or the computer club
// proposed him regardless).
void clauseNamesTheReceiver(CompletionWorld& t)
{
    Contract* contract = t.theirs->GetContract(false, false);
    contract->NoTradeClause = true;
    contract->NoTradeTeams = {t.human->id};
}

const Refusal kRefusals[] = {
    {"the trading deadline passed while the offer waited", deadlinePassed, "trading deadline has passed"},
    {"his player was put on waivers", waived, "is on waivers"},
    {"the partner's player has a clause naming the human club", clauseNamesTheReceiver, "No Trade Clause"},
    {"his player was released meanwhile", released, "no longer under contract"},
    {"the player went to another club", movedOn, "no longer under contract"},
    {"the rights went elsewhere", rightsGone, "rights"},
    {"the pick was traded on", pickTraded, "draft pick"},
    {"the pick was made on draft day", pickMade, "already been made"},
    {"the human club would go over the contract maximum", overMaximum, "players under contract"},
};

class CompletionRefusal : public CompletionWorld, public ::testing::WithParamInterface<int>
{
};

TEST_P(CompletionRefusal, IsRefusedClosedAndChangesNoRoster)
{
    const Refusal& c = kRefusals[GetParam()];
    SCOPED_TRACE(c.situation);
    c.change(*this);
    const QList<CPlayer*> humanRoster = human->franchiseRoster;
    const QList<CPlayer*> partnerRoster = partner->franchiseRoster;
    const int32_t mineAt = mine->FranchiseId;
    const int32_t theirsAt = theirs->FranchiseId;
    const int16_t pickOwner = ownerOfPartnersFirstPick();
    const int history = g_TradeHistoryList.size();
    const TradeCompletion result = completeTradeOffer(offer->id);
    EXPECT_FALSE(result.done);
    EXPECT_TRUE(result.message.contains(QLatin1String(c.words))) << result.message.toStdString();
    EXPECT_EQ(offer->status, TRADE_STATUS_CLOSED);
    EXPECT_EQ(human->franchiseRoster, humanRoster);
    EXPECT_EQ(partner->franchiseRoster, partnerRoster);
    EXPECT_EQ(mine->FranchiseId, mineAt);
    EXPECT_EQ(theirs->FranchiseId, theirsAt);
    EXPECT_EQ(ownerOfPartnersFirstPick(), pickOwner);
    EXPECT_EQ(g_TradeHistoryList.size(), history);
}

INSTANTIATE_TEST_SUITE_P(EveryChange, CompletionRefusal, ::testing::Range(0, int(std::size(kRefusals))));

TEST_F(CompletionWorld, TheDeadlineDayStillTradesAndAClauseNamingOtherClubsLetsThePlayerGo)
{
    w.rules->TradingDeadline = true;
    w.rules->TradingDeadlineDate = w.world.state.current_date;
    Contract* contract = theirs->GetContract(false, false);
    contract->NoTradeClause = true;
    contract->NoTradeTeams = {other->id};
    EXPECT_TRUE(tradeOfferProblem(*offer).isEmpty()) << tradeOfferProblem(*offer).toStdString();
    // A transfer follows the transfer deadline, of either league.
    offer->isTrade = false;
    offer->mainPlayerId = theirs->id;
    w.rules->TradingDeadlineDate = w.world.state.current_date.addDays(-5);
    EXPECT_TRUE(tradeOfferProblem(*offer).isEmpty()) << tradeOfferProblem(*offer).toStdString();
    w.rules->TransferDeadline = true;
    w.rules->TransferDeadlineDate = w.world.state.current_date.addDays(-1);
    EXPECT_TRUE(tradeOfferProblem(*offer).contains(QLatin1String("transfer deadline has passed")));
    const TradeCompletion late = completeTradeOffer(offer->id);
    EXPECT_FALSE(late.done);
    EXPECT_EQ(offer->status, TRADE_STATUS_CLOSED);
    EXPECT_EQ(theirs->FranchiseId, partner->id);
    EXPECT_EQ(human->transferAgreementCount, 0);
}

// On the draft day a pick of the running draft is made once its club's slot has passed: the partner picks first in
// each round of three, so its pick of a round is made from the second slot of that round on. A made pick is
// refused, whether it is of the current round or of a round before; a pick still to come goes through.
TEST_F(CompletionWorld, OnTheDraftDayAPickAlreadyMadeIsRefusedAndOneStillToComeIsCarriedOut)
{
    w.world.state.current_date = draft->m_Date;
    draft->m_nRounds = 2;
    draft->m_nPicksPerRound = 3;
    draft->m_vOrder = {partner->id, human->id, other->id};
    for (CTeam* club : {human, partner, other})
        for (int pick = 0; pick < 2; ++pick)
            club->draftPicks[pick * DraftPick::kValuesPerPick + DraftPick::Year] = int16_t(draft->m_Date.year());
    const struct
    {
        int round;      // the draft's round counter, from 0
        int pick;       // the slot on the clock in that round
        int pickIndex;  // the partner's pick offered (index 0 its first round)
        bool made;
    } cases[] = {
        {0, 0, 0, false},  // the first round opens: his pick to come
        {0, 1, 0, true},   // his first-round pick was just made
        {1, 0, 1, false},  // the second round opens: his pick to come
        {1, 1, 1, true},   // his second-round pick was just made
        {1, 2, 0, true},   // a pick of the round before
        {0, 2, 1, false},  // a pick of the next round
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "round " << c.round << " pick " << c.pick << " offered " << c.pickIndex);
        draft->m_nRound = uint16_t(c.round);
        draft->m_nPick = uint16_t(c.pick);
        TradeOffer trial;
        trial.proposerTeamId = human->id;
        trial.partnerTeamId = partner->id;
        trial.AddPartnerPick(c.pickIndex, partner->id);
        const QString problem = tradeOfferProblem(trial);
        EXPECT_EQ(problem.contains(QLatin1String("already been made")), c.made) << problem.toStdString();
    }

    // The manager's offer for the second-round pick his partner has just made is refused and moves nothing.
    draft->m_nRound = 1;
    draft->m_nPick = 1;
    offer->partnerPicks.clear();
    offer->partnerPickCount = 0;
    offer->AddPartnerPick(1, partner->id);
    const TradeCompletion result = completeTradeOffer(offer->id);
    EXPECT_FALSE(result.done);
    EXPECT_TRUE(result.message.contains(QLatin1String("already been made"))) << result.message.toStdString();
    EXPECT_EQ(DraftPick::At(partner->draftPicks, 1).owner, partner->id);
    EXPECT_EQ(theirs->FranchiseId, partner->id);
}

TEST_F(CompletionWorld, TheContractMaximumCountsOnlyPlayersAndLetsAClubThatGivesMoreThrough)
{
    w.rules->ContractMaximum = 2;
    w.addPlayer(human, 2, 5.0);  // the human club holds 2: at the maximum
    const struct
    {
        int humanGives;
        int partnerGives;
        bool refused;
        const char* names;
    } cases[] = {
        {1, 1, false, ""},        // one for one keeps both at their count
        {2, 1, false, ""},        // gives more than it gets: it may
        {1, 2, true, "Human"},    // gets two for one while at the maximum
        {0, 0, false, ""},        // nothing moves
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.humanGives << " for " << c.partnerGives);
        TradeOffer trial;
        trial.proposerTeamId = human->id;
        trial.partnerTeamId = partner->id;
        for (int i = 0; i < c.humanGives; ++i)
            trial.proposerPlayers.append(human->franchiseRoster.at(i)->id);
        for (int i = 0; i < c.partnerGives; ++i)
            trial.partnerPlayers.append(w.addPlayer(other, 3, 5.0)->id);  // counted by the numbers only
        const QString problem = tradeContractMaxProblem(trial);
        EXPECT_EQ(!problem.isEmpty(), c.refused) << problem.toStdString();
        if (c.refused) {
            EXPECT_TRUE(problem.contains(QLatin1String(c.names)));
        }
    }
    w.rules->ContractMaximum = 0;  // no maximum: always within it
    TradeOffer many;
    many.proposerTeamId = human->id;
    many.partnerTeamId = partner->id;
    many.partnerPlayers = {theirs->id, theirs->id, theirs->id};
    EXPECT_TRUE(tradeContractMaxProblem(many).isEmpty());
}

}  // namespace
