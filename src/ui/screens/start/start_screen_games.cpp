// StartScreen: the roads into a game — continuing, loading, and a new game from a quick start.
#include "ui/screens/start/start_screen.h"

#include "app/start/game_loading.h"
#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_history.h"
#include "services/shell_utilities.h"
#include "app/start/start_screen_rules.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/user_messages.h"

#include <QtCore/QCoreApplication>

// Turns the menu's ways into a game into signals, or into calls on the loading code. Continuing,
// loading, asking for a name and opening the builder only emit a signal. LoadModernGame runs the
// whole start itself, with progress and messages handed over as callbacks. The slots for fictional
// and historical games first pass through closeOpenGame and emit their request only when it
// returns true.
void StartScreen::ContinueGameSlot()
{
    if (g_DATABASE) {
        emit closeStartScreenFromGame();
        return;
    }
    // The name comes from the settings file: only a folder of the saved games is loaded.
    if (continueGameAvailable())
        emit ContinueGame(lastGameName());
}

void StartScreen::LoadGame()
{
    emit loadGameAsked(tr("Load Game"), QString(), tr("OK"), tr("CANCEL"), QString());
}

void StartScreen::StartModernGame()
{
    // The last argument is all that differs from StartModernGameSB: true here, false there.
    emit gameNameAsked(tr("Enter a name for the game ..."), tr("Name:"), tr("OK"), tr("CANCEL"), QString(), true);
}

void StartScreen::StartModernGameSB()
{
    emit gameNameAsked(tr("Enter a name for the game ..."), tr("Name:"), tr("OK"), tr("CANCEL"), QString(), false);
}

void StartScreen::LoadModernGame(QString dest, QString game, USHORT dbId, bool random_names, bool career_mode)
{
    // The dialog is asked to close and the pending events are handled first, because the start
    // below keeps this thread busy and the closed dialog would otherwise stay painted.
    emit closeDialog();
    QCoreApplication::processEvents();

    ModernGameStart start;
    start.typedName = dest;
    start.quickStartName = game;
    start.quickStartIndex = dbId;
    start.randomNames = random_names;
    start.careerMode = career_mode;
    // Handling events after each step lets the bar repaint during the load. It also delivers
    // waiting input, so other slots can run before the start has returned.
    CallbackProgressSink progress([this](int max) { emit OpenProgressBar(max); },
                                  [this](int step, const QString& text) {
                                      emit UpdateProgressBar(step, text);
                                      QCoreApplication::processEvents();
                                  },
                                  [this] { emit CloseProgressBar(); });
    CallbackUserMessages messages([](const QString& title, const QString& text, const QString& ok,
                                     const QString& cancel, const QString& help) {
        showMessageDialog(title, text, ok, cancel, help);
    });
    // The league choice follows only a start that reports ok; after a failed one no signal leaves
    // here.
    if (startModernGameOverOpenGame(start, progress, messages).ok)
        emit leagueChoiceAsked();
}

bool StartScreen::closeOpenGame()
{
    CallbackProgressSink progress([this](int max) { emit OpenProgressBar(max); },
                                  [this](int step, const QString& text) { emit UpdateProgressBar(step, text); },
                                  [this] { emit CloseProgressBar(); });
    CallbackUserMessages messages([](const QString& title, const QString& text, const QString& ok,
                                     const QString& cancel, const QString& help) {
        showMessageDialog(title, text, ok, cancel, help);
    });
    // Every entry that asks for it builds a new world.
    if (!closeOpenGameForNewWorld(progress, messages, 15))
        return false;
    // Cleared only once the close has succeeded, so a refused close keeps the history of the game
    // that is still open.
    resetScreenHistory();
    return true;
}

void StartScreen::StartFictionalGameSB()
{
    if (closeOpenGame())
        emit fictionalGameAsked(false);
}

void StartScreen::StartFictionalGameCareer()
{
    if (closeOpenGame())
        emit fictionalGameAsked(true);
}

void StartScreen::StartHistGameSB()
{
    if (closeOpenGame())
        emit historicalGameAsked(false);
}

void StartScreen::StartHistGameCareer()
{
    if (closeOpenGame())
        emit historicalGameAsked(true);
}

void StartScreen::StartHistChallengeSlot()
{
    if (closeOpenGame())
        emit historicalChallengeAsked();
}

void StartScreen::StartNewGame()
{
    // The builder saves and closes the open game itself, once a start is chosen.
    emit quickstartBuilderAsked(false);
}
