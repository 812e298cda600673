// The GAME panel's entries for the open world, without widgets: where each sits, which apply, and what each does.
#pragma once

#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"

#include <QtCore/QList>

// What an entry of the GAME panel does when clicked.
enum class GameMenuAction
{
    Save,            // saves the open game
    SaveAs,          // the save-as dialog
    SaveQuickstart,  // the save-as-quick-start dialog
    GameSettings,    // the game settings screen
    StartScreen,     // the start screen over the running game
    ManageOnline,    // never shown
    Exit             // the quit confirmation
};

struct GameMenuEntry
{
    GameMenuAction action;
    const char* objectName;  // the light-text name; "_black" is added for dark text
    const char* text;        // untranslated; "\n" breaks the line
    int x;                   // y 30, 90 by 70
    bool visible;
    bool enabled;            // the entry applies in this world; one that does not is shown disabled, not removed
    const char* toolTip;     // untranslated tool tip of an entry that does not apply; null for none
    // What the entry asks the window for: a dialog (kind None: none), or a screen (screen -1: none); the save
    // entry asks for neither, it saves.
    DialogRequest dialog;
    ScreenRequest screen;
};

// The seven entries in the order they are made: save, save as, quick start, settings, start screen, online,
// exit. Every entry keeps its place in every world, so that nothing moves under the mouse: the quick start
// applies only in a world that has not advanced its first day (`freshWorld`) and is disabled after it. The online
// entry stays hidden; the exit entry takes its place.
QList<GameMenuEntry> gameMenuEntries(bool freshWorld);

// The open world's fresh-world flag.
bool gameMenuFreshWorld();
