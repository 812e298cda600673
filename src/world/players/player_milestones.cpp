// A player's career milestones: the regular-season totals in a league that reach a round figure in a game.
#include "world/players/player.h"

#include "news/game_performance_news.h"
#include "world/stat_lines.h"

namespace {

constexpr int32_t kRegularSeasonLines = 1;

// A total is a milestone of the step above the base when it passed the base and is an exact multiple.
bool isMilestone(int total, int base, int step)
{
    return total > base && total % step == 0;
}

}  // namespace

void CPlayer::CheckCareerMilestones(int32_t leagueId, const Game* game)
{
    if (Position != 0) {
        if (!GameSkaterLine)
            return;
        SumCareerSkaterStats(leagueId, kRegularSeasonLines, -1, -1);
        const ::SkaterTotals totals = SkaterTotals;
        const bool scored = GameSkaterLine->goals > 0;
        const bool assisted = GameSkaterLine->assists > 0;
        if (isMilestone(totals.GamesPlayed, 750, 250))
            PostGamesPlayedMilestoneNews(game, this, totals.GamesPlayed);
        if (scored && isMilestone(totals.Goals, 200, 100))
            PostGoalMilestoneNews(game, this, totals.Goals);
        if (assisted && isMilestone(totals.Assists, 250, 250))
            PostAssistMilestoneNews(game, this, totals.Assists);
        if ((scored || assisted) && isMilestone(totals.Points, 400, 300))
            PostPointMilestoneNews(game, this, totals.Points);
        return;
    }
    if (!GameGoalieLine)
        return;
    SumCareerGoalieStats(leagueId, kRegularSeasonLines, -1, -1);
    const ::GoalieTotals totals = GoalieTotals;
    if (isMilestone(totals.GamesPlayed, 600, 200))
        PostGoalieGamesMilestoneNews(game, this, totals.GamesPlayed);
    if (GameGoalieLine->wins > 0 && isMilestone(totals.Wins, 200, 100))
        PostGoalieWinMilestoneNews(game, this, totals.Wins);
    if (GameGoalieLine->shutouts > 0 && isMilestone(totals.Shutouts, 25, 25))
        PostShutoutMilestoneNews(game, this, totals.Shutouts);
}
