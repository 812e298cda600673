// CTournament: the games of a series, the counting of their results and the values its games hand the match engine.
#include "world/tournaments/tournament.h"
#include "world/tournaments/tournaments_by_league.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QtAlgorithms>

namespace {

uint16_t engineLevel(uint16_t setting)
{
    return uint16_t((uint32_t(setting) + 25) / 50);
}

}  // namespace

void CTournament::ScheduleNextSeriesGame(int32_t teamAId, int32_t teamBId)
{
    int played = 0;
    for (const Game* game : qAsConst(m_lGames))
        if (game && int32_t(game->m_iRound) == int32_t(m_iCurrentRound) &&
            (int32_t(game->m_nHomeTeamId) == teamAId || int32_t(game->m_nAwayTeamId) == teamAId))
            ++played;
    if (m_iCurrentRound > ROUND_LAST_KNOCKOUT || !g_WorldState)
        return;
    const QDate date = g_WorldState->current_date.addDays(2);

    // Team A has home ice in the first, second, fifth and seventh game of a best of seven and in the first,
    // second and fifth of a best of five.
    bool aAtHome = false;
    switch (GetRoundFormat(m_iCurrentRound)) {
    case 4:
        if (played == 4 || played == 6)
            aAtHome = true;
        else if (played != 5)
            return;
        break;
    case 3:
        if (played == 4)
            aAtHome = true;
        else if (played != 3 && played != 5)
            return;
        break;
    case 2: aAtHome = true; break;
    default: return;
    }
    if (aAtHome)
        AddGame(date, teamAId, teamBId, -1);
    else
        AddGame(date, teamBId, teamAId, -1);
}

void CTournament::AddWin(int32_t winnerTeamId, const Game& game)
{
    const CTeam* winner = FindTeam(winnerTeamId);
    if (!winner) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("Tournament AddWin -> No Team"));
        return;
    }
    QList<TournamentSeries>* round = GetRoundSeries(m_iCurrentRound);
    if (!round)
        return;

    const int searched = m_iCurrentRound == 4 ? qMin(round->size(), 1) : round->size();
    for (int i = 0; i < searched; ++i) {
        TournamentSeries& series = (*round)[i];
        if (!series.HasTeam(winner))
            continue;
        const bool winnerIsTeam1 = series.m_pTeam1 == winner;
        uint8_t& winnerSide = winnerIsTeam1 ? series.m_iWins1 : series.m_iWins2;
        uint8_t& otherSide = winnerIsTeam1 ? series.m_iWins2 : series.m_iWins1;
        if (GetRoundFormat(m_iCurrentRound) == 1) {
            const bool winnerAtHome = int32_t(game.m_nHomeTeamId) == winnerTeamId;
            winnerSide = uint8_t(winnerSide + (winnerAtHome ? game.m_nHomeGoals : game.m_nAwayGoals));
            otherSide = uint8_t(otherSide + (winnerAtHome ? game.m_nAwayGoals : game.m_nHomeGoals));
        } else {
            ++winnerSide;
        }
        break;
    }

    // The junior and U18 championships play their relegation game while the quarter-finals run.
    if ((m_iType == 51 || m_iType == 57) && m_iCurrentRound == ROUND_QUARTER_FINALS && !m_lPlacementSeries.isEmpty()) {
        TournamentSeries& relegation = m_lPlacementSeries.first();
        if (relegation.m_pTeam1 == winner)
            ++relegation.m_iWins1;
        else if (relegation.m_pTeam2 == winner)
            ++relegation.m_iWins2;
    }
}

uint8_t CTournament::GetSeriesWins(int32_t teamId) const
{
    const CTeam* team = teamAt(g_TeamList, teamId);
    if (!team || m_iCurrentRound > ROUND_EIGHTH_FINALS)
        return 0;
    for (const TournamentSeries& series : *GetRoundSeries(m_iCurrentRound)) {
        if (series.m_pTeam1 == team)
            return series.m_iWins1;
        if (series.m_pTeam2 == team)
            return series.m_iWins2;
    }
    return 0;
}

Game* CTournament::FindFirstLeg(const Game* game) const
{
    if (!game)
        return nullptr;
    for (Game* other : m_lGames)
        if (other && other != game && other->m_bPlayed && other->m_iRound == game->m_iRound &&
            other->m_nHomeTeamId == game->m_nAwayTeamId && other->m_nAwayTeamId == game->m_nHomeTeamId)
            return other;
    return nullptr;
}

uint16_t CTournament::GetOffenseLevel() const
{
    return engineLevel(m_iEngineSetting[0]);
}

uint16_t CTournament::GetMentalLevel() const
{
    return engineLevel(m_iEngineSetting[1]);
}

uint16_t CTournament::GetPhysicalLevel() const
{
    return engineLevel(m_iEngineSetting[2]);
}

uint16_t CTournament::GetDefenseLevel() const
{
    return engineLevel(m_iEngineSetting[3]);
}

uint16_t CTournament::GetGoalieLevel() const
{
    return engineLevel(m_iEngineSetting[4]);
}

void CTournament::ClearGames()
{
    qDeleteAll(m_lGames);
    m_lGames.clear();
    tournaments_by_league::noteGamesChanged();
}

bool CTournament::IsTotalGoalsRound(uint16_t round) const
{
    switch (m_iType) {
    case 33:
    case 80: return round == 2;
    case 71:
    case 97: return round == 0;
    case 72:
    case 75: return round == 0 || round == 1;
    case 73:
    case 74:
    case 77: return round == 1;
    case 79: return round == 1 || round == 2;
    case 81: return round >= 1 && round <= 3;
    default: return false;
    }
}
