// A player's scoring streaks: the running streak of each league and kind, and the best one that ended.
#include "foundation/kept_list.h"
#include "world/players/player.h"

#include "world/world_state.h"

namespace {

QDate worldToday()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

}  // namespace

int CPlayer::UpdateStreak(uint8_t kind, int32_t leagueId, bool extend)
{
    int running = -1;
    for (int i = 0; i < StatusEntries.size(); ++i) {
        const StatusEntry& e = StatusEntries.at(i);
        if (e.LeagueId == leagueId && e.Kind == kind && !e.Ended) {
            running = i;
            break;
        }
    }
    if (running < 0) {
        if (extend) {
            StatusEntry e;
            e.LeagueId = leagueId;
            e.Kind = kind;
            e.Count = 1;
            e.StartDate = worldToday();
            appendToKeptList(StatusEntries, e);
        }
        return 0;
    }
    StatusEntry& current = StatusEntries[running];
    if (extend) {
        if (current.Count < UINT8_MAX)  // an 8-bit count stays at its top rather than starting again at 0
            ++current.Count;
        return current.Count;
    }
    current.EndDate = worldToday();
    const int count = current.Count;
    for (int i = 0; i < StatusEntries.size(); ++i) {
        const StatusEntry& best = StatusEntries.at(i);
        if (i == running || best.LeagueId != leagueId || best.Kind != kind || !best.Ended)
            continue;
        // Only the better of the two ended streaks is kept; a tie goes to the newer one.
        if (count < best.Count) {
            StatusEntries.removeAt(running);
            return count;
        }
        StatusEntries.removeAt(i);
        if (i < running)
            --running;
        break;
    }
    StatusEntries[running].Ended = true;
    return count;
}

int CPlayer::GetBestGoalStreak(int32_t leagueId, int32_t year) const
{
    int best = 0;
    for (const StatusEntry& e : StatusEntries) {
        if (e.Kind != STREAK_GOALS || e.LeagueId != leagueId)
            continue;
        if (e.Ended && !(e.EndDate.isValid() && e.EndDate.year() >= year))
            continue;
        if (e.Count >= best)
            best = e.Count;
    }
    return best;
}
