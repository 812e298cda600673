// BaseScreen: the one dialog road (the current dialog and the ones beneath it), the progress dialog, the message
// dialog and the dialog host, which opens each asked dialog by its family's entry.
#include "app/shell/base_screen.h"

#include "app/shell/screen_entries.h"
#include "services/hints.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/dialogs/progress_dialog.h"

#include <memory>

void BaseScreen::openProgressDialog(int max)
{
    advanceHint();
    // A run that opens its bar again before closing it replaces the bar: one left behind would stay on view,
    // untracked, over the screens that follow.
    if (m_progressDialog)
        m_progressDialog->close();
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
    // A player's hover card or a club's card left from the screen below would stand over the dialog's text.
    m_playerCard.hide();
    closeCard();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    // The dialog it opens over stays open beneath it and is the current one again once this one closes.
    if (m_currentDialog && m_currentDialog != dialog)
        m_dialogsBelow.append(m_currentDialog);
    m_currentDialog = dialog;
    // A dialog that closes itself (not through closeDialog) leaves the shell no pointer to it: the one beneath it,
    // still open, is the current one again. The watch is the guard's, not the shell's: a shell being destroyed
    // deletes its dialogs after its own part is gone, and the guard, a member, has dropped the watch by then.
    connect(dialog, &QObject::destroyed, &m_dialogGuard, [this, dialog](QObject* gone) {
        // A dialog being destroyed is a plain widget by now: it is matched by address, never cast.
        m_dialogsBelow.removeAll(QPointer<QObject>(gone));
        if (m_currentDialog != dialog)
            return;
        m_currentDialog = nullptr;
        takeDialogBeneath(nullptr);
    });
    dialog->show();
    dialog->raise();
}

void BaseScreen::showWizard(BaseDialog* wizard)
{
    showDialog(wizard);
    m_startDialog = wizard;
}

void BaseScreen::openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                                   QString help_button)
{
    showDialog(new MessageDialog(this, title, displayText, ok_button, cancel_button, help_button));
}

void BaseScreen::tellProgramDataNotices(const QStringList& notices)
{
    if (notices.isEmpty())
        return;
    const QString text = notices.join(QLatin1Char(' '));
    if (m_currentDialog) {
        auto shown = std::make_shared<bool>(false);
        connect(
            m_currentDialog, &BaseDialog::closeDialog, this,
            [this, notices, shown] {
                if (*shown)
                    return;
                *shown = true;
                tellProgramDataNotices(notices);
            },
            Qt::QueuedConnection);
        return;
    }
    openMessageDialog(tr("Damaged Program Data"), text, tr("OK"), QString(), QString());
}

void BaseScreen::showMessage(const MessageRequest& message)
{
    openDialog(DialogRequest::message(message));
}

void BaseScreen::askQuestion(int question, const QString& text, const DialogSubject& subject)
{
    openDialog(DialogRequest::question(question, text, subject));
}

void BaseScreen::askRosterLimit(int answer, int club, const DialogSubject& subject)
{
    openDialog(DialogRequest::rosterLimit(answer, club, subject));
}

void BaseScreen::showFilter()
{
    openDialog(DialogRequest::filter());
}

void BaseScreen::openDialog(const DialogRequest& request)
{
    // Each family registers its dialogs' openers (app/shell/screen_entries.h); a kind without one (the online
    // league's team file) opens nothing.
    if (const DialogEntry* entry = dialogEntry(request.kind))
        entry->open(*this, request);
}

void BaseScreen::closeDialog()
{
    // A dialog beneath another that asks to close goes itself: closing the current one in its place would leave
    // the asker on view with nothing left to close it.
    auto* asking = qobject_cast<BaseDialog*>(sender());
    if (asking && asking != m_currentDialog && m_dialogsBelow.contains(QPointer<QObject>(asking))) {
        m_dialogsBelow.removeAll(QPointer<QObject>(asking));
        asking->close();
        return;
    }
    // Otherwise the current dialog goes, whichever dialog asked.
    if (!m_currentDialog)
        return;
    BaseDialog* closing = m_currentDialog;
    m_currentDialog = nullptr;
    closing->close();
    // The dialog it covered, still open, is the current one again.
    takeDialogBeneath(closing);
    // A message over the start wizard gives the wizard back its place as the open dialog.
    if (!m_currentDialog && m_startDialog && m_startDialog != closing)
        m_currentDialog = m_startDialog;
}

void BaseScreen::takeDialogBeneath(const BaseDialog* closing)
{
    while (!m_currentDialog && !m_dialogsBelow.isEmpty()) {
        // Every dialog in the list is alive and whole: each leaves it as its destruction starts.
        QObject* below = m_dialogsBelow.takeLast().data();
        auto* widget = static_cast<QWidget*>(below);
        if (below && below != closing && !widget->isHidden())
            m_currentDialog = static_cast<BaseDialog*>(below);
    }
}

bool BaseScreen::dialogOnView()
{
    if (m_currentDialog && !m_currentDialog->isHidden()) {
        m_currentDialog->raise();
        return true;
    }
    return m_progressDialog != nullptr;
}
