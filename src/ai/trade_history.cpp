// TradeHistoryEntry: filling from an executed offer, player queries, retirement and "trade_history.dat".
#include "ai/trade_history.h"

#include "ai/trade_offer.h"
#include "ai/trade_stream.h"
#include "foundation/globals.h"
#include "world/player.h"
#include "world/world_file_frame.h"

#include <QtCore/QDataStream>

namespace {

const QString kFileName = QStringLiteral("trade_history.dat");
// id, a date, two teams, two sums, ten empty lists and the transfer flag.
constexpr int64_t kMinEntryBytes = 4 + 8 + 4 * 4 + 10 * 4 + 1;

void appendPickIndexes(QList<int32_t>& to, const QVector<int32_t>& picks)
{
    for (int i = 0; i + 1 < picks.size(); i += 2)
        to.append(int32_t(uint16_t(picks.at(i))));
}

}  // namespace

void TradeHistoryEntry::Fill(const TradeOffer& offer)
{
    date = offer.date;
    teamA = offer.proposerTeamId;
    teamB = offer.partnerTeamId;
    moneyFromA = offer.moneyFromProposer;
    moneyFromB = offer.moneyFromPartner;
    if (!offer.isTrade) {
        isTransfer = true;
        if (offer.mainPlayerId >= 0 && offer.mainPlayerId < g_PlayerList.size() && g_PlayerList.at(offer.mainPlayerId))
            playersToA.append(offer.mainPlayerId);
    } else {
        playersToB.append(offer.proposerPlayers.toList());
        playersToA.append(offer.partnerPlayers.toList());
    }
    rightsToB.append(offer.proposerRights.toList());
    rightsToA.append(offer.partnerRights.toList());
    appendPickIndexes(picksToB, offer.proposerPicks);
    appendPickIndexes(picksToB, offer.proposerSecondPicks);
    appendPickIndexes(picksToA, offer.partnerPicks);
    appendPickIndexes(picksToA, offer.partnerSecondPicks);
}

bool TradeHistoryEntry::Save(QDataStream& out) const
{
    out << id << date << teamA << teamB << moneyFromA << moneyFromB;
    for (const QList<int32_t>* list : {&playersToB, &playersToA, &retiredToB, &retiredToA, &rightsToB, &rightsToA,
                                       &retiredRightsToB, &retiredRightsToA, &picksToB, &picksToA})
        writeTradeIntList(out, *list);
    out << isTransfer;
    return true;
}

bool TradeHistoryEntry::Load(QDataStream& in)
{
    in >> id;
    date = readDate(in);
    in >> teamA >> teamB >> moneyFromA >> moneyFromB;
    for (QList<int32_t>* list : {&playersToB, &playersToA, &retiredToB, &retiredToA, &rightsToB, &rightsToA,
                                 &retiredRightsToB, &retiredRightsToA, &picksToB, &picksToA})
        readTradeIntList(in, *list);
    in >> isTransfer;
    return true;
}

bool TradeHistoryEntry::ContainsPlayer(const CPerson& person) const
{
    const int32_t pid = person.id;
    return playersToB.contains(pid) || rightsToB.contains(pid) || retiredToB.contains(pid) ||
           retiredRightsToB.contains(pid);
}

bool TradeHistoryEntry::InvolvesPlayer(const CPerson& person, bool includeRights, bool retired) const
{
    const int32_t pid = person.id;
    if (retired)
        return retiredToB.contains(pid) || retiredToA.contains(pid) ||
               (includeRights && (retiredRightsToB.contains(pid) || retiredRightsToA.contains(pid)));
    return playersToB.contains(pid) || playersToA.contains(pid) ||
           (includeRights && (rightsToB.contains(pid) || rightsToA.contains(pid)));
}

QList<CPlayer*> TradeHistoryEntry::GetMovedPlayers() const
{
    QList<CPlayer*> players;
    for (const QList<int32_t>* list : {&playersToB, &playersToA})
        for (int32_t pid : *list)
            players.append(pid >= 0 && pid < g_PlayerList.size() ? g_PlayerList.at(pid) : nullptr);
    return players;
}

void TradeHistoryEntry::MarkRetired(int32_t activeId, int32_t retiredId)
{
    struct Move {
        QList<int32_t>* active;
        QList<int32_t>* retired;
    };
    const Move moves[] = {{&playersToB, &retiredToB},
                          {&playersToA, &retiredToA},
                          {&rightsToB, &retiredRightsToB},
                          {&rightsToA, &retiredRightsToA}};
    for (const Move& move : moves) {
        if (move.active->contains(activeId)) {
            move.retired->append(retiredId);
            move.active->removeOne(activeId);
            return;
        }
    }
}

bool writeTradeHistoryFile(QDataStream& out, const QList<TradeHistoryEntry*>& list)
{
    writeWorldFileFrame(out, kTradeHistoryFileVersion, int32_t(list.size()));
    return writeWorldRecords(out, list);
}

bool readTradeHistoryFile(QDataStream& in, QList<TradeHistoryEntry*>& list, int32_t* version)
{
    return readFramedRecords(in, list, kFileName, kTradeHistoryFileVersion, kMinEntryBytes, version);
}
