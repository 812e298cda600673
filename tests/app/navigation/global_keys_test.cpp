// Global keys and mouse buttons: which key acts in which window state, and what it asks for.
#include "app/navigation/global_keys.h"

#include <gtest/gtest.h>

namespace {

// A game open, an ordinary screen on view, nothing in the way.
GlobalInputState plain(int screenId = 1)
{
    // Fields not set here keep the defaults of the struct. Each test then changes just what it is
    // about, so a different answer can be traced to that change.
    GlobalInputState s;
    s.screenId = screenIdOfNumber(screenId);
    s.gameOpen = true;
    s.backEnabled = true;
    s.nextEnabled = true;
    return s;
}

}  // namespace

TEST(GlobalKeys, KeysActOnOrdinaryScreensByTheirBinding)
{
    using A = GlobalKeyAction;
    // The expected step in full: a screen of -1 means that no screen is asked for, and club and
    // league are the expected selectClub and selectLeague flags.
    struct Case
    {
        int key;
        A action;
        int screen;
        bool club;
        bool league;
    };
    // UseUp and PassOn both do nothing here but are different answers: F3 is swallowed, while F12
    // is left for others to handle. F1, F2 and F4 select the club, F5 to F8 the league, and F9 to
    // F11 both.
    const Case cases[] = {
        {Qt::Key_Space, A::FinishToday, -1, false, false},
        {Qt::Key_Left, A::Back, -1, false, false},
        {Qt::Key_Right, A::Next, -1, false, false},
        {Qt::Key_F3, A::UseUp, -1, false, false},
        {Qt::Key_F1, A::OpenScreen, 0, true, false},
        {Qt::Key_F2, A::OpenScreen, 7, true, false},
        {Qt::Key_F4, A::OpenScreen, 42, true, false},
        {Qt::Key_F5, A::OpenScreen, 9, false, true},
        {Qt::Key_F6, A::OpenScreen, 10, false, true},
        {Qt::Key_F7, A::OpenScreen, 36, false, true},
        {Qt::Key_F8, A::OpenScreen, 45, false, true},
        {Qt::Key_F9, A::OpenScreen, 1, true, true},
        {Qt::Key_F10, A::OpenScreen, 12, true, true},
        {Qt::Key_F11, A::OpenScreen, 20, true, true},
        {Qt::Key_F12, A::PassOn, -1, false, false},
        {Qt::Key_Escape, A::PassOn, -1, false, false},  // no run: Escape belongs to the screen
        {Qt::Key_Delete, A::PassOn, -1, false, false},  // only the inbox deletes
        {Qt::Key_A, A::PassOn, -1, false, false},
    };
    for (const Case& c : cases) {
        const GlobalKeyStep step = globalKeyStep(c.key, plain());
        EXPECT_EQ(step.action, c.action) << std::hex << c.key;
        // The step holds a screen id, so it is turned back into its number for the table; a step
        // that opens nothing must give -1.
        EXPECT_EQ(screenNumber(step.screenId), c.screen) << std::hex << c.key;
        EXPECT_EQ(step.selectClub, c.club) << std::hex << c.key;
        EXPECT_EQ(step.selectLeague, c.league) << std::hex << c.key;
    }
}

TEST(GlobalKeys, ArrowsAreUsedUpEvenWhenTheirButtonIsDisabled)
{
    // With the buttons enabled the same keys give Back and Next. Disabled, they must not fall
    // through to PassOn, or the arrow would be offered on as an ordinary key.
    GlobalInputState s = plain();
    s.backEnabled = false;
    s.nextEnabled = false;
    EXPECT_EQ(globalKeyStep(Qt::Key_Left, s).action, GlobalKeyAction::UseUp);
    EXPECT_EQ(globalKeyStep(Qt::Key_Right, s).action, GlobalKeyAction::UseUp);
}

TEST(GlobalKeys, TheInboxKeysActOnlyOnTheInboxAndEvenWhileAnInputHasTheFocus)
{
    // Screen 12 is the inbox. Delete, Page Down and Page Up are decided before the focus is looked
    // at, the other keys after it.
    GlobalInputState s = plain(12);
    s.inputHasFocus = true;
    EXPECT_EQ(globalKeyStep(Qt::Key_Delete, s).action, GlobalKeyAction::DeleteNews);
    EXPECT_EQ(globalKeyStep(Qt::Key_PageDown, s).action, GlobalKeyAction::NextNews);
    EXPECT_EQ(globalKeyStep(Qt::Key_PageUp, s).action, GlobalKeyAction::PrevNews);
    // The typing keeps every other key, Home and End among them; without it they go to the list's ends.
    EXPECT_EQ(globalKeyStep(Qt::Key_Home, s).action, GlobalKeyAction::PassOn);
    EXPECT_EQ(globalKeyStep(Qt::Key_End, s).action, GlobalKeyAction::PassOn);
    EXPECT_EQ(globalKeyStep(Qt::Key_Home, plain(12)).action, GlobalKeyAction::FirstNews);
    EXPECT_EQ(globalKeyStep(Qt::Key_End, plain(12)).action, GlobalKeyAction::LastNews);
    // On screen 9, with no input focused, Home still passes on: the screen decides here, not the
    // focus.
    EXPECT_EQ(globalKeyStep(Qt::Key_Home, plain(9)).action, GlobalKeyAction::PassOn);
    EXPECT_EQ(globalKeyStep(Qt::Key_Space, s).action, GlobalKeyAction::PassOn);
    EXPECT_EQ(globalKeyStep(Qt::Key_Left, s).action, GlobalKeyAction::PassOn);
    EXPECT_EQ(globalKeyStep(Qt::Key_PageDown, plain(9)).action, GlobalKeyAction::PassOn);
}

TEST(GlobalKeys, NothingActsPastADialogAMatchScreenOrAHiddenLiveGame)
{
    struct Case
    {
        const char* what;
        GlobalInputState state;
    };
    // The first three states stand on the inbox, where Delete would otherwise act, so its PassOn
    // below shows that the block comes before the inbox keys as well.
    GlobalInputState dialog = plain(12), progress = plain(12), hidden = plain(12), none = plain(-1);
    dialog.dialogOpen = true;
    progress.progressOpen = true;
    hidden.liveGameHidden = true;
    const Case cases[] = {{"dialog", dialog},          {"progress", progress},     {"hidden live game", hidden},
                          {"no screen", none},         {"game tactics", plain(5)}, {"game lineup", plain(8)},
                          {"game report", plain(21)},  {"preview", plain(22)},     {"live game", plain(60)},
                          {"game stats", plain(63)},   {"final score", plain(91)}};
    // Each of the 11 states is tried with four keys, 44 checks in all. Space, F1 and Left act on
    // an ordinary screen, so a state missing from the blocked ones fails on them.
    for (const Case& c : cases)
        for (int key : {int(Qt::Key_Space), int(Qt::Key_Delete), int(Qt::Key_F1), int(Qt::Key_Left)})
            EXPECT_EQ(globalKeyStep(key, c.state).action, GlobalKeyAction::PassOn) << c.what << " " << key;
}

TEST(GlobalKeys, EscapeStopsARunAndSpaceStartsNoSecondOne)
{
    // One state is built up through the test, so the order of the assignments matters: run, then
    // progress and focus, then dialog. It shows the precedence: an open dialog beats a run, and a
    // run beats progress and focus for Escape.
    GlobalInputState s = plain(1);
    s.runActive = true;
    EXPECT_EQ(globalKeyStep(Qt::Key_Escape, s).action, GlobalKeyAction::StopRun);
    // Used up rather than passed on, although the same key gives FinishToday when no run is
    // active.
    EXPECT_EQ(globalKeyStep(Qt::Key_Space, s).action, GlobalKeyAction::UseUp);
    // The run shows its progress: Escape still reaches it, and an input field does not hold it back.
    s.progressOpen = true;
    s.inputHasFocus = true;
    EXPECT_EQ(globalKeyStep(Qt::Key_Escape, s).action, GlobalKeyAction::StopRun);
    // An open dialog keeps its own Escape.
    s.dialogOpen = true;
    EXPECT_EQ(globalKeyStep(Qt::Key_Escape, s).action, GlobalKeyAction::PassOn);

    // The simulation screen and the transfer centre: Escape stops, every other key passes on.
    for (int screen : {50, 54}) {
        // No run is marked active in this state, so the screen number alone turns Escape into
        // StopRun; on screen 1 the same state passes it on.
        EXPECT_EQ(globalKeyStep(Qt::Key_Escape, plain(screen)).action, GlobalKeyAction::StopRun) << screen;
        EXPECT_EQ(globalKeyStep(Qt::Key_Space, plain(screen)).action, GlobalKeyAction::PassOn) << screen;
        EXPECT_EQ(globalKeyStep(Qt::Key_F1, plain(screen)).action, GlobalKeyAction::PassOn) << screen;
    }
}

TEST(GlobalKeys, WithoutAnOpenGameNoKeyMovesTheCalendarOrOpensAClubScreen)
{
    // The back and next buttons stay enabled in this state, yet the arrows must pass on, neither
    // moving nor being used up.
    GlobalInputState s = plain(90);
    s.gameOpen = false;
    for (int key : {int(Qt::Key_Space), int(Qt::Key_F1), int(Qt::Key_F10), int(Qt::Key_Left), int(Qt::Key_Right)})
        EXPECT_EQ(globalKeyStep(key, s).action, GlobalKeyAction::PassOn) << key;
}

TEST(GlobalKeys, MouseButtonsWalkTheHistoryWithinItsSlots)
{
    using M = MouseHistoryStep;
    // The cursor is a zero-based slot among count slots. Back needs a cursor above 0 and Next
    // needs a slot after it: with 3 slots, cursor 1 may go on to 2, but cursor 2 is the last and
    // gives None.
    struct Case
    {
        Qt::MouseButton button;
        int screen;
        int cursor;
        int count;
        M step;
    };
    const Case cases[] = {
        {Qt::RightButton, 1, 2, 3, M::Back},     {Qt::BackButton, 1, 2, 3, M::Back},
        {Qt::BackButton, 1, 0, 3, M::None},      {Qt::ForwardButton, 1, 1, 3, M::Next},
        {Qt::ForwardButton, 1, 2, 3, M::None},   {Qt::LeftButton, 1, 2, 3, M::None},
        {Qt::RightButton, 91, 2, 3, M::Back},    // the final-score screen goes back by mouse
        {Qt::RightButton, 60, 2, 3, M::None},    // the live game does not
        {Qt::RightButton, -1, 2, 3, M::None},
    };
    // The state has both arrow buttons enabled in every row, so the stops at either end come from
    // cursor and count alone.
    for (const Case& c : cases)
        EXPECT_EQ(mouseHistoryStep(c.button, plain(c.screen), c.cursor, c.count), c.step)
            << c.button << " screen " << c.screen << " cursor " << c.cursor;
    // Same button, screen, cursor and count as the first row, which gives Back; only the open
    // dialog makes the difference.
    GlobalInputState dialog = plain(1);
    dialog.dialogOpen = true;
    EXPECT_EQ(mouseHistoryStep(Qt::RightButton, dialog, 2, 3), M::None);
}
