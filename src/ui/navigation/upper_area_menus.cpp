// UpperArea: the five opening slots of the drop-down menus, the tab colours and each menu's connections.
#include "ui/navigation/upper_area.h"

#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "ui/navigation/menus/game_menu.h"
#include "ui/navigation/menus/manager_menu.h"
#include "ui/navigation/menus/national_teams_menu.h"
#include "ui/navigation/menus/sim_menu.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "world/teams/team.h"
#include "app/navigation/sub_menu_buttons.h"


namespace {

// The progress of a menu's own work (a save, the CSV export) shown by the bar's progress window.
template <class Menu>
void wireProgress(Menu* menu, UpperArea* bar)
{
    QObject::connect(menu, &Menu::OpenProgressBar, bar, &UpperArea::OpenProgressBar);
    QObject::connect(menu, &Menu::UpdateProgressBar, bar, &UpperArea::UpdateProgressBar);
    QObject::connect(menu, &Menu::CloseProgressBar, bar, &UpperArea::CloseProgressBar);
}

// A selector's change of the club or nation on view: the bar's fill and the screen's refresh.
template <class Menu>
void wireSelection(Menu* menu, UpperArea* bar)
{
    QObject::connect(menu, &Menu::updateUpperArea, bar, &UpperArea::UpdateUpperAreaInfo);
    QObject::connect(menu, &Menu::updateMainScreen, bar, &UpperArea::updateMainScreen);
}

}  // namespace

template <class Menu>
Menu* UpperArea::openMenu(USHORT index)
{
    m_openMenuIndex = index;
    if (m_openMenu) {
        // Closing schedules the deletion (delete-on-close); the old panel disappears at once.
        m_openMenu->close();
        m_openMenu = nullptr;
    }
    computeTabStyles(currentSubMenuTeam());
    applyTabStyles();
    auto* menu = new Menu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_openMenu = menu;
    menu->setObjectName(QStringLiteral("UpperAreaMenu"));
    menu->show();
    return menu;
}

// The menus' screen and dialog requests go to the navigator and the dialog host; what is left of their signals
// reaches the bar here.
void UpperArea::OpenGameMenu()
{
    wireProgress(openMenu<GameMenu>(0), this);
}

void UpperArea::OpenLeagueMenu()
{
    TeamLeagueMenu* menu = openMenu<TeamLeagueMenu>(1);
    wireSelection(menu, this);
    connect(menu, &TeamLeagueMenu::updateSubButtons, this, &UpperArea::updateSubButtons);
    connect(this, &UpperArea::ReloadTeamLeaueMenu, menu, &TeamLeagueMenu::updateDialog);
    connect(this, &UpperArea::changeTeamLeagueMenu, menu, &TeamLeagueMenu::updateTeam);
    emit changeTeamLeagueMenu();
}

void UpperArea::OpenManagerMenu()
{
    ManagerMenu* menu = openMenu<ManagerMenu>(2);
    wireProgress(menu, this);
    connect(this, &UpperArea::updateManagerMenu, menu, &ManagerMenu::updateDialog);
}

void UpperArea::OpenSimMenu()
{
    SimMenu* menu = openMenu<SimMenu>(3);
    connect(menu, &SimMenu::progressWorld, this, &UpperArea::progressWorld);
    connect(this, &UpperArea::disableSimMenu, menu, &SimMenu::disableSimMenu);
    connect(this, &UpperArea::enableSimMenu, menu, &SimMenu::enableSimMenu);
    connect(this, &UpperArea::ReloadSimMenu, menu, qOverload<>(&SimMenu::updateDialog));
}

void UpperArea::OpenNatTeamsMenu()
{
    NationalTeamsMenu* menu = openMenu<NationalTeamsMenu>(4);
    wireSelection(menu, this);
    connect(this, &UpperArea::changeNationalTeamMenu, menu, &NationalTeamsMenu::updateTeam);
    emit changeNationalTeamMenu();
}
