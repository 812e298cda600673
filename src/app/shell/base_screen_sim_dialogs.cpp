// BaseScreen: the sim-to-date dialog that starts a run to a chosen date, and saving the world as a quick start.
#include "app/shell/base_screen.h"

#include "sim/continue_driver.h"
#include "ui/dialogs/save_quickstart_dialog.h"
#include "ui/dialogs/sim_to_date_dialog.h"
#include "ui/navigation/upper_area.h"

void BaseScreen::openSimToDateDialog()
{
    // A run pumps the event loop: no second run may start inside it, and one dialog at a time.
    if (continueRunActive() || m_currentDialog || m_progressDialog)
        return;
    const int offset = window()->height() > 899 ? -50 : -150;
    auto* dialog = new SimToDateDialog(this, tr("Auto-play to date"), tr("Select Target Date"), tr("Yes"), tr("No"),
                                       QString(), offset);
    if (m_upperArea)
        connect(dialog, &SimToDateDialog::progressWorld, m_upperArea, qOverload<int>(&UpperArea::ProgressWorld));
    connect(dialog, &SimToDateDialog::closeSimDialog, this, &BaseScreen::closeSimDialog);
    showDialog(dialog);
}

void BaseScreen::closeSimDialog(int)
{
    closeDialog();
    if (continueRunActive() || !m_upperArea)
        return;
    // Through the top bar's request, which starts the continue driver.
    emit m_upperArea->progressWorld(PROGRESS_TO_DATE);
}

void BaseScreen::openSaveQuickstartDialog()
{
    if (continueRunActive() || m_currentDialog || m_progressDialog)
        return;
    auto* dialog = new SaveQuickstartDialog(this, tr("Save Game as a Quickstart Game"), QString(), tr("SAVE"),
                                            tr("CANCEL"));
    connect(dialog, &SaveQuickstartDialog::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(dialog, &SaveQuickstartDialog::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    connect(dialog, &SaveQuickstartDialog::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(dialog, &SaveQuickstartDialog::closeSaveQuickstartDialog, this, &BaseScreen::closeSaveQuickstartDialog);
    showDialog(dialog);
}

void BaseScreen::closeSaveQuickstartDialog()
{
    closeProgressDialog();
    // After a refused name the message dialog took the current place; the quick-start dialog closes itself then.
    auto* dialog = qobject_cast<QWidget*>(sender());
    if (dialog && dialog != static_cast<QWidget*>(m_currentDialog))
        dialog->close();
    else
        closeDialog();
}
