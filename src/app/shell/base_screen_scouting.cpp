// BaseScreen: the scout assignment dialog.
#include "app/shell/base_screen.h"

#include "database/database.h"
#include "ui/dialogs/add_scout_job_dialog.h"
#include "world/personal.h"

// Drops the request silently when the scout is unknown or when a dialog or progress dialog is
// already up. Otherwise the dialog is connected to the main screen's refresh first and shown last.
void BaseScreen::openAddScoutJobDialog(int scout)
{
    const CPersonal* person = CPersonal::get(scout);
    if (!person || m_currentDialog || m_progressDialog)
        return;
    auto* dialog = new AddScoutJobDialog(this, scout, tr("%1 Assignment").arg(person->GetFullName()), QString(),
                                         tr("Yes"), tr("No"), QString());
    connect(dialog, &AddScoutJobDialog::updateMainScreen, this, qOverload<>(&BaseScreen::updateMainScreen));
    showDialog(dialog);
}
