// Small look-ups shared by the participants routines of the club, bracket and placement formats.
#pragma once

#include "foundation/globals.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

namespace tournament_participants {

inline CTeam* clubById(int32_t id)
{
    return id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
}

// A series with one team is a bye: that team goes on and nobody loses.
inline CTeam* advancingTeam(const TournamentSeries& series)
{
    if (!series.m_pTeam2)
        return series.m_pTeam1;
    if (!series.m_pTeam1)
        return series.m_pTeam2;
    return series.Winner();
}

inline CTeam* beatenTeam(const TournamentSeries& series)
{
    if (!series.m_pTeam1 || !series.m_pTeam2)
        return nullptr;
    return series.Loser();
}

inline TournamentSeries pairing(CTeam* first, CTeam* second)
{
    TournamentSeries series;
    series.m_pTeam1 = first;
    series.m_pTeam2 = second;
    return series;
}

}  // namespace tournament_participants
