// CTeam small queries: ticket price from the league, name with league, farm teams, the club's scouting reports.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"

#include <QtCore/QCoreApplication>

void CTeam::CopyTicketPriceFromLeague()
{
    if (const CLeague* league = g_LeagueList.value(leagueId, nullptr))
        ticketPrice = league->m_dTicketPrice;
}

QString CTeam::GetNameWithLeague() const
{
    const CLeague* league = leagueId >= 0 ? g_LeagueList.value(leagueId, nullptr) : nullptr;
    if (!league)
        return GetName();
    return QCoreApplication::translate("QObject", "%1 (%2)").arg(GetName(), league->GetAbbreviation());
}

QList<CTeam*> CTeam::GetFarmTeams(bool onlyPlayable) const
{
    QList<CTeam*> farms;
    for (int n = 1;; ++n) {
        const int32_t farmId = GetFarmTeam(n);
        if (farmId == -1)
            break;
        CTeam* farm = teamAt(g_TeamList, farmId);
        const CLeague* league = farm ? g_LeagueList.value(farm->leagueId, nullptr) : nullptr;
        if (league && (!onlyPlayable || league->m_bPlayable))
            farms.append(farm);
    }
    return farms;
}

ScoutReport* CTeam::GetScoutReport(const CPlayer* player) const
{
    if (!player)
        return nullptr;
    for (ScoutReport* report : player->ScoutReports)
        if (report && report->teamId == id)
            return report;
    return nullptr;
}

QString starRatingText(const CPlayer* player, const CTeam* team, double rating)
{
    if (!team || !player)
        return starRatingText(rating, kStarRatingNoTeam);
    const ScoutReport* report = team->GetScoutReport(player);
    return starRatingText(rating, report ? int32_t(report->level) : kStarRatingNoReport);
}
