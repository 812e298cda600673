// The active scouting screen's rules without a window: the club's scouts, the players the chosen scout has seen
// (only for the manager's own club, through the player filter), the content entries and the count line; and the
// player quick actions it hosts (contract, trade and transfer offers, the shortlist).
#pragma once

#include "commands/command_result.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>
#include <functional>

class CPersonal;
class CPlayer;
class CTeam;

// The club's scouts (job 4) by full name, equal names by staff id.
QList<CPersonal*> clubScouts(const CTeam& club);
// The scout's scouted players when the shown club is the manager's, in his list order; ids naming nobody are left
// out, and each player passes the filter. Empty for another club or a scout id naming nobody.
using ScoutedPlayerFilter = std::function<bool(const CPlayer&)>;
QList<CPlayer*> activeScoutingPlayers(const CTeam* shown, const CTeam* managerTeam, int32_t scoutId,
                                      const ScoutedPlayerFilter& filter);
// "Number of players: %1".
QString scoutedCountText(int count);

struct ScoutingContentEntry
{
    const char* label;
    int kind;        // -1 a separator
    int idColumn;
    bool league;     // the table takes the club's league
    bool split;      // the split box shows
    bool ascending;  // the sort is forced ascending
};
// The content entries; the detailed pages only without Fog of War.
QList<ScoutingContentEntry> activeScoutingContents(bool fogOfWar);

// --- Player quick actions
enum class QuickOffer { None, OfferContract, TradeOffer, TransferOffer };
struct QuickActionPlan
{
    QuickOffer offer = QuickOffer::None;
    QString offerText;
    bool onShortlist = false;
    QString shortlistText;  // "Add To Shortlist" / "Remove From Shortlist"
};
// The menu for the player: at most one offer entry by the first rule that holds, and the shortlist entry.
QuickActionPlan quickActionPlan(CPlayer* player);

struct QuickActionResult
{
    bool openContract = false;
    bool openTrade = false;
    int32_t offerId = -1;  // the offer the trade page opens on
    QString message;   // an "Attention!" text
};
QuickActionResult quickOfferContract(CPlayer* player);
// Finds the club's open offer of the player or prepares one (commands::openTradeOffer); offerId names it, or the
// message tells why none opens.
QuickActionResult quickTradeOffer(CPlayer* player);
QuickActionResult quickTransferOffer(CPlayer* player);
// Adds him to the manager's first shortlist (made when he has none) or takes him off every list; the commands'
// answer.
CommandResult quickToggleShortlist(CPlayer* player);
