// BaseScreen: the job offer dialog that the inbox's "Negotiate Offer" opens.
#include "app/shell/base_screen.h"

#include "ui/dialogs/apply_for_job_dialog.h"
#include "ui/navigation/upper_area.h"

// Opens the job offer dialog, routes its signals to the shell's progress display and the top bar,
// then hands it the inbox message to work on.
void BaseScreen::openApplyForJobDialog(int messageId)
{
    auto* dialog = new ApplyForJobDialog(this, tr("Apply For Job"), QString(), tr("OK"), tr("CANCEL"));
    connect(dialog, &ApplyForJobDialog::updateMainScreen, this, qOverload<>(&BaseScreen::updateMainScreen));
    connect(dialog, &ApplyForJobDialog::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(dialog, &ApplyForJobDialog::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    connect(dialog, &ApplyForJobDialog::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(dialog, &ApplyForJobDialog::UpdateUpperArea, this, &BaseScreen::ReloadUpperArea);
    // Without a top bar the dialog still opens; only the menu links are left out.
    if (m_upperArea) {
        connect(dialog, &ApplyForJobDialog::ReloadTeamLeaueMenu, m_upperArea, &UpperArea::ReloadTeamLeaueMenu);
        // Qt runs directly connected slots in the order they were connected, so the menu is
        // reloaded before it is opened.
        connect(dialog, &ApplyForJobDialog::ReloadTeamLeaueMenu, m_upperArea, &UpperArea::OpenLeagueMenu);
    }
    showDialog(dialog);
    dialog->setCurrentMessage(messageId);
}
