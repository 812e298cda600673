// Shared steps of the national-team tournaments: ranking order, seeds, release of a team and the last knockout rounds.
#include "world/tournaments/tournament_national_draw.h"

#include "foundation/trace_log.h"
#include "world/orders/tournament_orders.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QPair>
#include <QtCore/QVector>
#include <algorithm>

namespace national_draw {

// Orders and picks national teams for a draw and turns the results of one knockout round into the
// series of the next. The tournament's round lists count down to the final: m_lRound2 holds the
// quarter-finals, m_lRound1 the semi-finals and m_lRound0 the medal games. drawSemiFinals has to
// come before drawMedalGames, which reads the series it appended. Both add to their list without
// emptying it, so a repeated call would add the same round again.
bool isSeniorCandidate(const CTeam* team)
{
    // An ageLimit of 99 counts as no limit, so a team limited to 20 fails here, as does a null
    // pointer.
    return team && team->nationId != CTeam::kNoNation && team->ageLimit == 99;
}

QList<CTeam*> sortedByWorldRanking(const QList<CTeam*>& teams, bool dropUnranked)
{
    // Each ranking is worked out once: it walks the whole nation list.
    QVector<QPair<uint32_t, CTeam*>> ranked;
    ranked.reserve(teams.size());
    for (CTeam* team : teams) {
        if (!team)
            continue;
        const uint16_t position = team->GetWorldRanking();
        if (position == 0 && dropUnranked)
            continue;
        ranked.append(qMakePair(WorldRankingSortKey(position), team));
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const QPair<uint32_t, CTeam*>& a, const QPair<uint32_t, CTeam*>& b) { return a.first < b.first; });
    QList<CTeam*> result;
    for (const auto& entry : ranked)
        result.append(entry.second);
    return result;
}

QList<CTeam*> pickSeeds(const QList<CTeam*>& seeds, std::initializer_list<int> numbers)
{
    QList<CTeam*> picked;
    // Seed numbers start at 1 and list indexes at 0: {1, 4} takes indexes 0 and 3.
    for (int number : numbers)
        picked.append(seeds.at(number - 1));
    return picked;
}

void trace(const QString& text)
{
    if (g_trace_mode)
        writeTraceLine(text);
}

void releaseNationalTeam(CTeam* team)
{
    if (!team)
        return;
    team->ResetTournamentStatus(false, true);
    team->nationalRoster.clear();
    team->ClearLines();
}

bool drawSemiFinals(CTournament& tournament)
{
    const QList<TournamentSeries>& quarterFinals = tournament.m_lRound2;
    // Checked before the first append, so a false return leaves the tournament unchanged.
    if (quarterFinals.size() < 4)
        return false;
    for (int k = 0; k < 2; ++k) {
        TournamentSeries semiFinal;
        // k = 0 joins series 0 and 1, k = 1 joins series 2 and 3.
        semiFinal.m_pTeam1 = quarterFinals.at(2 * k).Winner();
        semiFinal.m_pTeam2 = quarterFinals.at(2 * k + 1).Winner();
        tournament.m_lRound1.append(semiFinal);
    }
    for (int k = 0; k < 4; ++k)
        releaseNationalTeam(quarterFinals.at(k).Loser());
    return true;
}

bool drawMedalGames(CTournament& tournament, bool withBronze)
{
    const QList<TournamentSeries>& semiFinals = tournament.m_lRound1;
    if (semiFinals.size() < 2)
        return false;
    TournamentSeries final;
    final.m_pTeam1 = semiFinals.at(0).Winner();
    final.m_pTeam2 = semiFinals.at(1).Winner();
    tournament.m_lRound0.append(final);
    // The semi-final losers still have a game to play here, so they must keep their roster and
    // lines.
    if (withBronze) {
        TournamentSeries bronze;
        bronze.m_pTeam1 = semiFinals.at(0).Loser();
        bronze.m_pTeam2 = semiFinals.at(1).Loser();
        tournament.m_lRound0.append(bronze);
    } else {
        releaseNationalTeam(semiFinals.at(0).Loser());
        releaseNationalTeam(semiFinals.at(1).Loser());
    }
    return true;
}

}  // namespace national_draw
