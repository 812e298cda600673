// The sub-menu strip's tabs per strip type, and what the world makes of them: which tabs exist and where they sit,
// the screen request each asks for, which start disabled or hidden, and, for a page on show, which tab is marked,
// disabled, hidden or renamed.
#pragma once

#include "app/navigation/screen_request.h"

#include <QtCore/QDate>
#include <QtCore/QString>
#include <cstdint>
#include <vector>

class CLeague;
class CPersonal;
class CSettings;
class CTeam;

// The style sheet a tab takes: none (left as it is), the normal, the active or the disabled sheet of the strip.
enum class TabSheet : uint8_t { None, Normal, Active, Disabled };

// Strip types the code names; the rest are numbers of the table in sub_menu_buttons.cpp.
enum SubMenuType : int {
    SUB_MENU_ROSTER = 0,
    SUB_MENU_LINES = 1,
    SUB_MENU_STANDINGS = 2,
    SUB_MENU_LEAGUE_STATS = 3,
    SUB_MENU_SALARY = 6,
    SUB_MENU_LEAGUE_EDIT = 10,
    SUB_MENU_PLAYER = 12,
    SUB_MENU_PLAYER_CAREER = 13,
    SUB_MENU_TEAM_STAFF_INDEX = 29,
    SUB_MENU_TYPE_COUNT = 49,  // types run from 0 to 48
};

// What a click on a tab does to its strip before the tab asks for its request.
enum class TabClick : uint8_t {
    Ask,        // nothing: the tab only asks
    Highlight,  // the tab takes the active sheet and the strip's other highlighting tabs the normal one
    Standings,  // the standings tabs take their sheets for the mode the tab asks for
};

// What a tab's request is made from at the click beyond the tab itself: the strip's season and whether the
// strip's player is retired.
struct SubMenuTabState {
    int year = -1;
    bool retiredPlayer = false;
};

// Makes the request of a tab whose request depends on the strip or the world, from the tab's own request; a
// request of screen -1 asks for nothing.
using SubMenuTabRequestMaker = ScreenRequest (*)(ScreenRequest request, const SubMenuTabState& state);

// One widget of a strip as it is built: a tab (push button) or a separator line.
struct SubMenuTab {
    const char* objectName = "";  // separators: "dark_overlay_20"
    const char* label = nullptr;  // source text, translated in the context "ButtonLabel"; null for separators
    // The screen the tab opens and the view it asks for (screen -1 for separators): its screen makes the tab live
    // or held back. A request that asks for its strip has the top bar build the strip again; the others stay
    // under this strip, where the strip's routes decide whether they reach their screen.
    ScreenRequest request;
    SubMenuTabRequestMaker make = nullptr;  // set where the request depends on the strip or the world
    TabClick click = TabClick::Ask;
    int x = 0;
    int width = 0;
    bool separator = false;
    bool hidden = false;
    bool disabled = false;
    TabSheet sheet = TabSheet::None;
    // Roster strip: 1 the separator after "Possible Players", 2 the one after "Contracts"; 0 any other.
    uint8_t separatorRole = 0;
};

// What building a strip reads of the world.
struct SubMenuBuildState {
    bool nationalView = false;        // the history and statistics strips show a national-team tournament
    bool retiredPlayer = false;       // player strips: the player is retired
    bool blindMode = false;           // the game hides ratings
    bool leagueRulesEditable = false;  // 1 July and a human manager in commissioner mode
};

// The three sheets of a strip with the team colours filled in.
struct SubMenuSheets {
    QString normal;
    QString active;
    QString disabled;
};

// What updateDialog reads of the world.
struct SubMenuWorld {
    const CSettings* settings = nullptr;
    const CTeam* team = nullptr;        // the team whose pages are shown
    const CLeague* league = nullptr;    // the league whose pages are shown
    const CPersonal* manager = nullptr;  // the human manager
    const CTeam* playerTeam = nullptr;  // player strips: the team of the player shown
    bool nationalView = false;
    QDate today;
};

// The change one tab takes from updateDialog; a field left at its "keep" value changes nothing.
struct SubMenuTabChange {
    QString objectName;
    TabSheet sheet = TabSheet::None;       // the sheet an enabled tab takes
    bool disabledSheetWhenDisabled = false;  // a tab that is disabled (after `enable`) takes the disabled sheet
    int8_t enable = -1;                    // -1 keep, 0 disable, 1 enable
    int8_t show = -1;                      // -1 keep, 0 hide, 1 show
    QString caption;                       // empty: keep the caption
};

struct SubMenuUpdate {
    SubMenuSheets sheets;
    std::vector<SubMenuTabChange> changes;  // at most one per tab
    int8_t showPossiblePlayersSeparator = -1;
    int8_t showContractsSeparator = -1;

    // The change of a tab, null when updateDialog leaves it alone.
    const SubMenuTabChange* find(const QString& objectName) const;
};

// The widgets of a strip of the type, in building order (later ones lie on top). Types outside 0 to 48 have none.
std::vector<SubMenuTab> subMenuTabs(int type, const SubMenuBuildState& state);
// The request a click on the tab asks for, made from the strip's state where the tab says so; screen -1 for none.
ScreenRequest subMenuTabRequest(const SubMenuTab& tab, const SubMenuTabState& state);

// The makers of the requests that depend on the strip or the world.
// The season tabs ask for the strip's season.
ScreenRequest takeStripYear(ScreenRequest request, const SubMenuTabState& state);
// The player tabs ask for the page of the strip's player, retired or not.
ScreenRequest takeStripPlayerRetirement(ScreenRequest request, const SubMenuTabState& state);
// The reserve list asks for nothing for a current team with a first farm team, or without a current team.
ScreenRequest reserveListRequest(ScreenRequest request, const SubMenuTabState& state);
// The cap-hit tab asks for the salary view in a league without a salary cap.
ScreenRequest capHitRequest(ScreenRequest request, const SubMenuTabState& state);
// A standings mode the current league cannot show falls to the next: division to conference, conference to the
// whole league.
ScreenRequest standingsTabRequest(ScreenRequest request, const SubMenuTabState& state);
// The news tabs ask for the inbox of the current league, or of the team on view (nothing without one).
ScreenRequest leagueNewsRequest(ScreenRequest request, const SubMenuTabState& state);
ScreenRequest teamNewsRequest(ScreenRequest request, const SubMenuTabState& state);
// Whether the strip copies its sheets from the settings while it is built (else its tabs start unstyled).
bool subMenuLoadsSheetsAtBuild(int type);
// The strip's sheets from the settings' sub-button templates, in the colours of `team` when it is given and the
// team-colours setting is on: normal takes the team's secondary colour for "[PRIMARY_COLOR]", its 120% darker
// shade for "[PRIMARY_COLOR_HOVER]" and its text colour for "[TEXTCOLOR]"; active the darker shade for both
// colours. Otherwise the placeholders stay. Empty sheets without settings.
SubMenuSheets subMenuSheets(const CSettings* settings, const CTeam* team);
// Player strips: in the colours of the player's team (its primary colour, 150% darker for the hover and active
// shade) when he has one and team colours are on, else the settings' sheets for tabs without a team.
SubMenuSheets playerSubMenuSheets(const CSettings* settings, const CTeam* playerTeam);
// What updateDialog does to the tabs of a strip of the type for page `id`.
SubMenuUpdate subMenuUpdate(int type, int id, const SubMenuWorld& world);

// The same inputs read from the program-wide state: the current team, league and human manager, the settings,
// the game settings and the world date. A selection that names nothing reads as none.
SubMenuBuildState currentSubMenuBuildState(bool retiredPlayer);
SubMenuWorld currentSubMenuWorld(int type, bool retiredPlayer);
// The team on view: while the national-teams view is on g_CurrentTeam names a national team, otherwise a club;
// null when it names none.
CTeam* currentSubMenuTeam();
// The player lists' question for the team picked in the team and national-team menus answered by
// currentSubMenuTeam (the main window's start-up installs it).
void installMenuSelectionServices();
// The league of g_CurrentLeagueId, null when it names none.
CLeague* currentSubMenuLeague();
// The salary cap-hit tab opens the cap-hit view only in a league whose rules have a cap of 1 or more.
bool currentLeagueHasSalaryCap();
// The reserve-list tab works only for a current team without a first farm team.
bool currentTeamMayUseReserveList();
// The league divisions and conferences that the standings tabs depend on.
bool leagueHasDivisions(const CLeague* league);
bool leagueHasConferences(const CLeague* league);
