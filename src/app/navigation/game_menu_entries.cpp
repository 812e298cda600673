// The GAME panel's entries: their names, texts, places, which apply and the requests they send.
#include "app/navigation/game_menu_entries.h"

#include "world/world_state.h"

#include <QtCore/QtGlobal>

// Builds the list afresh on each call, so a change of freshWorld shows only when the caller asks
// again. The texts are merely marked for translation under the context "GameMenu"; whoever shows
// them must translate them with that same context.
QList<GameMenuEntry> gameMenuEntries(bool freshWorld)
{
    using D = DialogRequest;
    // Places run in steps of 100 from x 8. The last two entries share 508, which works only while
    // at most one of them is visible. The quick start's tool tip is null exactly when the entry is
    // enabled.
    return {
        {GameMenuAction::Save, "save_game", QT_TRANSLATE_NOOP("GameMenu", "Save Current \n Game"), 8, true, true,
         nullptr, {}, {}},
        {GameMenuAction::SaveAs, "save_game_as", QT_TRANSLATE_NOOP("GameMenu", "Save Game \n As..."), 108, true, true,
         nullptr, D::saveAs(), {}},
        {GameMenuAction::SaveQuickstart, "save_quickstart", QT_TRANSLATE_NOOP("GameMenu", "Save As \n Quickstart"), 208,
         true, freshWorld,
         freshWorld ? nullptr
                    : QT_TRANSLATE_NOOP("GameMenu", "A quick start can only be saved before the first day is played."),
         D::saveQuickstart(), {}},
        {GameMenuAction::GameSettings, "setup_options", QT_TRANSLATE_NOOP("GameMenu", "Setup / Options"), 308, true, true,
         nullptr, {}, ScreenRequest::gameSettings(0).withStrip()},
        {GameMenuAction::StartScreen, "start_screen", QT_TRANSLATE_NOOP("GameMenu", "Start Screen"), 408, true, true,
         nullptr, D::startScreenFromGame(), {}},
        {GameMenuAction::ManageOnline, "manage_online_league", QT_TRANSLATE_NOOP("GameMenu", "Manage Online \n League"),
         508, false, false, nullptr, D::createTeamFile(), {}},
        {GameMenuAction::Exit, "exit_game", QT_TRANSLATE_NOOP("GameMenu", "Exit RKV"), 508, true, true, nullptr,
         D::closeGame(), {}},
    };
}

bool gameMenuFreshWorld()
{
    // Without a world state the answer is false, which disables the quick start.
    return g_WorldState && g_WorldState->new_game;
}
