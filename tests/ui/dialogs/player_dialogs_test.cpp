// The question dialog's types, the player-list filter dialog and the shortlist dialogs, opened through the central
// widget as the screens ask for them, driven by their buttons and boxes.
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_table.h"
#include "app/shell/screen_base.h"
#include "app/shell/base_screen.h"
#include "foundation/chelper.h"
#include "database/player_lists.h"
#include "foundation/globals.h"
#include "support/open_world_hooks.h"
#include "support/screen_requests.h"
#include "support/staff_question_world.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/filter_dialog.h"
#include "ui/dialogs/end_of_career_dialog.h"
#include "ui/dialogs/question_dialog.h"
#include "ui/dialogs/shortlist_dialogs.h"
#include "ui/navigation/upper_area.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/text_inputs.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/shortlist.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"
#include "world/tournaments/tournament.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The central widget on its own (no top bar), a club with staff, and the program's filter helper.
// A question about what the window has selected, as a page asks it at the click.
DialogRequest askedAboutSelection(int type, const QString& text = QString())
{
    // The subject is the window's selection, not a fixed id, so a test sets that selection first:
    // world->select() for the staff questions, g_SelectedPlayerId for the draft ones. A null text
    // argument reaches the dialog as an empty question text.
    return DialogRequest::question(type, text, DialogSubject::selection());
}

// Gives each test its own BaseScreen, staff world and CHelper, with g_CHelper pointing at that
// helper for the length of the test. Tests open a dialog through screen->openDialog(), press its
// real buttons, then look at the world, the helper's filter or the recorded signals. The filter
// and shortlist fixtures below build on it, so a change to the set-up order here reaches them too.
class PlayerDialogs : public ::testing::Test
{
protected:
    // The shell state is reset before anything is set, so values left by an earlier test do not
    // leak in. The window size and the helper are in place before the central widget is built, so
    // its constructor already finds this test's globals.
    void SetUp() override
    {
        rkv_test::resetShellState();
        g_WindowWidth = 1280;
        g_WindowHeight = 720;
        // Kept so that TearDown can put it back; the helper installed on the next line is a member
        // of the fixture and dies with it.
        m_previousHelper = g_CHelper;
        g_CHelper = &helper;
        // Without a parent widget the unique_ptr is the sole owner, and TearDown decides when the
        // widget and its child dialogs go.
        screen = std::make_unique<BaseScreen>(nullptr);
        screen->setGeometry(0, 0, 1280, 720);
        world = std::make_unique<rkv_test::StaffQuestionWorld>();
    }
    void TearDown() override
    {
        // The widget goes before the world, so a dialog still open at the end of a test is
        // destroyed while the staff, team and manager it asks about exist. The global helper is
        // switched back before the fixture's own helper is destroyed, otherwise g_CHelper would be
        // left dangling.
        screen.reset();
        world.reset();
        g_CHelper = m_previousHelper;
        rkv_test::resetShellState();
    }

    // Gives null both when no dialog is open and when the open one is of another class, so an
    // ASSERT_NE on the result checks that the request led to the expected kind of dialog.
    template <typename Dialog>
    Dialog* current()
    {
        return qobject_cast<Dialog*>(screen->currentDialog());
    }
    // Found by object name, not by caption. A hidden button is found as well, which the test of an
    // unaffordable hire relies on; a missing one gives null, and most callers use the result
    // without a check.
    static QPushButton* ok(QWidget* dialog) { return dialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")); }
    static QPushButton* cancel(QWidget* dialog) { return dialog->findChild<QPushButton*>(QStringLiteral("dialog_button")); }
    // An empty result can mean a missing label, a hidden one or one without text. isVisibleTo()
    // asks whether the label would show if the dialog did, so it works although this central
    // widget is never shown on a screen; isVisible() would be false throughout.
    static QString labelText(QWidget* dialog, const char* name)
    {
        auto* label = dialog->findChild<QLabel*>(QLatin1String(name));
        return label && label->isVisibleTo(dialog) ? label->text() : QString();
    }
    // Lets the closed dialogs go.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Declared ahead of the other members, so it is constructed before them and destroyed after
    // them, and spans the whole life of the widget under test.
    rkv_test::ConnectionGuard guard;
    CHelper helper;
    std::unique_ptr<BaseScreen> screen;
    std::unique_ptr<rkv_test::StaffQuestionWorld> world;

private:
    CHelper* m_previousHelper = nullptr;
};

}  // namespace

// Opens types 0 to 18 in turn and cancels each one. The world is checked once after the loop, so a
// hire or release by any of the nineteen cancels would show there.
TEST_F(PlayerDialogs, EveryQuestionTypeOpensWithItsHeaderAndNoAnswerUntilYes)
{
    // With a free coach selected, the questions about staff have a person to name instead of
    // falling back to the "No staff member is selected." text.
    world->select(world->freeCoach);
    for (int type = 0; type <= 18; ++type) {
        SCOPED_TRACE(type);
        screen->openDialog(askedAboutSelection(type, QStringLiteral("Two first-round picks.")));
        auto* dialog = current<QuestionDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->question(), type);
        EXPECT_EQ(dialog->panel()->size(), QSize(500, 200));
        EXPECT_EQ(ok(dialog)->text(), QStringLiteral("OK"));
        EXPECT_EQ(cancel(dialog)->text(), QStringLiteral("CANCEL"));
        // The spy has to exist before the click, since a QSignalSpy records only what is emitted
        // after its construction. A cancelled question must not ask the main screen to refresh.
        QSignalSpy refresh(dialog, SIGNAL(updateMainScreen()));
        cancel(dialog)->click();
        EXPECT_EQ(refresh.count(), 0);
        EXPECT_EQ(screen->currentDialog(), nullptr);
        // Deletes posted with deleteLater() wait for an event loop, and none runs here. Sending
        // them by hand clears the closed dialog before the next type is opened.
        settle();
    }
    EXPECT_EQ(world->freeCoach->teamId, -1) << "CANCEL hires nobody";
    EXPECT_EQ(world->headCoach->teamId, world->team->id);
    // Type 15 shows the caller's text as it was passed. The second request is opened over the
    // first without closing it, and the empty label then shows that no text is carried over from
    // the earlier question.
    screen->openDialog(askedAboutSelection(15, QStringLiteral("Two first-round picks.")));
    EXPECT_EQ(labelText(screen->currentDialog(), "question_text"), QStringLiteral("Two first-round picks."));
    screen->openDialog(askedAboutSelection(15));
    EXPECT_TRUE(labelText(screen->currentDialog(), "question_text").isEmpty()) << "no text of the caller's";
}

TEST_F(PlayerDialogs, HiringAHeadCoachShowsBothLinesAndYesDoesTheHiring)
{
    world->select(world->freeCoach);
    screen->openDialog(askedAboutSelection(0));
    auto* dialog = current<QuestionDialog>();
    ASSERT_NE(dialog, nullptr);
    // Only the start of each line is compared, because the rest depends on amounts worked out for
    // the hire.
    EXPECT_TRUE(labelText(dialog, "question_line1").startsWith(QStringLiteral("Hire M. Lindqvist with a yearly salary")));
    EXPECT_TRUE(labelText(dialog, "question_text").startsWith(QStringLiteral("and release P. Rusnak")));
    // For a hire the club can pay the warning label is not created at all, so a null pointer is
    // expected here, not a hidden label.
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("question_warning")), nullptr);
    QSignalSpy refresh(dialog, SIGNAL(updateMainScreen()));
    ok(dialog)->click();
    EXPECT_EQ(refresh.count(), 1);
    EXPECT_EQ(screen->currentDialog(), nullptr);
    // The answer does both halves of the exchange: the new coach takes the club's id and the one
    // he replaces drops to -1, the value for staff without a club.
    EXPECT_EQ(world->freeCoach->teamId, world->team->id);
    EXPECT_GT(world->freeCoach->salary, 0);
    EXPECT_EQ(world->headCoach->teamId, -1);
    EXPECT_EQ(world->team->staffCompensation, 100000);
}

TEST_F(PlayerDialogs, AHireTheClubCannotPayLeavesOnlyCancel)
{
    world->select(world->freeScout);
    // With nothing left to spend, any salary is too much, so the test does not depend on the
    // amount the scout would ask.
    world->setMoneyRemaining(0);
    screen->openDialog(askedAboutSelection(2));
    auto* dialog = current<QuestionDialog>();
    ASSERT_NE(dialog, nullptr);
    auto* warning = dialog->findChild<QLabel*>(QStringLiteral("question_warning"));
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->text(), QStringLiteral("Not enough money!"));
    EXPECT_TRUE(warning->isVisibleTo(dialog));
    // The OK button is hidden, not removed: ok() still finds it. That is why the slot is also
    // called directly below, to show that the refusal sits in the answer itself and not just in
    // the missing button.
    EXPECT_FALSE(ok(dialog)->isVisibleTo(dialog));
    EXPECT_TRUE(cancel(dialog)->isVisibleTo(dialog));
    // Even asked directly, the yes hires nobody.
    dialog->okReactionSlot();
    EXPECT_EQ(world->freeScout->teamId, -1);

    // A question about nobody says so and offers no yes either.
    world->select(nullptr);
    // Opened while the scout's question is still the current dialog, so the pointer must be
    // fetched again; the old one no longer stands for what is on view.
    screen->openDialog(askedAboutSelection(3));
    dialog = current<QuestionDialog>();
    EXPECT_EQ(labelText(dialog, "question_text"), QStringLiteral("No staff member is selected."));
    EXPECT_FALSE(ok(dialog)->isVisibleTo(dialog));
}

TEST_F(PlayerDialogs, YesHandsTheRequestsOnThroughTheCentralWidget)
{
    // The answers reach the shell's relays for the screens that asked (app/shell/dialog_answers.h and
    // live_game_relay.h).
    struct Case
    {
        // One row per question type: the object that should pass the answer on, and the signal it
        // should emit. Types 9 and 12 end in the same signal, finalizeDraftPick().
        int type;
        QObject* receiver;
        const char* signal;
    };
    QObject* answers = screen->dialogAnswers();
    const Case cases[] = {
        {9, answers, SIGNAL(finalizeDraftPick())},  {10, answers, SIGNAL(finalizeDraftProtection())},
        {11, answers, SIGNAL(deleteSavedGame())},   {12, answers, SIGNAL(finalizeDraftPick())},
        {14, screen->liveGameRelay(), SIGNAL(simToEnd())},
    };
    // Types 9, 10 and 12 are draft questions, so a real player is made and selected before the
    // loop. The selection is cleared after it, so that the retirement question does not run with a
    // leftover player.
    CPlayer* player = world->world.addFictionalPlayer(nullptr, 0, 4, 5, 19);
    g_SelectedPlayerId = player->id;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The spy sits on the relay, not on the dialog, so a count of 1 proves the whole path from
        // button to relay. A connection made twice would give 2 and a missing one 0.
        QSignalSpy relayed(c.receiver, c.signal);
        screen->openDialog(askedAboutSelection(c.type));
        ok(screen->currentDialog())->click();
        EXPECT_EQ(relayed.count(), 1);
        EXPECT_EQ(screen->currentDialog(), nullptr);
        settle();
    }
    g_SelectedPlayerId = -1;

    // The retirement question gives way to the summary of the career, which takes its place as the open dialog.
    screen->openDialog(askedAboutSelection(17));
    auto* retire = current<QuestionDialog>();
    QSignalSpy refresh(retire, SIGNAL(updateMainScreen()));
    // Type 17 answers with careerEnded instead of a refresh: the spy above must stay at 0 while
    // this one reaches 1.
    QSignalSpy endOfCareer(retire, &QuestionDialog::careerEnded);
    ok(retire)->click();
    EXPECT_EQ(refresh.count(), 0);
    EXPECT_EQ(endOfCareer.count(), 1);
    EXPECT_NE(qobject_cast<EndOfCareerDialog*>(screen->currentDialog()), nullptr);
    settle();
    // This must follow settle(): until the deferred delete has run, the closed question is still a
    // child of the central widget and would be found. From here on the retire pointer is dangling.
    EXPECT_TRUE(screen->findChildren<QuestionDialog*>().isEmpty()) << "the question is gone";
    screen->closeDialog();
    settle();
}

TEST_F(PlayerDialogs, DeletingATournamentAndResigningChangeTheWorld)
{
    // The tournament lives on the stack and the global list holds its address, so it has to be
    // taken out again before the test returns. The current index points at it, as the last entry,
    // because type 8 asks about the current tournament.
    CTournament cup;
    cup.m_sName = QStringLiteral("Lakeshore Cup 2020");
    g_TournamentList.append(&cup);
    g_CurrentTournamentIndex = g_TournamentList.size() - 1;
    screen->openDialog(askedAboutSelection(8));
    // The question leaves the year off: "Lakeshore Cup 2020" is shown as "Lakeshore Cup".
    EXPECT_EQ(labelText(screen->currentDialog(), "question_text"),
              QStringLiteral("Do you really want to delete the Lakeshore Cup?"));
    // CANCEL is tried first on the same tournament, so the flag seen after OK can come only from
    // the yes. Deletion shows as m_bNotHeld being set on the object.
    cancel(screen->currentDialog())->click();
    EXPECT_FALSE(cup.m_bNotHeld);
    screen->openDialog(askedAboutSelection(8));
    ok(screen->currentDialog())->click();
    EXPECT_TRUE(cup.m_bNotHeld);
    g_TournamentList.removeAll(&cup);
    g_CurrentTournamentIndex = -1;

    screen->openDialog(askedAboutSelection(7));
    auto* resign = current<QuestionDialog>();
    QSignalSpy menu(resign, SIGNAL(updateManagerMenu()));
    QSignalSpy bar(resign, SIGNAL(updateUpperArea(int, int, int, int, int)));
    // The home screen the answer asks for is not built here: only the request is looked at.
    RecordingScreenNavigator navigator;
    // The navigator and both spies are in place before this click, as the answer sets off the home
    // screen request and the two signals at once.
    ok(resign)->click();
    EXPECT_EQ(world->manager->teamId, -1);
    EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{ScreenRequest::home()}));
    EXPECT_EQ(menu.count(), 1);
    // An ASSERT, because the lines below index into the first recorded emission and at(0) on an
    // empty spy is out of range. The fifth argument carries the manager's id; the first is -1, now
    // that he has no club.
    ASSERT_EQ(bar.count(), 1);
    EXPECT_EQ(bar.at(0).at(4).toInt(), world->manager->id);
    EXPECT_EQ(bar.at(0).at(0).toInt(), -1);
}

namespace {

// The filter dialog over a club's roster of every age.
class FilterDialogs : public PlayerDialogs
{
protected:
    // The base set-up comes first because it creates the world whose rosters are filled here. The
    // filter is then reset so that each test starts from the defaults and passing() gives the
    // unfiltered count.
    void SetUp() override
    {
        PlayerDialogs::SetUp();
        world->world.generateRosters();
        helper.ResetFilter();
    }

    // Asks the helper directly instead of reading a list on screen, so it shows what the stored
    // filter lets through. The open dialog works on the same helper through g_CHelper.
    int passing() const
    {
        int count = 0;
        for (const CPlayer* player : qAsConst(g_PlayerList))
            count += helper.PlayerPassesFilter(player, true) ? 1 : 0;
        return count;
    }
    FilterDialog* open()
    {
        screen->openDialog(DialogRequest::filter());
        return current<FilterDialog>();
    }
    // findChild matches on class and object name together, so the box type given must be the
    // widget's real class or a base of it; otherwise the result is null.
    template <typename Box>
    static Box* box(FilterDialog* dialog, const char* name)
    {
        return dialog->findChild<Box*>(QLatin1String(name));
    }
    static QPushButton* leagueButton(FilterDialog* dialog)
    {
        return dialog->findChild<QPushButton*>(QStringLiteral("LeagueComboYellow"));
    }
    // Searches the menu depth first and returns the first entry whose data is the league id, or
    // null. An entry with a submenu is searched, not compared itself. Separators are skipped
    // because their empty data reads as 0 through toInt() and would match a league with id 0. The
    // id -1 finds "All Leagues".
    static QAction* leagueAction(QMenu* menu, int leagueId)
    {
        for (QAction* action : menu->actions()) {
            if (QMenu* sub = action->menu()) {
                if (QAction* found = leagueAction(sub, leagueId))
                    return found;
            } else if (!action->isSeparator() && action->data().toInt() == leagueId) {
                return action;
            }
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(FilterDialogs, OkNarrowsThePlayerListAndResetBringsTheDefaultsBack)
{
    const int everyone = passing();
    // A roster of some size is needed, or the later comparison with the filtered count would say
    // nothing.
    ASSERT_GT(everyone, 20);
    FilterDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->panel()->size(), QSize(580, 550));
    EXPECT_EQ(box<DoubleSpinBoxYellow>(dialog, "maxAbilityBox")->value(), 8.0);
    EXPECT_EQ(box<DoubleSpinBoxYellow>(dialog, "maxPotentialBox")->value(), 8.0);
    EXPECT_EQ(box<SpinBoxYellow>(dialog, "minAgeBox")->value(), 13);
    // " - " is the entry for no nation and goes with selectedNation -1, as the end of this test
    // shows after RESET.
    EXPECT_EQ(box<ComboBoxYellow>(dialog, "natCombo")->currentText(), QStringLiteral(" - "));
    EXPECT_EQ(leagueButton(dialog)->text(), QStringLiteral("All Leagues"));
    // The rookies box is tied to a league: with "All Leagues" chosen it stays disabled.
    EXPECT_FALSE(box<CheckBoxYellow>(dialog, "rookieBox")->isEnabled());

    // Goalies only, from Sweden.
    for (const char* name : {"leftDefenderBox", "rightDefenderBox", "leftWingBox", "centerBox", "rightWingBox"})
        box<CheckBoxYellow>(dialog, name)->setChecked(false);
    auto* nations = box<ComboBoxYellow>(dialog, "natCombo");
    // The nation is looked up by its text, so the test does not depend on the order of the combo
    // box. What OK stores is the nation's own index, not the row in the box.
    nations->setCurrentIndex(nations->findText(QStringLiteral("Sweden")));
    QSignalSpy refresh(dialog, SIGNAL(updateMainScreen()));
    ok(dialog)->click();
    EXPECT_EQ(refresh.count(), 1);
    EXPECT_EQ(screen->currentDialog(), nullptr);
    EXPECT_TRUE(helper.filter.goalie);
    EXPECT_FALSE(helper.filter.center);
    EXPECT_EQ(helper.filter.selectedNation, world->world.sweden->GetIndex());
    EXPECT_EQ(helper.filter.maxAbility, 8.0);
    const int swedishGoalies = passing();
    EXPECT_LT(swedishGoalies, everyone);
    // Checks the players let through one by one: position 0 is the goalie, and a second nation
    // counts as much as the first, so a player with Sweden as either one may pass.
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (helper.PlayerPassesFilter(player, true)) {
            EXPECT_EQ(player->Position, 0);
            EXPECT_TRUE(player->nation == world->world.sweden->GetIndex()
                        || player->secondNation == world->world.sweden->GetIndex());
        }
    }
    settle();

    // The next opening shows what OK stored; RESET puts the defaults back at once, and CANCEL keeps them.
    dialog = open();
    EXPECT_FALSE(box<CheckBoxYellow>(dialog, "centerBox")->isChecked());
    EXPECT_EQ(box<ComboBoxYellow>(dialog, "natCombo")->currentText(), QStringLiteral("Sweden"));
    QPushButton* reset = nullptr;
    // The button is found by its caption, and the null check after the loop catches a dialog
    // without one.
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("RESET"))
            reset = button;
    ASSERT_NE(reset, nullptr);
    reset->click();
    EXPECT_TRUE(box<CheckBoxYellow>(dialog, "centerBox")->isChecked());
    EXPECT_EQ(box<ComboBoxYellow>(dialog, "natCombo")->currentText(), QStringLiteral(" - "));
    // RESET had already written the defaults to the helper, so CANCEL has nothing to undo: the
    // full count is back although OK was not pressed in this second dialog.
    cancel(dialog)->click();
    EXPECT_EQ(passing(), everyone);
    EXPECT_EQ(helper.filter.selectedNation, -1);
    EXPECT_TRUE(helper.filter.center);
}

TEST_F(FilterDialogs, TheLeagueChoiceActsAtOnceAndOpensTheRookieBox)
{
    // The argument is the number of clubs. Each of the two gets one player for positions 0 to 5
    // below, which makes the 12 players counted later.
    CLeague* second = world->world.addLeague(2);
    second->m_sName = QStringLiteral("Coastal League");
    // The league menu is arranged by nation, so the league needs one to be listed; without it the
    // search for its entry could come back null.
    second->m_nNationIndex = uint16_t(world->world.canada->GetIndex());
    for (CTeam* club : world->world.teams)
        if (club->leagueId == second->GetId())
            for (int position = 0; position < 6; ++position)
                world->world.addFictionalPlayer(club, 0, position, 5);
    FilterDialog* dialog = open();
    QMenu* menu = leagueButton(dialog)->menu();
    ASSERT_NE(menu, nullptr);
    QAction* coastal = leagueAction(menu, second->GetId());
    ASSERT_NE(coastal, nullptr);
    EXPECT_EQ(coastal->text(), QStringLiteral("Coastal League"));
    auto* rookie = box<CheckBoxYellow>(dialog, "rookieBox");
    // trigger() acts like a click on the menu entry. The league is stored in the helper at this
    // moment, before OK or CANCEL, while the other boxes wait for OK.
    coastal->trigger();
    EXPECT_EQ(helper.filter.selectedLeague, second->GetId());
    EXPECT_EQ(leagueButton(dialog)->text(), QStringLiteral("Coastal League"));
    EXPECT_TRUE(rookie->isEnabled());
    rookie->setChecked(true);
    // CANCEL keeps the league, but not the unsaved rookie tick.
    cancel(dialog)->click();
    EXPECT_EQ(helper.filter.selectedLeague, second->GetId());
    EXPECT_FALSE(helper.filter.rookie);
    int inLeague = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!helper.PlayerPassesFilter(player, true))
            continue;
        ++inLeague;
        // Stops the test if a player without a club passes, since the next line reads the club's
        // league.
        ASSERT_NE(CTeam::get(player->teamId), nullptr);
        EXPECT_EQ(CTeam::get(player->teamId)->leagueId, second->GetId());
    }
    EXPECT_EQ(inLeague, 12) << "the new league's two clubs, six players each";
    settle();

    dialog = open();
    EXPECT_EQ(leagueButton(dialog)->text(), QStringLiteral("Coastal League"));
    rookie = box<CheckBoxYellow>(dialog, "rookieBox");
    EXPECT_TRUE(rookie->isEnabled());
    // The tick is set so that the switch to "All Leagues" has something to clear: that choice must
    // both untick and disable the box, or a rookie filter without a league could be stored by OK.
    rookie->setChecked(true);
    QAction* all = leagueAction(leagueButton(dialog)->menu(), -1);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->text(), QStringLiteral("All Leagues"));
    all->trigger();
    EXPECT_EQ(helper.filter.selectedLeague, -1);
    EXPECT_FALSE(rookie->isChecked());
    EXPECT_FALSE(rookie->isEnabled());
    EXPECT_EQ(leagueButton(dialog)->text(), QStringLiteral("All Leagues"));
    ok(dialog)->click();
    EXPECT_FALSE(helper.filter.rookie);

    // A filter league outside the list reads "All Leagues".
    helper.filter.selectedLeague = 4711;
    dialog = open();
    EXPECT_EQ(leagueButton(dialog)->text(), QStringLiteral("All Leagues"));
}

// With the open game's own rookie rule, the rookies box of the chosen league keeps only that league's rookies in
// the club's roster list: a player with a full earlier season of the league is no rookie.
TEST_F(FilterDialogs, TheRookiesBoxKeepsOnlyTheLeaguesRookiesInTheRoster)
{
    // Keeps the open game's hooks in force until the end of the test; the rookie rule used by the
    // roster list and by IsRookie() is reached with them in place.
    rkv_test::ScopedOpenWorldHooks hooks;
    CTeam* club = world->team;
    const int lastSeason = g_WorldState->current_year - 1;
    QList<CPlayer*> veterans;
    // Goalies are passed over because the line added is a skater's. Stopping at five veterans
    // leaves other players of the club without such a line, so the filtered list can be shorter
    // than the full one and still not be empty.
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->teamId != club->id || player->Position == POSITION_GOALIE)
            continue;
        if (veterans.size() < 5) {
            auto* line = new SkaterSeasonLine;
            line->year = uint16_t(lastSeason);
            line->teamId = uint16_t(club->id);
            line->leagueId = uint16_t(world->world.league->m_iId);
            line->gameKind = 1;
            line->competitionId = -1;
            line->gamesPlayed = 70;
            player->SkaterSeasonLines.append(line);
            veterans.append(player);
        }
    }
    ASSERT_EQ(veterans.size(), 5);
    collectPlayerList(PLAYER_LIST_ROSTER, club, true);
    // A copy is taken because the second collectPlayerList() call puts its result into the same
    // global list. The check below makes sure the veterans were listed before the filter, so their
    // absence later is due to the rookies box.
    const QList<CPlayer*> unfiltered = g_PlayerResultList;
    for (CPlayer* veteran : veterans)
        ASSERT_TRUE(unfiltered.contains(veteran));

    world->world.league->m_nNationIndex = uint16_t(world->world.canada->GetIndex());  // the menu lists it by nation
    FilterDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    QAction* league = leagueAction(leagueButton(dialog)->menu(), world->world.league->m_iId);
    ASSERT_NE(league, nullptr);
    // The league comes before the tick: choosing it enables the rookies box and gives the rule the
    // league to judge by.
    league->trigger();
    box<CheckBoxYellow>(dialog, "rookieBox")->setChecked(true);
    ok(dialog)->click();
    settle();
    ASSERT_TRUE(helper.filter.rookie);

    collectPlayerList(PLAYER_LIST_ROSTER, club, true);
    const QList<CPlayer*> rookies = g_PlayerResultList;
    EXPECT_FALSE(rookies.isEmpty());
    EXPECT_LT(rookies.size(), unfiltered.size());
    for (CPlayer* veteran : veterans)
        EXPECT_FALSE(rookies.contains(veteran)) << "a veteran of the league passes the rookies box";
    for (const CPlayer* player : rookies)
        EXPECT_TRUE(player->IsRookie(world->world.league->m_iId));
    // The global list holds bare pointers to players of this test's world, so it is emptied before
    // that world is torn down.
    g_PlayerResultList.clear();
}

namespace {

// Starts with three lists of different sizes: "Prospects" is empty, "Goalies" has two players and
// "Trade Bait" one. The tests address them by their position 0, 1 and 2, so adding or reordering
// lists here shifts their indexes.
class ShortlistDialogs : public PlayerDialogs
{
protected:
    void SetUp() override
    {
        PlayerDialogs::SetUp();
        for (const char* name : {"Prospects", "Goalies", "Trade Bait"})
            world->manager->CreateShortlist(QString::fromLatin1(name));
        world->manager->shortlists.at(1)->players = {3, 5};
        world->manager->shortlists.at(2)->players = {7};
    }
    // Reads the names straight from the manager in stored order, so comparing the result checks
    // order, count and duplicates in one go.
    QStringList names() const
    {
        QStringList list;
        for (const Shortlist* shortlist : world->manager->shortlists)
            list << shortlist->name;
        return list;
    }
};

}  // namespace

TEST_F(ShortlistDialogs, CreateAddsANamedEmptyListAndRefusesAnEmptyName)
{
    screen->openDialog(DialogRequest::createShortlist());
    auto* dialog = current<CreateShortlistDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->panel()->size(), QSize(400, 200));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("dialog_header"))->text(), QStringLiteral("CREATE SHORTLIST"));
    // The header label and the input field share the object name "dialog_header"; the class given
    // to findChild is what tells them apart.
    auto* name = dialog->findChild<LineEditYellow*>(QStringLiteral("dialog_header"));
    ASSERT_NE(name, nullptr);
    QSignalSpy refresh(dialog, SIGNAL(updateMainScreen()));
    auto* refusal = dialog->findChild<QLabel*>(QStringLiteral("shortlist_refusal"));
    ASSERT_NE(refusal, nullptr);
    // isHidden() looks at the label's own state. isVisible() would be false here in any case,
    // because the window around it is not shown.
    EXPECT_TRUE(refusal->isHidden()) << "nothing refused yet";
    ok(dialog)->click();
    EXPECT_EQ(screen->currentDialog(), dialog) << "an empty name: the dialog stays";
    EXPECT_FALSE(refusal->isHidden()) << "and says why";
    EXPECT_EQ(refusal->text(), QStringLiteral("A shortlist needs a name of up to 40 characters."));
    QTest::keyClicks(name, QStringLiteral("   "));
    ok(dialog)->click();
    EXPECT_EQ(screen->currentDialog(), dialog) << "blanks only";
    EXPECT_EQ(refresh.count(), 0);
    name->clear();
    // The sixty letters are typed as key presses, so the field's own length limit gets to act on
    // them as it would for a user.
    QTest::keyClicks(name, QString(60, QLatin1Char('z')));
    EXPECT_LE(name->text().size(), 40) << "the field takes no more than a name may hold";
    // A name already in use is accepted: the result has "Goalies" twice, with the new empty list
    // at the end, so a name does not identify a list.
    name->setText(QStringLiteral("Goalies"));
    ok(dialog)->click();
    EXPECT_EQ(refresh.count(), 1);
    EXPECT_EQ(screen->currentDialog(), nullptr);
    EXPECT_EQ(names(), (QStringList{"Prospects", "Goalies", "Trade Bait", "Goalies"}));
    EXPECT_TRUE(world->manager->shortlists.last()->players.isEmpty());
    settle();

    screen->openDialog(DialogRequest::createShortlist());
    QTest::keyClicks(screen->currentDialog()->findChild<LineEditYellow*>(), QStringLiteral("Depth"));
    cancel(screen->currentDialog())->click();
    EXPECT_EQ(names().size(), 4);
}

TEST_F(ShortlistDialogs, ClearAsksByTheNumberOfPlayersAndKeepsTheName)
{
    // The wording follows the number of players: with two the question names the count, while one
    // player or none gets the general sentence. The rows take the lists out of order to cover all
    // three.
    const struct
    {
        int index;
        const char* question;
    } cases[] = {{1, "Do you want to remove all 2 players from this shortlist?"},
                 {2, "Do you want to clear this shortlist?"},
                 {0, "Do you want to clear this shortlist?"}};
    for (const auto& c : cases) {
        screen->openDialog(DialogRequest::clearShortlist(c.index));
        auto* dialog = current<ClearShortlistDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(labelText(dialog, "shortlist_name"),
                  QStringLiteral("Active Shorlist: ") + world->manager->shortlists.at(c.index)->name);
        EXPECT_EQ(labelText(dialog, "shortlist_question"), QString::fromLatin1(c.question));
        cancel(dialog)->click();
        settle();
    }
    EXPECT_EQ(world->manager->shortlists.at(1)->players.size(), 2) << "CANCEL clears nothing";
    screen->openDialog(DialogRequest::clearShortlist(1));
    ok(screen->currentDialog())->click();
    EXPECT_EQ(screen->currentDialog(), nullptr);
    EXPECT_TRUE(world->manager->shortlists.at(1)->players.isEmpty());
    EXPECT_EQ(names(), (QStringList{"Prospects", "Goalies", "Trade Bait"}));
}

TEST_F(ShortlistDialogs, DeleteRemovesOneListAndTheLaterOnesMoveUp)
{
    screen->openDialog(DialogRequest::deleteShortlist(0));
    auto* dialog = current<DeleteShortlistDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(labelText(dialog, "shortlist_name"), QStringLiteral("Active Shorlist: Prospects"));
    EXPECT_EQ(labelText(dialog, "shortlist_question"), QStringLiteral("Do you want to delete this shortlist?"));
    ok(dialog)->click();
    EXPECT_EQ(screen->currentDialog(), nullptr);
    EXPECT_EQ(names(), (QStringList{"Goalies", "Trade Bait"}));
    // The two players now found at index 0 are those of "Goalies", which stood at 1 before, so an
    // index kept from before a deletion points at another list.
    EXPECT_EQ(world->manager->shortlists.at(0)->players.size(), 2);
}

TEST_F(ShortlistDialogs, AnIndexBeyondTheListsOrNoManagerShowsNoListAndChangesNothing)
{
    struct Case
    {
        int index;
        bool withManager;
    };
    // Three lists exist, so 3 is the first index past the end; -1 and 4711 lie further out. The
    // last row uses a valid index but no manager, so the refusal must name the missing manager and
    // not the list.
    const Case cases[] = {{3, true}, {-1, true}, {4711, true}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The dialogs find the manager through this global, so an id that belongs to nobody leaves
        // them without one, while the test can still reach the real manager through world.
        g_CurrentManagerIndex = c.withManager ? world->manager->id : 4711;
        screen->openDialog(DialogRequest::clearShortlist(c.index));
        BaseDialog* clear = screen->currentDialog();
        EXPECT_EQ(clear->findChild<QLabel*>(QStringLiteral("shortlist_name")), nullptr);
        EXPECT_EQ(clear->findChild<QLabel*>(QStringLiteral("shortlist_question")), nullptr);
        ok(clear)->click();
        EXPECT_EQ(screen->currentDialog(), clear) << "OK does nothing";
        const QString why = c.withManager ? QStringLiteral("There is no such shortlist.")
                                          : QStringLiteral("There is no manager to keep the list.");
        auto* told = clear->findChild<QLabel*>(QStringLiteral("shortlist_refusal"));
        ASSERT_NE(told, nullptr);
        EXPECT_FALSE(told->isHidden()) << "but says why";
        EXPECT_EQ(told->text(), why);
        cancel(clear)->click();
        screen->openDialog(DialogRequest::deleteShortlist(c.index));
        BaseDialog* remove = screen->currentDialog();
        EXPECT_EQ(remove->findChild<QLabel*>(QStringLiteral("shortlist_name")), nullptr);
        ok(remove)->click();
        EXPECT_EQ(screen->currentDialog(), remove);
        EXPECT_EQ(remove->findChild<QLabel*>(QStringLiteral("shortlist_refusal"))->text(), why);
        cancel(remove)->click();
        // Creating takes no index, so it can be tried just in the row without a manager. The name
        // is a valid one, which leaves the missing manager as the reason for the dialog to stay
        // open.
        if (!c.withManager) {
            screen->openDialog(DialogRequest::createShortlist());
            BaseDialog* create = screen->currentDialog();
            create->findChild<LineEditYellow*>()->setText(QStringLiteral("Depth"));
            ok(create)->click();
            EXPECT_EQ(screen->currentDialog(), create) << "nobody to give the list to";
            cancel(create)->click();
        }
        settle();
    }
    // Put back before the final checks and the tear-down, since the last row left the global
    // pointing at nobody.
    g_CurrentManagerIndex = world->manager->id;
    EXPECT_EQ(names(), (QStringList{"Prospects", "Goalies", "Trade Bait"}));
    EXPECT_EQ(world->manager->shortlists.at(1)->players.size(), 2);
}

TEST(PlayerDialogsInTheShell, QuestionsReachTheTopBarAndTheCentralWidgetsSignals)
{
    // The real start-up's window with its top bar; the shell fixture fails on broken connections.
    rkv_test::ShellFixture fx;
    rkv_test::OpenGame game(fx);
    ASSERT_TRUE(game.base && game.bar);
    struct Case
    {
        int type;
        QObject* receiver;
        const char* signal;
    };
    // Types 13, 15 and 16 are expected on signals of the top bar, the rest on the same relays as
    // without it. This covers the connections made by the shell at start-up, which the fixture
    // above does not have.
    const Case cases[] = {
        {13, game.bar, SIGNAL(deleteAllMessages())},     {15, game.bar, SIGNAL(submitContractOffer())},
        {16, game.bar, SIGNAL(finishDraft())},
        {10, game.base->dialogAnswers(), SIGNAL(finalizeDraftProtection())},
        {14, game.base->liveGameRelay(), SIGNAL(simToEnd())},
        {11, game.base->dialogAnswers(), SIGNAL(deleteSavedGame())},
    };
    CPlayer player;
    g_PlayerList.append(&player);
    // The id has to equal the player's place in g_PlayerList, so it is taken from the size after
    // the append. The player is a local object, and its address is removed from the list after the
    // loop.
    player.id = g_PlayerList.size() - 1;
    g_SelectedPlayerId = player.id;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        QSignalSpy relayed(c.receiver, c.signal);
        // The dialog on view before the question (if any) is the current one again once the question closes.
        BaseDialog* beneath = game.base->currentDialog();
        game.base->openDialog(askedAboutSelection(c.type, QStringLiteral("Compensation: a first-round pick.")));
        auto* question = qobject_cast<QuestionDialog*>(game.base->currentDialog());
        ASSERT_NE(question, nullptr);
        question->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"))->click();
        EXPECT_EQ(relayed.count(), 1);
        EXPECT_NE(game.base->currentDialog(), question);
        // The comparison comes before the deferred deletes are sent, while the question still
        // exists; its address could otherwise be reused by a new object.
        EXPECT_EQ(game.base->currentDialog(), beneath);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    g_SelectedPlayerId = -1;
    g_PlayerList.removeAll(&player);

    // Resigning from the national team: the manager menu of the top bar is rebuilt.
    game.manager->nationalTeamId = 2;
    // This spy stays in use for both resignations, so the counts add up: 1 after leaving the
    // national team and 2 after leaving the club.
    QSignalSpy menu(game.bar, SIGNAL(updateManagerMenu()));
    game.base->openDialog(askedAboutSelection(18));
    game.base->currentDialog()->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"))->click();
    EXPECT_EQ(menu.count(), 1);
    EXPECT_EQ(game.manager->nationalTeamId, -1);

    // Resigning from the club: the manager is without a club and the home screen is on view.
    game.base->openDialog(askedAboutSelection(7));
    game.base->currentDialog()->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"))->click();
    // Gives posted events a chance to run before the current screen is read, since here a real
    // home screen is opened instead of a recorded request.
    QCoreApplication::processEvents();
    EXPECT_EQ(game.manager->teamId, -1);
    EXPECT_EQ(menu.count(), 2);
    ASSERT_NE(game.base->currentScreen(), nullptr);
    EXPECT_EQ(game.base->currentScreen()->screenId(), ScreenId::Home);
    // The dialog and screen are closed and their deferred deletes carried out while the open game
    // still exists; game and fx are destroyed after this, in that order.
    game.base->closeDialog();
    game.base->closeCurrentScreen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
