// CTournament: whether a knockout round is complete, and the crowning of a club or league competition's champion.
#include "world/tournament.h"

#include "app/trace_log.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "world/game_settings.h"
#include "world/hist_challenges.h"
#include "world/league.h"
#include "world/league_event.h"
#include "world/league_rules.h"
#include "world/personal.h"
#include "world/team.h"
#include "world/world_state.h"

namespace {

CLeague* leagueAt(int32_t id)
{
    return id >= 0 && id < g_LeagueList.size() ? g_LeagueList.at(id) : nullptr;
}

int32_t idOf(const CTeam* team)
{
    return team ? team->GetId() : -1;
}

int32_t seedOf(const CTournament& tournament, const CTeam* team)
{
    return tournament.GetTeamSeed(idOf(team));
}

// Champion of a knockout competition whose last round was the semi-finals: the better-seeded winner, the
// second semi-final's winner on equal seeds.
CTeam* semiFinalChampion(const CTournament& tournament)
{
    CTeam* best = nullptr;
    for (const TournamentSeries& series : tournament.m_lRound1) {
        CTeam* winner = series.Winner();
        if (winner && (!best || seedOf(tournament, winner) <= seedOf(tournament, best)))
            best = winner;
    }
    return best;
}

enum class ChallengeRule { BySeason, TitlesAtLeast, TitlesExactly, AheadOfEdmonton, HundredPoints };

struct ChallengeRow
{
    int32_t id;
    ChallengeRule rule;
    int titles;
    const char* key;
};

const ChallengeRow kChallengeRows[] = {
    {0, ChallengeRule::BySeason, 0, "HC_ANAHEIM"},
    {2, ChallengeRule::TitlesAtLeast, 3, "HC_BOSTON"},
    {3, ChallengeRule::BySeason, 0, "HC_BUFFALO"},
    {4, ChallengeRule::AheadOfEdmonton, 0, "HC_CALGARY"},
    {5, ChallengeRule::HundredPoints, 0, "HC_CAROLINA"},
    {7, ChallengeRule::BySeason, 0, "HC_COLORADO"},
    {9, ChallengeRule::BySeason, 0, "HC_DALLAS"},
    {10, ChallengeRule::TitlesAtLeast, 3, "HC_DETROIT"},
    {11, ChallengeRule::TitlesExactly, 5, "HC_EDMONTON"},
    {13, ChallengeRule::BySeason, 0, "HC_LOS_ANGELES"},
    {15, ChallengeRule::TitlesExactly, 5, "HC_MONTREAL"},
    {17, ChallengeRule::BySeason, 0, "HC_NEW_JERSEY"},
    {18, ChallengeRule::BySeason, 0, "HC_ISLANDERS"},
    {19, ChallengeRule::BySeason, 0, "HC_RANGERS"},
    {20, ChallengeRule::BySeason, 0, "HC_OTTAWA"},
    {21, ChallengeRule::BySeason, 0, "HC_PHILADELPHIA"},
    {22, ChallengeRule::TitlesAtLeast, 3, "HC_PITTSBURGH"},
    {25, ChallengeRule::BySeason, 0, "HC_TAMPA_BAY"},
    {26, ChallengeRule::TitlesAtLeast, 6, "HC_TORONTO"},
};

int countTitles(const CTeam& team, const CHistChallenges& challenge)
{
    int titles = 0;
    for (const TeamSeasonRecord* record : team.seasonRecords)
        if (record && record->champion && record->leagueId == team.GetLeagueId() &&
            record->seasonYear >= int32_t(challenge.first_season) && record->seasonYear < int32_t(challenge.last_season))
            ++titles;
    return titles;
}

bool aheadOfEdmonton(CTeam& champion)
{
    const CTeam* edmonton = nullptr;
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->GetAbbreviationKey() == QLatin1String("EDM")) {
            edmonton = team;
            break;
        }
    CLeague* league = leagueAt(champion.GetLeagueId());
    if (!edmonton || !league)
        return false;
    league->CalculateStandings(-1, -1, 0, false);
    return champion.GetStandingsPosition() < edmonton->GetStandingsPosition();
}

// A title won by a human manager in a historical game can complete the active challenge.
void checkHistoricalChallenge(CTeam& champion, const CPersonal& manager)
{
    CHistChallenges* challenge = g_GameSettings ? g_GameSettings->hist_challenge : nullptr;
    if (!challenge || !g_WorldState || g_WorldState->game_mode != 2 || !manager.humanManager)
        return;
    const bool bySeason = g_WorldState->current_year <= int32_t(challenge->last_season);
    for (const ChallengeRow& row : kChallengeRows) {
        if (row.id != challenge->id)
            continue;
        bool met = false;
        switch (row.rule) {
        case ChallengeRule::BySeason: met = bySeason; break;
        case ChallengeRule::TitlesAtLeast: met = countTitles(champion, *challenge) >= row.titles; break;
        case ChallengeRule::TitlesExactly: met = countTitles(champion, *challenge) == row.titles; break;
        case ChallengeRule::AheadOfEdmonton: met = bySeason && aheadOfEdmonton(champion); break;
        case ChallengeRule::HundredPoints: met = bySeason && champion.currentStatLine.points > 99; break;
        }
        if (!met)
            continue;
        ++challenge->completed_count;
        g_PendingChallengeEvents.append(challenge->id);
        if (g_trace_mode)
            writeTraceLine(QString::fromLatin1(row.key));
        // The challenge's achievement (slot 56 + id) follows once the achievement records exist.
    }
}

// The league's next trading and transfer deadlines, once this year's have passed into the past season.
void moveDeadlines(const CLeague& league)
{
    LeagueRules* rules = league.GetRulesIndex() < g_RulesList.size() ? g_RulesList.at(league.GetRulesIndex()) : nullptr;
    if (!rules || !g_WorldState || g_WorldState->current_date.year() < rules->TradingDeadlineDate.year())
        return;
    rules->TradingDeadlineDate = rules->TradingDeadlineDate.addYears(1);
    rules->TransferDeadlineDate = rules->TransferDeadlineDate.addYears(1);
    if (const QList<LeagueEvent*>* events = leagueEventCalendar())
        for (int32_t type : {5, 6})
            if (LeagueEvent* event = findLeagueEvent(*events, type, league.GetId(), -1))
                event->date = event->date.addYears(1);
}

}  // namespace

bool CTournament::CheckRoundComplete()
{
    const uint16_t r = m_iCurrentRound;
    // A round on total goals is over once its two legs are played; the playoff-end awards of the league
    // (computeAwardWinners) are decided by the award code, which does not exist yet.
    if (IsTotalGoalsRound(r))
        return true;

    const uint8_t needed = GetRoundFormat(r);
    bool placementDecided = true;
    for (const TournamentSeries& series : qAsConst(m_lPlacementSeries))
        if (series.m_pTeam1 && series.m_pTeam2 && series.m_iWins1 == 0 && series.m_iWins2 == 0)
            placementDecided = false;

    bool complete = true;
    if (QList<TournamentSeries>* list = GetRoundSeries(r)) {
        for (int i = 0; i < list->size(); ++i) {
            const TournamentSeries series = list->at(i);
            if (series.m_pTeam1 && series.m_pTeam2 && series.m_iWins1 < needed && series.m_iWins2 < needed) {
                complete = false;
                ScheduleNextSeriesGame(idOf(series.m_pTeam1), idOf(series.m_pTeam2));
            }
        }
    }

    // A competition ending with its semi-finals decides the league's playoff-end awards in round 1, and the
    // pre-relegation round posts only the news of its final: both wait for the award and news code.
    if (r == ROUND_FINAL && complete && m_iType != 31 && placementDecided) {
        CTeam* champion = m_lRound0.isEmpty() && !m_lRound1.isEmpty() ? semiFinalChampion(*this)
                          : m_lRound0.isEmpty()                        ? nullptr
                                                                       : m_lRound0.first().Winner();
        if (champion && !m_lGames.isEmpty() && !IsNationalTeamTournament()) {
            // The champion news, the storyline events, the players' titles (CTeam::RecordChampionshipForPlayers)
            // and the staff's season records (CPersonal::FindSeasonRecord) wait for the code that owns them.
            const int32_t managerId = champion->GetGeneralManager();
            const CPersonal* manager =
                managerId >= 0 && managerId < g_PersonalList.size() ? g_PersonalList.at(managerId) : nullptr;
            if (manager && leagueAt(champion->GetLeagueId()))
                checkHistoricalChallenge(*champion, *manager);
            // The championship achievements of a human manager follow once the achievement records exist.

            if (CLeague* league = leagueAt(m_iLeagueId)) {
                // The league's end of season (CLeague::EndSeason) and the playoff-end awards wait for the
                // league season and award code.
                moveDeadlines(*league);
            }
        }
    }
    return complete && placementDecided;
}
