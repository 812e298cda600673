// BaseScreen: the dialogs of a new game — name, quick start, playable leagues, manager set-up — and the steps between them.
#include "app/shell/base_screen.h"
#include "foundation/trace_log.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "newgame/playable_leagues.h"

#include "ui/dialogs/add_manager_dialog.h"
#include "ui/dialogs/create_manager_dialog.h"
#include "ui/dialogs/enter_game_name_dialog.h"
#include "ui/dialogs/load_quickstart_dialog.h"
#include "ui/dialogs/select_leagues_dialog.h"
#include "ui/dialogs/start_fictional_game_dialog.h"
#include "ui/dialogs/start_historical_dialogs.h"
#include "ui/dialogs/start_game_dialog.h"

#include <QtCore/QDir>

namespace {

// The progress dialog of a dialog's long steps.
template <class Dialog>
void wireProgress(BaseScreen* screen, Dialog* dialog)
{
    QObject::connect(dialog, &Dialog::OpenProgressBar, screen, &BaseScreen::openProgressDialog);
    QObject::connect(dialog, &Dialog::CloseProgressBar, screen, &BaseScreen::closeProgressDialog);
    QObject::connect(dialog, &Dialog::UpdateProgressBar, screen, &BaseScreen::updateProgressDialog);
}

// The name's or the quick start's choice goes back to the start screen, which makes the game.
template <class Dialog>
void wireQuickStart(BaseScreen* screen, Dialog* dialog)
{
    QObject::connect(dialog, &Dialog::okReaction, screen->dialogAnswers(), &DialogAnswers::startModernGame);
}

// The start dialogs of a fictional or historical game hand over to the manager set-up.
template <class Dialog>
void wireStartDialog(BaseScreen* screen, Dialog* dialog)
{
    wireProgress(screen, dialog);
    QObject::connect(dialog, &Dialog::closeStartDialog, screen, &BaseScreen::closeStartDialog);
}

// The two manager set-ups open and report alike.
template <class Dialog>
Dialog* managerDialog(BaseScreen* screen)
{
    auto* dialog = new Dialog(screen, BaseScreen::tr("Set Up Your Manager"), QString(), BaseScreen::tr("OK"),
                              QString(), QString());
    wireProgress(screen, dialog);
    QObject::connect(dialog, &Dialog::openMessageDialogLong, screen, &BaseScreen::openMessageDialogLong);
    QObject::connect(dialog, &Dialog::StartGame, screen, &BaseScreen::createGame);
    QObject::connect(dialog, &Dialog::closeAddManagerDialog, screen, &BaseScreen::closeAddManagerDialog);
    return dialog;
}

}  // namespace

void BaseScreen::openEnterGameNameDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                                         QString help_button, bool career_mode)
{
    // No new game is started under a continue run.
    if (continueRunActive())
        return;
    auto* dialog = new EnterGameNameDialog(this, title, displayText, ok_button, cancel_button, help_button);
    dialog->careerMode = career_mode;
    wireQuickStart(this, dialog);
    showDialog(dialog);
}

void BaseScreen::openLoadQuickstartDialog()
{
    if (continueRunActive())
        return;
    auto* dialog = new LoadQuickstartDialog(this, tr("Select a Quickstart"), QString(), tr("OK"), tr("CANCEL"));
    wireQuickStart(this, dialog);
    showDialog(dialog);
}

void BaseScreen::openSelectLeaguesDialog()
{
    if (continueRunActive())
        return;
    auto* dialog = new SelectLeaguesDialog(this, tr("Select Playable Leagues"), QString(), tr("OK"), QString(),
                                           QString());
    wireProgress(this, dialog);
    connect(dialog, &SelectLeaguesDialog::closeSelectLeaguesDialog, this, &BaseScreen::closeSelectLeaguesDialog);
    // The open world's own coupled leagues, when it brings them; a damaged table gives way to the standard one.
    if (g_DATABASE) {
        PlayableLeagues::Couplings couplings;
        QString error;
        if (!PlayableLeagues::worldCouplings(QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(g_DATABASE->m_sGameFolder),
                                             couplings, error) &&
            g_trace_mode)
            writeTraceLine(QStringLiteral("Playable leagues: the standard couplings replace a damaged table:"), error);
        dialog->setCouplings(couplings);
    }
    showDialog(dialog);
}

void BaseScreen::openAddManagerDialog()
{
    showDialog(managerDialog<AddManagerDialog>(this));
}

void BaseScreen::openCreateManagerDialog()
{
    showDialog(managerDialog<CreateManagerDialog>(this));
}

void BaseScreen::closeSelectLeaguesDialog()
{
    closeProgressDialog();
    closeDialog();
    openCreateManagerDialog();
}

void BaseScreen::closeAddManagerDialog()
{
    closeProgressDialog();
    closeDialog();
    createGame();
}

void BaseScreen::openStartFictionalDialog(bool career_mode)
{
    if (continueRunActive())
        return;
    auto* dialog = new StartFictionalGameDialog(this, 1024, 768, tr("Start a Fictional Game"), QString(), tr("OK"),
                                                QString(), QString());
    wireStartDialog(this, dialog);
    connect(dialogAnswers(), &DialogAnswers::importDb, dialog, &StartFictionalGameDialog::import);
    dialog->m_bCareerMode = career_mode;
    showDialog(dialog);
    m_startDialog = dialog;
    emit dialogAnswers()->importDb();
    // The dialog imports once: a later wizard gets its own signal.
    disconnect(dialogAnswers(), &DialogAnswers::importDb, dialog, &StartFictionalGameDialog::import);
}

void BaseScreen::openStartHistoricalDialog(bool career_mode)
{
    if (continueRunActive())
        return;
    auto* dialog = new StartHistoricalDialog(this, tr("Start a Historical Game"), QString(), tr("OK"), tr("CANCEL"),
                                             QString());
    wireStartDialog(this, dialog);
    dialog->careerMode = career_mode;
    showDialog(dialog);
    m_startDialog = dialog;
}

void BaseScreen::openStartHistChallengeDialog()
{
    if (continueRunActive())
        return;
    auto* dialog = new StartHistChallengeDialog(this, tr("Select a Historical Challenge"), QString(), tr("OK"),
                                                tr("CANCEL"), QString());
    wireStartDialog(this, dialog);
    showDialog(dialog);
    m_startDialog = dialog;
}

void BaseScreen::closeStartDialog()
{
    BaseDialog* start = m_startDialog;
    m_startDialog = nullptr;
    closeProgressDialog();
    if (m_currentDialog && m_currentDialog != start)
        closeDialog();
    if (start) {
        if (m_currentDialog == start)
            m_currentDialog = nullptr;
        start->close();
    }
    openCreateManagerDialog();
}

void BaseScreen::openNewGameDialog(bool)
{
    if (continueRunActive() || m_newGameDialog)
        return;
    auto* dialog = new StartGameDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    wireProgress(this, dialog);
    connect(dialog, &StartGameDialog::CreateGame, this, &BaseScreen::createGame);
    m_newGameDialog = dialog;
    dialog->show();
    dialog->raise();
}
