// The league-wide lists' players, column sets, pages and history state.
#include "app/league/league_roster_lists.h"

#include "app/roster/roster_pages.h"
#include "database/database.h"
#include "database/player_lists.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/players/player.h"

#include <algorithm>

namespace {

// This kind is answered from the league's own waiver vector in leagueRosterPlayers, which returns
// before collectLeaguePlayerList is reached.
constexpr int kWaivers = -4;

const QList<LeagueRosterEntry>& allEntries()
{
    // Row order here is the order of the content box, so an index is not a column set: index 2 is
    // set 19. Separators carry -1, which is why the lookups below demand columnSet >= 0 before
    // comparing. The separator after set 10 has to stay directly behind it, since Fog of War drops
    // whatever follows a detailed set.
    static const QList<LeagueRosterEntry> entries = {
        {0, "Info", 19, false},
        {1, "Biography", 19, false},
        {19, "Contract", 16, false},
        {3, "Health Status", 9, false},
        {-1, nullptr, -1, false},
        {4, "Skater Ratings", 14, false},
        {5, "Goalie Ratings", 12, false},
        {-1, nullptr, -1, false},
        {6, "Mental Ratings", 12, false},
        {7, "Physical Ratings", 10, false},
        {8, "Offensive Ratings", 10, false},
        {9, "Defensive Ratings", 10, false},
        {10, "Goalie Ratings", 16, false},
        {-1, nullptr, -1, false},
        {11, "Stats: Summary", 19, true},
        {12, "Stats: Offense", 19, true},
        {13, "Stats: Defense", 19, true},
        {14, "Stats: Penalties", 19, true},
        {15, "Stats: Time On Ice", 19, true},
        {18, "Goalie Stats", 18, true},
    };
    return entries;
}

bool detailed(int columnSet)
{
    return columnSet >= 6 && columnSet <= 10;
}

}  // namespace

const QList<int>& leagueRosterKinds()
{
    static const QList<int> kinds = {LEAGUE_LIST_FREE_AGENTS, LEAGUE_LIST_POSSIBLE_FREE_AGENTS,
                                     LEAGUE_LIST_TRADING_BLOCK, kWaivers, LEAGUE_LIST_RESTRICTED_FREE_AGENTS,
                                     LEAGUE_LIST_INJURED};
    return kinds;
}

int leagueRosterKindFor(int asked, int current)
{
    // A valid request wins over the current kind, and free agents is the last resort when neither
    // is in the list.
    if (leagueRosterKinds().contains(asked))
        return asked;
    return leagueRosterKinds().contains(current) ? current : int(LEAGUE_LIST_FREE_AGENTS);
}

QList<CPlayer*> leagueRosterPlayers(int kind, const CLeague* league)
{
    QList<CPlayer*> players;
    if (kind == kWaivers) {
        if (!league)
            return players;
        // The vector is flat with two numbers per entry, the player id first. Taking the smaller
        // of count and half the size keeps 2 * i in range: a count of 5 over 6 numbers gives 3
        // entries.
        const int entries = std::min<int>(league->m_nWaiverCount, league->m_vWaivers.size() / 2);
        for (int i = 0; i < entries; ++i) {
            const int id = league->m_vWaivers.at(2 * i);
            CPlayer* player = id >= 0 ? CPlayer::get(id) : nullptr;
            // Without g_CHelper there is no filter to ask, so every player found is listed.
            if (player && (!g_CHelper || g_CHelper->PlayerPassesFilter(player)))
                players.append(player);
        }
        return players;
    }
    if (!league && kind != LEAGUE_LIST_FREE_AGENTS)
        return players;
    collectLeaguePlayerList(kind, league ? league->GetId() : -1, -1);
    // collectLeaguePlayerList leaves its result in this shared list, so it must be read right
    // after the call; returning by value gives the caller a list that later collections do not
    // change.
    return g_PlayerResultList;
}

QList<LeagueRosterEntry> leagueRosterEntries(bool fogOfWar)
{
    QList<LeagueRosterEntry> entries;
    const QList<LeagueRosterEntry>& all = allEntries();
    // The look back at i - 1 uses the full list, not the filtered one. Fog of War drops 6 of the
    // 20 rows, so "Stats: Summary" moves from index 14 to 8, and an index is valid for one fog
    // setting.
    for (int i = 0; i < all.size(); ++i) {
        // Fog of War hides the detailed ratings and the separator that closes them.
        if (fogOfWar && (detailed(all.at(i).columnSet) || (i > 0 && detailed(all.at(i - 1).columnSet))))
            continue;
        entries.append(all.at(i));
    }
    return entries;
}

int leagueRosterColumnSetAt(int index, bool fogOfWar)
{
    const QList<LeagueRosterEntry> entries = leagueRosterEntries(fogOfWar);
    return index >= 0 && index < entries.size() ? entries.at(index).columnSet : -1;
}

int leagueRosterIndexOf(int columnSet, bool fogOfWar)
{
    const QList<LeagueRosterEntry> entries = leagueRosterEntries(fogOfWar);
    for (int i = 0; i < entries.size(); ++i)
        if (columnSet >= 0 && entries.at(i).columnSet == columnSet)
            return i;
    return 0;
}

int leagueRosterEffectiveSet(int columnSet, bool fogOfWar)
{
    for (const LeagueRosterEntry& entry : leagueRosterEntries(fogOfWar))
        if (columnSet >= 0 && entry.columnSet == columnSet)
            return columnSet;
    return 0;
}

int leagueRosterIdColumn(int columnSet)
{
    // The full list is searched, so a set hidden by Fog of War still reports its own id column.
    for (const LeagueRosterEntry& entry : allEntries())
        if (columnSet >= 0 && entry.columnSet == columnSet)
            return entry.idColumn;
    return 19;
}

int leagueRosterPage(int page, int rows)
{
    return clampListPage(page, rows);
}

// Positions are the contract with leagueRosterStateFrom: moving a value here without moving it
// there would misread the history.
QList<QVariant> leagueRosterStateValues(const LeagueRosterState& state)
{
    // The second and fifth values are kept for the layout of the entry; nothing reads them.
    return {state.league, 0, state.kind, state.columnSet, 1, state.gameType,
            state.sortColumn, state.ascending ? 1 : 0, state.page, state.currentRow};
}

LeagueRosterState leagueRosterStateFrom(const QList<QVariant>& values)
{
    LeagueRosterState state;
    // A position past the end leaves ok false, as does a value that is no number, so both give the
    // fallback.
    auto at = [&values](int i, int fallback) {
        bool ok = false;
        const int v = i < values.size() ? values.at(i).toInt(&ok) : fallback;
        return ok ? v : fallback;
    };
    state.league = at(0, 0);
    state.kind = leagueRosterKindFor(at(2, -5), -5);
    state.columnSet = at(3, 0);
    state.gameType = at(5, 1) == 5 ? 5 : 1;
    // Any negative column becomes -1, for example -7.
    state.sortColumn = std::max(-1, at(6, 16));
    state.ascending = at(7, 1) != 0;
    // Just the lower bound is checked, because the last page depends on the row count;
    // leagueRosterPage takes that into account.
    state.page = std::max(0, at(8, 0));
    state.currentRow = std::max(0, at(9, 0));
    return state;
}
