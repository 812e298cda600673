// The GAME panel's entries without widgets: every entry in the same place in a fresh and an advanced world, the
// quick start disabled (with its reason) after the first day, and the request each entry sends.
#include "app/navigation/game_menu_entries.h"

#include <QtCore/QString>
#include <cstring>
#include <gtest/gtest.h>

TEST(GameMenuEntries, EveryEntryKeepsItsPlaceAndTheQuickStartIsDisabledAfterTheFirstDay)
{
    // The argument tells whether the world is still on its first day; with both lists built,
    // places and flags can be compared index by index.
    const QList<GameMenuEntry> fresh = gameMenuEntries(true);
    const QList<GameMenuEntry> advanced = gameMenuEntries(false);
    // Asserted, not expected: the indexes up to 6 used below would run past the end of a shorter
    // list.
    ASSERT_EQ(fresh.size(), 7);
    ASSERT_EQ(advanced.size(), 7);
    QList<GameMenuAction> order;
    for (const GameMenuEntry& entry : fresh)
        order.append(entry.action);
    // The fixed indexes further down rest on this order: 2 is the quick start, 5 the online entry
    // and 6 the exit entry.
    EXPECT_EQ(order, (QList<GameMenuAction>{GameMenuAction::Save, GameMenuAction::SaveAs,
                                             GameMenuAction::SaveQuickstart, GameMenuAction::GameSettings,
                                             GameMenuAction::StartScreen, GameMenuAction::ManageOnline,
                                             GameMenuAction::Exit}));
    // Places run in steps of 100 from 8. Indexes 5 and 6 both sit at 508, which works only while
    // at most one of them is visible.
    const int places[] = {8, 108, 208, 308, 408, 508, 508};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(fresh[i].x, places[i]) << fresh[i].objectName;
        EXPECT_EQ(advanced[i].x, places[i]) << advanced[i].objectName;
        EXPECT_EQ(fresh[i].visible, advanced[i].visible) << fresh[i].objectName;
    }
    EXPECT_FALSE(fresh[5].visible);  // the exit entry takes the online entry's place
    EXPECT_TRUE(fresh[6].visible);
    EXPECT_TRUE(fresh[2].visible && fresh[2].enabled);
    EXPECT_TRUE(advanced[2].visible);
    EXPECT_FALSE(advanced[2].enabled);
    ASSERT_NE(advanced[2].toolTip, nullptr);
    EXPECT_EQ(fresh[2].toolTip, nullptr);
    // Index 2 is left out because its enabled flag is the one meant to change.
    for (int i = 0; i < 7; ++i)
        if (i != 2) {
            EXPECT_EQ(advanced[i].enabled, fresh[i].enabled) << fresh[i].objectName;
        }
    // Visible entries never share a place.
    for (int i = 0; i < 7; ++i)
        for (int j = i + 1; j < 7; ++j)
            if (fresh[i].visible && fresh[j].visible) {
                // Entries 5 and 6 share 508 and would fail here, but entry 5 is hidden, so the
                // pair is skipped.
                EXPECT_NE(fresh[i].x, fresh[j].x) << fresh[i].objectName << " " << fresh[j].objectName;
            }
}

TEST(GameMenuEntries, EachEntryCarriesTheDialogOrScreenItAsksFor)
{
    // An empty request means the entry must ask for nothing of that kind, so a stray dialog on a
    // screen entry fails too.
    struct Case
    {
        GameMenuAction action;
        DialogRequest dialog;
        ScreenRequest screen;
    };
    const Case cases[] = {
        {GameMenuAction::Save, {}, {}},  // saved by the panel itself
        {GameMenuAction::SaveAs, DialogRequest::saveAs(), {}},
        {GameMenuAction::SaveQuickstart, DialogRequest::saveQuickstart(), {}},
        {GameMenuAction::GameSettings, {}, ScreenRequest::gameSettings(0).withStrip()},
        {GameMenuAction::StartScreen, DialogRequest::startScreenFromGame(), {}},
        {GameMenuAction::ManageOnline, DialogRequest::createTeamFile(), {}},
        {GameMenuAction::Exit, DialogRequest::closeGame(), {}},
    };
    // Cases find their entry by action, so a missing entry would skip its checks in silence; the
    // count would then stop at 6 and fail.
    int checked = 0;
    for (const Case& c : cases)
        for (const GameMenuEntry& entry : gameMenuEntries(true))
            if (entry.action == c.action) {
                ++checked;
                EXPECT_TRUE(entry.dialog == c.dialog) << entry.objectName << ": " << entry.dialog.describe().toStdString();
                EXPECT_TRUE(entry.screen == c.screen) << entry.objectName << ": " << entry.screen.describe().toStdString();
            }
    EXPECT_EQ(checked, 7);
}
