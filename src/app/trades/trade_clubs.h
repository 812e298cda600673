// The clubs the trade offer screen trades for, read from the window's selection, and the offer it may reopen.
#pragma once

#include <cstdint>

class CTeam;
class TradeOffer;

// The human manager's club (null when he has none).
CTeam* tradeManagersClub();
// The club the screen trades for: the manager's club, else g_CurrentTeam's club.
CTeam* tradeOwnClub();
// The offer of that id as a trade page may show it again: null when it is gone or closed (carried out, refused
// at the finalizing), and when `ownClub` is no side of it, for the id of a closed offer is given to the next
// offer made, which may be other clubs' own.
TradeOffer* tradeOfferToReopen(int32_t offerId, const CTeam* ownClub);
