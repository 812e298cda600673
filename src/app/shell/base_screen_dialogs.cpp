// BaseScreen: the progress dialog, the message dialogs and the quit confirmation.
#include "app/shell/base_screen.h"

#include "app/hints.h"
#include "ui/dialogs/close_game_dialog.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/dialogs/progress_dialog.h"

void BaseScreen::openProgressDialog(int max)
{
    advanceHint();
    // An earlier progress dialog that was not closed stays on view, no longer tracked.
    m_progressDialog = new ProgressDialog(this, max);
    m_progressDialog->setAttribute(Qt::WA_DeleteOnClose);
    m_progressDialog->show();
}

void BaseScreen::updateProgressDialog(int step, QString desc)
{
    advanceHint();
    if (m_progressDialog)
        m_progressDialog->UpdateProgress(step, desc);
}

void BaseScreen::closeProgressDialog()
{
    if (!m_progressDialog)
        return;
    m_progressDialog->close();
    m_progressDialog = nullptr;
}

void BaseScreen::showDialog(BaseDialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, SIGNAL(closeDialog()), this, SLOT(closeDialog()));
    m_currentDialog = dialog;
    dialog->show();
    dialog->raise();
}

void BaseScreen::openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                                   QString help_button)
{
    showDialog(new MessageDialog(this, title, displayText, ok_button, cancel_button, help_button));
}

void BaseScreen::openMessageDialogLong(QString title, QString displayText, QString ok_button, QString cancel_button,
                                       QString help_button)
{
    showDialog(new MessageDialogLong(this, title, displayText, ok_button, cancel_button, help_button));
}

void BaseScreen::openCloseGameDialog()
{
    // Not while another dialog, the progress dialog or the live game is up.
    if (m_currentDialog || m_progressDialog || m_gameScreen)
        return;
    auto* dialog = new CloseGameDialog(this, tr("Quit Program"), tr("Are you sure you want to quit the program?"),
                                       tr("OK"), tr("CANCEL"));
    connect(dialog, SIGNAL(OpenProgressBar(int)), this, SLOT(openProgressDialog(int)));
    connect(dialog, SIGNAL(CloseProgressBar()), this, SLOT(closeProgressDialog()));
    connect(dialog, SIGNAL(saveFailed(QString)), this, SLOT(quitSaveFailed(QString)));
    showDialog(dialog);
}

void BaseScreen::quitSaveFailed(QString reason)
{
    closeDialog();
    QString text = tr("The game could not be saved.");
    if (!reason.isEmpty())
        text += QLatin1Char(' ') + reason;
    text += QLatin1Char(' ') + tr("Quit without saving?");
    auto* dialog = new CloseGameDialog(this, tr("Quit Program"), text, tr("OK"), tr("CANCEL"), false);
    showDialog(dialog);
}

void BaseScreen::closeDialog()
{
    // The current dialog goes, whichever dialog asked.
    if (!m_currentDialog)
        return;
    m_currentDialog->close();
    m_currentDialog = nullptr;
}
