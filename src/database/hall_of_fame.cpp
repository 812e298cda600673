// The Hall of Fame record's own operations: inductees, candidates, the manager's nomination and votes, load repairs.
#include "database/database.h"

#include "foundation/globals.h"
#include "foundation/trace_log.h"
#include "world/players/player.h"
#include "world/world_state.h"

#include <QtCore/QSet>

namespace {

// The id serves as an index into the retired list; an id out of range gives null, as does an empty
// slot.
CPlayer* retiredAt(int32_t id)
{
    return id >= 0 && id < g_RetiredPlayerList.size() ? g_RetiredPlayerList.at(id) : nullptr;
}

// Gives 0 when there is no world or its date is invalid, and AddInductee stores that 0 as the
// year.
int currentYear()
{
    return g_WorldState && g_WorldState->current_date.isValid() ? g_WorldState->current_date.year() : 0;
}

// A count field and its list: a disagreement takes the list's size and is traced.
void repairCount(uint16_t& count, int listSize, int width, const char* what)
{
    // Whole entries only: 7 values of width 3 count as 2, and DamageReason is what reports the odd
    // value left over.
    const int entries = listSize / width;
    if (count == entries)
        return;
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("HallOfFame - %1 count %2, list holds %3").arg(QLatin1String(what)).arg(count).arg(entries));
    count = uint16_t(entries);
}

}  // namespace

// The list is flat, player id then year, so the loop steps by two and passes over a last id
// without its year.
bool HallOfFame::IsInducted(const CPlayer* player) const
{
    if (!player)
        return false;
    for (int i = 0; i + 1 < m_lInductees.size(); i += 2)
        if (m_lInductees.at(i) == player->id)
            return true;
    return false;
}

// Appends without looking for an earlier entry; a second call for the same player adds a second
// pair.
void HallOfFame::AddInductee(int32_t playerId)
{
    m_lInductees << playerId << int32_t(currentYear());
    ++m_nInducteeCount;
}

void HallOfFame::RemoveCandidate(const CPlayer* player)
{
    // A null would otherwise match the first candidate whose id finds no retired player, and that
    // triple would be erased.
    if (!player)
        return;
    for (int i = 0; i + 2 < m_lCandidates.size(); i += 3) {
        if (retiredAt(m_lCandidates.at(i)) != player)
            continue;
        m_lCandidates.erase(m_lCandidates.begin() + i, m_lCandidates.begin() + i + 3);
        // The count is unsigned, so taking one from 0 would wrap round to a huge number.
        if (m_nCandidateCount > 0)
            --m_nCandidateCount;
        return;
    }
}

bool HallOfFame::IsCandidate(int32_t playerId) const
{
    for (int i = 0; i + 2 < m_lCandidates.size(); i += 3)
        if (m_lCandidates.at(i) == playerId)
            return true;
    return false;
}

int HallOfFame::OpenPlaces() const
{
    // With 3 elected 1 place is left; more than 4 elected still gives 0.
    return std::max(0, 4 - int(m_lElected.size()));
}

bool HallOfFame::NominateCandidate(int32_t playerId)
{
    // Nominations close with the first ballot, which empties the suggestions.
    if (m_bManagerNominated || m_nBallotRound > 0 || !retiredAt(playerId) || IsCandidate(playerId))
        return false;
    for (int i = 0; i + 1 < m_lSuggestions.size(); i += 2) {
        if (m_lSuggestions.at(i) != playerId)
            continue;
        // The suggestion's second value goes along and the votes start at 0: suggestions 12, 5,
        // 30, 8 with player 30 nominated append 30, 8, 0.
        m_lCandidates << playerId << m_lSuggestions.at(i + 1) << 0;
        ++m_nCandidateCount;
        m_bManagerNominated = true;
        return true;
    }
    return false;
}

bool HallOfFame::CastManagerVotes(const QList<int32_t>& playerIds)
{
    if (!ManagerMayVote())
        return false;
    // The ballot is his even when he votes for nobody: a later answer to the same ballot counts nothing.
    m_nManagerVoteRound = m_nBallotRound;
    QSet<int32_t> given;
    const int allowed = OpenPlaces();
    for (int32_t id : playerIds) {
        // With 1 open place, the votes 7, 7, 9 count once for candidate 7. An id that is no
        // candidate never enters the set, so it uses up no vote.
        if (int(given.size()) >= allowed || given.contains(id) || !retiredAt(id))
            continue;
        for (int i = 0; i + 2 < m_lCandidates.size(); i += 3) {
            if (m_lCandidates.at(i) != id)
                continue;
            ++m_lCandidates[i + 2];
            given.insert(id);
            break;
        }
    }
    return true;
}

// Needs the retired list filled first. The loaded ids are emptied here, so a second call would
// leave nobody elected.
void HallOfFame::ResolveLoaded()
{
    m_lElected.clear();
    for (int32_t id : qAsConst(m_lLoadedElectedIds)) {
        if (CPlayer* player = retiredAt(id))
            m_lElected.append(player);
        else if (g_trace_mode)
            writeTraceLine(QStringLiteral("HallOfFame - elected id %1 names no retired player").arg(id));
    }
    m_lLoadedElectedIds.clear();
    repairCount(m_nInducteeCount, m_lInductees.size(), 2, "inductee");
    repairCount(m_nCandidateCount, m_lCandidates.size(), 3, "candidate");
    repairCount(m_nSuggestionCount, m_lSuggestions.size(), 2, "suggestion");
}

QString HallOfFame::DamageReason() const
{
    if (m_lInductees.size() % 2)
        return QStringLiteral("the Hall of Fame's inductee list holds %1 values, not pairs").arg(m_lInductees.size());
    if (m_lCandidates.size() % 3)
        return QStringLiteral("the Hall of Fame's candidate list holds %1 values, not triples").arg(m_lCandidates.size());
    if (m_lSuggestions.size() % 2)
        return QStringLiteral("the Hall of Fame's suggestion list holds %1 values, not pairs").arg(m_lSuggestions.size());
    return QString();
}
