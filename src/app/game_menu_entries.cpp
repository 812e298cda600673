// The GAME panel's entries: their names, texts, places and which show.
#include "app/game_menu_entries.h"

#include "world/world_state.h"

#include <QtCore/QtGlobal>

// Builds the fixed list of panel entries from one flag, which gameMenuFreshWorld reads from the
// world state. Hidden entries stay in the list with their last field false, so a caller has to
// test it.
QList<GameMenuEntry> gameMenuEntries(bool freshWorld)
{
    // The entries below the quickstart one make room for it: Setup / Options stands at 308 when it
    // shows, else at its 208. The online entry and Exit share s + 200, so at most one of them may
    // show.
    const int s = freshWorld ? 308 : 208;
    return {
        {GameMenuAction::Save, "save_game", QT_TRANSLATE_NOOP("GameMenu", "Save Current \n Game"), 8, true},
        {GameMenuAction::SaveAs, "save_game_as", QT_TRANSLATE_NOOP("GameMenu", "Save Game \n As..."), 108, true},
        {GameMenuAction::SaveQuickstart, "save_quickstart", QT_TRANSLATE_NOOP("GameMenu", "Save As \n Quickstart"), 208,
         freshWorld},
        {GameMenuAction::GameSettings, "setup_options", QT_TRANSLATE_NOOP("GameMenu", "Setup / Options"), s, true},
        {GameMenuAction::StartScreen, "start_screen", QT_TRANSLATE_NOOP("GameMenu", "Start Screen"), s + 100, true},
        {GameMenuAction::ManageOnline, "manage_online_league", QT_TRANSLATE_NOOP("GameMenu", "Manage Online \n League"),
         s + 200, false},
        {GameMenuAction::Exit, "exit_game", QT_TRANSLATE_NOOP("GameMenu", "Exit RKV"), s + 200, true},
    };
}

// Without a world state the answer is false, which keeps the quickstart entry hidden.
bool gameMenuFreshWorld()
{
    return g_WorldState && g_WorldState->new_game;
}
