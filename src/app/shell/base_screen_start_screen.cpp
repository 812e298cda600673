// BaseScreen: opening the start screen with its connections.
#include "app/shell/base_screen.h"

#include "app/shell/screen_base.h"
#include "sim/continue_driver.h"
#include "ui/screens/start/start_screen.h"

void BaseScreen::openStartScreen(bool ini)
{
    // Leaving the open game for the start screen waits for the end of a continue run.
    if (continueRunActive())
        return;
    closeCurrentScreen();
    auto* screen = new StartScreen(this);
    // What the start screen asks for, carried out here or by the dialogs' entries.
    using S = StartScreen;
    using D = DialogRequest;
    auto ask = [this](const DialogRequest& request) { return [this, request] { openDialog(request); }; };
    connect(screen, &S::CloseGame, this, ask(D::closeGame()));
    connect(screen, &S::closeDialog, this, &BaseScreen::closeDialog);
    connect(screen, &S::closeMessageDialog, this, &BaseScreen::closeDialog);
    connect(screen, &S::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(screen, &S::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    connect(screen, &S::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(screen, &S::gameNameAsked, this,
            [this](QString title, QString text, QString ok, QString cancel, QString help, bool careerMode) {
                openDialog(D::enterGameName(MessageRequest{title, text, ok, cancel, help, false}, careerMode));
            });
    connect(screen, &S::loadGameAsked, this, [this](QString title, QString text, QString ok, QString cancel, QString help) {
        openDialog(D::loadGame(MessageRequest{title, text, ok, cancel, help, false}));
    });
    connect(screen, &S::ContinueGame, this, [this](const QString& dest) { loadGame(dest); });
    connect(screen, &S::closeStartScreenFromGame, this, &BaseScreen::closeStartScreenFromGame);
    connect(screen, &S::leagueChoiceAsked, this, ask(D::selectLeagues()));
    connect(screen, &S::quickstartAsked, this, ask(D::loadQuickstart()));
    connect(screen, &S::fictionalGameAsked, this, [this](bool careerMode) { openDialog(D::startFictional(careerMode)); });
    connect(screen, &S::historicalGameAsked, this,
            [this](bool careerMode) { openDialog(D::startHistorical(careerMode)); });
    connect(screen, &S::historicalChallengeAsked, this, ask(D::startHistoricalChallenge()));
    connect(screen, &S::quickstartBuilderAsked, this, ask(D::quickstartBuilder()));
    connect(screen, &S::OpenAboutDialog, this, ask(D::about()));
    connect(screen, &S::registrationAsked, this, ask(D::newUser()));
    connect(screen, &S::CreateItemDialog, this, [this](int kind, QString title, QString description) {
        openDialog(D::createItem(kind, title, description));
    });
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

void BaseScreen::updateStartScreen()
{
    // Whatever screen is on view is refreshed, the start screen or another.
    if (m_currentScreen)
        m_currentScreen->updateScreen();
}
