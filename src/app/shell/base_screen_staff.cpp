// BaseScreen: opening the staff pages (the club's staff, the free staff, the scouts, a staff profile) and the
// staff contract dialog.
#include "app/shell/base_screen.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/screen_history.h"
#include "ui/dialogs/sign_staff_dialog.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/scouting/scouting_screen.h"
#include "ui/screens/scouting/staff_free_agents_screen.h"
#include "ui/screens/scouting/staff_info_screen.h"
#include "ui/screens/scouting/team_staff_screen.h"

void BaseScreen::openTeamStaffScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::TeamStaff;
    opening.hist = hist;
    opening.build = [this]() { return new TeamStaffScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TeamStaffScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<TeamStaffScreen*>(screen), kRowL | kRowU5);
        auto* staff = static_cast<TeamStaffScreen*>(screen);
        connect(staff, &TeamStaffScreen::signStaffAsked, this, &BaseScreen::openSignStaffDialog);
        connect(staff, &TeamStaffScreen::scoutJobAsked, this, &BaseScreen::openAddScoutJobDialog);
    };
    openScreen(opening);
}

void BaseScreen::openStaffFreeAgentsScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::StaffFreeAgents;
    opening.hist = hist;
    opening.build = [this]() { return new StaffFreeAgentsScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new StaffFreeAgentsScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<StaffFreeAgentsScreen*>(screen), kRowL | kRowU5);
        connect(static_cast<StaffFreeAgentsScreen*>(screen), &StaffFreeAgentsScreen::signStaffAsked, this,
                &BaseScreen::openSignStaffDialog);
    };
    openScreen(opening);
}

void BaseScreen::openScoutingScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::Scouting;
    opening.hist = hist;
    opening.build = [this]() { return new ScoutingScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new ScoutingScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<ScoutingScreen*>(screen), kRowA | kRowU5);
        connect(static_cast<ScoutingScreen*>(screen), &ScoutingScreen::scoutJobAsked, this,
                &BaseScreen::openAddScoutJobDialog);
        if (!m_upperArea)
            return;
        auto* scouting = static_cast<ScoutingScreen*>(screen);
        connect(m_upperArea, &UpperArea::kiAssignScouts, scouting, &ScoutingScreen::AssignScouts);
        connect(m_upperArea, &UpperArea::clearScoutJobs, scouting, &ScoutingScreen::ClearScouts);
    };
    openScreen(opening);
}

void BaseScreen::openStaffInfoScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::StaffInfo;
    opening.hist = hist;
    opening.build = [this]() { return new StaffInfoScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new StaffInfoScreen(entry, this); };
    openScreen(opening);
}

void BaseScreen::openSignStaffDialog(int messageId)
{
    if (m_currentDialog || m_progressDialog)
        return;
    auto* dialog = new SignStaffDialog(this, tr("Negotiate Contract"), QString(), tr("OK"), tr("CANCEL"));
    dialog->setCurrentMessage(messageId);
    connect(dialog, &SignStaffDialog::updateMainScreen, this, qOverload<>(&BaseScreen::updateMainScreen));
    if (m_upperArea) {
        UpperArea* bar = m_upperArea;
        connect(dialog, &SignStaffDialog::updateActionMenu, bar,
                [bar](ScreenId screenId, qint32 message) { bar->updateActionMenu(screenId, message); });
    }
    showDialog(dialog);
}
