// The trade offer screen's browse list without widgets: the content box's entries for the two clubs, the players
// and rights of a club without what the offer already holds, and a club's draft picks still to be traded.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class CPlayer;
class CTeam;
class TradeOffer;

// One entry of the content box: "%1 Players", "%1 Rights", "%1 %2 Picks" of a club, with what it lists.
struct TradeContentEntry
{
    QString label;
    int32_t teamId = -1;
    int kind = 0;  // TradeBrowseKind
};
// Side one's entries, then side two's; each club's pick entries follow its own league's drafts.
QVector<TradeContentEntry> tradeContentEntries(const CTeam* one, const CTeam* two);
// The index of the entry of a club and kind; -1 when there is none.
int tradeContentIndexOf(const QVector<TradeContentEntry>& entries, int32_t teamId, int kind);

// The players (kind 0: the club's organisation) or rights (kind 1: players of other organisations whose rights in
// the club's league the club holds) of the browse club, in the order of the active list, without those the offer
// already holds in either side's list of that kind.
QList<CPlayer*> tradeBrowsePlayers(const TradeOffer& offer, int32_t browseTeamId, int kind);

// A pick row: the pick of the issuing club's table that the browse club owns.
struct TradePickRow
{
    int year = 0;
    int round = 0;
    QString issuerName;
    int32_t pickIndex = -1;
    int32_t issuerId = -1;
};
// The browse club's picks of its league's first (second false) or second draft over three years, of every
// active club of that league, that the offer does not hold and the draft has not made, by pick index.
QVector<TradePickRow> tradeBrowsePicks(const TradeOffer& offer, int32_t browseTeamId, bool second);
