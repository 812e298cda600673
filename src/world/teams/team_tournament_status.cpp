// CTeam: the end of a team's tournament duty, the upset achievement of a series win and the top-players rating.
#include "world/teams/team.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "news/achievements.h"
#include "world/club_members.h"
#include "world/leagues/league_day_calls.h"
#include "world/leagues/league.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/player.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>

namespace {

constexpr int32_t kUpsetAchievement = 37;
constexpr int kTopPlayersCount = 15;

// Whether the team is in the stage under way: a group stage counts every participant, a knockout round the
// teams of its series. Teams are compared by object, so a club never matches a national team of equal index.
bool playsInCurrentStage(const CTournament& tournament, const CTeam* team)
{
    if (tournament.m_iCurrentRound == ROUND_GROUP_STAGE)
        return tournament.m_lParticipants.contains(const_cast<CTeam*>(team));
    const QList<TournamentSeries>* round = tournament.GetRoundSeries(tournament.m_iCurrentRound);
    if (!round)
        return false;
    for (const TournamentSeries& series : *round)
        if (series.HasTeam(team))
            return true;
    return false;
}

}  // namespace

bool CTeam::HasTournamentDuty() const
{
    // The qualification test takes a mutable team but does not change it.
    CTeam* team = const_cast<CTeam*>(this);
    const bool nationalTeam = team->teamType == TEAM_TYPE_NATIONAL;
    const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
    for (const CTournament* tournament : qAsConst(g_TournamentList)) {
        if (!tournament || !tournament->m_bActive || !tournament->IsRunning() ||
            tournament->IsNationalTeamTournament() != nationalTeam)
            continue;
        if (playsInCurrentStage(*tournament, team))
            return true;
        if (tournament->m_dateStart.isValid() && today.isValid() && tournament->m_dateStart >= today &&
            tournament->tournamentEligibility(team))
            return true;
    }
    return false;
}

void CTeam::ResetTournamentStatus(bool checkRunning, bool nationalRoster)
{
    if (checkRunning && HasTournamentDuty())
        return;
    if (nationalRoster) {
        for (CPlayer* player : qAsConst(this->nationalRoster))
            if (player)
                player->ResetAbsences();
        return;
    }
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && player->GetTeamId() == id)
            player->AddAbsence(ABSENCE_VACATION);
}

void CTeam::CheckUpsetAchievement(const CTeam* loser)
{
    CAchievements* upset = AchievementAt(kUpsetAchievement);
    if (!upset || upset->achieved || !loser)
        return;
    CLeague* league = leagueId >= 0 && leagueId < g_LeagueList.size() ? g_LeagueList.at(leagueId) : nullptr;
    if (!league)
        return;
    league->CalculateStandings(-1, -1, 1, false);
    if (loser->GetStandingsPosition() >= GetStandingsPosition())
        return;
    upset->achieved = true;
    g_NewAchievementQueue.append(kUpsetAchievement);
    if (g_trace_mode)
        writeTraceLine(QString(), QStringLiteral("ACHI_UPSET"));
}

double CTeam::GetTopPlayersRating() const
{
    // The club's players in list order, from the lists by club rather than every player of the world.
    QVector<const CPlayer*> players;
    for (const int32_t place : playerPlacesOfClub(id))
        if (const CPlayer* player = place >= 0 && place < g_PlayerList.size() ? g_PlayerList.at(place) : nullptr;
            player && player->GetTeamId() == id)
            players.append(player);
    if (players.isEmpty())
        return 0.0;
    std::sort(players.begin(), players.end(), LessByPerceivedAbilityDesc);
    const int count = std::min(int(players.size()), kTopPlayersCount);
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        sum += players.at(i)->Ability;
    return sum / count;
}

// The league's day and season change reach the team routines through these calls.
void resetTeamTournamentStatus(CTeam& team, bool checkRunning, bool nationalRoster)
{
    team.ResetTournamentStatus(checkRunning, nationalRoster);
}

double teamTopPlayersRating(const CTeam& team)
{
    return team.GetTopPlayersRating();
}
