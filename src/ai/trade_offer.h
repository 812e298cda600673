// TradeOffer: one proposed trade or transfer between two clubs, its pick and person lists, and "trade.dat".
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>
#include <vector>

class CPlayer;
class QDataStream;

// Offer states: what the game does with an offer next.
enum TradeOfferStatus : uint16_t {
    TRADE_STATUS_NEW = 0,        // made, not yet filled
    TRADE_STATUS_PROPOSED = 1,   // the partner's answer is outstanding
    TRADE_STATUS_CLOSED = 2,     // executed, abandoned or cancelled; the slot may be reused
    TRADE_STATUS_REFUSED = 3,    // refused, or expired unanswered
    TRADE_STATUS_BY_HUMAN = 4,   // the human manager's proposal, answered after answerDelay days
    TRADE_STATUS_AGREED = 5,     // agreed by the computer side, waiting for confirmation
};

// An offer's status, read as the number it holds. Every change of it, and every offer made or let go, is counted
// (tradeOfferStatusChanges), so that the list of open offers can be kept until one of them changes: the slots of
// the offers list are reused, never removed, and a long career's list holds hundreds of closed ones for every open
// one, which every question about the open offers would walk.
class TradeOfferStatusField
{
public:
    TradeOfferStatusField(uint16_t value = TRADE_STATUS_NEW) : m_value(value) { noteChange(); }
    TradeOfferStatusField(const TradeOfferStatusField& other) : m_value(other.m_value) { noteChange(); }
    ~TradeOfferStatusField() { noteChange(); }
    TradeOfferStatusField& operator=(const TradeOfferStatusField& other)
    {
        m_value = other.m_value;
        noteChange();
        return *this;
    }
    TradeOfferStatusField& operator=(uint16_t value)
    {
        m_value = value;
        noteChange();
        return *this;
    }
    operator uint16_t() const { return m_value; }

private:
    static void noteChange();
    uint16_t m_value;
};

// How many times an offer's status changed, or an offer was made or let go, since the program started.
uint64_t tradeOfferStatusChanges();

// The proposer makes the offer (for a transfer: the buyer); the partner receives it (the seller). Each list
// holds what its side gives away. A pick is a pair of ints: its index in a team's draft-pick table and the
// id of the team whose table holds it; pairs are compared on the low 16 bits of both.
class TradeOffer
{
public:
    // The offer with this id (its index in g_TradeOfferList); null for any other id.
    static TradeOffer* get(int32_t id);

    TradeOffer() = default;

    // Empties the lists and returns the offer to the state of a new one; keeps id, date, bidCeiling,
    // refusedPlayerId and rejectionReason.
    void Reset();

    // One record of "trade.dat". Load reads a record cut short as far as it goes; the stream's status tells.
    // A pick list must hold (index, club) pairs and its stored count must name exactly that many pairs: a
    // record that breaks this marks the stream as corrupt, returns false and words the fault in *problem.
    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in, QString* problem = nullptr);

    void AddProposerPick(int32_t index, int32_t teamId);
    void AddPartnerPick(int32_t index, int32_t teamId);
    void AddProposerSecondPick(int32_t index, int32_t teamId);
    void AddPartnerSecondPick(int32_t index, int32_t teamId);
    void RemoveProposerPick(int32_t index, int32_t teamId);
    void RemovePartnerPick(int32_t index, int32_t teamId);
    void RemoveProposerSecondPick(int32_t index, int32_t teamId);
    void RemovePartnerSecondPick(int32_t index, int32_t teamId);
    // In either side's list of the first (firstTable) or second draft-pick tables.
    bool ContainsPick(int32_t index, int32_t teamId, bool firstTable) const;

    // rights false: in either side's player list; true: in either side's rights list.
    bool ContainsPerson(int32_t personId, bool rights) const;
    bool ContainsPlayer(const CPlayer& player) const;
    void RemoveProposerPlayer(int32_t personId);

    // Players + rights + picks of both tables that a side gives; money does not count.
    uint16_t CountProposerItems() const;
    uint16_t CountPartnerItems() const;

    // An offer is open until it is closed or refused.
    bool IsOpen() const { return status != TRADE_STATUS_CLOSED && status != TRADE_STATUS_REFUSED; }

    uint16_t daysToConfirm = 14;
    uint16_t answerDelay = 0;
    uint16_t bidCount = 0;
    int32_t bidCeiling = 0;
    int32_t moneyFromProposer = 0;
    int32_t moneyFromPartner = 0;
    bool isTrade = true;
    QVector<int32_t> proposerPicks;
    uint16_t proposerPickCount = 0;
    QVector<int32_t> partnerPicks;
    uint16_t partnerPickCount = 0;
    QVector<int32_t> proposerSecondPicks;
    uint16_t proposerSecondPickCount = 0;
    QVector<int32_t> partnerSecondPicks;
    uint16_t partnerSecondPickCount = 0;
    int32_t refusedPlayerId = -1;
    int32_t id = -1;  // its index in g_TradeOfferList
    QDate date;
    int32_t mainPlayerId = -1;
    int32_t proposerTeamId = -1;
    int32_t partnerTeamId = -1;
    QVector<int32_t> proposerPlayers;
    QVector<int32_t> partnerPlayers;
    QVector<int32_t> proposerRights;
    QVector<int32_t> partnerRights;
    TradeOfferStatusField status = TRADE_STATUS_NEW;
    int32_t rejectionReason = -1;

public:
    // Carries out an accepted trade or transfer (trade_execution.cpp): players, rights, picks and money move,
    // both clubs are tidied, the history entry and the news are written, and every other open offer that
    // shares a player or a pick is cancelled. An offer naming a missing club, player or pick is closed
    // instead, with a trace line.
    void Execute();
    // Whether every club, player and pick the offer names exists (offers read from a saved game may not).
    bool IsValid() const;
    // The sentence that words rejectionReason; `team` is the club named by the salary refusal (may be null).
    QString GetRejectionText(const class CTeam* team) const;
};

class CTeam;

// Why a grading refused an offer (TradeOffer::rejectionReason).
enum TradeRejectionReason : int32_t {
    TRADE_REASON_NONE = -1,
    TRADE_REASON_NOT_INTERESTING = 0,  // the partner's package is worth more than twice the proposer's
    TRADE_REASON_SALARY = 1,           // the judging club cannot pay or fit the added salary
    TRADE_REASON_PLAYER = 2,           // not set by the grading; a stored value still has its text
    TRADE_REASON_CAP_FLOOR = 4,        // the judging club would fall below the salary floor
    TRADE_REASON_NEW_PLAYER = 5,       // the partner would give a player who joined it lately
    TRADE_REASON_HIGH_PICK = 6,        // a high first-round pick offered too cheaply
    TRADE_REASON_DEADLINE = 7,         // answered after the trading (a transfer: the transfer) deadline
};

// A draft's end moves its league's pick tables on by a season, and a pick is named by its place in a table: every
// open offer naming a pick of those tables (the first draft's, or with secondDraft the second's) would name
// another season's pick. They lapse (status 3), and the manager's letters about them say they are cancelled
// (trade_execution.cpp).
void CancelTradeOffersWithRolledPicks(int32_t leagueId, bool secondDraft);

// A trade as `team` judges it, 0 (refused, rejectionReason says why) to 10; 6 or more agrees. mirror: the
// club judges from the proposer's side.
uint16_t gradeTradeOffer(CTeam* team, TradeOffer* offer, bool mirror = false);
// A transfer bid against the player's asking fee, 1 to 9; unless quiet, a low bid raises the fee (within
// bidCeiling). The day of the bid is kept on the player.
uint16_t gradeMoneyOffer(TradeOffer* offer, bool quiet);
// "Scout appraisal: " and the likely answer to the offer of that id; empty between two human-run clubs.
QString scoutAppraisalText(int32_t offerId);

// The open offers of g_TradeOfferList (TradeOffer::IsOpen), in list order: kept until an offer's status changes, an
// offer is made or let go, or the list's length changes. Main thread only.
const std::vector<const TradeOffer*>& openTradeOffers();

// The record version written into "trade.dat".
constexpr int32_t kTradeOfferFileVersion = 0;

// The whole "trade.dat": version, count and the offers in list order (an empty slot as a default offer,
// so the positions, which are the ids, stay).
bool writeTradeOffersFile(QDataStream& out, const QList<TradeOffer*>& list);
// Appends the offers of the file to the list, all or nothing: a damaged or cut file leaves the list as it
// was and gives false with a trace line. The record version goes to *version when given.
bool readTradeOffersFile(QDataStream& in, QList<TradeOffer*>& list, int32_t* version = nullptr);
