// BaseScreen: opening the start screen with its connections.
#include "app/shell/base_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_table.h"
#include "app/shell/screen_base.h"
#include "database/database.h"
#include "sim/continue_driver.h"
#include "ui/navigation/upper_area.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/create_item_dialog.h"
#include "ui/dialogs/create_new_user_dialog.h"
#include "ui/screens/start/credits_screen.h"
#include "ui/screens/start/start_screen.h"

void BaseScreen::openStartScreen(bool ini)
{
    // Leaving the open game for the start screen waits for the end of a continue run.
    if (continueRunActive())
        return;
    closeCurrentScreen();
    auto* screen = new StartScreen(this);
    // The start screen's requests that BaseScreen has a slot for. The others (the historical starts) join this table
    // as rows once BaseScreen has their slots.
    const struct
    {
        const char* signal;
        const char* slot;
    } rows[] = {
        {SIGNAL(openMessageDialogLong(QString, QString, QString, QString, QString)),
         SLOT(openMessageDialogLong(QString, QString, QString, QString, QString))},
        {SIGNAL(CloseGame()), SLOT(openCloseGameDialog())},
        {SIGNAL(closeDialog()), SLOT(closeDialog())},
        {SIGNAL(closeMessageDialog()), SLOT(closeDialog())},
        {SIGNAL(openMessageDialog(QString, QString, QString, QString, QString)),
         SLOT(openMessageDialog(QString, QString, QString, QString, QString))},
        {SIGNAL(OpenProgressBar(int)), SLOT(openProgressDialog(int))},
        {SIGNAL(UpdateProgressBar(int, QString)), SLOT(updateProgressDialog(int, QString))},
        {SIGNAL(CloseProgressBar()), SLOT(closeProgressDialog())},
        {SIGNAL(openEnterGameNameDialog(QString, QString, QString, QString, QString, bool)),
         SLOT(openEnterGameNameDialog(QString, QString, QString, QString, QString, bool))},
        {SIGNAL(openLoadGameDialog(QString, QString, QString, QString, QString)),
         SLOT(openLoadGameDialog(QString, QString, QString, QString, QString))},
        {SIGNAL(ContinueGame(QString)), SLOT(loadGame(QString))},
        {SIGNAL(closeStartScreenFromGame()), SLOT(closeStartScreenFromGame())},
        {SIGNAL(openSelectLeaguesDialog()), SLOT(openSelectLeaguesDialog())},
        {SIGNAL(openLoadQuickstartDialog()), SLOT(openLoadQuickstartDialog())},
        {SIGNAL(openStartFictionalGame(bool)), SLOT(openStartFictionalDialog(bool))},
        {SIGNAL(openStartHistoricalGame(bool)), SLOT(openStartHistoricalDialog(bool))},
        {SIGNAL(StartHistChallenge()), SLOT(openStartHistChallengeDialog())},
        {SIGNAL(openNewGameDialog(bool)), SLOT(openNewGameDialog(bool))},
        {SIGNAL(openAchievementsScreen()), SLOT(openAchievementsScreen())},
        {SIGNAL(openCreditsScreen()), SLOT(openCreditsScreen())},
        {SIGNAL(OpenAboutDialog()), SLOT(OpenAboutDialogSlot())},
        {SIGNAL(openNewUserDialog()), SLOT(openNewUserDialog())},
        {SIGNAL(CreateItemDialog(int, QString, QString)), SLOT(CreateItemDialogSlot(int, QString, QString))},
    };
    for (const auto& row : rows)
        connect(screen, row.signal, this, row.slot);
    // The name and quick-start dialogs' choice comes back to the start screen, which makes the game.
    connect(this, &BaseScreen::startModernGame, screen, &StartScreen::LoadModernGame);
    // The login strip follows the online client's state and tells the user how the service answered.
    connect(this, &BaseScreen::online_backend_connected, screen, &StartScreen::OnlineBackendConnectedSlot);
    connect(this, &BaseScreen::online_backend_outcome, screen, &StartScreen::showOnlineOutcome);
    installScreen(screen);
    screen->updateScreen();
    if (ini)
        screen->openOffScreenRenderingWidget();
}

void BaseScreen::openCreditsScreen()
{
    closeCurrentScreen();
    showUpperArea(false);
    auto* screen = new CreditsScreen(this);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    connect(screen, SIGNAL(openStartScreen(bool)), this, SLOT(openStartScreen(bool)));
    installScreen(screen);
}

void BaseScreen::OpenAboutDialogSlot()
{
    // Over another dialog it would only hide it.
    if (m_currentDialog)
        return;
    showDialog(new AboutDialog(this, tr("ABOUT"), QString(), tr("OK"), QString()));
}

void BaseScreen::openNewUserDialog()
{
    if (m_currentDialog)
        return;
    showDialog(new CreateNewUserDialog(this));
}

void BaseScreen::CreateItemDialogSlot(int kind, QString title, QString description)
{
    if (m_currentDialog)
        return;
    auto* dialog = new CreateItemDialog(this, CreateItemDialog::titleForKind(kind), QString(), tr("OK"), tr("CANCEL"));
    dialog->setItem(kind, title, description);
    showDialog(dialog);
}

void BaseScreen::openStartScreenFromGame()
{
    if (!g_DATABASE || continueRunActive())
        return;
    // The top-bar band goes with the bar, as on the match-day screens, so the start screen gets the whole window.
    if (m_upperArea)
        g_UpperAreaHeight = 0;
    showUpperArea(false);
    computeContentArea();
    openStartScreen(false);
}

void BaseScreen::updateStartScreen()
{
    // Whatever screen is on view is refreshed, the start screen or another.
    if (m_currentScreen)
        m_currentScreen->updateScreen();
}
