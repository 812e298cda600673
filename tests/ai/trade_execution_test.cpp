// Carrying out trades and transfers: what moves, what both clubs tidy, the history entry, the news, the
// cancelled offers and their letters; and a computer club's answer to the offers it receives.
#include "ai/trade_world.h"
#include "ai/trade_planner.h"
#include "news/trade_news.h"
#include "world/club_members.h"
#include "world/leagues/league.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using rkv_test::TradeWorld;

class ExecutionWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a = w.addClub(false, "Alpha");
        b = w.addClub(false, "Beta");
        loanClub = w.addClub(false, "Loan");
        human = w.addClub(true, "Human");
        w.addDraft(3);
    }
    TradeOffer* newOffer(CTeam* proposer, CTeam* partner)
    {
        TradeOffer* o = DATABASE::NewTradeOffer();
        o->date = w.world.state.current_date;
        o->proposerTeamId = proposer->id;
        o->partnerTeamId = partner->id;
        o->status = TRADE_STATUS_PROPOSED;
        return o;
    }
    int messagesWithTextId(int32_t textId) const
    {
        int count = 0;
        for (const Message* m : w.messages())
            count += m->textId == textId ? 1 : 0;
        return count;
    }

    TradeWorld w;
    CTeam* a = nullptr;
    CTeam* b = nullptr;
    CTeam* loanClub = nullptr;
    CTeam* human = nullptr;
};

TEST_F(ExecutionWorld, ATwoForOneTradeWithAPickAndMoneyMovesEverythingAndTidiesBothClubs)
{
    CPlayer* captain = w.addPlayer(a, 4, 6.0, 28, 100000, 1);  // one season left
    CPlayer* winger = w.addPlayer(a, 3, 6.0, 26, 100000, 3);
    CPlayer* loaned = w.addPlayer(a, 5, 5.0, 22, 50000, 2);
    loaned->teamId = loanClub->id;  // on loan: he stands on the roster of the club he plays for
    a->franchiseRoster.removeAll(loaned);
    loanClub->franchiseRoster.append(loaned);
    for (int group = RATING_MENTAL; group <= RATING_GOALIE; ++group)
        w.league->SetRatingLevel(group, RATING_GOOD, 900);  // nobody here is a star
    CPlayer* defender = w.addPlayer(b, 1, 6.5, 27, 120000, 2);
    a->captain = captain->id;
    a->firstAlternateCaptain = winger->id;
    a->SetForwardSlot(captain->id, 0);
    b->firstAlternateCaptain = defender->id;

    TradeOffer* deal = newOffer(a, b);
    deal->proposerPlayers = {captain->id, winger->id, loaned->id};
    deal->partnerPlayers = {defender->id};
    deal->AddPartnerPick(0, b->id);
    deal->moneyFromProposer = 500000;
    // Open offers elsewhere: one shares a player (and has a letter in the human's inbox), one the pick, one
    // only the rights of a traded player.
    CPlayer* humansPlayer = w.addPlayer(human, 2, 6.0);
    TradeOffer* sharesPlayer = newOffer(b, human);
    sharesPlayer->proposerPlayers = {defender->id};
    sharesPlayer->partnerPlayers = {humansPlayer->id};
    sharesPlayer->status = TRADE_STATUS_AGREED;
    PostTradeProposalMessage(b, human, sharesPlayer);
    TradeOffer* sharesPick = newOffer(loanClub, b);
    sharesPick->AddPartnerPick(0, b->id);
    TradeOffer* sharesSecondTablePick = newOffer(loanClub, b);
    sharesSecondTablePick->AddPartnerSecondPick(0, b->id);
    TradeOffer* sharesRights = newOffer(loanClub, a);
    sharesRights->partnerRights = {winger->id};

    deal->status = TRADE_STATUS_AGREED;
    deal->Execute();

    // Players, contracts, rights.
    for (CPlayer* moved : {captain, winger, loaned}) {
        EXPECT_EQ(moved->FranchiseId, b->id);
        EXPECT_EQ(moved->GetContract(false, false)->TeamId, b->id);
        EXPECT_EQ(moved->GetLeagueRightsTeam(w.league->m_iId), b->id);
        EXPECT_TRUE(moved->TradedThisSeason);
        EXPECT_FALSE(a->franchiseRoster.contains(moved));
    }
    for (CPlayer* moved : {captain, winger})
        EXPECT_TRUE(b->franchiseRoster.contains(moved));
    EXPECT_EQ(loaned->GetTeamId(), loanClub->id) << "a loaned player keeps playing where he is";
    EXPECT_TRUE(loanClub->franchiseRoster.contains(loaned));
    EXPECT_EQ(defender->FranchiseId, a->id);
    EXPECT_EQ(defender->GetContract(false, false)->TeamId, a->id);
    // Captaincy and lines of the giving clubs.
    for (int32_t post : {a->captain, a->firstAlternateCaptain, a->secondAlternateCaptain}) {
        EXPECT_NE(post, captain->id);
        EXPECT_NE(post, winger->id);
    }
    for (int32_t post : {b->captain, b->firstAlternateCaptain, b->secondAlternateCaptain})
        EXPECT_NE(post, defender->id);
    EXPECT_NE(a->GetForwardSlot(0), captain->id);
    EXPECT_TRUE(b->expiringContracts.contains(captain->id));
    EXPECT_FALSE(b->expiringContracts.contains(winger->id));
    // Pick and money.
    EXPECT_EQ(b->GetDraftPicks(0, DraftPick::Owner), a->id);
    EXPECT_EQ(b->transferFeesIn, 500000);
    EXPECT_EQ(a->transferFeesOut, 500000);
    // History, news, offers.
    EXPECT_EQ(deal->status, TRADE_STATUS_CLOSED);
    ASSERT_EQ(g_TradeHistoryList.size(), 1);
    const TradeHistoryEntry* entry = g_TradeHistoryList.first();
    EXPECT_EQ(entry->playersToB, (QList<int32_t>{captain->id, winger->id, loaned->id}));
    EXPECT_EQ(entry->playersToA, (QList<int32_t>{defender->id}));
    EXPECT_EQ(entry->picksToA, (QList<int32_t>{0}));
    EXPECT_EQ(entry->moneyFromA, 500000);
    EXPECT_EQ(messagesWithTextId(26), 1);
    EXPECT_EQ(sharesPlayer->status, TRADE_STATUS_CLOSED);
    EXPECT_EQ(sharesPick->status, TRADE_STATUS_CLOSED);
    EXPECT_NE(sharesSecondTablePick->status, TRADE_STATUS_CLOSED);
    EXPECT_NE(sharesRights->status, TRADE_STATUS_CLOSED);
    const Message* letter = nullptr;
    for (const Message* m : w.messages())
        if (m->action == sharesPlayer->id)
            letter = m;
    ASSERT_NE(letter, nullptr);
    EXPECT_TRUE(letter->GetBody().endsWith(QStringLiteral("<br><br>This trade offer is canceled!")));
}

// The shipped headlines: a trade's headline names what each side gives beyond its key player, as the story below it
// lists it, so a pick in the trade is never left out of the headline.
TEST_F(ExecutionWorld, TheTradeHeadlineNamesThePicksAndPlayersEachSideAddsToItsKeyPlayer)
{
    const QString texts = w.folders.folder(DUDA_CUST_DATA) + QStringLiteral("/text/english.xml");
    QFile::remove(texts);
    ASSERT_TRUE(QFile::copy(rkv_test::ProgramEnvironment::checkoutDataFolder() +
                                QStringLiteral("/default_data/text/english.xml"),
                            texts));
    delete g_TextEngine;
    g_TextEngine = new TextEngine;
    ASSERT_TRUE(g_TextEngine->Load());
    for (int group = RATING_MENTAL; group <= RATING_GOALIE; ++group)
        w.league->SetRatingLevel(group, RATING_GOOD, 900);  // nobody here is a star
    const auto name = [](const CPlayer* p) { return p->GetFirstName() + QLatin1Char(' ') + p->GetLastName(); };
    const auto headline = [&]() -> QString {
        QString last;  // the newest trade story's
        for (const Message* m : w.messages())
            if (m->textId == 26)
                last = m->GetTitle();
        return last;
    };

    CPlayer* forward = w.addPlayer(a, 4, 6.0);
    CPlayer* defender = w.addPlayer(b, 1, 6.0);
    TradeOffer* deal = newOffer(a, b);
    deal->proposerPlayers = {forward->id};
    deal->partnerPlayers = {defender->id};
    deal->AddPartnerPick(0, b->id);
    deal->status = TRADE_STATUS_AGREED;
    deal->Execute();
    EXPECT_EQ(headline(), QStringLiteral("%1 and %2 trade %3 for %4 and a draft pick")
                              .arg(a->GetName(false), b->GetName(false), name(forward), name(defender)));

    // Two players and two picks for one player; then picks alone answer a player.
    CPlayer* centre = w.addPlayer(a, 4, 6.0);
    CPlayer* winger = w.addPlayer(a, 3, 5.0);
    CPlayer* goalie = w.addPlayer(b, 0, 6.0);
    TradeOffer* bigger = newOffer(a, b);
    bigger->proposerPlayers = {centre->id, winger->id};
    bigger->AddProposerPick(1, a->id);
    bigger->AddProposerPick(2, a->id);
    bigger->partnerPlayers = {goalie->id};
    bigger->status = TRADE_STATUS_AGREED;
    bigger->Execute();
    const QString big = headline();
    EXPECT_TRUE(big.contains(QStringLiteral(", another player and 2 draft picks for %1").arg(name(goalie))))
        << qPrintable(big);

    CPlayer* sold = w.addPlayer(b, 5, 6.0);
    TradeOffer* forPicks = newOffer(a, b);
    forPicks->AddProposerPick(0, a->id);
    forPicks->partnerPlayers = {sold->id};
    forPicks->status = TRADE_STATUS_AGREED;
    forPicks->Execute();
    EXPECT_EQ(headline(), QStringLiteral("%1 and %2 trade a draft pick for %3")
                              .arg(a->GetName(false), b->GetName(false), name(sold)));
}

// The places of the players holding a contract with the club past the ended ones that lead their lists.
std::vector<int32_t> contractHoldersOf(int32_t clubId)
{
    std::vector<int32_t> holders;
    for (int place = 0; place < g_PlayerList.size(); ++place)
        if (const CPlayer* player = g_PlayerList.at(place))
            for (int i = player->FirstUnendedContract(); i < player->Contracts.size(); ++i)
                if (player->Contracts.at(i).TeamId == clubId) {
                    holders.push_back(place);
                    break;
                }
    return holders;
}

// Those of the places whose players hold a contract with the club past their ended ones.
std::vector<int32_t> contractHoldersAmong(const ClubPlaces& places, int32_t clubId)
{
    std::vector<int32_t> holders;
    const std::vector<int32_t> all = contractHoldersOf(clubId);
    for (const int32_t place : places)
        if (std::binary_search(all.cbegin(), all.cend(), place))
            holders.push_back(place);
    return holders;
}

// A trade and a move of a player to another club change only the moved players' contracts: the lists by contract
// club, kept through them, hold the players a walk over every player finds holding a contract with each club.
TEST_F(ExecutionWorld, ATradeAndAMoveKeepTheListsByContractClubAsAWalkFindsThem)
{
    CPlayer* forward = w.addPlayer(a, 4, 6.0, 27, 100000, 2);
    CPlayer* defender = w.addPlayer(b, 1, 6.0, 27, 100000, 2);
    CPlayer* mover = w.addPlayer(a, 3, 5.0, 24, 80000, 2);
    const auto listsAsWalked = [&](const char* what) {
        for (const CTeam* club : {a, b, loanClub, human})
            EXPECT_EQ(contractHoldersAmong(playerPlacesWithContractOf(club->id), club->id),
                      contractHoldersOf(club->id))
                << what << ' ' << club->id;
    };
    listsAsWalked("before");

    TradeOffer* deal = newOffer(a, b);
    deal->proposerPlayers = {forward->id};
    deal->partnerPlayers = {defender->id};
    deal->status = TRADE_STATUS_AGREED;
    deal->Execute();
    ASSERT_EQ(forward->GetContract(false, false)->TeamId, b->id);
    ASSERT_EQ(defender->GetContract(false, false)->TeamId, a->id);
    listsAsWalked("after the trade");

    ASSERT_TRUE(w.league->MovePlayer(mover, loanClub, false));
    ASSERT_EQ(mover->GetContract(false, false)->TeamId, loanClub->id);
    listsAsWalked("after the move");
}

TEST_F(ExecutionWorld, AnOfferNamingAMissingPlayerOrPickIsClosedNeverExecuted)
{
    CPlayer* mine = w.addPlayer(a, 4, 6.0);
    struct Case
    {
        const char* name;
        std::function<void(TradeOffer&)> damage;
    };
    const Case cases[] = {
        {"missing player", [](TradeOffer& o) { o.partnerPlayers = {4711}; }},
        {"missing pick", [this](TradeOffer& o) { o.AddPartnerPick(99, b->id); }},
        {"missing club", [](TradeOffer& o) { o.partnerTeamId = 77; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TradeOffer* o = newOffer(a, b);
        o->proposerPlayers = {mine->id};
        c.damage(*o);
        o->status = TRADE_STATUS_AGREED;
        o->Execute();
        EXPECT_EQ(o->status, TRADE_STATUS_CLOSED);
        EXPECT_EQ(mine->FranchiseId, a->id);
        EXPECT_TRUE(g_TradeHistoryList.isEmpty());
        b->KiAnswerTradeOffer(o->id);  // answering it does nothing either
        EXPECT_EQ(mine->FranchiseId, a->id);
    }
}

TEST_F(ExecutionWorld, AHumanBuyerGetsAnAgreementAndNothingElseMoves)
{
    CPlayer* target = w.addPlayer(b, 0, 7.0);
    TradeOffer* o = newOffer(human, b);
    o->isTrade = false;
    o->mainPlayerId = target->id;
    o->partnerPlayers = {target->id};
    o->moneyFromProposer = 750000;
    o->status = TRADE_STATUS_AGREED;
    o->Execute();
    EXPECT_EQ(o->status, TRADE_STATUS_CLOSED);
    EXPECT_EQ(target->FranchiseId, b->id);
    EXPECT_EQ(b->transferFeesIn, 0);
    EXPECT_TRUE(g_TradeHistoryList.isEmpty());
    EXPECT_EQ(human->transferAgreements, (QList<int32_t>{target->id, 750000, 14}));
    EXPECT_TRUE(human->HasTransferAgreement(target->id));
}

TEST_F(ExecutionWorld, AComputerBuyerTakesThePlayerOnANewContractAndPaysTheFee)
{
    CPlayer* target = w.addPlayer(b, 0, 7.0, 27, 100000, 3);
    b->captain = target->id;
    TradeOffer* o = newOffer(a, b);
    o->isTrade = false;
    o->mainPlayerId = target->id;
    o->partnerPlayers = {target->id};
    o->moneyFromProposer = 900000;
    o->status = TRADE_STATUS_AGREED;
    o->Execute();
    EXPECT_EQ(target->FranchiseId, a->id);
    EXPECT_NE(b->captain, target->id);
    EXPECT_EQ(b->transferFeesIn, 900000);
    EXPECT_EQ(a->transferFeesOut, 900000);
    ASSERT_NE(target->GetContract(false, false), nullptr);
    EXPECT_EQ(target->GetContract(false, false)->TeamId, a->id);
    ASSERT_EQ(g_TradeHistoryList.size(), 1);
    EXPECT_TRUE(g_TradeHistoryList.first()->isTransfer);
    EXPECT_EQ(messagesWithTextId(240), 1);
}

// A player traded or sold leaves the list of expiring contracts of the club he left at once: kept there, he would
// take one of its days of extension work when his turn came. The club that takes him on lists him when his
// contract runs out after this season.
TEST_F(ExecutionWorld, APlayerTradedOrSoldLeavesTheExpiringListOfTheClubHeLeftForTheOneHeJoins)
{
    struct Case
    {
        const char* name;
        bool onLoan;
        bool transfer;
    };
    const Case cases[] = {
        {"a trade", false, false},
        {"a trade of a player on loan elsewhere", true, false},
        {"a transfer on a new contract of one season", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer* leaving = w.addPlayer(a, 4, 6.0, 28, 100000, 1);
        CPlayer* staying = w.addPlayer(a, 3, 5.0, 28, 100000, 1);
        if (c.onLoan) {
            leaving->teamId = loanClub->id;
            a->franchiseRoster.removeAll(leaving);
            loanClub->franchiseRoster.append(leaving);
        }
        a->expiringContracts = {leaving->id, staying->id};
        b->expiringContracts.clear();
        TradeOffer* o = c.transfer ? newOffer(b, a) : newOffer(a, b);  // in a transfer the proposer buys
        if (c.transfer) {
            o->isTrade = false;
            o->mainPlayerId = leaving->id;
            o->partnerPlayers = {leaving->id};
            o->moneyFromProposer = 100000;
        } else {
            o->proposerPlayers = {leaving->id};
        }
        o->status = TRADE_STATUS_AGREED;
        o->Execute();

        ASSERT_EQ(leaving->FranchiseId, b->id);
        EXPECT_EQ(a->expiringContracts, QList<int32_t>{staying->id});
        EXPECT_EQ(b->expiringContracts, QList<int32_t>{leaving->id});
    }
}

TEST_F(ExecutionWorld, TheHumansOwnOfferGetsAReactionLetterAndWaitsForHim)
{
    struct Case
    {
        const char* name;
        double ability;  // of the human's player offered for an even 6.0
        uint16_t status;
        const char* verdict;
    };
    const Case cases[] = {{"graded 6", 6.0, TRADE_STATUS_AGREED, "ACCEPTED!"},
                          {"graded 5", 6.0, TRADE_STATUS_REFUSED, "REJECTED, BUT CLOSE"}};
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer* given = w.addPlayer(human, 4, c.ability);
        CPlayer* wanted = w.addPlayer(b, 4, round == 0 ? 6.0 : 6.5);
        TradeOffer* o = newOffer(human, b);
        o->proposerPlayers = {given->id};
        o->partnerPlayers = {wanted->id};
        o->status = TRADE_STATUS_BY_HUMAN;
        const int before = w.messages().size();
        b->KiAnswerTradeOffer(o->id);
        EXPECT_EQ(o->status, c.status);
        EXPECT_EQ(wanted->FranchiseId, b->id) << "nothing moves before the human confirms";
        ASSERT_EQ(w.messages().size(), before + 1);
        const Message* letter = w.messages().last();
        EXPECT_EQ(letter->action, o->id);
        EXPECT_TRUE(letter->GetTitle().endsWith(QStringLiteral(": ") + QLatin1String(c.verdict)));
        ++round;
    }
    // Accepting the agreed offer carries it out.
    TradeOffer* agreed = g_TradeOfferList.at(0)->status == TRADE_STATUS_AGREED ? g_TradeOfferList.at(0) : nullptr;
    ASSERT_NE(agreed, nullptr);
    const int32_t wantedId = agreed->partnerPlayers.first();
    agreed->Execute();
    EXPECT_EQ(g_PlayerList.at(wantedId)->FranchiseId, human->id);
}

TEST_F(ExecutionWorld, AComputerClubProposesATradeToTheHumanByLetterAndNothingMovesBeforeHeAccepts)
{
    CPlayer* wanted = w.addPlayer(human, 4, 6.5);
    CPlayer* offered = w.addPlayer(a, 3, 6.0);
    loanClub->active = false;  // not in the league's search
    b->active = false;
    TradeDayPlanner planner;
    planner.PlanTradesToday(w.league, true);
    ASSERT_TRUE(planner.ProposeTradeToHumanManager(w.league));
    ASSERT_EQ(g_TradeOfferList.size(), 1);
    TradeOffer* offer = g_TradeOfferList.first();
    EXPECT_EQ(offer->status, TRADE_STATUS_AGREED);
    EXPECT_EQ(offer->proposerPlayers, QVector<int32_t>{offered->id});
    EXPECT_EQ(offer->partnerPlayers, QVector<int32_t>{wanted->id});
    ASSERT_EQ(w.messages().size(), 1);
    EXPECT_EQ(w.messages().first()->action, offer->id);
    EXPECT_TRUE(w.messages().first()->GetTitle().startsWith(QStringLiteral("Trade Proposal from ")));
    EXPECT_EQ(wanted->FranchiseId, human->id);
    EXPECT_TRUE(g_TradeHistoryList.isEmpty());
    offer->Execute();  // his acceptance in the inbox
    EXPECT_EQ(wanted->FranchiseId, a->id);
    EXPECT_EQ(offered->FranchiseId, human->id);
}

TEST_F(ExecutionWorld, AnOfferAnsweredOnTheDeadlineDayIsRefusedWithoutGrading)
{
    w.rules->TradingDeadline = true;
    w.rules->TradingDeadlineDate = w.world.state.current_date;
    CPlayer* given = w.addPlayer(a, 4, 9.0);
    CPlayer* wanted = w.addPlayer(b, 4, 5.0);
    TradeOffer* o = newOffer(a, b);
    o->proposerPlayers = {given->id};
    o->partnerPlayers = {wanted->id};
    o->rejectionReason = 42;  // a grading would overwrite it
    b->KiAnswerTradeOffer(o->id);
    EXPECT_EQ(o->status, TRADE_STATUS_REFUSED);
    EXPECT_EQ(o->rejectionReason, 42);
    EXPECT_EQ(given->FranchiseId, a->id);
}

// Whether a player is in an open offer follows every way an offer of the list opens, closes or goes: its status set,
// a closed slot taken by a new offer, another offer copied over a slot, and the list let go and made again.
TEST_F(ExecutionWorld, APlayerIsInAnOpenOfferAsTheOffersOpenCloseAndGo)
{
    CPlayer* player = w.addPlayer(a, 3, 7.0, 27);
    TradeOffer* first = newOffer(a, b);
    first->proposerPlayers = {player->id};
    TradeOffer* second = newOffer(b, a);
    struct Step
    {
        const char* what;
        std::function<void()> change;
        bool inOpenOffer;
    };
    const Step steps[] = {
        {"proposed", [] {}, true},
        {"refused", [&] { first->status = TRADE_STATUS_REFUSED; }, false},
        {"agreed after all", [&] { first->status = TRADE_STATUS_AGREED; }, true},
        {"closed", [&] { first->status = TRADE_STATUS_CLOSED; }, false},
        {"the closed slot taken by a new offer of him",
         [&] {
             TradeOffer* reused = newOffer(a, b);
             ASSERT_EQ(reused, first);
             reused->partnerPlayers = {player->id};
         },
         true},
        {"a closed offer copied over it",
         [&] {
             TradeOffer closed = *second;
             closed.status = TRADE_STATUS_CLOSED;
             *first = closed;
         },
         false},
        {"another open offer naming him", [&] { second->proposerPlayers = {player->id}; }, true},
        {"the list let go and made again, of the same length, with nothing open",
         [&] {
             const int length = g_TradeOfferList.size();
             qDeleteAll(g_TradeOfferList);
             g_TradeOfferList.clear();
             for (int i = 0; i < length; ++i) {
                 g_TradeOfferList.append(new TradeOffer);
                 g_TradeOfferList.last()->id = i;
                 g_TradeOfferList.last()->proposerPlayers = {player->id};
                 g_TradeOfferList.last()->status = TRADE_STATUS_CLOSED;
             }
         },
         false},
        {"one of them opened", [&] { g_TradeOfferList.last()->status = TRADE_STATUS_BY_HUMAN; }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(player->IsInOpenTradeOffer(), step.inOpenOffer);
    }
}

TEST_F(ExecutionWorld, HistoryEntriesBecomePlayerTransactionsFromGiverToReceiver)
{
    CPlayer* left = w.addPlayer(a, 4, 6.0);
    CPlayer* came = w.addPlayer(b, 4, 6.0);
    TradeOffer* o = newOffer(a, b);
    o->proposerPlayers = {left->id};
    o->partnerPlayers = {came->id};
    o->status = TRADE_STATUS_AGREED;
    o->Execute();
    ASSERT_EQ(g_TradeHistoryList.size(), 1);
    const PlayerTransaction leftWay = g_TradeHistoryList.first()->ToPlayerTransaction(*left);
    EXPECT_EQ(leftWay.Kind, 1);
    EXPECT_EQ(leftWay.PersonId, left->id);
    EXPECT_EQ(leftWay.FromTeamId, a->id);
    EXPECT_EQ(leftWay.ToTeamId, b->id);
    const PlayerTransaction cameWay = g_TradeHistoryList.first()->ToPlayerTransaction(*came);
    EXPECT_EQ(cameWay.FromTeamId, b->id);
    EXPECT_EQ(cameWay.ToTeamId, a->id);
    EXPECT_EQ(cameWay.Date, w.world.state.current_date);
}

}  // namespace

namespace {

// The balancing player as a walk of every player finds him: the first of the highest trade values at or under
// the ceiling among the adder's organisation and, where rights count, the players whose rights it holds.
int32_t balancingPlayerOfEveryPlayer(const CTeam& adder, const CTeam& receiver, double ceiling)
{
    const CPlayer* chosen = nullptr;
    double chosenValue = 0.0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired)
            continue;
        if (player->FranchiseId != adder.id && player->GetLeagueRightsTeam(adder.leagueId) != adder.id)
            continue;
        if (player->HasTryoutContract() || player->IsInOpenTradeOffer() || !adder.KiCheckPlayerMinMaxAge(player, false, false))
            continue;
        const double value = player->GetTradeValue(&adder, &receiver);
        if (value <= ceiling && (!chosen || value > chosenValue)) {
            chosen = player;
            chosenValue = value;
        }
    }
    return chosen ? chosen->id : -1;
}

}  // namespace

TEST_F(ExecutionWorld, ABalancingPlayerIsTheFirstBestUnderTheCeilingAfterChangesOfOrganisationRightsAndRetirement)
{
    w.league->m_iDraftIndex = -1;  // no picks: a protected player is offered all the same
    CPlayer* heldEarly = w.addPlayer(b, 3, 7.0, 27);  // b's player, a holds his rights; ties with `own` below
    heldEarly->SetLeagueRightsTeam(w.league->m_iId, a->id);
    CPlayer* own = w.addPlayer(a, 3, 7.0, 27);
    CPlayer* weak = w.addPlayer(a, 3, 5.0, 27);
    CPlayer* star = w.addPlayer(b, 3, 9.0, 27);  // b's, later a's rights
    CPlayer* other = w.addPlayer(b, 3, 8.0, 27);  // b's, later a's organisation
    CPlayer* free = w.addPlayer(b, 3, 8.5, 27);
    free->FranchiseId = -1;
    free->teamId = -1;
    b->franchiseRoster.removeAll(free);
    // An exact tie across the two lists: without contracts the values differ only by the 0.2 a player of
    // another organisation loses, which a nudge of his ability makes up to the last bit.
    heldEarly->Contracts.clear();
    own->Contracts.clear();
    heldEarly->Ability = 7.2;
    for (int step = 0; step < 64 && heldEarly->GetTradeValue(a, b) != own->GetTradeValue(a, b); ++step)
        heldEarly->Ability = std::nextafter(heldEarly->Ability, heldEarly->GetTradeValue(a, b) < own->GetTradeValue(a, b)
                                                                    ? 8.0
                                                                    : 6.0);
    ASSERT_EQ(heldEarly->GetTradeValue(a, b), own->GetTradeValue(a, b)) << "the tie the list order breaks";

    struct Case
    {
        const char* what;
        std::function<void()> change;
        double ceiling;
        CPlayer* expected;
    };
    const Case cases[] = {
        {"the first of a tie across the two lists", [] {}, 1000.0, heldEarly},
        {"a's rights given to b's star", [&] { star->SetLeagueRightsTeam(w.league->m_iId, a->id); }, 1000.0, star},
        {"the ceiling under the star", [] {}, star->GetTradeValue(a, b) - 0.001, heldEarly},
        {"b's player joins a's organisation", [&] { other->FranchiseId = a->id; }, star->GetTradeValue(a, b) - 0.001,
         other},
        {"the star retires", [&] { star->retired = true; }, 1000.0, other},
        {"a free agent's rights go to a", [&] { free->SetLeagueRightsTeam(w.league->m_iId, a->id); }, 1000.0, free},
        {"the rights taken back", [&] { free->SetLeagueRightsTeam(w.league->m_iId, b->id); }, 1000.0, other},
        {"the joined player leaves again", [&] { other->FranchiseId = b->id; }, 1000.0, heldEarly},
        {"a ceiling only the weak player is under", [] {}, weak->GetTradeValue(a, b), weak},
        {"a ceiling under everybody", [] {}, weak->GetTradeValue(a, b) - 0.001, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const int32_t expected = balancingPlayerOfEveryPlayer(*a, *b, c.ceiling);
        EXPECT_EQ(expected, c.expected ? c.expected->id : -1);
        TradeOffer* offer = newOffer(a, b);
        const double rest = addBalancingPlayer(offer, a, b, 3.0, c.ceiling);
        const QVector<int32_t> added = offer->proposerPlayers + offer->proposerRights;
        offer->status = TRADE_STATUS_CLOSED;  // a player of an open offer is never offered again
        if (expected < 0) {
            EXPECT_TRUE(added.isEmpty());
            EXPECT_EQ(rest, 3.0);
            continue;
        }
        ASSERT_EQ(added, QVector<int32_t>{expected});
        const CPlayer* chosen = g_PlayerList.at(expected);
        EXPECT_EQ(rest, 3.0 - chosen->GetTradeValue(a, b));
        EXPECT_EQ(offer->proposerPlayers.contains(expected), chosen->FranchiseId == a->id);
    }
}
