// The players of a league's season, and what the walks learnt of each career's earlier seasons.
#include "world/leagues/season_players.h"

#include "foundation/globals.h"
#include "world/club_members.h"
#include "world/players/player.h"
#include "world/stat_lines.h"

#include <mutex>
#include <vector>

namespace {

// What the walks learnt of the season lines of each place of the player list: the lines of each list before
// its count are of years before `year` (the count stops at a null line), so a later walk for that season starts
// after them. A career's lines are appended season by season, and without this every award of every league read
// every line of every career. It holds while the place keeps its player and his lines (the stamps of the world and
// of the place, as CPlayer::HasPlayedInLeague's answer does) and the lists still lead with those lines (their first
// line and the line at the count's end).
struct EarlierLines {
    const CPlayer* player = nullptr;
    uint32_t stamp = 0;
    int32_t year = 0;
    int skaters = 0;
    int goalies = 0;
    const void* firstSkater = nullptr;
    const void* lastSkater = nullptr;
    const void* firstGoalie = nullptr;
    const void* lastGoalie = nullptr;
};

struct EarlierLinesMemo {
    std::mutex lock;  // a screen may ask while the day decides awards on its thread
    PlayerLinesWorld world;
    std::vector<EarlierLines> places;
};

EarlierLinesMemo& earlierLinesMemo()
{
    static EarlierLinesMemo memo;
    return memo;
}

template <typename Line>
bool leadsWith(const QList<Line*>& lines, int count, const void* first, const void* last)
{
    return count == 0 || (count <= lines.size() && lines.first() == first && lines.at(count - 1) == last);
}

// Whether any line from `from` on is of the league and year; `from` moves past the lines of earlier years that
// lead the rest, up to the first line of the year or later (or a null line).
template <typename Line>
bool playedFrom(const QList<Line*>& lines, int& from, const void*& last, int32_t leagueId, int32_t year)
{
    bool leading = true;
    for (int i = from; i < lines.size(); ++i) {
        const Line* line = lines.at(i);
        if (line && line->leagueId == leagueId && line->year == year)
            return true;
        if (leading && line && line->year < year) {
            from = i + 1;
            last = line;
        } else {
            leading = false;
        }
    }
    return false;
}

// PlayedInLeagueSeason(leagueId, year) of the player at `place`, reading only the lines after those the memo knows
// to be of earlier years.
bool playedInSeasonAt(EarlierLines& known, int32_t place, const CPlayer& player, int32_t leagueId, int32_t year)
{
    const uint32_t stamp = playerLinesPlaceStamp(place);
    if (known.player != &player || known.stamp != stamp || known.year != year ||
        !leadsWith(player.SkaterSeasonLines, known.skaters, known.firstSkater, known.lastSkater) ||
        !leadsWith(player.GoalieSeasonLines, known.goalies, known.firstGoalie, known.lastGoalie))
        known = EarlierLines{&player, stamp, year};
    known.firstSkater = player.SkaterSeasonLines.isEmpty() ? nullptr : player.SkaterSeasonLines.first();
    known.firstGoalie = player.GoalieSeasonLines.isEmpty() ? nullptr : player.GoalieSeasonLines.first();
    return playedFrom(player.SkaterSeasonLines, known.skaters, known.lastSkater, leagueId, year) ||
           playedFrom(player.GoalieSeasonLines, known.goalies, known.lastGoalie, leagueId, year);
}

}  // namespace

QList<CPlayer*> playersOfLeagueSeason(int32_t leagueId, int32_t year)
{
    QList<CPlayer*> out;
    if (year == 0) {
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (player && player->PlayedInLeagueSeason(leagueId, year))
                out.append(player);
        return out;
    }
    EarlierLinesMemo& memo = earlierLinesMemo();
    const std::lock_guard<std::mutex> hold(memo.lock);
    const PlayerLinesWorld world = playerLinesWorldStamp();
    if (memo.world != world) {
        memo.world = world;
        memo.places.clear();
    }
    memo.places.resize(size_t(g_PlayerList.size()));
    for (int32_t place = 0; place < g_PlayerList.size(); ++place) {
        CPlayer* player = g_PlayerList.at(place);
        if (player && playedInSeasonAt(memo.places[size_t(place)], place, *player, leagueId, year))
            out.append(player);
    }
    return out;
}
