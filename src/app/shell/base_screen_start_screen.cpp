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
    // What the start screen asks for, carried out here.
    using S = StartScreen;
    connect(screen, &S::CloseGame, this, &BaseScreen::openCloseGameDialog);
    connect(screen, &S::closeDialog, this, &BaseScreen::closeDialog);
    connect(screen, &S::closeMessageDialog, this, &BaseScreen::closeDialog);
    connect(screen, &S::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(screen, &S::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    connect(screen, &S::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(screen, &S::gameNameAsked, this, &BaseScreen::openEnterGameNameDialog);
    connect(screen, &S::loadGameAsked, this,
            qOverload<QString, QString, QString, QString, QString>(&BaseScreen::openLoadGameDialog));
    connect(screen, &S::ContinueGame, this, [this](const QString& dest) { loadGame(dest); });
    connect(screen, &S::closeStartScreenFromGame, this, &BaseScreen::closeStartScreenFromGame);
    connect(screen, &S::leagueChoiceAsked, this, &BaseScreen::openSelectLeaguesDialog);
    connect(screen, &S::quickstartAsked, this, &BaseScreen::openLoadQuickstartDialog);
    connect(screen, &S::fictionalGameAsked, this, &BaseScreen::openStartFictionalDialog);
    connect(screen, &S::historicalGameAsked, this, &BaseScreen::openStartHistoricalDialog);
    connect(screen, &S::historicalChallengeAsked, this, &BaseScreen::openStartHistChallengeDialog);
    connect(screen, &S::quickstartBuilderAsked, this, &BaseScreen::openNewGameDialog);
    connect(screen, &S::OpenAboutDialog, this, &BaseScreen::OpenAboutDialogSlot);
    connect(screen, &S::registrationAsked, this, &BaseScreen::openNewUserDialog);
    connect(screen, &S::CreateItemDialog, this, &BaseScreen::CreateItemDialogSlot);
    // The name and quick-start dialogs' choice comes back to the start screen, which makes the game.
    connect(dialogAnswers(), &DialogAnswers::startModernGame, screen, &StartScreen::LoadModernGame);
    // The login strip follows the online client's state and tells the user how the service answered.
    connect(&m_onlineLink, &OnlineLink::connected, screen, &StartScreen::OnlineBackendConnectedSlot);
    connect(&m_onlineLink, &OnlineLink::outcome, screen, &StartScreen::showOnlineOutcome);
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
    connect(screen, &CreditsScreen::backAsked, this, [this] { openStartScreen(false); });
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
