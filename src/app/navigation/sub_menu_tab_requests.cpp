// What a sub-menu tab's click asks for: the tab's own screen request, or the one its maker makes of it from the
// strip's season, its player and the current league and team.
#include "app/navigation/sub_menu_buttons.h"

#include "app/navigation/app_globals.h"
#include "world/teams/team.h"

ScreenRequest subMenuTabRequest(const SubMenuTab& tab, const SubMenuTabState& state)
{
    return tab.make ? tab.make(tab.request, state) : tab.request;
}

ScreenRequest takeStripYear(ScreenRequest request, const SubMenuTabState& state)
{
    request.year = state.year;
    return request;
}

ScreenRequest takeStripPlayerRetirement(ScreenRequest request, const SubMenuTabState& state)
{
    request.flag = state.retiredPlayer;
    return request;
}

ScreenRequest reserveListRequest(ScreenRequest request, const SubMenuTabState&)
{
    // A club with a farm team keeps its reserves there; without a current team there is no list to show.
    return currentTeamMayUseReserveList() ? request : ScreenRequest();
}

ScreenRequest capHitRequest(ScreenRequest request, const SubMenuTabState&)
{
    // The flag asks for the salary view; the cap-hit view exists only in a league with a cap.
    request.flag = !currentLeagueHasSalaryCap();
    return request;
}

ScreenRequest standingsTabRequest(ScreenRequest request, const SubMenuTabState&)
{
    const CLeague* league = currentSubMenuLeague();
    if (!league)
        return request;
    if (request.page == 0 && !leagueHasDivisions(league))
        request.page = 1;
    if (request.page == 1 && !leagueHasConferences(league))
        request.page = 2;
    return request;
}

ScreenRequest leagueNewsRequest(ScreenRequest request, const SubMenuTabState&)
{
    const int league = g_CurrentLeagueId == 0xFFFF ? -1 : int(g_CurrentLeagueId);
    return ScreenRequest::news(-1, -1, league).fromHistory(request.history).withStrip(request.strip);
}

ScreenRequest teamNewsRequest(ScreenRequest request, const SubMenuTabState&)
{
    const CTeam* team = currentSubMenuTeam();
    if (!team)
        return ScreenRequest();
    return ScreenRequest::news(-1, team->GetId(), -1).fromHistory(request.history).withStrip(request.strip);
}
