// The selection values the screen openers pass on.
#include "app/navigation/screen_opening.h"

#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "world/personal.h"
#include "world/teams/team.h"

bool TopBarInfo::operator==(const TopBarInfo& o) const
{
    return nation == o.nation && league == o.league && team == o.team && nationalTeam == o.nationalTeam &&
           player == o.player &&
           personal == o.personal && gameMenu == o.gameMenu && retired == o.retired && hnn == o.hnn &&
           year == o.year && tournament == o.tournament;
}

namespace {

// The 16-bit "none" of the selection globals reads as -1.
int orNone(uint16_t value)
{
    return value == 0xFFFF ? -1 : int(value);
}

}  // namespace

bool topBarInfoFor(TopBarKind kind, int year, bool retired, TopBarInfo& info)
{
    info = TopBarInfo();
    switch (kind) {
    case TopBarKind::Team:
        // While the national-teams view is on, g_CurrentTeam indexes the national-team list, not the clubs.
        info.team = g_CurrentTeam;
        info.nationalTeam = g_NationalTeamsView;
        info.year = year;
        return true;
    case TopBarKind::League:
        info.league = orNone(g_CurrentLeagueId);
        info.year = year;
        return true;
    case TopBarKind::Tournament:
        info.tournament = g_CurrentTournamentIndex;
        return true;
    case TopBarKind::Player:
        info.player = g_SelectedPlayerId;
        info.retired = retired;
        return true;
    case TopBarKind::Staff:
        info.personal = g_SelectedStaffId;
        return true;
    case TopBarKind::Manager:
        info.personal = CPersonal::get(g_CurrentManagerIndex) ? int(g_CurrentManagerIndex) : -1;
        return true;
    case TopBarKind::Settings:
        info.gameMenu = 0;
        return true;
    case TopBarKind::Own:
    case TopBarKind::None:
    case TopBarKind::Special:
        return false;
    }
    return false;
}

ScreenRequest requestAsShown(ScreenRequest request, const ScreenTableRow& row)
{
    request.screen = row.id;
    request.history = false;
    request.strip = false;
    // The subject is what the page shows of the selection: a club's, a league's or a player's page, as its top bar
    // shows it, or as the row says where the top bar shows another thing (the standings, the schedule, the league
    // statistics and history of the league selected). The other pages keep no subject: rebuilt from the history
    // they show what is selected then. A league's page keeps the view it was shown in, and the tournament it showed
    // (the national teams' one, or one a league's page was turned to), so that Back after the national teams' pages
    // shows the league, and the other way round; a national team's season keeps its tournament.
    const bool leaguePage = row.topBar == TopBarKind::League || row.leaguePage;
    const bool clubPage = row.topBar == TopBarKind::Team || row.clubPage;
    request.league = leaguePage ? orNone(g_CurrentLeagueId) : -1;
    request.club = clubPage && g_CurrentTeam >= 0 ? int(g_CurrentTeam) : -1;
    request.nationalView = request.club >= 0 || leaguePage ? int(g_NationalTeamsView) : -1;
    const bool keepsTournament = leaguePage || (row.tournamentPage && g_NationalTeamsView);
    request.tournament = keepsTournament && g_CurrentTournamentIndex >= 0 ? g_CurrentTournamentIndex : -1;
    request.player = row.topBar == TopBarKind::Player && g_SelectedPlayerId >= 0 ? int(g_SelectedPlayerId) : -1;
    return request;
}

CTeam* topBarTeam(const TopBarInfo& info)
{
    return clubOrNationalTeam(info.team, info.nationalTeam);
}

bool tacticTemplateMenuEnabled()
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    // A national team's index is no club id, and its tactics, without a league, are read-only: the menu stays off.
    const CTeam* shown = g_NationalTeamsView ? nullptr : CTeam::get(g_CurrentTeam);
    if (!manager || !shown || manager->GetTeamId() < 0)
        return false;
    return manager->GetTeamId() == shown->GetId() || shown->IsParentTeam(manager->GetTeamId());
}
