// The world signature of shipped_signature.h.
#include "support/shipped_signature.h"

#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>

namespace rkv_test {

namespace {

// FNV-1a over the bytes a record writes, record by record, so the whole world never sits in memory twice.
class RecordHash
{
public:
    // The buffer must be open before the stream writes to it. It is declared ahead of the stream,
    // so it is also destroyed after it.
    RecordHash()
    {
        m_buffer.open(QIODevice::WriteOnly);
        m_stream.setDevice(&m_buffer);
    }
    QDataStream& stream() { return m_stream; }
    // Folds what was written since the last call into the hash.
    void fold()
    {
        for (const char byte : qAsConst(m_buffer.buffer())) {
            // The cast keeps a byte of 0x80 or more from being sign-extended: where char is
            // signed, 0xFF would otherwise flip all 64 bits of the hash instead of the lowest
            // eight.
            m_hash ^= uint8_t(byte);
            m_hash *= 1099511628211ull;
        }
        m_buffer.buffer().clear();
        // Without going back to the start, the next record would be written at the old offset of
        // the emptied buffer.
        m_buffer.seek(0);
    }
    uint64_t value()
    {
        // Takes in whatever was written after the last fold. A second call finds the buffer empty
        // and returns the same value.
        fold();
        return m_hash;
    }

private:
    QBuffer m_buffer;
    QDataStream m_stream;
    uint64_t m_hash = 14695981039346656037ull;
};

// Games not yet played add nothing, so a change to the coming schedule alone does not show in the
// signature.
void hashGames(RecordHash& hash, const QList<Game*>& games)
{
    for (const Game* game : games) {
        if (!game || !game->m_bPlayed)
            continue;
        game->Save(hash.stream());
        hash.fold();
    }
}

}  // namespace

// The hash depends on order: the same records in another list order generally give another value.
// Null entries are skipped and leave no mark.
uint64_t worldSignature()
{
    RecordHash hash;
    QDataStream& out = hash.stream();
    // The date has no fold of its own and goes in with the next record. The hash works byte by
    // byte, so where the folds fall does not change the result.
    if (g_WorldState)
        out << g_WorldState->current_date;
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league)
            continue;
        hashGames(hash, league->m_lGames);
        hashGames(hash, league->m_lAllStarGames);
    }
    for (const CTournament* tournament : qAsConst(g_TournamentList))
        if (tournament)
            hashGames(hash, tournament->m_lGames);
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player)
            continue;
        player->Save(out);
        for (const SkaterGameLine* line : player->SkaterStatLines)
            line->Save(out);
        for (const GoalieGameLine* line : player->GoalieStatLines)
            line->Save(out);
        for (const SkaterSeasonLine* line : player->SkaterSeasonLines)
            line->Save(out);
        for (const GoalieSeasonLine* line : player->GoalieSeasonLines)
            line->Save(out);
        // One fold covers the player and his four lists of lines, so the buffer holds at most one
        // player's data at this stage.
        hash.fold();
    }
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team)
            continue;
        team->Save(out);
        team->currentStatLine.Save(out);
        hash.fold();
    }
    for (const CPersonal* person : qAsConst(g_PersonalList)) {
        if (!person)
            continue;
        person->Save(out);
        hash.fold();
    }
    return hash.value();
}

// Makes two separate checks, so one player can give two entries. With teamId 12 and FranchiseId 3,
// he must be on the list of club 12 or of one of its parents, and also on the list of club 3.
QStringList contractListGaps()
{
    QStringList gaps;
    // Team ids serve as indexes into g_TeamList. An id that is negative or past the end gives
    // null, and the check that asked for it is skipped.
    const auto club = [](int32_t id) -> const CTeam* {
        return id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
    };
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired)
            continue;
        if (const CTeam* team = club(player->teamId)) {
            // The roster holds non-const pointers, so contains() needs the cast; only the address
            // is compared and the player is not changed.
            bool held = team->franchiseRoster.contains(const_cast<CPlayer*>(player));
            for (int32_t parent : team->parentTeams)
                if (const CTeam* organisation = club(parent))
                    held = held || organisation->franchiseRoster.contains(const_cast<CPlayer*>(player));
            if (!held)
                gaps << QStringLiteral("player %1 plays for club %2 (organisation %3) off its lists")
                            .arg(player->id)
                            .arg(player->teamId)
                            .arg(player->FranchiseId);
        }
        if (const CTeam* organisation = club(player->FranchiseId))
            if (!organisation->franchiseRoster.contains(const_cast<CPlayer*>(player)))
                gaps << QStringLiteral("player %1 under contract with club %2 (plays for %3) off its list")
                            .arg(player->id)
                            .arg(player->FranchiseId)
                            .arg(player->teamId);
    }
    return gaps;
}

// Goes through the same game lists as worldSignature with the same played test, so it counts the
// games that enter the signature, All-Star games included.
int playedGameCount()
{
    int count = 0;
    const auto countOf = [&count](const QList<Game*>& games) {
        for (const Game* game : games)
            count += game && game->m_bPlayed;
    };
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league) {
            countOf(league->m_lGames);
            countOf(league->m_lAllStarGames);
        }
    for (const CTournament* tournament : qAsConst(g_TournamentList))
        if (tournament)
            countOf(tournament->m_lGames);
    return count;
}

}  // namespace rkv_test
