// The start family's dialogs: a new game's dialogs (name, quick start, playable leagues, manager set-up, the
// wizards), the game files (load, save as, quick start, quit), the settings page's forms, and the shell's messages
// and help pages.
#include "app/shell/screen_entries.h"
#include "app/shell/screen_host.h"

#include "app/matchday/match_day_game.h"
#include "app/navigation/app_globals.h"
#include "app/shell/dialog_answers.h"
#include "database/database.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/trace_log.h"
#include "newgame/playable_leagues.h"
#include "sim/continue_driver.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/add_manager_dialog.h"
#include "ui/dialogs/close_game_dialog.h"
#include "ui/dialogs/create_item_dialog.h"
#include "ui/dialogs/create_manager_dialog.h"
#include "ui/dialogs/create_new_user_dialog.h"
#include "ui/dialogs/enter_game_name_dialog.h"
#include "ui/dialogs/help_dialog.h"
#include "ui/dialogs/load_game_dialog.h"
#include "ui/dialogs/load_quickstart_dialog.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/dialogs/save_as_dialog.h"
#include "ui/dialogs/save_quickstart_dialog.h"
#include "ui/dialogs/select_leagues_dialog.h"
#include "ui/dialogs/sim_to_date_dialog.h"
#include "ui/dialogs/start_fictional_game_dialog.h"
#include "ui/dialogs/start_game_dialog.h"
#include "ui/dialogs/start_historical_dialogs.h"
#include "ui/navigation/upper_area.h"

#include <QtCore/QDir>

namespace {

QString tr(const char* text)
{
    return QObject::tr(text);
}

// The name's or the quick start's choice goes back to the start screen, which makes the game.
template <class Dialog>
void wireQuickStart(ScreenHost& host, Dialog* dialog)
{
    QObject::connect(dialog, &Dialog::okReaction, host.dialogAnswers(), &DialogAnswers::startModernGame);
}

// The wizards of a fictional or historical game hand over to the manager set-up.
template <class Dialog>
void wireWizard(ScreenHost& host, Dialog* dialog)
{
    wireProgress(host, dialog);
    ScreenHost* h = &host;
    QObject::connect(dialog, &Dialog::closeStartDialog, host.widget(), [h] { h->closeStartDialog(); });
}

// The two manager set-ups open and report alike; done, the game is entered.
template <class Dialog>
void openManagerSetUp(ScreenHost& host)
{
    auto* dialog = new Dialog(host.widget(), tr("Set Up Your Manager"), QString(), tr("OK"), QString(), QString());
    wireProgress(host, dialog);
    ScreenHost* h = &host;
    QObject::connect(dialog, &Dialog::openMessageDialogLong, host.widget(),
                     [h](QString title, QString text, QString ok, QString cancel, QString help) {
                         h->openDialog(DialogRequest::message(MessageRequest{title, text, ok, cancel, help, true}));
                     });
    QObject::connect(dialog, &Dialog::StartGame, host.widget(), [h] { h->createGame(); });
    QObject::connect(dialog, &Dialog::closeAddManagerDialog, host.widget(), [h] {
        h->closeProgressDialog();
        h->closeDialog();
        h->createGame();
    });
    host.showDialog(dialog);
}

void openMessage(ScreenHost& host, const DialogRequest& r)
{
    const MessageRequest& m = r.texts;
    if (m.longText)
        host.showDialog(new MessageDialogLong(host.widget(), m.title, m.text, m.ok, m.cancel, m.help));
    else
        host.showDialog(new MessageDialog(host.widget(), m.title, m.text, m.ok, m.cancel, m.help));
}

void openHelp(ScreenHost& host, const DialogRequest& r)
{
    // Its OK asks to be closed like every dialog's, so that the shell never keeps a window that is gone.
    host.showDialog(new HelpDialog(host.widget(), r.value));
}

// The save before quitting failed: ask whether to quit without saving.
void askQuitWithoutSaving(ScreenHost& host, const QString& reason)
{
    host.closeDialog();
    QString text = tr("The game could not be saved.");
    if (!reason.isEmpty())
        text += QLatin1Char(' ') + reason;
    text += QLatin1Char(' ') + tr("Quit without saving?");
    host.showDialog(new CloseGameDialog(host.widget(), tr("Quit Program"), text, tr("OK"), tr("CANCEL"), false));
}

void openCloseGame(ScreenHost& host, const DialogRequest&)
{
    // Not while another dialog or the progress dialog is up, nor while the live game plays a game not recorded yet
    // (its final score, with the result recorded, lets the question through). During a continue run the request
    // stops the run instead: the program can be quit once the day in progress is over.
    if (continueRunActive()) {
        requestContinueStop();
        return;
    }
    if (host.currentDialog() || host.progressDialog() || (host.liveGame() && liveGameHoldsTheWindow(g_CSim)))
        return;
    auto* dialog = new CloseGameDialog(host.widget(), tr("Quit Program"),
                                       tr("Are you sure you want to quit the program?"), tr("OK"), tr("CANCEL"));
    ScreenHost* h = &host;
    QObject::connect(dialog, &CloseGameDialog::OpenProgressBar, host.widget(),
                     [h](int max) { h->openProgressDialog(max); });
    QObject::connect(dialog, &CloseGameDialog::CloseProgressBar, host.widget(), [h] { h->closeProgressDialog(); });
    QObject::connect(dialog, &CloseGameDialog::saveFailed, host.widget(),
                     [h](QString reason) { askQuitWithoutSaving(*h, reason); });
    host.showDialog(dialog);
}

void openLoadGame(ScreenHost& host, const DialogRequest& r)
{
    // Another game is not loaded under a continue run.
    if (continueRunActive())
        return;
    const MessageRequest& t = r.texts;
    auto* dialog = new LoadGameDialog(host.widget(), g_WindowHeight, g_WindowHeight / 3 * 2 + 20, t.title, t.text,
                                      t.ok, t.cancel, t.help);
    // The dialog's choice; the loading road closes the dialog itself, on both outcomes.
    ScreenHost* h = &host;
    QObject::connect(dialog, &LoadGameDialog::closeLoadGameDialog, host.widget(),
                     [h](QString dest) { h->closeLoadGameDialog(dest); });
    QObject::connect(host.dialogAnswers(), &DialogAnswers::deleteSavedGame, dialog, &LoadGameDialog::deleteButtonSlot);
    host.showDialog(dialog);
}

void openSaveAs(ScreenHost& host, const DialogRequest&)
{
    // The world is half way through a day during a continue run: it is saved once the run is over.
    if (continueRunActive())
        return;
    auto* dialog = new SaveAsDialog(host.widget(), tr("Save Game as ..."), QString(), tr("SAVE"), tr("CANCEL"));
    wireProgress(host, dialog);
    if (UpperArea* bar = host.upperArea())
        QObject::connect(dialog, &SaveAsDialog::ReloadUpperArea, bar, &UpperArea::UpdateUpperArea);
    host.showDialog(dialog);
}

void openSimToDate(ScreenHost& host, const DialogRequest&)
{
    // A run pumps the event loop: no second run may start inside it, and one dialog at a time.
    if (continueRunActive() || host.currentDialog() || host.progressDialog())
        return;
    const int offset = host.widget()->window()->height() > 899 ? -50 : -150;
    auto* dialog = new SimToDateDialog(host.widget(), tr("Auto-play to date"), tr("Select Target Date"), tr("Yes"),
                                       tr("No"), QString(), offset);
    if (UpperArea* bar = host.upperArea())
        QObject::connect(dialog, &SimToDateDialog::progressWorld, bar, qOverload<int>(&UpperArea::ProgressWorld));
    ScreenHost* h = &host;
    // The date is stored: the dialog closes and the run to it starts (refused while a run is in progress),
    // through the top bar's request, which starts the continue driver.
    QObject::connect(dialog, &SimToDateDialog::closeSimDialog, host.widget(), [h](int) {
        h->closeDialog();
        if (continueRunActive() || !h->upperArea())
            return;
        emit h->upperArea()->progressWorld(PROGRESS_TO_DATE);
    });
    host.showDialog(dialog);
}

void openSaveQuickstart(ScreenHost& host, const DialogRequest&)
{
    if (continueRunActive() || host.currentDialog() || host.progressDialog())
        return;
    auto* dialog = new SaveQuickstartDialog(host.widget(), tr("Save Game as a Quickstart Game"), QString(),
                                            tr("SAVE"), tr("CANCEL"));
    wireProgress(host, dialog);
    ScreenHost* h = &host;
    // The quick start is written: the progress dialog and the dialog close. After a refused name the message
    // dialog took the current place; the quick-start dialog closes itself then.
    QObject::connect(dialog, &SaveQuickstartDialog::closeSaveQuickstartDialog, host.widget(), [h, dialog] {
        h->closeProgressDialog();
        if (static_cast<QWidget*>(dialog) != static_cast<QWidget*>(h->currentDialog()))
            dialog->close();
        else
            h->closeDialog();
    });
    host.showDialog(dialog);
}

void openEnterGameName(ScreenHost& host, const DialogRequest& r)
{
    // No new game is started under a continue run.
    if (continueRunActive())
        return;
    const MessageRequest& t = r.texts;
    auto* dialog = new EnterGameNameDialog(host.widget(), t.title, t.text, t.ok, t.cancel, t.help);
    dialog->careerMode = r.flag;
    wireQuickStart(host, dialog);
    host.showDialog(dialog);
}

void openLoadQuickstart(ScreenHost& host, const DialogRequest&)
{
    if (continueRunActive())
        return;
    auto* dialog =
        new LoadQuickstartDialog(host.widget(), tr("Select a Quickstart"), QString(), tr("OK"), tr("CANCEL"));
    wireQuickStart(host, dialog);
    host.showDialog(dialog);
}

void openSelectLeagues(ScreenHost& host, const DialogRequest&)
{
    if (continueRunActive())
        return;
    auto* dialog = new SelectLeaguesDialog(host.widget(), tr("Select Playable Leagues"), QString(), tr("OK"),
                                           QString(), QString());
    wireProgress(host, dialog);
    ScreenHost* h = &host;
    // The playable leagues are chosen: progress and dialog closed, then the manager set-up.
    QObject::connect(dialog, &SelectLeaguesDialog::closeSelectLeaguesDialog, host.widget(), [h] {
        h->closeProgressDialog();
        h->closeDialog();
        h->openDialog(DialogRequest::createManager());
    });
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
    host.showDialog(dialog);
}

void openAddManager(ScreenHost& host, const DialogRequest&)
{
    openManagerSetUp<AddManagerDialog>(host);
}

void openCreateManager(ScreenHost& host, const DialogRequest&)
{
    openManagerSetUp<CreateManagerDialog>(host);
}

// NEW CUSTOM GAME: the fictional-game wizard, which loads the opening world's base data at once.
void openStartFictional(ScreenHost& host, const DialogRequest& r)
{
    if (continueRunActive())
        return;
    auto* dialog = new StartFictionalGameDialog(host.widget(), 1024, 768, tr("Start a Fictional Game"), QString(),
                                                tr("OK"), QString(), QString());
    wireWizard(host, dialog);
    DialogAnswers* answers = host.dialogAnswers();
    QObject::connect(answers, &DialogAnswers::importDb, dialog, &StartFictionalGameDialog::import);
    dialog->m_bCareerMode = r.flag;
    host.showWizard(dialog);
    emit answers->importDb();
    // The dialog imports once: a later wizard gets its own signal.
    QObject::disconnect(answers, &DialogAnswers::importDb, dialog, &StartFictionalGameDialog::import);
}

// NEW HISTORICAL GAME and HISTORICAL CHALLENGE: a season with its options, or a challenge, and the game's name.
void openStartHistorical(ScreenHost& host, const DialogRequest& r)
{
    if (continueRunActive())
        return;
    auto* dialog = new StartHistoricalDialog(host.widget(), tr("Start a Historical Game"), QString(), tr("OK"),
                                             tr("CANCEL"), QString());
    wireWizard(host, dialog);
    dialog->careerMode = r.flag;
    host.showWizard(dialog);
}

void openStartHistoricalChallenge(ScreenHost& host, const DialogRequest&)
{
    if (continueRunActive())
        return;
    auto* dialog = new StartHistChallengeDialog(host.widget(), tr("Select a Historical Challenge"), QString(),
                                                tr("OK"), tr("CANCEL"), QString());
    wireWizard(host, dialog);
    host.showWizard(dialog);
}

// The quick-start builder's window; it closes itself, and only one is open at a time.
void openQuickstartBuilder(ScreenHost& host, const DialogRequest&)
{
    if (continueRunActive() || host.widget()->findChild<StartGameDialog*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto* dialog = new StartGameDialog(host.widget());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    wireProgress(host, dialog);
    ScreenHost* h = &host;
    QObject::connect(dialog, &StartGameDialog::CreateGame, host.widget(), [h] { h->createGame(); });
    dialog->show();
    dialog->raise();
}

// The about box with the program's version (the start screen's settings page); over another dialog it would only
// hide it.
void openAbout(ScreenHost& host, const DialogRequest&)
{
    if (host.currentDialog())
        return;
    host.showDialog(new AboutDialog(host.widget(), tr("ABOUT"), QString(), tr("OK"), QString()));
}

// The start screen's "New user? Register": the registration dialog, which sends through the online client.
void openNewUser(ScreenHost& host, const DialogRequest&)
{
    if (host.currentDialog())
        return;
    host.showDialog(new CreateNewUserDialog(host.widget()));
}

// The item form (kind 1 create, 2 edit with the item's title and description), from the settings page.
void openCreateItem(ScreenHost& host, const DialogRequest& r)
{
    if (host.currentDialog())
        return;
    auto* dialog = new CreateItemDialog(host.widget(), CreateItemDialog::titleForKind(r.value), QString(), tr("OK"),
                                        tr("CANCEL"));
    dialog->setItem(r.value, r.texts.title, r.texts.text);
    host.showDialog(dialog);
}

// The GAME menu's start screen over the open game, without the top bar; its CONTINUE comes back by
// closeStartScreenFromGame. Only with a game open and no run in progress.
void openStartScreenFromGame(ScreenHost& host, const DialogRequest&)
{
    if (!g_DATABASE || continueRunActive())
        return;
    // The top-bar band goes with the bar, as on the match-day screens, so the start screen gets the whole window.
    if (host.upperArea())
        g_UpperAreaHeight = 0;
    host.showUpperArea(false);
    host.computeContentArea();
    host.openStartScreen(false);
}

const DialogEntries kDialogs{
    {DialogRequest::Message, &openMessage},
    {DialogRequest::Help, &openHelp},
    {DialogRequest::CloseGame, &openCloseGame},
    {DialogRequest::LoadGame, &openLoadGame},
    {DialogRequest::SaveAs, &openSaveAs},
    {DialogRequest::SimToDate, &openSimToDate},
    {DialogRequest::SaveQuickstart, &openSaveQuickstart},
    {DialogRequest::EnterGameName, &openEnterGameName},
    {DialogRequest::LoadQuickstart, &openLoadQuickstart},
    {DialogRequest::SelectLeagues, &openSelectLeagues},
    {DialogRequest::AddManager, &openAddManager},
    {DialogRequest::CreateManager, &openCreateManager},
    {DialogRequest::StartFictional, &openStartFictional},
    {DialogRequest::StartHistorical, &openStartHistorical},
    {DialogRequest::StartHistoricalChallenge, &openStartHistoricalChallenge},
    {DialogRequest::QuickstartBuilder, &openQuickstartBuilder},
    {DialogRequest::About, &openAbout},
    {DialogRequest::NewUser, &openNewUser},
    {DialogRequest::CreateItem, &openCreateItem},
    {DialogRequest::StartScreenFromGame, &openStartScreenFromGame},
};

}  // namespace
