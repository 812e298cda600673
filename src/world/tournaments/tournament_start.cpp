// CTournament: starting an edition (participants, first pairings and games) and drawing a club tournament's host.
#include "world/tournaments/tournament.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/achievements.h"
#include "news/tournament_news.h"
#include "world/game_settings.h"
#include "world/hist_challenges.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"
#include "world/tournaments/tournaments_by_league.h"

namespace {

// The historical challenge of the Chicago club is won by leading the league when any tournament starts.
void checkChicagoChallenge()
{
    CHistChallenges* challenge = g_GameSettings ? g_GameSettings->hist_challenge : nullptr;
    if (!challenge || !g_WorldState || g_WorldState->game_mode != 2 || challenge->id != 6 ||
        g_WorldState->current_year > int32_t(challenge->last_season))
        return;
    CTeam* chicago = nullptr;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->GetAbbreviation() == QLatin1String("CHI")) {
            chicago = team;
            break;
        }
    const int32_t leagueId = chicago ? chicago->GetLeagueId() : -1;
    CLeague* league = leagueId >= 0 && leagueId < g_LeagueList.size() ? g_LeagueList.at(leagueId) : nullptr;
    if (!league || !chicago->humanTeam)
        return;
    league->CalculateStandings(-1, -1, 0, false);
    if (chicago->GetStandingsPosition() != 1)
        return;
    ++challenge->completed_count;
    g_CompletedChallengeQueue.append(6);
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("HC_CHICAGO"));
    GrantAchievement(62, QStringLiteral("ACHI_CHICAGO_1928"));
}

bool isGroupScheduleType(int32_t type)
{
    switch (type) {
    case 25: case 27: case 32: case 38: case 39: case 85: case 92: case 94: return true;
    default: return CTournament::IsNationalTeamType(type);
    }
}

// A goalie's rest tag counts down by one at every tournament start.
void restGoalie(CPlayer* player)
{
    if (player && !player->retired && player->Position == POSITION_GOALIE && player->StreakCounter > 0)
        --player->StreakCounter;
}

// The computer completes the rosters of the clubs it runs before their first tournament games; a first round
// 7-4 (play-in rounds) brings in its own teams as well, those of every second series.
void checkClubRosters(const CTournament& tournament)
{
    const auto check = [](CTeam* team) {
        if (team && team->IsAiControlled(1))
            team->KiCheckRoster(true);
    };
    for (CTeam* team : tournament.m_lParticipants)
        check(team);
    if (tournament.m_iFirstRound < 4 || tournament.m_iFirstRound > 7)
        return;
    const QList<TournamentSeries>* round = tournament.GetRoundSeries(tournament.m_iFirstRound);
    for (int i = 0; round && i < round->size(); i += 2) {
        check(round->at(i).m_pTeam1);
        check(round->at(i).m_pTeam2);
    }
}

}  // namespace

void CTournament::startTournament()
{
    checkChicagoChallenge();

    m_iCurrentRound = m_iFirstRound;
    m_bActive = true;

    const bool historical1994 = g_WorldState && g_WorldState->game_mode == 2 && g_WorldState->current_year == 1994;
    if ((m_iType == 1 || m_iType == 18) && historical1994) {
        for (uint16_t round : {0, 1, 2})
            m_iRoundBreakDays[round] = 1;
        for (int index = 0; index < 4; ++index)  // rounds 3, 2, 1 and 0
            m_iSeriesRestDays[index] = 1;
    }
    if (m_iType == 28 || m_iType == 29)
        m_iSeriesFormat[6] = 2;  // round 5 is a best of three

    const bool knownType = m_iType >= 0 && m_iType <= 98;
    bool prepared = knownType;
    if (m_iType == 38) {
        prepared = m_pHostTeam != nullptr;
        if (prepared)
            for (int32_t& arena : m_iArenaId)
                arena = m_pHostTeam->arenaId;
    }
    if (prepared) {
        if (g_TournamentTableServices.participants)
            g_TournamentTableServices.participants(*this);
        else
            CalculateParticipants();
        if (m_iType == 81)
            CreateSchedule_ClubChampionsCup();
        else if (isGroupScheduleType(m_iType))
            CreateRoundRobinSchedule();
        else
            CreateSeriesSchedule();
    }

    if (IsNationalTeamTournament()) {
        PrepareNationalTeams();
        PostTournamentStartNews();
    } else {
        checkClubRosters(*this);
    }
    if (IsNationalTeamTournament() || m_iType == 81)
        CalculateRatingLevels();

    const bool computerGoalieStarts = g_GameSettings && g_GameSettings->goalie_start;
    for (CTeam* team : qAsConst(m_lParticipants)) {
        if (!team)
            continue;
        if (!(team->humanTeam && !team->IsAiControlled(0) && !computerGoalieStarts))
            team->KiChooseGoalieRotation();
        if (team->teamType == TEAM_TYPE_NATIONAL) {
            for (CPlayer* player : qAsConst(team->nationalRoster))
                restGoalie(player);
        } else {
            for (CPlayer* player : qAsConst(g_PlayerList))
                if (player && player->teamId == team->GetId())
                    restGoalie(player);
        }
    }
}

void CTournament::PrepareNationalTeams()
{
    QList<Nation*> nations;
    for (const CTeam* team : qAsConst(m_lParticipants))
        if (team && team->nationId < CTeam::kNoNation && team->nationId < g_NationList.size())
            nations.append(g_NationList.at(team->nationId));
    QList<CPlayer*> candidates;
    for (CTeam* team : qAsConst(m_lParticipants)) {
        if (!team)
            continue;
        if (team->IsHumanControlled()) {
            if (m_iType == 40)
                PostNationalRosterNews(this, team);
            continue;
        }
        team->ChooseTournamentTactics();
        candidates.clear();
        team->GetNationalTeamCandidates(candidates, nations, this);
        team->KiSelectNationalTeamRoster(candidates);
        team->aiBuildLineup();
    }
}

void CTournament::CalculateHostTeam()
{
    if (m_iType == 81)
        return;
    QList<int32_t> candidates;
    for (int32_t subId : qAsConst(m_lSubTournaments)) {
        const CTournament* sub = subId >= 0 && subId < g_TournamentList.size() ? g_TournamentList.at(subId) : nullptr;
        if (!sub || sub->m_iLeagueId < 0)
            continue;
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team && team->active && team->GetLeagueId() == sub->m_iLeagueId)
                candidates.append(team->GetId());
    }
    if (candidates.isEmpty()) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("TOURNAMENT - Calculating Host Team not possible!"));
        return;
    }
    int index = int(double(candidates.size()) * g_Random.rand());
    if (index >= candidates.size())
        index = candidates.size() - 1;
    m_pHostTeam = teamAt(g_TeamList, candidates.at(index));
    if (m_pHostTeam)
        tournaments_by_league::setLeague(*this, m_pHostTeam->GetLeagueId());
    for (int i = 0; i < m_lSubTournaments.size(); ++i)
        PostHostTeamNews(m_pHostTeam, this);
}
