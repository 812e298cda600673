// The GAME panel's entries without widgets: the quick start only in a fresh world, the places that follow from it.
#include "app/game_menu_entries.h"

#include <QtCore/QString>
#include <gtest/gtest.h>

// Runs one table of expected places for both values of the flag. Hidden entries stay in the list,
// so an index means the same entry in both cases and only visibility and x differ.
TEST(GameMenuEntries, TheQuickStartShowsOnlyInAFreshWorldAndTheRestMoveWithIt)
{
    struct Case
    {
        bool fresh;
        bool quickStart;
        int settingsX, startX, exitX;
    };
    // Places are 100 apart: with the quick start shown at 208 the settings follow at 308, without
    // it they take 208 and the later entries move 100 left too.
    for (const Case c : {Case{true, true, 308, 408, 508}, Case{false, false, 208, 308, 408}}) {
        const QList<GameMenuEntry> entries = gameMenuEntries(c.fresh);
        // Fatal on purpose, as the fixed indexes up to 6 below would read past a shorter list.
        ASSERT_EQ(entries.size(), 7);
        QList<GameMenuAction> order;
        for (const GameMenuEntry& entry : entries)
            order.append(entry.action);
        EXPECT_EQ(order, (QList<GameMenuAction>{GameMenuAction::Save, GameMenuAction::SaveAs,
                                                 GameMenuAction::SaveQuickstart, GameMenuAction::GameSettings,
                                                 GameMenuAction::StartScreen, GameMenuAction::ManageOnline,
                                                 GameMenuAction::Exit}));
        EXPECT_EQ(entries[0].x, 8);
        EXPECT_EQ(entries[1].x, 108);
        EXPECT_EQ(entries[2].visible, c.quickStart);
        EXPECT_EQ(entries[2].x, 208);
        EXPECT_EQ(entries[3].x, c.settingsX);
        EXPECT_EQ(entries[4].x, c.startX);
        EXPECT_FALSE(entries[5].visible);  // the exit entry takes the online entry's place
        EXPECT_EQ(entries[5].x, entries[6].x);
        EXPECT_EQ(entries[6].x, c.exitX);
        EXPECT_TRUE(entries[6].visible);
        // Visible entries never share a place.
        for (int i = 0; i < entries.size(); ++i)
            for (int j = i + 1; j < entries.size(); ++j) {
                // Hidden entries may overlap others: outside a fresh world entries 2 and 3 both
                // have x 208.
                if (entries[i].visible && entries[j].visible) {
                    EXPECT_NE(entries[i].x, entries[j].x) << entries[i].objectName << " " << entries[j].objectName;
                }
            }
    }
}
