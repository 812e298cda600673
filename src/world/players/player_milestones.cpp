// A player's career milestones: the regular-season totals in a league that reach a round figure in a game.
#include "world/players/player.h"

#include "foundation/globals.h"
#include "news/game_performance_news.h"
#include "world/person_services.h"
#include "world/stat_lines.h"
#include "world/world_state.h"

namespace {

constexpr uint16_t kKindNone = 0;
constexpr uint16_t kKindRegular = 1;

// A total is a milestone of the step above the base when it passed the base and is an exact multiple.
bool isMilestone(int total, int base, int step)
{
    return total > base && total % step == 0;
}

// The season the running games write their lines to (the year a new season line is given).
uint16_t runningSeasonYear()
{
    return uint16_t(g_WorldState ? g_WorldState->current_year : worldCurrentDate().year());
}

// A line the career sum of the league's regular seasons takes: the league's (any league for -1), of the regular
// season or of no kind.
template <class Line>
bool countsInLeague(const Line& line, int32_t leagueId)
{
    return (leagueId == -1 || line.leagueId == uint16_t(leagueId)) &&
           (line.gameKind == kKindRegular || line.gameKind == kKindNone);
}

void addLine(CareerLeagueCounts& counts, const SkaterSeasonLine& line)
{
    counts.games = uint16_t(counts.games + line.gamesPlayed);
    counts.second = uint16_t(counts.second + line.goals);
    counts.third = uint16_t(counts.third + line.assists);
}

void addLine(CareerLeagueCounts& counts, const GoalieSeasonLine& line)
{
    counts.games = uint16_t(counts.games + line.gamesPlayed);
    counts.second = uint16_t(counts.second + line.wins);
    counts.third = uint16_t(counts.third + line.shutouts);
}

// The counts of the kept head plus the lines after it. The head is the longest run of lines from the list's start
// that all belong to seasons before the running one; it is summed again when what it was kept for moved. Sums of
// 16 bits wrap the same whichever way the lines are grouped, so the counts equal one walk of every line.
template <class Line>
CareerLeagueCounts keptCareerCounts(KeptCareerCounts& kept, const QList<Line*>& lines, int32_t leagueId, bool goalie)
{
    const uint16_t year = runningSeasonYear();
    const int size = lines.size();
    const bool holds = kept.closedLines >= 0 && kept.leagueId == leagueId && kept.goalie == goalie &&
                       kept.seasonYear == year && kept.closedLines <= size &&
                       (kept.closedLines == 0 || lines.at(kept.closedLines - 1) == kept.lastClosedLine);
    if (!holds) {
        kept = KeptCareerCounts();
        kept.leagueId = leagueId;
        kept.goalie = goalie;
        kept.seasonYear = year;
        int head = 0;
        for (; head < size; ++head) {
            const Line* line = lines.at(head);
            if (!line)
                continue;
            if (line->year >= year)
                break;
            if (countsInLeague(*line, leagueId))
                addLine(kept.counts, *line);
        }
        kept.closedLines = head;
        kept.lastClosedLine = head > 0 ? lines.at(head - 1) : nullptr;
    }
    CareerLeagueCounts counts = kept.counts;
    for (int i = kept.closedLines; i < size; ++i)
        if (const Line* line = lines.at(i); line && countsInLeague(*line, leagueId))
            addLine(counts, *line);
    return counts;
}

}  // namespace

CareerLeagueCounts CPlayer::GetCareerLeagueCounts(int32_t leagueId, bool goalie)
{
    return goalie ? keptCareerCounts(KeptMilestoneCounts, GoalieSeasonLines, leagueId, true)
                  : keptCareerCounts(KeptMilestoneCounts, SkaterSeasonLines, leagueId, false);
}

void CPlayer::CheckCareerMilestones(int32_t leagueId, const Game* game)
{
    if (Position != 0) {
        if (!GameSkaterLine)
            return;
        const CareerLeagueCounts totals = GetCareerLeagueCounts(leagueId, false);
        const uint16_t points = uint16_t(totals.second + totals.third);
        const bool scored = GameSkaterLine->goals > 0;
        const bool assisted = GameSkaterLine->assists > 0;
        if (isMilestone(totals.games, 750, 250))
            PostGamesPlayedMilestoneNews(game, this, totals.games);
        if (scored && isMilestone(totals.second, 200, 100))
            PostGoalMilestoneNews(game, this, totals.second);
        if (assisted && isMilestone(totals.third, 250, 250))
            PostAssistMilestoneNews(game, this, totals.third);
        if ((scored || assisted) && isMilestone(points, 400, 300))
            PostPointMilestoneNews(game, this, points);
        return;
    }
    if (!GameGoalieLine)
        return;
    const CareerLeagueCounts totals = GetCareerLeagueCounts(leagueId, true);
    if (isMilestone(totals.games, 600, 200))
        PostGoalieGamesMilestoneNews(game, this, totals.games);
    if (GameGoalieLine->wins > 0 && isMilestone(totals.second, 200, 100))
        PostGoalieWinMilestoneNews(game, this, totals.second);
    if (GameGoalieLine->shutouts > 0 && isMilestone(totals.third, 25, 25))
        PostShutoutMilestoneNews(game, this, totals.third);
}
