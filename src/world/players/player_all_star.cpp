// The player's All-Star score in a league: how well and how much he has played there this season.
#include "world/players/player.h"

#include "world/players/player_contract_support.h"
#include "world/stat_lines.h"

namespace {

constexpr uint16_t kRegularSeasonLine = 1;

}  // namespace

double CPlayer::GetAllStarScore(const CLeague* league) const
{
    if (!league)
        return 0.0;
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    const double gamesPerTeam = rules ? rules->GetGamesPerTeam() : 0;
    const int season = contracts::seasonYear();
    double ratings = 0.0;
    double games = 0.0;
    double extra = 0.0;
    if (Position == POSITION_GOALIE) {
        for (const GoalieSeasonLine* line : GoalieSeasonLines) {
            if (!line || line->leagueId != league->GetId() || line->gameKind != kRegularSeasonLine || line->year != season)
                continue;
            ratings += line->gameRating;
            games += line->gamesPlayed;
            extra += 2.15 * line->wins + line->shutouts;
        }
    } else {
        for (const SkaterSeasonLine* line : SkaterSeasonLines) {
            if (!line || line->leagueId != league->GetId() || line->gameKind != kRegularSeasonLine || line->year != season)
                continue;
            ratings += line->gameRating;
            games += line->gamesPlayed;
            extra += (line->goals + line->assists) * (IsDefenceman() ? 1.25 : 1.0);
        }
        // No shot-attempt differential is kept, so the possession term adds nothing.
    }
    // The rating term is the mean game rating (50 an ordinary night) over 20, weighted by the share of the season
    // played and the player's ability: a few points for how well he played. Taken from the season's total of the
    // ratings, it counted the games twice and came to some 1,600 for a regular, beside which 120 points weighed
    // nothing, and the award went to whoever's game ratings ran highest (defencemen's do) over the scoring leaders.
    const double share = gamesPerTeam > 0.0 ? games / gamesPerTeam : 0.0;
    const double meanRating = games > 0.0 ? ratings / games : 0.0;
    return meanRating / 20.0 * share * Ability + extra;
}
