// TradeOffer: reset, pick and person lists, and the "trade.dat" record and file.
#include "ai/trade_offer.h"

#include "ai/trade_stream.h"
#include "foundation/globals.h"
#include "foundation/stream_utils.h"
#include "world/players/player.h"
#include "world/world_file_frame.h"

#include <QtCore/QDataStream>

#include <atomic>

namespace {

const QString kFileName = QStringLiteral("trade.dat");
// id, three date parts, three ids, status, reason, four empty person lists, four empty pick lists with
// their counts, two delays, two sums, the trade flag, the bid count, the ceiling and the refused player.
constexpr int64_t kMinOfferBytes = 4 * 4 + 3 * 4 + 2 + 4 + 4 * 4 + 4 * (4 + 2) + 2 * 2 + 2 * 4 + 1 + 2 + 4 + 4;

bool samePick(const QVector<int32_t>& picks, int i, int32_t index, int32_t teamId)
{
    // Both halves are cut to their low 16 bits, so a stored index of 65537 matches 1, and a team
    // id of -1 matches 65535. Changing this test changes what counts as a duplicate, a removal
    // target and a contained pick all at once.
    return uint16_t(picks.at(i)) == uint16_t(index) && uint16_t(picks.at(i + 1)) == uint16_t(teamId);
}

int findPick(const QVector<int32_t>& picks, int32_t index, int32_t teamId)
{
    // Steps from pair to pair and returns the offset of the index value, not the number of the
    // pair: the third pick is found at 4. A last value without a partner is not looked at.
    for (int i = 0; i + 1 < picks.size(); i += 2)
        if (samePick(picks, i, index, teamId))
            return i;
    return -1;
}

void addPick(QVector<int32_t>& picks, uint16_t& count, int32_t index, int32_t teamId)
{
    // A pick that is already listed is left alone, so neither the list nor its count grows and the
    // two stay in step. The caller must pass the count that belongs to this list.
    if (findPick(picks, index, teamId) >= 0)
        return;
    picks.append(index);
    picks.append(teamId);
    ++count;
}

void removePick(QVector<int32_t>& picks, uint16_t& count, int32_t index, int32_t teamId)
{
    const int at = findPick(picks, index, teamId);
    if (at < 0)
        return;
    // The pair goes as a whole, since removing one value would shift every later pick by half a
    // pair. The count falls only after a find, so an absent pick cannot take it below zero.
    picks.remove(at, 2);
    --count;
}

// The fault of one stored pick list against its stored count; empty when they agree.
QString pickListProblem(const char* side, const QVector<int32_t>& picks, uint16_t count)
{
    // The odd size is tested first because the division below would hide it: five values give 5 /
    // 2 = 2 and would agree with a stored count of 2.
    if (picks.size() % 2 != 0)
        return QStringLiteral("the %1 list holds %2 values, not (pick, club) pairs")
            .arg(QLatin1String(side))
            .arg(picks.size());
    if (int(count) != picks.size() / 2)
        return QStringLiteral("the %1 count is %2 but the list holds %3 picks")
            .arg(QLatin1String(side)).arg(count).arg(picks.size() / 2);
    return QString();
}

// Drops one occurrence at most; an id that is not in the list changes nothing.
void removeFirst(QVector<int32_t>& list, int32_t id)
{
    const int at = list.indexOf(id);
    if (at >= 0)
        list.remove(at);
}

}  // namespace

void TradeOffer::Reset()
{
    for (QVector<int32_t>* list : {&proposerPicks, &partnerPicks, &proposerSecondPicks, &partnerSecondPicks,
                                   &proposerPlayers, &partnerPlayers, &proposerRights, &partnerRights})
        list->resize(0);  // keeps the storage for the next fill
    daysToConfirm = 14;
    answerDelay = 0;
    bidCount = 0;
    moneyFromProposer = 0;
    moneyFromPartner = 0;
    mainPlayerId = -1;
    proposerTeamId = -1;
    partnerTeamId = -1;
    isTrade = true;
    // The counts are fields of their own and do not follow the lists, so emptying the lists above
    // makes these four zeros necessary.
    proposerPickCount = 0;
    partnerPickCount = 0;
    proposerSecondPickCount = 0;
    partnerSecondPickCount = 0;
    // A new offer counts as open, so resetting a closed slot brings it back among the open offers.
    // The assignment also counts a change, which makes openTradeOffers collect its list again.
    status = TRADE_STATUS_NEW;
}

bool TradeOffer::Save(QDataStream& out) const
{
    // The order and width of these values are the file format: Load must read the same sequence.
    // The status is cast to 16 bits so that exactly two bytes are written for it.
    out << id << int32_t(date.year()) << int32_t(date.month()) << int32_t(date.day()) << mainPlayerId
        << proposerTeamId << partnerTeamId << uint16_t(status) << rejectionReason;
    writeTradeIntList(out, proposerPlayers);
    writeTradeIntList(out, partnerPlayers);
    writeTradeIntList(out, proposerRights);
    writeTradeIntList(out, partnerRights);
    writeTradeIntList(out, proposerPicks);
    out << proposerPickCount;
    writeTradeIntList(out, partnerPicks);
    out << partnerPickCount;
    writeTradeIntList(out, proposerSecondPicks);
    out << proposerSecondPickCount;
    writeTradeIntList(out, partnerSecondPicks);
    out << partnerSecondPickCount;
    out << daysToConfirm << answerDelay << moneyFromProposer << moneyFromPartner << isTrade << bidCount << bidCeiling
        << refusedPlayerId;
    // A failed write is not reported here; it shows only in the status of the stream.
    return true;
}

bool TradeOffer::Load(QDataStream& in, QString* problem)
{
    int32_t year = 0, month = 0, day = 0;
    // The status is read into a plain number first, then assigned, so that the change goes through
    // the counting operator.
    uint16_t stored = TRADE_STATUS_NEW;
    in >> id >> year >> month >> day >> mainPlayerId >> proposerTeamId >> partnerTeamId >> stored >> rejectionReason;
    status = stored;
    date = dateFromFile(year, month, day);
    readTradeIntList(in, proposerPlayers);
    readTradeIntList(in, partnerPlayers);
    readTradeIntList(in, proposerRights);
    readTradeIntList(in, partnerRights);
    readTradeIntList(in, proposerPicks);
    in >> proposerPickCount;
    readTradeIntList(in, partnerPicks);
    in >> partnerPickCount;
    readTradeIntList(in, proposerSecondPicks);
    in >> proposerSecondPickCount;
    readTradeIntList(in, partnerSecondPicks);
    in >> partnerSecondPickCount;
    in >> daysToConfirm >> answerDelay >> moneyFromProposer >> moneyFromPartner >> isTrade >> bidCount >> bidCeiling
        >> refusedPlayerId;
    // A failed read ends here with *problem untouched, before the counts are compared, because a
    // list cut short would otherwise be reported as a wrong count.
    if (!streamOk(in))
        return false;
    // The counts are what the item counts, the grading and the execution go by; a count that disagrees with its
    // list would let an offer hand over picks it does not list, so such a record is never trusted.
    const struct {
        const char* side;
        const QVector<int32_t>& picks;
        uint16_t count;
    } lists[] = {{"proposer pick", proposerPicks, proposerPickCount},
                 {"partner pick", partnerPicks, partnerPickCount},
                 {"proposer second-draft pick", proposerSecondPicks, proposerSecondPickCount},
                 {"partner second-draft pick", partnerSecondPicks, partnerSecondPickCount}};
    for (const auto& list : lists) {
        const QString fault = pickListProblem(list.side, list.picks, list.count);
        if (!fault.isEmpty()) {
            // readTradeOffersFile uses the result of Load only to word a message, so the stream
            // status is what carries this failure on.
            in.setStatus(QDataStream::ReadCorruptData);
            if (problem)
                *problem = fault;
            return false;
        }
    }
    return true;
}

void TradeOffer::AddProposerPick(int32_t index, int32_t teamId) { addPick(proposerPicks, proposerPickCount, index, teamId); }
void TradeOffer::AddPartnerPick(int32_t index, int32_t teamId) { addPick(partnerPicks, partnerPickCount, index, teamId); }
void TradeOffer::AddProposerSecondPick(int32_t index, int32_t teamId)
{
    addPick(proposerSecondPicks, proposerSecondPickCount, index, teamId);
}
void TradeOffer::AddPartnerSecondPick(int32_t index, int32_t teamId)
{
    addPick(partnerSecondPicks, partnerSecondPickCount, index, teamId);
}
void TradeOffer::RemoveProposerPick(int32_t index, int32_t teamId)
{
    removePick(proposerPicks, proposerPickCount, index, teamId);
}
void TradeOffer::RemovePartnerPick(int32_t index, int32_t teamId)
{
    removePick(partnerPicks, partnerPickCount, index, teamId);
}
void TradeOffer::RemoveProposerSecondPick(int32_t index, int32_t teamId)
{
    removePick(proposerSecondPicks, proposerSecondPickCount, index, teamId);
}
void TradeOffer::RemovePartnerSecondPick(int32_t index, int32_t teamId)
{
    removePick(partnerSecondPicks, partnerSecondPickCount, index, teamId);
}

bool TradeOffer::ContainsPick(int32_t index, int32_t teamId, bool firstTable) const
{
    if (firstTable)
        return findPick(proposerPicks, index, teamId) >= 0 || findPick(partnerPicks, index, teamId) >= 0;
    return findPick(proposerSecondPicks, index, teamId) >= 0 || findPick(partnerSecondPicks, index, teamId) >= 0;
}

bool TradeOffer::ContainsPerson(int32_t personId, bool rights) const
{
    if (rights)
        return proposerRights.contains(personId) || partnerRights.contains(personId);
    return proposerPlayers.contains(personId) || partnerPlayers.contains(personId);
}

bool TradeOffer::ContainsPlayer(const CPlayer& player) const
{
    // A player may be offered as a member of a club or through his rights, so both kinds of list
    // are searched.
    return ContainsPerson(player.id, false) || ContainsPerson(player.id, true);
}

void TradeOffer::RemoveProposerPlayer(int32_t personId) { removeFirst(proposerPlayers, personId); }

uint16_t TradeOffer::CountProposerItems() const
{
    // Picks enter by their stored counts, not by list size, which is why Load insists that the two
    // agree. Two players, one right and three picks give 6.
    return uint16_t(proposerPlayers.size() + proposerRights.size() + proposerPickCount + proposerSecondPickCount);
}

uint16_t TradeOffer::CountPartnerItems() const
{
    return uint16_t(partnerPlayers.size() + partnerRights.size() + partnerPickCount + partnerSecondPickCount);
}

bool writeTradeOffersFile(QDataStream& out, const QList<TradeOffer*>& list)
{
    writeWorldFileFrame(out, kTradeOfferFileVersion, int32_t(list.size()));
    return writeWorldRecords(out, list);
}

bool readTradeOffersFile(QDataStream& in, QList<TradeOffer*>& list, int32_t* version)
{
    WorldFileFrame frame;
    // The smallest record, with all eight lists empty, comes to 97 bytes; a new field in Save has
    // to be added to kMinOfferBytes too.
    if (!readWorldFileFrame(in, kFileName, 0, kTradeOfferFileVersion, kMinOfferBytes, frame))
        return false;
    // Position of the record in the file, counted from 0, for the message only. It moves on after
    // a failed record as well.
    int32_t at = 0;
    const bool read = readWorldRecords(in, kFileName, frame.count, list, [&in, &at](TradeOffer& offer) {
        QString problem;
        if (!offer.Load(in, &problem) && !problem.isEmpty())
            worldFileFailure(kFileName, QStringLiteral("offer %1: %2").arg(at).arg(problem));
        ++at;
    });
    // The version is handed out only after all records were read, so on failure the caller's
    // variable keeps its value.
    if (read && version)
        *version = frame.version;
    return read;
}

namespace {

std::atomic<uint64_t> g_tradeOfferStatusChanges{0};

}  // namespace

void TradeOfferStatusField::noteChange()
{
    // Relaxed order is enough: the number itself is all that is compared, and no other data is
    // published through it.
    g_tradeOfferStatusChanges.fetch_add(1, std::memory_order_relaxed);
}

uint64_t tradeOfferStatusChanges()
{
    return g_tradeOfferStatusChanges.load(std::memory_order_relaxed);
}

const std::vector<const TradeOffer*>& openTradeOffers()
{
    static std::vector<const TradeOffer*> open;
    // The counter starts at 0 and the length cannot be -1, so these two start values force the
    // first call to build the list.
    static uint64_t takenAt = ~uint64_t(0);
    static int listSize = -1;
    const uint64_t changes = tradeOfferStatusChanges();
    // The length is compared as well because a change to the list itself, such as an added null
    // slot, does not touch the counter.
    if (changes != takenAt || listSize != g_TradeOfferList.size()) {
        open.clear();
        for (const TradeOffer* offer : qAsConst(g_TradeOfferList))
            if (offer && offer->IsOpen())
                open.push_back(offer);
        takenAt = changes;
        listSize = g_TradeOfferList.size();
    }
    // Every call returns the same vector, and a call after a status change refills it. A loop that
    // changes offers while it walks the result must not call this again, or its iterators are
    // lost.
    return open;
}

TradeOffer* TradeOffer::get(int32_t id)
{
    // An id inside the range can still give null when its slot is empty.
    return id >= 0 && id < g_TradeOfferList.size() ? g_TradeOfferList.at(id) : nullptr;
}
