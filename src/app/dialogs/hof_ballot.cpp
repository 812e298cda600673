// The Hall of Fame ballot dialogs' rules: the lists, the vote limit, the replies and the calls into the Hall of Fame.
#include "app/dialogs/hof_ballot.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "world/person.h"
#include "world/personal.h"
#include "world/players/player.h"

#include <QtCore/QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("HofBallot", text);
}

// A retired player's id is his position in g_RetiredPlayerList. An id outside the list gives null,
// and the list's own entry may be null too, so callers test the result.
const CPlayer* retiredAt(int32_t id)
{
    return id >= 0 && id < g_RetiredPlayerList.size() ? g_RetiredPlayerList.at(id) : nullptr;
}

QList<HofBallotEntry> entriesOf(const QList<int32_t>& list, int width, bool skipCandidates)
{
    QList<HofBallotEntry> entries;
    // The list is flat: each entry takes width numbers in a row, the first being the player id.
    // The bound skips an incomplete tail, so 7 numbers at width 3 give the ids at 0 and 3.
    for (int i = 0; i + width - 1 < list.size(); i += width) {
        const int32_t id = list.at(i);
        const CPlayer* player = retiredAt(id);
        if (!player || (skipCandidates && g_HallOfFame.IsCandidate(id)))
            continue;
        entries.append({id, player->GetFullName()});
    }
    return entries;
}

void appendReply(int messageId, const QString& reply)
{
    // Without a positive message id, a database or a matching message, the reply is dropped
    // silently; the vote or nomination already recorded stands.
    if (Message* message = messageId > 0 && g_DATABASE ? g_DATABASE->GetMessage(messageId) : nullptr)
        message->AppendBody(reply);
}

}  // namespace

QList<HofBallotEntry> hofVoteEntries()
{
    // Candidates take three numbers each. They must not be skipped as candidates here, or the
    // ballot would be empty.
    return entriesOf(g_HallOfFame.m_lCandidates, 3, false);
}

QList<HofBallotEntry> hofNominationEntries()
{
    if (g_HallOfFame.m_bManagerNominated)
        return {};
    return entriesOf(g_HallOfFame.m_lSuggestions, 2, true);
}

int hofVotesAllowed()
{
    return g_HallOfFame.ManagerMayVote() ? g_HallOfFame.OpenPlaces() : 0;
}

QString hofVoteHeading(int allowed)
{
    // The singular also serves 0, which reads "Please select 0 player:".
    return allowed > 1 ? tr("Please select up to %1 players:").arg(allowed) : tr("Please select %1 player:").arg(allowed);
}

bool hofVoteBoxEnabled(bool checked, int checkedCount, int allowed)
{
    // With 2 allowed and 2 checked, the unchecked boxes are locked; unchecking one brings the
    // count to 1 and frees them again.
    return checked || checkedCount < allowed;
}

QString hofPersonLink(const CPlayer& player)
{
    return player.GetLinkHtml(LINK_RETIRED | LINK_FULL_NAME);
}

QString hofVoteReply(const QList<int32_t>& playerIds)
{
    QString reply = tr("You have voted for:<br><br>");
    QString names;
    for (int32_t id : playerIds)
        if (const CPlayer* player = retiredAt(id))
            names += hofPersonLink(*player) + QStringLiteral("<br>");
    // Ids that name no retired player add no line, so a list of nothing but such ids also reads
    // "None".
    return reply + (names.isEmpty() ? tr("None") : names);
}

QString hofNominationReply(int32_t playerId)
{
    const CPlayer* player = retiredAt(playerId);
    return QStringLiteral("<br><br>") + tr("You have nominated %1").arg(player ? hofPersonLink(*player) : QString()) +
           QStringLiteral("<br><br>");
}

bool confirmHofVote(int messageId, const QList<int32_t>& playerIds)
{
    // Only as many as may be given, each once: the Hall of Fame holds the same limit.
    QList<int32_t> chosen;
    // With 2 allowed, the ids 5, 5, 8, 9 give 5 and 8 if all are candidates. When no vote is
    // allowed the list stays empty, yet it still goes to CastManagerVotes, whose answer decides.
    const int allowed = hofVotesAllowed();
    for (int32_t id : playerIds)
        if (chosen.size() < allowed && !chosen.contains(id) && g_HallOfFame.IsCandidate(id) && retiredAt(id))
            chosen.append(id);
    if (!g_HallOfFame.CastManagerVotes(chosen))
        return false;
    // The reply is built from the chosen ids, not the ones passed in, so the letter names what was
    // recorded.
    appendReply(messageId, hofVoteReply(chosen));
    return true;
}

bool confirmHofNomination(int messageId, int32_t playerId)
{
    if (!g_HallOfFame.NominateCandidate(playerId))
        return false;
    appendReply(messageId, hofNominationReply(playerId));
    return true;
}

QString hofVoteRefusal()
{
    // Meant for use after confirmHofVote returned false: round 0 is read as a counted ballot, and
    // any other round as a vote already given.
    if (g_HallOfFame.m_nBallotRound == 0)
        return tr("The Hall of Fame ballot has been counted: your vote was not recorded.");
    return tr("Your vote on this ballot is already in: nothing more was recorded.");
}

QString hofNominationRefusal()
{
    if (g_HallOfFame.m_nBallotRound > 0)
        return tr("The nominations closed with the first Hall of Fame ballot: nobody was nominated.");
    // This test must come before the one for an empty list: hofNominationEntries also returns
    // nothing once the manager has nominated, and the wrong reason would be shown.
    if (g_HallOfFame.m_bManagerNominated)
        return tr("You have nominated a player for the Hall of Fame this year already: nobody else was nominated.");
    if (hofNominationEntries().isEmpty())
        return tr("No player is left to nominate for the Hall of Fame this year.");
    return tr("That player cannot be nominated for the Hall of Fame: nobody was nominated.");
}

void reopenHofLetter(int messageId, bool vote)
{
    // A counted ballot or a closed nomination stays answered: nothing could be recorded any more.
    const HallOfFame& h = g_HallOfFame;
    // A nomination is open in round 0 until the manager has named someone; a vote follows the same
    // ManagerMayVote test that hofVotesAllowed uses.
    const bool open = vote ? h.ManagerMayVote() : (h.m_nBallotRound == 0 && !h.m_bManagerNominated);
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (!open || !g_DATABASE || !manager)
        return;
    if (MessageLink* link = g_DATABASE->FindMessageLink(messageId, manager->GetId()))
        link->done = false;
}
