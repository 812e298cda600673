// Helpers of the qualification and participants tests: fixture leagues ranked by points, and tournaments.
#pragma once

#include "world/leagues/league_test_helpers.h"
#include "world/tournaments/tournament_test_helpers.h"

#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QStringList>

namespace rkv_test {

// A LeagueWorld that also owns the tournaments added to g_TournamentList, dated in the summer of `year`
// with `year` as the season.
class FormatWorld : public LeagueWorld
{
public:
    explicit FormatWorld(int year = 2020)
    {
        state.current_date = QDate(year, 7, 1);
        state.current_year = year;
    }
    ~FormatWorld()
    {
        for (CTournament* tournament : g_TournamentList)
            TournamentWorld::freeGamesAndAwards(*tournament);
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
    }

    // A playable league of `teams` active clubs, club i with 100 - i points (so place i + 1). With
    // conferences, club i plays in conference i % conferences and in that conference's first division.
    CLeague* rankedLeague(int teams, int conferences = 0)
    {
        CLeague* league = addLeague();
        league->m_bPlayable = true;
        for (int c = 0; c < conferences; ++c) {
            league->m_vConferenceNames[c] = QStringLiteral("Conference %1").arg(c);
            league->m_vDivisionNames[4 * c] = QStringLiteral("Division %1").arg(c);
        }
        for (int i = 0; i < teams; ++i) {
            CTeam* team = addTeam(league->m_iId);
            team->currentStatLine.points = uint16_t(100 - i);
            if (conferences > 0) {
                team->conferenceIndex = i % conferences;
                team->divisionIndex = 4 * (i % conferences);
            }
        }
        return league;
    }

    // The league's clubs in team-list order.
    static QList<CTeam*> teamsOf(const CLeague* league)
    {
        QList<CTeam*> teams;
        league->GetTeams(teams);
        return teams;
    }

    static CTournament* addTournament(int32_t type, int32_t leagueId = -1, int32_t key = -1,
                                      const QDate& start = QDate())
    {
        CTournament* tournament = TournamentWorld::addTournament(type, key, start);
        tournament->m_iLeagueId = leagueId;
        return tournament;
    }

    // An archived edition whose final (best of one) was won by `champion` against `finalist`.
    static CTournament* addFinishedEdition(int32_t type, int32_t leagueId, int32_t key, const QDate& start,
                                           CTeam* champion, CTeam* finalist)
    {
        CTournament* edition = addTournament(type, leagueId, key, start);
        edition->m_bArchived = true;
        edition->m_iSeriesFormat[3] = 1;  // round 0 decided by one win
        edition->m_lRound0.append(makeSeries(champion, finalist, 1, 0));
        return edition;
    }
};

// Names of the teams of a list by id, for readable failures ("-" for no team).
inline QString idsOf(const QList<CTeam*>& teams)
{
    QStringList ids;
    for (const CTeam* team : teams)
        ids << (team ? QString::number(team->id) : QStringLiteral("-"));
    return ids.join(QLatin1Char(' '));
}

inline QString pairingsOf(const QList<TournamentSeries>& round)
{
    QStringList pairs;
    for (const TournamentSeries& series : round)
        pairs << QStringLiteral("%1-%2")
                     .arg(series.m_pTeam1 ? QString::number(series.m_pTeam1->id) : QStringLiteral("_"))
                     .arg(series.m_pTeam2 ? QString::number(series.m_pTeam2->id) : QStringLiteral("_"));
    return pairs.join(QLatin1Char(' '));
}

}  // namespace rkv_test
