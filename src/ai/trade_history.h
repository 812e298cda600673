// TradeHistoryEntry: the frozen record of one executed trade or transfer, and "trade_history.dat".
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

// The record version written into "trade_history.dat": 1 keeps the picks' rounds.
constexpr int32_t kTradeHistoryFileVersion = 1;

class CPerson;
class CPlayer;
class QDataStream;
class TradeOffer;
struct PlayerTransaction;

// Side A is the offer's proposer, side B its partner. A player id stands in exactly one of an entry's
// active and retired lists of the same kind: his retirement moves it.
class TradeHistoryEntry
{
public:
    // The entry with this id (its index in g_TradeHistoryList); null for any other id.
    static TradeHistoryEntry* get(int32_t id);

    TradeHistoryEntry() = default;

    // Copies an executed offer: sides, money, players (for a transfer only the player bought), rights, the
    // indexes of the picks of both tables and the round each pick had in its table then.
    void Fill(const TradeOffer& offer);

    // One record of "trade_history.dat" in its newest form. Load reads a record of the file version given (an
    // entry of version 0 keeps no rounds) and one cut short as far as it goes; the stream's status tells.
    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in, int32_t version = kTradeHistoryFileVersion);

    // He left side A in this deal (as a player or as rights, active or retired since).
    bool ContainsPlayer(const CPerson& person) const;
    // He moved either way: the active lists, or with retired the retired lists; rights only on request.
    bool InvolvesPlayer(const CPerson& person, bool includeRights, bool retired) const;
    // The players of playersToB then playersToA; null for an id that names no active player.
    QList<CPlayer*> GetMovedPlayers() const;
    // The entry as one of the player's transactions (kind 1) for the player screens: from the club that gave
    // him to the club that received him.
    PlayerTransaction ToPlayerTransaction(const CPlayer& player) const;
    // A player retired: the first list that holds his active id gives it up to its retired twin.
    void MarkRetired(int32_t activeId, int32_t retiredId);
    // The history line: "TRADE: " or "TRANSFER: ", then per side (B only for a trade) the club's link,
    // " get " and what it received (persons, rights, picks) as HTML links. A club is named as it was in the
    // entry's season when that season is over.
    QString GetText() const;

    int32_t id = -1;  // its index in g_TradeHistoryList
    QDate date = QDate(1990, 1, 1);
    int32_t teamA = -1;
    int32_t teamB = -1;
    int32_t moneyFromA = 0;
    int32_t moneyFromB = 0;
    QList<int32_t> playersToB;
    QList<int32_t> playersToA;
    QList<int32_t> retiredToB;
    QList<int32_t> retiredToA;
    QList<int32_t> rightsToB;
    QList<int32_t> rightsToA;
    QList<int32_t> retiredRightsToB;
    QList<int32_t> retiredRightsToA;
    QList<int32_t> picksToB;
    QList<int32_t> picksToA;
    bool isTransfer = false;
    // The round of each pick of picksToB and picksToA in the table it came from when the deal was made (0: not
    // known). A pick table rolls on with each draft, so its index names another pick a season later; an entry
    // read from a file of version 0 keeps none, and its picks' rounds are read from the club's table as it is.
    QList<int32_t> pickRoundsToB;
    QList<int32_t> pickRoundsToA;
};

bool writeTradeHistoryFile(QDataStream& out, const QList<TradeHistoryEntry*>& list);
// Appends the entries of the file, all or nothing (a damaged or cut file leaves the list as it was and
// gives false with a trace line).
bool readTradeHistoryFile(QDataStream& in, QList<TradeHistoryEntry*>& list, int32_t* version = nullptr);
