// The careers by the leagues and clubs (and seasons) of their season lines, kept as the lines grow.
#include "world/players/career_lines_index.h"

#include "foundation/globals.h"
#include "world/club_members.h"
#include "world/players/player.h"
#include "world/stat_lines.h"

#include <QtCore/QHash>
#include <algorithm>
#include <mutex>
#include <vector>

namespace {

enum KeyKind : uint64_t { kLeagueSeason = 1, kLeague = 2, kClubSeason = 3, kClub = 4 };

uint64_t keyOf(KeyKind kind, uint32_t id, uint32_t year)
{
    return (uint64_t(kind) << 32) | (uint64_t(id & 0xFFFF) << 16) | uint64_t(year & 0xFFFF);
}

// The ends of a career's line lists: lines are only appended to a list, or the list is dropped with its record
// (which moves the stamps), so while these stay the career's lines are those that were read.
struct LineEnds {
    int skaters = -1;
    int goalies = -1;
    const void* firstSkater = nullptr;
    const void* lastSkater = nullptr;
    const void* firstGoalie = nullptr;
    const void* lastGoalie = nullptr;

    bool operator==(const LineEnds& o) const
    {
        return skaters == o.skaters && goalies == o.goalies && firstSkater == o.firstSkater &&
               lastSkater == o.lastSkater && firstGoalie == o.firstGoalie && lastGoalie == o.lastGoalie;
    }
};

LineEnds endsOf(const CPlayer& player)
{
    LineEnds ends;
    ends.skaters = player.SkaterSeasonLines.size();
    ends.goalies = player.GoalieSeasonLines.size();
    ends.firstSkater = player.SkaterSeasonLines.isEmpty() ? nullptr : player.SkaterSeasonLines.first();
    ends.lastSkater = player.SkaterSeasonLines.isEmpty() ? nullptr : player.SkaterSeasonLines.last();
    ends.firstGoalie = player.GoalieSeasonLines.isEmpty() ? nullptr : player.GoalieSeasonLines.first();
    ends.lastGoalie = player.GoalieSeasonLines.isEmpty() ? nullptr : player.GoalieSeasonLines.last();
    return ends;
}

// What was learnt of one place of the walk: its player (null for a free slot of the active list or an empty place)
// and the keys of his lines, each once.
struct Career {
    CPlayer* player = nullptr;
    uint32_t stamp = 0;
    LineEnds ends;
    std::vector<uint64_t> keys;
};

template <typename Line>
void addKeys(const QList<Line*>& lines, std::vector<uint64_t>& keys)
{
    for (const Line* line : lines) {
        if (!line)
            continue;
        keys.push_back(keyOf(kLeagueSeason, line->leagueId, line->year));
        keys.push_back(keyOf(kLeague, line->leagueId, 0));
        keys.push_back(keyOf(kClubSeason, line->teamId, line->year));
        keys.push_back(keyOf(kClub, line->teamId, 0));
    }
}

void readCareer(Career& career, CPlayer* player, uint32_t stamp)
{
    career.player = player;
    career.stamp = stamp;
    career.keys.clear();
    if (!player) {
        career.ends = LineEnds();
        return;
    }
    career.ends = endsOf(*player);
    addKeys(player->SkaterSeasonLines, career.keys);
    addKeys(player->GoalieSeasonLines, career.keys);
    std::sort(career.keys.begin(), career.keys.end());
    career.keys.erase(std::unique(career.keys.begin(), career.keys.end()), career.keys.end());
}

struct Index {
    std::mutex lock;  // a screen may ask while the day works on its thread
    PlayerLinesWorld world;
    const void* retiredStorage = nullptr;
    std::vector<Career> active;   // by place of the player list
    std::vector<Career> retired;  // by place of the retired list
    bool mapped = false;
    QHash<uint64_t, std::vector<int32_t>> places;  // key -> places of the walk (active, then retired) in order
};

Index& index()
{
    static Index kept;
    return kept;
}

// Whether the place still holds what was read of it; reads it again when not.
bool refreshPlace(Career& career, CPlayer* player, uint32_t stamp)
{
    if (career.player == player && career.stamp == stamp && (!player || career.ends == endsOf(*player)))
        return false;
    readCareer(career, player, stamp);
    return true;
}

// Brings the index up to the lists as they stand (the caller holds the lock).
void refresh(Index& kept)
{
    const PlayerLinesWorld world = playerLinesWorldStamp();
    const void* retiredStorage = g_RetiredPlayerList.isEmpty() ? nullptr : &g_RetiredPlayerList.first();
    if (kept.world != world || kept.retiredStorage != retiredStorage) {
        kept.world = world;
        kept.retiredStorage = retiredStorage;
        kept.active.clear();
        kept.retired.clear();
        kept.mapped = false;
    }
    bool changed = false;
    if (kept.active.size() != size_t(g_PlayerList.size())) {
        kept.active.resize(size_t(g_PlayerList.size()));
        changed = true;
    }
    for (int32_t place = 0; place < g_PlayerList.size(); ++place) {
        CPlayer* player = g_PlayerList.at(place);
        if (player && player->IsSlotFree())
            player = nullptr;
        changed |= refreshPlace(kept.active[size_t(place)], player, playerLinesPlaceStamp(place));
    }
    if (kept.retired.size() != size_t(g_RetiredPlayerList.size())) {
        kept.retired.resize(size_t(g_RetiredPlayerList.size()));
        changed = true;
    }
    for (int32_t place = 0; place < g_RetiredPlayerList.size(); ++place)
        changed |= refreshPlace(kept.retired[size_t(place)], g_RetiredPlayerList.at(place), 0);
    if (changed || !kept.mapped) {
        kept.places.clear();
        int32_t at = 0;
        for (const std::vector<Career>* list : {&kept.active, &kept.retired})
            for (const Career& career : *list) {
                for (uint64_t key : career.keys)
                    kept.places[key].push_back(at);
                ++at;
            }
        kept.mapped = true;
    }
}

// The holds of this thread, and whether what is kept was brought up to the lists under them.
thread_local int t_holds = 0;
thread_local bool t_heldFresh = false;

QList<CPlayer*> playersOf(uint64_t key, QList<bool>* archived = nullptr)
{
    Index& kept = index();
    const std::lock_guard<std::mutex> hold(kept.lock);
    if (t_holds == 0 || !t_heldFresh || !kept.mapped)
        refresh(kept);
    t_heldFresh = t_holds > 0;
    QList<CPlayer*> out;
    const auto found = kept.places.constFind(key);
    if (found == kept.places.constEnd())
        return out;
    out.reserve(int(found->size()));
    const int32_t activeCount = int32_t(kept.active.size());
    for (int32_t at : *found) {
        out.append(at < activeCount ? kept.active[size_t(at)].player : kept.retired[size_t(at - activeCount)].player);
        if (archived)
            archived->append(at >= activeCount);
    }
    return out;
}

bool inLineRange(int32_t value)
{
    return value >= 0 && value <= 0xFFFF;
}

}  // namespace

namespace careerLines {

QList<CPlayer*> ofLeague(int32_t leagueId)
{
    return inLineRange(leagueId) ? playersOf(keyOf(kLeague, uint32_t(leagueId), 0)) : QList<CPlayer*>();
}

QList<CPlayer*> ofLeagueSeason(int32_t leagueId, int32_t year)
{
    return inLineRange(leagueId) && inLineRange(year) ? playersOf(keyOf(kLeagueSeason, uint32_t(leagueId), uint32_t(year)))
                                                      : QList<CPlayer*>();
}

QList<CPlayer*> ofClub(int32_t teamId)
{
    return inLineRange(teamId) ? playersOf(keyOf(kClub, uint32_t(teamId), 0)) : QList<CPlayer*>();
}

QList<CPlayer*> ofClub(int32_t teamId, QList<bool>& archived)
{
    archived.clear();
    return inLineRange(teamId) ? playersOf(keyOf(kClub, uint32_t(teamId), 0), &archived) : QList<CPlayer*>();
}

QList<CPlayer*> ofClubSeason(int32_t teamId, int32_t year)
{
    return inLineRange(teamId) && inLineRange(year) ? playersOf(keyOf(kClubSeason, uint32_t(teamId), uint32_t(year)))
                                                    : QList<CPlayer*>();
}

HeldLines::HeldLines()
{
    ++t_holds;
}

HeldLines::~HeldLines()
{
    if (--t_holds == 0)
        t_heldFresh = false;
}

}  // namespace careerLines
