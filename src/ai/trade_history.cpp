// TradeHistoryEntry: filling from an executed offer, player queries, retirement and "trade_history.dat".
#include "ai/trade_history.h"

#include "ai/trade_offer.h"
#include "ai/trade_stream.h"
#include "database/database.h"
#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "world/teams/draft_pick.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"
#include "world/world_file_frame.h"
#include "world/players/record_codec.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QStringList>

#include <algorithm>

namespace {

const QString kFileName = QStringLiteral("trade_history.dat");
constexpr uint8_t kTradeTransactionKind = 1;
// id, a date, two teams, two sums, ten empty lists and the transfer flag.
constexpr int64_t kMinEntryBytes = 4 + 8 + 4 * 4 + 10 * 4 + 1;

// The picks' indexes (each an unsigned 16-bit value) and their rounds in the table of the club that holds the pick
// entry (the second table for a second draft's picks).
void appendPicks(QList<int32_t>& indexes, QList<int32_t>& rounds, const QVector<int32_t>& picks, bool second)
{
    for (int i = 0; i + 1 < picks.size(); i += 2) {
        const int32_t index = int32_t(uint16_t(picks.at(i)));
        indexes.append(index);
        const CTeam* holder = CTeam::get(picks.at(i + 1));
        const QVector<int16_t>* table = holder ? (second ? &holder->draftTwoPicks : &holder->draftPicks) : nullptr;
        rounds.append(table ? std::max<int32_t>(0, DraftPick::At(*table, index).round) : 0);
    }
}

QString trText(const char* text)
{
    return QCoreApplication::translate("TradeHistoryEntry", text);
}

const QString kActiveStyle = QStringLiteral(" style=\"color: #3EC6EF;text-decoration:none\">");
const QString kRetiredStyle = QStringLiteral(" style=\"color: #6FD0FC;text-decoration:none\">");

// A person link of the line; players and staff members take different link kinds.
QString personLink(const CPlayer* person, int32_t id, bool retired)
{
    const bool staff = person && !person->IsPlayer();
    QString kind = staff ? QStringLiteral("personal") : QStringLiteral("player");
    if (retired)
        kind += QStringLiteral("_retired");
    return QStringLiteral("<a href=%1#%2").arg(kind).arg(id) + (retired ? kRetiredStyle : kActiveStyle) +
           (person ? person->GetShortName() : QString()) + QStringLiteral("</a>");
}

// The active ids as links, then the retired ones, separated by ", ".
QString personList(const QList<int32_t>& active, const QList<int32_t>& retired)
{
    QStringList parts;
    for (int32_t id : active)
        parts << personLink(CPlayer::get(id), id, false);
    for (int32_t id : retired)
        parts << personLink(CPlayer::getRetired(id), id, true);
    return parts.join(QStringLiteral(", "));
}

// What one side received: persons, rights and the picks' rounds (as kept with the entry, or for an entry that kept
// none as its first pick table holds them now).
QString sideText(int32_t teamId, int season, const QList<int32_t>& players, const QList<int32_t>& retired,
                 const QList<int32_t>& rights, const QList<int32_t>& retiredRights, const QList<int32_t>& picks,
                 const QList<int32_t>& pickRounds)
{
    const CTeam* team = CTeam::get(teamId);
    QString text = QStringLiteral("<a href=team#%1").arg(teamId) + kActiveStyle +
                   (team ? team->GetFullName(season) : QString()) + QStringLiteral("</a>") + QStringLiteral(" get ");
    const QString persons = personList(players, retired);
    text += persons;
    const QString rightsText = personList(rights, retiredRights);
    if (!rightsText.isEmpty())
        text += (persons.isEmpty() ? QStringLiteral("Rights: ") : QStringLiteral(", Rights: ")) + rightsText;
    bool any = !persons.isEmpty() || !rightsText.isEmpty();
    const bool roundsKept = pickRounds.size() == picks.size();
    for (int i = 0; i < picks.size(); ++i) {
        if (any)
            text += QStringLiteral(", ");
        any = true;
        // An entry that kept no rounds reads the pick's index in the club's first table: an index beyond it (a
        // second-table pick or a table since shortened) has no round.
        const int round = roundsKept ? pickRounds.at(i)
                                     : (team ? DraftPick::At(team->draftPicks, picks.at(i)).round : 0);
        text += round > 0 ? draftPickText(round) : trText("draft pick");
    }
    return text;
}

}  // namespace

QString TradeHistoryEntry::GetText() const
{
    // Clubs are named as in the entry's season once that season is over; a season begins in July.
    int season = -1;
    const int currentYear = g_WorldState ? g_WorldState->current_year : date.year();
    if (date.isValid() && (date.year() < currentYear || (date.year() == currentYear && date.month() < 7)))
        season = date.month() < 7 ? date.year() - 1 : date.year();
    QString text = isTransfer ? trText("TRANSFER: ") : trText("TRADE: ");
    text += sideText(teamA, season, playersToA, retiredToA, rightsToA, retiredRightsToA, picksToA, pickRoundsToA);
    if (isTransfer)
        return text;
    text += QStringLiteral("  /  ");
    text += sideText(teamB, season, playersToB, retiredToB, rightsToB, retiredRightsToB, picksToB, pickRoundsToB);
    return text;
}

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
    appendPicks(picksToB, pickRoundsToB, offer.proposerPicks, false);
    appendPicks(picksToB, pickRoundsToB, offer.proposerSecondPicks, true);
    appendPicks(picksToA, pickRoundsToA, offer.partnerPicks, false);
    appendPicks(picksToA, pickRoundsToA, offer.partnerSecondPicks, true);
}

bool TradeHistoryEntry::Save(QDataStream& out) const
{
    out << id << date << teamA << teamB << moneyFromA << moneyFromB;
    for (const QList<int32_t>* list : {&playersToB, &playersToA, &retiredToB, &retiredToA, &rightsToB, &rightsToA,
                                       &retiredRightsToB, &retiredRightsToA, &picksToB, &picksToA})
        writeTradeIntList(out, *list);
    out << isTransfer;
    writeTradeIntList(out, pickRoundsToB);
    writeTradeIntList(out, pickRoundsToA);
    return true;
}

bool TradeHistoryEntry::Load(QDataStream& in, int32_t version)
{
    const auto fields = [this, version](auto& in) {
        in >> id;
        date = readDate(in);
        in >> teamA >> teamB >> moneyFromA >> moneyFromB;
        for (QList<int32_t>* list : {&playersToB, &playersToA, &retiredToB, &retiredToA, &rightsToB, &rightsToA,
                                     &retiredRightsToB, &retiredRightsToA, &picksToB, &picksToA})
            readTradeIntList(in, *list);
        in >> isTransfer;
        pickRoundsToB.clear();
        pickRoundsToA.clear();
        if (version >= 1) {
            readTradeIntList(in, pickRoundsToB);
            readTradeIntList(in, pickRoundsToA);
        }
    };
    // Read from the bytes of the file in memory where the stream reads a buffer in its own encoding: every season
    // adds its trades to the history for good, a dozen lists of ids each, and through the stream each id cost a
    // device call.
    record_codec::readFields(in, fields);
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
    // The smallest record is one of version 0: a later one adds two more lists.
    WorldFileFrame frame;
    if (!readWorldFileFrame(in, kFileName, 0, kTradeHistoryFileVersion, kMinEntryBytes, frame))
        return false;
    const int32_t read = frame.version;
    if (!readWorldRecords(in, kFileName, frame.count, list,
                          [&in, read](TradeHistoryEntry& entry) { entry.Load(in, read); }))
        return false;
    if (version)
        *version = read;
    return true;
}

PlayerTransaction TradeHistoryEntry::ToPlayerTransaction(const CPlayer& player) const
{
    PlayerTransaction transaction;
    transaction.Date = date;
    transaction.Kind = kTradeTransactionKind;
    transaction.PersonId = player.id;
    // He left side A when its lists to B hold him; otherwise he came from B.
    const bool fromA = ContainsPlayer(player);
    transaction.FromTeamId = fromA ? teamA : teamB;
    transaction.ToTeamId = fromA ? teamB : teamA;
    return transaction;
}

TradeHistoryEntry* TradeHistoryEntry::get(int32_t id)
{
    return id >= 0 && id < g_TradeHistoryList.size() ? g_TradeHistoryList.at(id) : nullptr;
}
