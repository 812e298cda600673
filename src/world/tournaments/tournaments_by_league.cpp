// The world's tournament editions by league: taken from g_TournamentList when it or a tournament's league changed.
#include "world/tournaments/tournaments_by_league.h"

#include "foundation/globals.h"
#include "world/tournaments/tournament.h"

#include <atomic>

namespace tournaments_by_league {

namespace {

std::atomic<uint64_t>& changes()
{
    static std::atomic<uint64_t> count{1};
    return count;
}

std::atomic<uint64_t>& gameListChanges()
{
    static std::atomic<uint64_t> count{1};
    return count;
}

struct Kept {
    uint64_t changes = 0;
    uint64_t generation = 0;  // takings on this thread
    int size = -1;
    CTournament* const* data = nullptr;
    CTournament* first = nullptr;
    CTournament* last = nullptr;
    uint64_t firstInstance = 0;
    uint64_t lastInstance = 0;
    std::vector<std::vector<CTournament*>> byLeague;
    std::vector<CTournament*> far;  // of league ids past kDirectLeagues, together
};

// League ids below this have a list each; a damaged file's huge id shares one list with the others past it.
constexpr size_t kDirectLeagues = 4096;

uint64_t instanceOf(const CTournament* tournament)
{
    return tournament ? tournament->m_nInstance : 0;
}

// The list itself is compared by its size, its storage and its ends, the objects there told from any made
// before at the same address: every way the program changes it (an appended edition, a load, a new world)
// moves one of them. The tournaments the program makes for a moment and never lists change nothing.
bool holds(const Kept& kept, uint64_t now)
{
    const int size = g_TournamentList.size();
    if (kept.changes != now || kept.size != size || kept.data != (size ? &g_TournamentList.at(0) : nullptr))
        return false;
    const CTournament* first = size ? g_TournamentList.constFirst() : nullptr;
    const CTournament* last = size ? g_TournamentList.constLast() : nullptr;
    return kept.first == first && kept.last == last && kept.firstInstance == instanceOf(first) &&
           kept.lastInstance == instanceOf(last);
}

Kept& keptLists()
{
    static thread_local Kept kept;
    return kept;
}

// The lists of this thread, taken again when the tournament list changed.
Kept& currentLists()
{
    Kept& kept = keptLists();
    const uint64_t now = changes().load(std::memory_order_acquire);
    if (!holds(kept, now)) {
        ++kept.generation;
        for (std::vector<CTournament*>& list : kept.byLeague)
            list.clear();
        kept.far.clear();
        for (CTournament* tournament : qAsConst(g_TournamentList)) {
            if (!tournament || tournament->m_iLeagueId < 0)
                continue;
            const size_t league = size_t(tournament->m_iLeagueId);
            if (league >= kDirectLeagues) {
                kept.far.push_back(tournament);
                continue;
            }
            if (league >= kept.byLeague.size())
                kept.byLeague.resize(league + 1);
            kept.byLeague[league].push_back(tournament);
        }
        const int size = g_TournamentList.size();
        kept.changes = now;
        kept.size = size;
        kept.data = size ? &g_TournamentList.at(0) : nullptr;
        kept.first = size ? g_TournamentList.constFirst() : nullptr;
        kept.last = size ? g_TournamentList.constLast() : nullptr;
        kept.firstInstance = instanceOf(kept.first);
        kept.lastInstance = instanceOf(kept.last);
    }
    return kept;
}

}  // namespace

const std::vector<CTournament*>& of(int32_t leagueId)
{
    static const std::vector<CTournament*> none;
    const Kept& kept = currentLists();
    if (leagueId < 0)
        return none;
    if (size_t(leagueId) >= kDirectLeagues)
        return kept.far;
    if (size_t(leagueId) >= kept.byLeague.size())
        return none;
    return kept.byLeague[size_t(leagueId)];
}

void setLeague(CTournament& tournament, int32_t leagueId)
{
    tournament.m_iLeagueId = leagueId;
    noteChanged();
}

void noteChanged()
{
    changes().fetch_add(1, std::memory_order_acq_rel);
}

uint64_t generation()
{
    return currentLists().generation;
}

void noteGamesChanged()
{
    gameListChanges().fetch_add(1, std::memory_order_acq_rel);
}

uint64_t gamesChanges()
{
    return gameListChanges().load(std::memory_order_acquire);
}

}  // namespace tournaments_by_league
