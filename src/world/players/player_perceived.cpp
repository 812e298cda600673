// CPlayer ratings as a club perceives them: scouting error, scouting reports, league-adjusted values, draft rows.
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/player_ratings.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <QtCore/QList>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The quality average of the league for this player; 0 without a league.
double leagueQuality(const CPlayer& player, const CLeague* league)
{
    if (!league)
        return 0.0;
    const uint16_t* q = league->m_nLevelGaps;
    return player_ratings::leagueQualityAverage(player.Position == POSITION_GOALIE, q[RATING_MENTAL],
                                                q[RATING_PHYSICAL], q[RATING_OFFENSE], q[RATING_DEFENSE],
                                                q[RATING_GOALIE]);
}

// What the league's quality adds to the ability and potential a club perceives of this player.
double leagueBonus(const CPlayer& player, const CLeague* league)
{
    return player_ratings::perceivedLeagueBonus(player.Position == POSITION_GOALIE, league);
}

const CLeague* leagueOfTeam(const CTeam* team)
{
    return g_LeagueList.value(team->leagueId, nullptr);
}

const ScoutReport* reportOf(const CPlayer& player, const CTeam* team)
{
    return team->GetScoutReport(&player);
}

// Only a club a human manages reads its own reports; the computer clubs go by their scouting levels.
const ScoutReport* humanReportOf(const CPlayer& player, const CTeam* team)
{
    return team && team->humanTeam ? reportOf(player, team) : nullptr;
}

// The share of his scouting error a club keeps: all of it without a club or for a human club without a report,
// else less the better the club's scouting level (0-40).
double errorShare(const CPlayer& player, const CTeam* team, uint16_t scoutingLevel)
{
    if (!team || team->humanTeam)
        return player.ScoutingError;
    return (40.0 - scoutingLevel) * player.ScoutingError / 40.0;
}

// The potential the club sees in him without a report of its own, beside the ability it sees in him.
double seenPotential(const CPlayer& player, const CTeam* team, const CLeague* league, double ability, int age)
{
    const double share = errorShare(player, team, team ? team->potentialScoutingLevel : 0);
    const double potential =
        player.PotentialRating + share * player.PotentialRating / 100.0 + leagueBonus(player, league);
    if (ability > potential)
        return ability;
    // Once he has stopped developing his potential is seen as his ability.
    return age < int(player.Aging) + 15 ? potential : ability;
}

int truncatedToInt(double value)
{
    if (!(value == value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);
}

}  // namespace

double CPlayer::GetPerceivedAbility(const CTeam* team, const CLeague* league) const
{
    if (team && !league)
        league = leagueOfTeam(team);
    if (const ScoutReport* report = humanReportOf(*this, team))
        return report->perceivedAbility;
    const double share = errorShare(*this, team, team ? team->abilityScoutingLevel : 0);
    const double most = player_ratings::kPerceivedAbilityErrorMost;
    const double seen = std::clamp(Ability + share * Ability / 100.0, Ability - most, Ability + most);
    return seen + leagueBonus(*this, league);
}

double CPlayer::GetPerceivedPotential(const CTeam* team, const CLeague* league) const
{
    if (team && !league)
        league = leagueOfTeam(team);
    if (const ScoutReport* report = humanReportOf(*this, team))
        return report->perceivedPotential;
    return seenPotential(*this, team, league, GetPerceivedAbility(team, league), int(GetAge()));
}

double CPlayer::GetPerceivedPotential(const CTeam* team, const CLeague* league, double perceivedAbility, int age) const
{
    if (team && !league)
        league = leagueOfTeam(team);
    if (const ScoutReport* report = humanReportOf(*this, team))
        return report->perceivedPotential;
    return seenPotential(*this, team, league, perceivedAbility, age);
}

double CPlayer::GetScoutingErrorFor(const CTeam* team) const
{
    if (team && team->humanTeam) {
        const ScoutReport* report = reportOf(*this, team);
        return report ? report->abilityError : double(ScoutingError);
    }
    return errorShare(*this, team, team ? team->abilityScoutingLevel : 0);
}

int CPlayer::GetScoutedValue(const CTeam* team, double value) const
{
    if (retired)
        return truncatedToInt(value);
    const double error = GetScoutingErrorFor(team);
    int seen = std::max(0, truncatedToInt(value * (1.0 + error / 100.0)));
    // Never more than one point off.
    if (seen < value - 1.0)
        seen = truncatedToInt(value - 1.0);
    else if (seen > value + 1.0)
        seen = truncatedToInt(value + 1.0);
    return std::max(seen, 1);
}

double CPlayer::GetLeagueAdjustedAbility(const CLeague* league) const
{
    return Ability + 0.27 * leagueQuality(*this, league) / 25.0;
}

double CPlayer::GetLeagueAdjustedPotential(const CLeague* league) const
{
    return PotentialRating + 0.27 * leagueQuality(*this, league) / 25.0;
}

int CPlayer::GetDraftRankingValue(int draftId, int column) const
{
    if (column < 0 || column >= kDraftHistoryColumns)
        return -1;
    const int rows = std::min<int>(DraftHistoryCount, DraftHistory.size() / kDraftHistoryColumns);
    for (int row = 0; row < rows; ++row) {
        if (DraftHistory.at(row * kDraftHistoryColumns) == draftId)
            return DraftHistory.at(row * kDraftHistoryColumns + column);
    }
    return -1;
}
