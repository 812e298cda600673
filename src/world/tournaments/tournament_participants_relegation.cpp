// CTournament: the fields of the relegation groups, the weakest teams of a league and of the league below it.
#include "world/tournaments/tournament.h"

#include "world/leagues/league.h"
#include "world/leagues/standings_order.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament_brackets.h"

#include <algorithm>

namespace {

// Appends the sorted list's teams from its last entry up until the field holds fieldSize teams.
void appendFromBottom(QList<CTeam*>& field, const QList<CTeam*>& sorted, int fieldSize, bool checkRoster)
{
    for (int i = sorted.size() - 1; i >= 0 && field.size() < fieldSize; --i) {
        field.append(sorted.at(i));
        // A league that is not played game by game keeps no full rosters of its own.
        if (checkRoster)
            sorted.at(i)->KiCheckRoster(true);
    }
}

}  // namespace

void CTournament::CalculateRelegationField(int fromUpper, int fieldSize, bool withLowerLeague)
{
    m_lParticipants.clear();
    CLeague* upper = BracketLeague(m_iLeagueId);
    CLeague* lower = withLowerLeague ? BracketLeague(m_iSecondLeagueId) : nullptr;
    if (!upper || (withLowerLeague && !lower))
        return;

    // The regular season is over: the counters are ranked as they stand, without a standings calculation.
    QList<CTeam*> upperTeams = CollectLeagueTeams(upper->m_iId);
    std::stable_sort(upperTeams.begin(), upperTeams.end(), GetStandingsOrder(*upper, false));
    appendFromBottom(m_lParticipants, upperTeams, fromUpper, false);
    if (!withLowerLeague)
        return;

    QList<CTeam*> lowerTeams = CollectLeagueTeams(lower->m_iId);
    const bool rated = !lower->m_bPlayable;
    if (rated) {
        for (CTeam* team : qAsConst(lowerTeams))
            team->topPlayersRating = team->GetTopPlayersRating();
        std::stable_sort(lowerTeams.begin(), lowerTeams.end(), LessByTopPlayersRating);
    } else {
        std::stable_sort(lowerTeams.begin(), lowerTeams.end(), GetStandingsOrder(*lower, false));
    }
    appendFromBottom(m_lParticipants, lowerTeams, fieldSize, rated);
}

void CTournament::CalculateParticipants_RelegationRoundSix()
{
    CalculateRelegationField(2, 6, true);
}

void CTournament::CalculateParticipants_RelegationRoundFour()
{
    CalculateRelegationField(2, 4, true);
}

void CTournament::CalculateParticipants_RelegationBottomFour()
{
    CalculateRelegationField(4, 4, false);
}
