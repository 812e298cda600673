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
