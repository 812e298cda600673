// The computer clubs' trade and transfer search of one league on one day: the two day planners, the need
// handlers, the proposal builders and valuation helpers they share, and the league's daily turn.
#pragma once

#include <QtCore/QList>
#include <cstdint>

class CLeague;
class CPlayer;
class CTeam;
class TradeOffer;

// One league's trade search on one day (a fresh one per league and day; it owns nothing).
class TradeDayPlanner
{
public:
    TradeDayPlanner() = default;

    // Refills teams with the league's active clubs and draws tradesToday: need-driven trades (proposals
    // false) or proposals to human managers (true). Always true.
    bool PlanTradesToday(CLeague* league, bool proposals);

    // The fifteen trade needs; true when an exchange was handed over (or, for the depth goalie, carried out).
    bool TradeBlockTrade(CLeague* league);
    bool TradeForGoodGoalie(CLeague* league);
    bool TradeForBackupGoalie(CLeague* league);
    bool TradeForGoodDefenceman(CLeague* league);
    bool TradeForDepthDefenceman(CLeague* league);
    bool TradeForGoodForward(CLeague* league, int position);
    bool TradeForDepthForward(CLeague* league, int position);
    bool TradeForDepthGoalie(CLeague* league);
    // The draft-pick needs search the clubs but build no offer: they always answer false.
    bool TradeDraftPicks(CLeague* league);
    bool TradeDraftPicksAtDeadline(CLeague* league);
    bool TradeDraftPicksAtDraft(CLeague* league);
    // A computer club offers one of its players for a human club's player; true when the letter went out.
    bool ProposeTradeToHumanManager(CLeague* league);
    // Runs need k (0-14) of the day loop.
    bool RunNeed(int k, CLeague* league);

    QList<CTeam*> teams;
    int tradesToday = 0;
};

// One league's transfer search on one day.
class TransferDayPlanner
{
public:
    TransferDayPlanner() = default;

    bool PlanTransfersToday(CLeague* league, bool proposals);
    bool TransferForGoalie(CLeague* league);
    bool TransferForDefenceman(CLeague* league);
    bool TransferForForward(CLeague* league, uint16_t position);
    // A computer club bids for a human-run club's player; true when the letter went out.
    bool ProposeTransfer(CLeague* league);

    QList<CTeam*> teams;
    int transfersToday = 0;
};

// The league's trade and transfer turn of the day advance: counted need-driven trades, proposals to human
// managers, then transfers and transfer proposals. Nothing in the playoffs or on July 1-2 before the draft.
// progress (may be null) is called after every round of the need loops.
void runLeagueTradeTurn(CLeague* league, void (*progress)() = nullptr);

// Random pickers over a club list (none when nothing qualifies or the draw is exactly 1).
CTeam* pickRandomTradePartner(const QList<CTeam*>& teams, const CTeam* excluded);
CTeam* pickRandomProposerTeam(const QList<CTeam*>& teams, bool human);
CPlayer* pickRandomTradablePlayer(const CTeam* team);

// Balancing pieces of an offer; both return the gap still open.
double addBalancingPick(TradeOffer* offer, CTeam* adder, double gap);
double addBalancingPlayer(TradeOffer* offer, CTeam* adder, CTeam* receiver, double gap, double ceiling);
// Builds, balances, checks and carries out a one-for-one exchange between computer clubs.
void makeComputerTrade(CPlayer* wanted, CPlayer* offered, CTeam* proposer, CTeam* partner, CLeague* league);
// The proposer gives the player for the pick (1-based number in the owner's first table); true when carried out.
bool makePlayerForPickTrade(CTeam* pickOwner, int pickNumber, CPlayer* player, CTeam* proposer, CTeam* partner,
                            CLeague* league);
// One offer (status 5) from every club of the seller's league that needs the player.
QList<TradeOffer*> findTradeOffersForPlayer(TradeDayPlanner* planner, CPlayer* player, CTeam* seller);

// Transfers: the offer of a fee for the player; executed at once for a computer seller, else a letter.
void createTransferOffer(CPlayer* player, int32_t fee, CTeam* buyer, CTeam* seller);
CTeam* pickRandomTransferProposer(const QList<CTeam*>& teams, bool human);
CTeam* pickRandomTransferPartner(const QList<CTeam*>& teams, const CTeam* excluded, const CLeague* league,
                                 bool ownLeague, const CPlayer* player);
CLeague* pickRandomTransferLeague(const CLeague* ownLeague);
CPlayer* pickRandomOrganisationPlayer(const CTeam* team);
