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
#include <QtCore/QMetaObject>

namespace {

// The wiring sets of the dialogs: the dialog's signal and BaseScreen's member; `toSignal` relays to a signal.
struct Wire
{
    const char* signal;
    const char* member;
    bool toSignal = false;
};

const Wire kProgress[] = {
    {SIGNAL(OpenProgressBar(int)), SLOT(openProgressDialog(int))},
    {SIGNAL(CloseProgressBar()), SLOT(closeProgressDialog())},
    {SIGNAL(UpdateProgressBar(int, QString)), SLOT(updateProgressDialog(int, QString))},
};
const Wire kMessage[] = {
    {SIGNAL(openMessageDialog(QString, QString, QString, QString, QString)),
     SLOT(openMessageDialog(QString, QString, QString, QString, QString))},
};
const Wire kLongMessage[] = {
    {SIGNAL(openMessageDialogLong(QString, QString, QString, QString, QString)),
     SLOT(openMessageDialogLong(QString, QString, QString, QString, QString))},
};
const Wire kQuickStart[] = {
    {SIGNAL(okReaction(QString, QString, USHORT, bool, bool)),
     SIGNAL(startModernGame(QString, QString, USHORT, bool, bool)), true},
};
const Wire kSelectLeagues[] = {
    {SIGNAL(openAddManagerDialog()), SLOT(openAddManagerDialog())},
    {SIGNAL(closeSelectLeaguesDialog()), SLOT(closeSelectLeaguesDialog())},
};
const Wire kStartDialog[] = {
    {SIGNAL(openAddManagerDialog()), SLOT(openAddManagerDialog())},
    {SIGNAL(openCreateManagerDialog()), SLOT(openCreateManagerDialog())},
    {SIGNAL(closeStartDialog()), SLOT(closeStartDialog())},
};
const Wire kManager[] = {
    {SIGNAL(StartGame()), SLOT(createGame())},
    {SIGNAL(closeAddManagerDialog()), SLOT(closeAddManagerDialog())},
};

// A signal the dialog does not declare (yet) is not connected.
template <size_t N>
void wire(BaseScreen* screen, QObject* dialog, const Wire (&wires)[N])
{
    for (const Wire& w : wires) {
        const QByteArray signal = QMetaObject::normalizedSignature(w.signal + 1);
        if (dialog->metaObject()->indexOfSignal(signal.constData()) >= 0)
            QObject::connect(dialog, w.signal, screen, w.member);
    }
}

// The two manager set-ups open and report alike.
template <class Dialog>
Dialog* managerDialog(BaseScreen* screen)
{
    auto* dialog = new Dialog(screen, BaseScreen::tr("Set Up Your Manager"), QString(), BaseScreen::tr("OK"),
                              QString(), QString());
    wire(screen, dialog, kProgress);
    wire(screen, dialog, kLongMessage);
    wire(screen, dialog, kManager);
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
    wire(this, dialog, kQuickStart);
    showDialog(dialog);
}

void BaseScreen::openLoadQuickstartDialog()
{
    if (continueRunActive())
        return;
    auto* dialog = new LoadQuickstartDialog(this, tr("Select a Quickstart"), QString(), tr("OK"), tr("CANCEL"));
    wire(this, dialog, kProgress);
    wire(this, dialog, kMessage);
    wire(this, dialog, kQuickStart);
    showDialog(dialog);
}

void BaseScreen::openSelectLeaguesDialog()
{
    if (continueRunActive())
        return;
    auto* dialog = new SelectLeaguesDialog(this, tr("Select Playable Leagues"), QString(), tr("OK"), QString(),
                                           QString());
    wire(this, dialog, kProgress);
    wire(this, dialog, kSelectLeagues);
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
    wire(this, dialog, kProgress);
    wire(this, dialog, kMessage);
    wire(this, dialog, kStartDialog);
    connect(this, &BaseScreen::importDb, dialog, &StartFictionalGameDialog::import);
    dialog->m_bCareerMode = career_mode;
    showDialog(dialog);
    m_startDialog = dialog;
    emit importDb();
    // The dialog imports once: a later wizard gets its own signal.
    disconnect(this, &BaseScreen::importDb, dialog, &StartFictionalGameDialog::import);
}

void BaseScreen::openStartHistoricalDialog(bool career_mode)
{
    if (continueRunActive())
        return;
    auto* dialog = new StartHistoricalDialog(this, tr("Start a Historical Game"), QString(), tr("OK"), tr("CANCEL"),
                                             QString());
    wire(this, dialog, kProgress);
    wire(this, dialog, kMessage);
    wire(this, dialog, kStartDialog);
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
    wire(this, dialog, kProgress);
    wire(this, dialog, kMessage);
    wire(this, dialog, kStartDialog);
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
    wire(this, dialog, kProgress);
    wire(this, dialog, kMessage);
    connect(dialog, &StartGameDialog::CreateGame, this, &BaseScreen::createGame);
    m_newGameDialog = dialog;
    dialog->show();
    dialog->raise();
}
