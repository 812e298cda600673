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

#include <QtCore/QByteArray>

namespace {

// One connection of a menu: its signal to the top bar's slot, or relayed as the top bar's signal of the same
// signature (`target` null). The menus' screen requests go to the navigator, not through here.
struct MenuWire
{
    const char* signal;
    const char* target;
};

const MenuWire kGameMenuWires[] = {
    {"openStartScreenFromGame()", "openStartScreenFromGameSlot()"},
    {"openSaveAsDialog()", "openSaveAsDialogSlot()"},
    {"openSelectGmDialog(bool)", "openSelectGmDialogSlot(bool)"},
    {"openSaveQuickstartDialog()", "openSaveQuickstartDialogSlot()"},
    {"openCreateTeamFileDialog()", "openCreateTeamFileDialogSlot()"},
    {"openAddRemoveGmsDialog()", "openAddRemoveGmsDialogSlot()"},
    {"CloseGame()", nullptr},
    {"OpenProgressBar(int)", nullptr},
    {"CloseProgressBar()", nullptr},
    {"UpdateProgressBar(int,QString)", nullptr},
    {"openMessageDialog(QString,QString,QString,QString,QString)", nullptr},
};

const MenuWire kManagerMenuWires[] = {
    {"openQuestionDialog(int)", nullptr},
    {"openAddRemoveGmsDialog()", "openAddRemoveGmsDialogSlot()"},
    {"openCreateTeamFileDialog()", nullptr},
    {"openEndOfCareerDialog()", nullptr},
    {"openSelectGmDialog(bool)", "openSelectGmDialogSlot(bool)"},
    {"OpenProgressBar(int)", nullptr},
    {"CloseProgressBar()", nullptr},
    {"UpdateProgressBar(int,QString)", nullptr},
    {"openMessageDialog(QString,QString,QString,QString,QString)", nullptr},
};

const MenuWire kNationalTeamsMenuWires[] = {
    {"updateUpperArea(int,int,CTeam*,int,int,int,bool,bool,int,int)",
     "UpdateUpperAreaInfo(int,int,CTeam*,int,int,int,bool,bool,int,int)"},
    {"updateMainScreen(bool,bool)", nullptr},
};

const MenuWire kSimMenuWires[] = {
    {"progressWorld(int)", nullptr},
    {"openSimToDateDialog()", nullptr},
    {"openMessageDialog(QString,QString,QString,QString,QString)", nullptr},
};

const MenuWire kTeamLeagueMenuWires[] = {
    {"updateMainScreen(bool,bool)", nullptr},
    {"updateUpperArea(int,int,CTeam*,int,int,int,bool,bool,int,int)",
     "UpdateUpperAreaInfo(int,int,CTeam*,int,int,int,bool,bool,int,int)"},
    {"openComplexMenu(int)", nullptr},
    {"updateSubButtons(int)", nullptr},
};

template <size_t N>
void wireMenu(QObject* menu, QObject* bar, const MenuWire (&wires)[N])
{
    for (const MenuWire& wire : wires) {
        const QByteArray signal = QByteArray("2") + wire.signal;
        const QByteArray target = wire.target ? QByteArray("1") + wire.target : QByteArray("2") + wire.signal;
        QObject::connect(menu, signal.constData(), bar, target.constData());
    }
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

void UpperArea::OpenGameMenu()
{
    wireMenu(openMenu<GameMenu>(0), this, kGameMenuWires);
}

void UpperArea::OpenLeagueMenu()
{
    TeamLeagueMenu* menu = openMenu<TeamLeagueMenu>(1);
    wireMenu(menu, this, kTeamLeagueMenuWires);
    connect(this, &UpperArea::ReloadTeamLeaueMenu, menu, &TeamLeagueMenu::updateDialog);
    connect(this, &UpperArea::changeTeamLeagueMenu, menu, &TeamLeagueMenu::updateTeam);
    emit changeTeamLeagueMenu();
}

void UpperArea::OpenManagerMenu()
{
    ManagerMenu* menu = openMenu<ManagerMenu>(2);
    wireMenu(menu, this, kManagerMenuWires);
    connect(this, &UpperArea::updateManagerMenu, menu, &ManagerMenu::updateDialog);
}

void UpperArea::OpenSimMenu()
{
    SimMenu* menu = openMenu<SimMenu>(3);
    wireMenu(menu, this, kSimMenuWires);
    connect(this, &UpperArea::disableSimMenu, menu, &SimMenu::disableSimMenu);
    connect(this, &UpperArea::enableSimMenu, menu, &SimMenu::enableSimMenu);
    connect(this, &UpperArea::ReloadSimMenu, menu, qOverload<>(&SimMenu::updateDialog));
}

void UpperArea::OpenNatTeamsMenu()
{
    NationalTeamsMenu* menu = openMenu<NationalTeamsMenu>(4);
    wireMenu(menu, this, kNationalTeamsMenuWires);
    connect(this, &UpperArea::changeNationalTeamMenu, menu, &NationalTeamsMenu::updateTeam);
    emit changeNationalTeamMenu();
}
