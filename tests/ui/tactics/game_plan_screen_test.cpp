// The game plan screen through BaseScreen: its twenty boxes for the manager's club, hidden for another club, a
// choice that writes all twenty entries, a stored id naming no template kept as it is, and the next game of the day
// following the plan set on the screen.
#include "app/navigation/app_globals.h"
#include "app/shell/base_screen.h"
#include "engine/game_plan.h"
#include "engine/sim.h"
#include "engine/tactic_template.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "sim/day_advance.h"
#include "support/fixture_world.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/screens/tactics/tactic_depth_charts_screen.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/player_popup_card.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives the tactics screens the way a user would, by setting widgets and sending their signals,
// then checks what reached the club, the templates or the simulator. The fixture opens a game,
// views its first club and fills the global template list; the tests then open a screen through
// the shell and read its child widgets by object name. Club data, g_CurrentTeam and
// g_TacticTemplateList are shared state, so a test sets them before it opens or refreshes a
// screen. Shell requests are followed by settle(), which lets replaced widgets go and queued work
// finish before anything is checked. Teardown runs in the opposite order: screen first, then
// templates, then the game.
class GamePlanScreenTest : public ::testing::Test
{
protected:
    // Rosters are generated before the world is made ready for games, and the viewed club is set
    // before any screen opens. The ASSERT returns early from SetUp, and a fatal failure here makes
    // gtest skip the test body.
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        game->world->generateRosters();
        game->world->readyForGames();
        g_CurrentTeam = game->world->teams.at(0)->id;
        for (const char* name : {"Late push", "Shell"}) {
            auto* created = new TacticTemplate;
            // The size is read before the append, so from an empty list the ids are 10 and 11.
            // Positions 0 and 1 therefore never match an id, and code that mixes up the two fails
            // in the tests below.
            created->id = g_TacticTemplateList.size() + 10;
            created->name = QLatin1String(name);
            g_TacticTemplateList.append(created);
        }
        // The game simulation test looks for this 30; it has to differ from the value that test
        // gives the club itself.
        g_TacticTemplateList.at(0)->settings[TacticTemplate::PULL_GOALIE_ONE_GOAL] = 30;
        // Of another version: never offered.
        auto* old = new TacticTemplate;
        // Id 40 stays clear of the two ids above. The template sits last in the list, so it counts
        // in the list's size but not in the rows of boxes and menus.
        old->id = 40;
        old->name = QStringLiteral("Old");
        old->templateVersion = 10;
        g_TacticTemplateList.append(old);
    }
    // The screen is closed and its deferred deletion carried out before the templates are freed,
    // so no open screen is left pointing at them. The list is global and has to be emptied, or the
    // next test would start with dangling pointers and other ids.
    void TearDown() override
    {
        base->closeCurrentScreen();
        settle();
        qDeleteAll(g_TacticTemplateList);
        g_TacticTemplateList.clear();
        game.reset();
        fx.stop();
    }
    // Outside a running event loop processEvents() does not carry out deleteLater(), so deferred
    // deletions are sent explicitly first. The second call then delivers the other queued events,
    // without the deleted widgets.
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Gives null when the screen on view is of another type, which is why callers assert the
    // result before they use it.
    TacticDepthChartsScreen* open()
    {
        base->openScreen(ScreenRequest::tacticDepthCharts());
        settle();
        return qobject_cast<TacticDepthChartsScreen*>(base->currentScreen());
    }

    // Declared before game, which is built from it: members are destroyed in reverse order, so the
    // fixture outlives the open game even without TearDown.
    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    // Borrowed from game and not owned; it is of no use once game is reset.
    BaseScreen* base = nullptr;
};

}  // namespace

TEST_F(GamePlanScreenTest, AChoiceWritesAllTwentyEntriesAndAnUnknownIdIsKept)
{
    rkv_test::ConnectionGuard guard;
    CTeam* club = game->world->teams.at(0);
    // The reset leaves the entries at kNoPlanTemplate, as the loop below relies on, so it has to
    // come before entry 19 is written.
    club->ResetFiveSlotTables();
    // Entry 19 is the last of 0 to 19, and 77 matches none of the fixture's ids 10, 11 and 40.
    setGamePlanEntry(*club, 19, 77);  // names no template
    TacticDepthChartsScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->choices().size(), 20);
    ComboBox* secondPeriodOneDown = screen->findChild<ComboBox*>(QStringLiteral("game_plan_8"));
    ASSERT_NE(secondPeriodOneDown, nullptr);
    EXPECT_FALSE(secondPeriodOneDown->isHidden());
    // " - " and the two templates of the current version.
    ASSERT_EQ(secondPeriodOneDown->count(), 3);
    EXPECT_EQ(secondPeriodOneDown->itemText(0), QStringLiteral(" - "));
    EXPECT_EQ(secondPeriodOneDown->currentIndex(), 0);
    // An index of -1 means no row is selected: the unknown id is shown neither as " - " nor as
    // some template.
    EXPECT_EQ(screen->choices().at(19)->currentIndex(), -1);

    // Changing the index in code does not send activated(), which Qt keeps for a user's choice, so
    // the signal is sent by hand.
    secondPeriodOneDown->setCurrentIndex(1);
    emit secondPeriodOneDown->activated(1);
    // Row 0 is " - ", so row 1 is list position 0 and the stored value is that template's id, 10,
    // not the row number.
    EXPECT_EQ(gamePlanEntry(*club, 8), g_TacticTemplateList.at(0)->id);
    // Stops at 18 because entry 19 holds the unknown id and is checked on its own below.
    for (int i = 0; i < 19; ++i)
        if (i != 8) {
            EXPECT_EQ(gamePlanEntry(*club, i), kNoPlanTemplate) << i;
        }
    EXPECT_EQ(gamePlanEntry(*club, 19), 77);
}

TEST_F(GamePlanScreenTest, AnotherClubSeesNoBoxes)
{
    rkv_test::ConnectionGuard guard;
    // Has to be changed before open(), since the fixture left the first club on view.
    g_CurrentTeam = game->world->teams.at(2)->id;
    TacticDepthChartsScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    for (ComboBox* combo : screen->choices())
        EXPECT_TRUE(combo->isHidden());
    // The search by name also finds hidden labels, so this shows that the five headers exist, not
    // that they are visible.
    EXPECT_EQ(screen->findChildren<QLabel*>(QStringLiteral("BoxHeaderLabelSmall")).size(), 5);
}

TEST_F(GamePlanScreenTest, TheNextGameOfTheDayFollowsThePlanSetOnTheScreen)
{
    rkv_test::ConnectionGuard guard;
    CTeam* club = game->world->teams.at(0);
    club->ResetFiveSlotTables();
    // The club's own value, 120, is kept apart from the template's 30, so the result at the end
    // tells which of the two the simulator used.
    club->tacticSettings[TacticTemplate::PULL_GOALIE_ONE_GOAL] = 120;
    TacticDepthChartsScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    // The same template goes into all twenty entries, so the outcome does not depend on which
    // entry applies as the game unfolds.
    for (ComboBox* combo : screen->choices()) {
        combo->setCurrentIndex(1);
        emit combo->activated(1);
    }
    base->closeCurrentScreen();
    settle();

    // Stands in only when no simulator exists yet. The globals are put back at the end of the
    // test, so no ASSERT may be added in between: it would return early and leave them pointing at
    // destroyed locals.
    CSim local;
    CSim* previous = g_CSim;
    if (!g_CSim)
        g_CSim = &local;
    GameSettings* previousSettings = g_GameSettings;
    GameSettings settings;
    settings.autosave_frequency = 4;  // never
    g_GameSettings = &settings;
    game->world->league->m_bPlayable = true;
    // The club with the plan is team 0, named first here and checked below as the home side.
    Game* played = game->addLeagueGame(g_WorldState->current_date, 0, 1);
    // A fixed seed makes the simulated game run the same way each time.
    g_Random.seed(11);
    g_Random.reload();
    g_CSim->simulateDay(true);
    AdvanceWorldDate();
    EXPECT_TRUE(played->m_bPlayed);
    EXPECT_TRUE(g_CSim->gamePlanActive[SIDE_HOME]);
    // 30 comes from the template in row 1 of the boxes; 120 here would mean that the club's own
    // setting was used in spite of the plan.
    EXPECT_EQ(g_CSim->pullGoalieTime[0], 30);
    g_GameSettings = previousSettings;
    g_CSim = previous;
}

#include "ui/screens/tactics/tactics_screen.h"
#include "app/tactics/tactic_board.h"
#include "commands/line_settings.h"
#include "engine/tactic.h"
#include "ui/screens/tactics/tactic_panel.h"
#include "ui/widgets/drag_labels.h"
#include <QtWidgets/QRadioButton>
#include "ui/widgets/spin_boxes.h"
#include "ui/dialogs/base_dialog.h"

namespace {

// Repeats the two event calls of settle(), which is a member of the fixture and out of reach for a
// free function. Null means that another screen is on view.
TacticsScreen* openTactics(BaseScreen* base)
{
    base->openScreen(ScreenRequest::tactics());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return qobject_cast<TacticsScreen*>(base->currentScreen());
}

// isHidden() tells whether the label itself was hidden, not whether it is on display, so the count
// also works when the window is not shown. The text is compared too, so a label of that name with
// other content is not counted.
int visibleNoInfo(const QWidget* screen)
{
    int shown = 0;
    for (const QLabel* label : screen->findChildren<QLabel*>())
        if (label->objectName().startsWith(QLatin1String("no_info_")) && !label->isHidden() &&
            label->text() == QLatin1String("No Info Available"))
            ++shown;
    return shown;
}

}  // namespace

TEST_F(GamePlanScreenTest, TheTacticsScreenEditsTheOwnClubAndShowsNoInfoForAnother)
{
    rkv_test::ConnectionGuard guard;
    TacticsScreen* own = openTactics(base);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->editable());
    EXPECT_EQ(visibleNoInfo(own), 0);
    auto* forwards = own->findChild<SpinBox*>(QStringLiteral("forwards_minutes"));
    ASSERT_NE(forwards, nullptr);
    EXPECT_FALSE(forwards->isHidden());
    CTeam* club = game->world->teams.at(0);
    // Unlike a combo box's activated(), a spin box's valueChanged() is sent for a change made in
    // code, so no signal has to be sent by hand.
    forwards->setValue(25);
    EXPECT_EQ(club->tacticSettings[5], 25);
    // Settings 5 to 8 share 60 minutes: with 25 in the first, the other three have to add up to
    // 35.
    EXPECT_EQ(club->tacticSettings[5] + club->tacticSettings[6] + club->tacticSettings[7] + club->tacticSettings[8],
              60);

    // Another club on view: the refresh follows it.
    g_CurrentTeam = game->world->teams.at(2)->id;
    own->retarget(ScreenSubject::selection());  // as the shell does for a new selection
    own->updateScreen();
    // Still the same screen object, so the checks below show that a refresh alone closes the
    // inputs, without opening the screen again.
    TacticsScreen* other = own;
    EXPECT_FALSE(other->editable());
    EXPECT_EQ(visibleNoInfo(other), 11);
    EXPECT_TRUE(other->findChild<SpinBox*>(QStringLiteral("forwards_minutes"))->isHidden());
    // The names of the unit still show.
    EXPECT_FALSE(other->findChild<QLabel*>(QStringLiteral("player_name_0"))->isHidden());

    // A team without a league is read-only, not left with the previous team's inputs.
    g_CurrentTeam = club->id;
    TacticsScreen* screen = own;
    screen->retarget(ScreenSubject::selection());  // as the shell does for a new selection
    screen->updateScreen();
    ASSERT_TRUE(screen->editable());
    const int leagueId = club->leagueId;
    // Only updateScreen() follows, without retarget(), so the refresh itself has to work out again
    // whether the club can be edited.
    club->leagueId = -1;
    screen->updateScreen();
    EXPECT_FALSE(screen->editable());
    EXPECT_EQ(visibleNoInfo(screen), 11);
    // The club goes on being used by the open game during teardown, so it gets its league back.
    club->leagueId = leagueId;
}

// The club's own tactics on the Tactics tab: the board places the unit where the club's current tactics do, with
// the puck and without it as the radio buttons choose; the four choices its tactics give show their values, closed,
// with the tactic named in the tooltip; risk-taking and tempo, the club's own, are set there for every unit.
TEST_F(GamePlanScreenTest, TheTacticsTabShowsTheClubsTacticsOnTheBoardAndSetsItsOwnChoices)
{
    rkv_test::ConnectionGuard guard;
    CTeam* club = game->world->teams.at(0);
    // These live on the stack and the club only borrows them through its pointers. The old
    // pointers have to be back in place before the test returns.
    CTactic offence, defence, powerPlay, penaltyKill;
    offence.name = QStringLiteral("Left Wing Lock");
    offence.shotOrPass = 2;
    offence.zoneEntry = 0;
    defence.name = QStringLiteral("Trap");
    defence.physical = 2;
    defence.forechecking = 4;
    powerPlay.name = QStringLiteral("Umbrella");
    powerPlay.shotOrPass = 0;
    // Line 1's left wing: in the first zone with the puck, in the last without it, wherever the puck is.
    for (auto& row : offence.zoneCharts[CHART_EVEN_OWN].zones)
        row[0] = 1;
    for (auto& row : defence.zoneCharts[CHART_EVEN_OPPONENT].zones)
        row[0] = 24;
    CTactic* previous[4] = {club->offenceTactic, club->defenceTactic, club->powerPlayTactic, club->penaltyKillTactic};
    club->offenceTactic = &offence;
    club->defenceTactic = &defence;
    club->powerPlayTactic = &powerPlay;
    club->penaltyKillTactic = &penaltyKill;
    // The index is looked up by name, so the test does not depend on where tempo sits among the
    // settings.
    const int tempoSetting = globalTacticSetting(QStringLiteral("Tempo")).setting;
    // Stored before the screen opens, so the first display already has to show 2.
    club->tacticSettings[tempoSetting] = 2;

    TacticsScreen* screen = openTactics(base);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->editable());
    LineComboBox* choices[kLineChoiceCount] = {};
    for (int row = 0; row < kLineChoiceCount; ++row) {
        choices[row] = screen->findChild<LineComboBox*>(QStringLiteral("line_choice_%1").arg(row));
        ASSERT_NE(choices[row], nullptr);
        EXPECT_FALSE(choices[row]->isHidden()) << row;
    }
    // Shoot/pass and zone entry from the offence tactic, physical and checking from the defence tactic.
    EXPECT_EQ(choices[0]->currentIndex(), 2);
    EXPECT_EQ(choices[1]->currentIndex(), 2);
    EXPECT_EQ(choices[2]->currentIndex(), 0);
    EXPECT_EQ(choices[3]->currentIndex(), 4);
    for (int row = 0; row < 4; ++row)
        EXPECT_FALSE(choices[row]->isEnabled()) << row;
    EXPECT_TRUE(choices[0]->toolTip().contains(offence.name)) << choices[0]->toolTip().toStdString();
    EXPECT_TRUE(choices[3]->toolTip().contains(defence.name));
    EXPECT_EQ(choices[5]->currentIndex(), 2);
    // Rows 4 and 5 are the club's own settings, so they stay open while the four rows above them
    // are closed.
    EXPECT_TRUE(choices[4]->isEnabled());
    EXPECT_TRUE(choices[5]->isEnabled());

    // The board: line 1's left wing stands in the first zone with the puck and in the last without it.
    PositionLabel* leftWing = screen->panel()->marker(0);
    ASSERT_NE(leftWing, nullptr);
    EXPECT_TRUE(leftWing->isVisibleTo(screen));
    EXPECT_FALSE(leftWing->m_bDrag) << "the club's charts come with its tactics";
    // Only the top left corner is tested, so the check holds whichever place inside the zone the
    // marker is given.
    EXPECT_TRUE(boardZoneRect(0).contains(leftWing->geometry().topLeft()));
    auto* defensive = screen->findChild<QRadioButton*>(QStringLiteral("defensive_settings"));
    ASSERT_NE(defensive, nullptr);
    // The pointer leftWing is used again after the click: switching sides has to move the existing
    // marker, not replace it.
    defensive->click();
    EXPECT_FALSE(screen->panel()->offensive());
    EXPECT_TRUE(boardZoneRect(23).contains(leftWing->geometry().topLeft())) << leftWing->x();

    // Tempo is the club's own: chosen on the row, it is stored and shown on every unit.
    choices[5]->setCurrentIndex(4);
    emit choices[5]->activated(4);
    EXPECT_EQ(club->tacticSettings[tempoSetting], 4);
    screen->SelectLineSlot(screen->findChild<ComboBox*>(QStringLiteral("line_selector"))->findData(4));
    EXPECT_EQ(screen->selectedLine(), 4);
    EXPECT_EQ(choices[5]->currentIndex(), 4);
    // On a power-play unit shoot/pass is the power play tactic's.
    EXPECT_EQ(choices[0]->currentIndex(), 0);
    EXPECT_TRUE(choices[0]->toolTip().contains(powerPlay.name));

    // The screen goes first, while the local tactics are still alive, and only then does the club
    // get its old ones back.
    base->closeCurrentScreen();
    settle();
    club->offenceTactic = previous[0];
    club->defenceTactic = previous[1];
    club->powerPlayTactic = previous[2];
    club->penaltyKillTactic = previous[3];
}

TEST_F(GamePlanScreenTest, SavedTemplatesTakeNewIdsAndALoadedOneChangesAllFifteenUnits)
{
    rkv_test::ConnectionGuard guard;
    CTeam* club = game->world->teams.at(0);
    TacticsScreen* screen = openTactics(base);
    ASSERT_NE(screen, nullptr);
    // Saving appends, so this size is also the position of the first new template.
    const int before = g_TacticTemplateList.size();
    emit base->topBarRequests()->saveTacticsChosen();
    settle();
    emit base->topBarRequests()->saveTacticsChosen();
    settle();
    ASSERT_EQ(g_TacticTemplateList.size(), before + 2);
    TacticTemplate* first = g_TacticTemplateList.at(before);
    TacticTemplate* second = g_TacticTemplateList.at(before + 1);
    EXPECT_EQ(second->id, first->id + 1);
    EXPECT_EQ(second->name, QStringLiteral("Template %1").arg(second->id));
    ASSERT_NE(base->currentDialog(), nullptr);
    // Collects every label in the dialog, so the check does not depend on which of them carries
    // the message.
    const QStringList texts = [&] {
        QStringList all;
        for (QLabel* label : base->currentDialog()->findChildren<QLabel*>())
            all << label->text();
        return all;
    }();
    EXPECT_TRUE(texts.contains(QStringLiteral("%1 Saved").arg(second->name))) << texts.join('|').toStdString();
    base->closeDialog();
    settle();

    // Loading by id: a template whose position is not its id.
    TacticTemplate* loaded = g_TacticTemplateList.at(1);
    // Clears 5 to 30, then gives the first entry of each pair from 13/14 to 29/30 the value 100.
    // Of the even entries from 14 on, only 24 is set as well.
    for (int i = 5; i < 31; ++i)
        loaded->settings[i] = 0;
    loaded->settings[5] = loaded->settings[9] = 60;
    for (int first = 13; first < 31; first += 2)
        loaded->settings[first] = 100;
    loaded->settings[21] = loaded->settings[24] = 100;
    screen->SelectLineSlot(screen->findChild<ComboBox*>(QStringLiteral("line_selector"))->findData(12));
    // The request carries the id, 11, while the template's list position is 1. Code that used the
    // number as a position would not find this template.
    emit base->topBarRequests()->SelectTacticTemplate(loaded->id);
    for (int i = 0; i < 31; ++i)
        EXPECT_EQ(club->tacticSettings[i], loaded->settings[i]) << i;
    EXPECT_EQ(screen->findChild<SpinBox*>(QStringLiteral("forwards_minutes"))->value(), loaded->settings[28]);
    // An id that names no template changes nothing.
    const uint16_t kept = club->tacticSettings[5];
    emit base->topBarRequests()->SelectTacticTemplate(999);
    EXPECT_EQ(club->tacticSettings[5], kept);
}

#include "ui/navigation/upper_area.h"
#include "ui/screens/tactics/tactic_templates_screen.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include "ui/widgets/text_inputs.h"

namespace {

// With no dialog open the list is empty, so a missing message fails the caller's check instead of
// crashing on a null pointer.
QStringList dialogTexts(BaseScreen* base)
{
    QStringList all;
    if (base->currentDialog())
        for (QLabel* label : base->currentDialog()->findChildren<QLabel*>())
            all << label->text();
    return all;
}

}  // namespace

TEST_F(GamePlanScreenTest, TheTemplateEditorKeepsEditsUntilSaveAndRefusesABadFile)
{
    rkv_test::ConnectionGuard guard;
    base->openScreen(ScreenRequest::tacticTemplates());
    settle();
    auto* screen = qobject_cast<TacticTemplatesScreen*>(base->currentScreen());
    ASSERT_NE(screen, nullptr);
    TacticTemplate* shown = screen->currentTemplate();
    ASSERT_EQ(shown, g_TacticTemplateList.at(0));
    const uint16_t before = shown->settings[5];
    auto* forwards = screen->findChild<SpinBox*>(QStringLiteral("forwards_minutes"));
    ASSERT_NE(forwards, nullptr);
    // Picks a value that surely differs from the stored one, 31 if it was 30 and otherwise 30,
    // because setting an equal value sends no change signal.
    forwards->setValue(before == 30 ? 31 : 30);
    auto* name = screen->findChild<LineEdit*>(QStringLiteral("template_name"));
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral("Trap"));
    // Nothing reaches the template before Save.
    EXPECT_EQ(shown->settings[5], before);
    EXPECT_EQ(shown->name, QStringLiteral("Late push"));
    emit base->topBarRequests()->saveTacticsChosen();
    settle();
    EXPECT_EQ(shown->settings[5], forwards->value());
    EXPECT_EQ(shown->name, QStringLiteral("Trap"));
    EXPECT_TRUE(dialogTexts(base).contains(QStringLiteral("Trap Saved")));
    base->closeDialog();
    settle();

    // A damaged file chosen in the import dialog: "Invalid File", nothing added.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bad_tactic_template.dat"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a template");
    }
    // Taken before the import and used again at the end of the test, where one template added and
    // one removed has to give the same number.
    const int count = g_TacticTemplateList.size();
    emit base->upperArea()->importTacticTemplate(QFileInfo(path));
    settle();
    EXPECT_EQ(g_TacticTemplateList.size(), count);
    EXPECT_TRUE(dialogTexts(base).contains(QStringLiteral("Invalid File")));
    base->closeDialog();
    settle();

    // New, then removal: ids stay unique and the plans lose the removed id.
    emit base->upperArea()->openNewTacticTemplate();
    settle();
    TacticTemplate* created = screen->currentTemplate();
    ASSERT_NE(created, shown);
    for (const TacticTemplate* each : qAsConst(g_TacticTemplateList))
        if (each != created) {
            EXPECT_NE(each->id, created->id);
        }
    // The plan belongs to a club that is not on view, so the removal has to go through the other
    // clubs' plans as well.
    CTeam* other = game->world->teams.at(2);
    setGamePlanEntry(*other, 4, uint16_t(created->id));
    emit base->topBarRequests()->removeTacticsChosen();
    settle();
    // After a removal the editor holds no template; it does not move on to a neighbouring one.
    EXPECT_EQ(screen->currentTemplate(), nullptr);
    EXPECT_EQ(gamePlanEntry(*other, 4), kNoPlanTemplate);
    EXPECT_EQ(g_TacticTemplateList.size(), count);
}

#include "app/tactics/tactic_board.h"
#include "ui/screens/tactics/tactic_panel.h"
#include "ui/widgets/drag_labels.h"

#include <QtWidgets/QRadioButton>

#include <algorithm>

TEST_F(GamePlanScreenTest, ADroppedMarkerWritesItsEntryAndStandsInItsNewZone)
{
    rkv_test::ConnectionGuard guard;
    base->openScreen(ScreenRequest::tacticTemplates());
    settle();
    auto* screen = qobject_cast<TacticTemplatesScreen*>(base->currentScreen());
    ASSERT_NE(screen, nullptr);
    TacticTemplate* shown = screen->currentTemplate();
    ASSERT_NE(shown, nullptr);
    const TacticPanel* panel = screen->panel();

    // "2nd PP 5 on 4", "Defensive Settings", zone 4.
    auto* selector = screen->findChild<ComboBox*>(QStringLiteral("line_selector"));
    ASSERT_NE(selector, nullptr);
    screen->SelectLineSlot(selector->findData(5));
    auto* defensive = screen->findChild<QRadioButton*>(QStringLiteral("defensive_settings"));
    ASSERT_NE(defensive, nullptr);
    defensive->setChecked(true);
    EXPECT_FALSE(panel->offensive());
    ZoneLabel* zone4 = panel->zone(4);
    ZoneLabel* zone7 = panel->zone(7);
    ASSERT_NE(zone7, nullptr);
    // The selected zone decides which row of the chart a drop changes, so it has to be chosen
    // before the marker is dropped.
    emit zone4->labelClicked(4);
    EXPECT_EQ(zone4->objectName(), QStringLiteral("active_z5"));

    // A copy, taken before the drop, to show that the unit's chart 16 keeps its content while
    // chart 17 changes.
    const ZoneChart offensiveLayer = screen->working().zoneCharts[16];
    emit zone7->posDroped(3, 7);
    const auto* bytes = reinterpret_cast<const uint8_t*>(screen->working().zoneCharts);
    // Reads the raw bytes, so a change in the charts' layout fails here too. A chart takes 144
    // bytes, 24 rows of 6: chart 17, row 4, marker 3 is byte 2448 + 24 + 3 = 2475. It holds 8
    // because zone 7 is stored counting from 1.
    EXPECT_EQ(bytes[17 * 144 + 4 * 6 + 3], 8);
    EXPECT_TRUE(screen->working().zoneCharts[16] == offensiveLayer);
    // The left defenceman takes the first place of zone 7.
    int x = 0, y = 0;
    // Place 0, since the dropped marker is the only one expected in zone 7.
    ASSERT_TRUE(markerPlace(7, 0, &x, &y));
    const PositionLabel* leftDefence = panel->marker(3);
    EXPECT_EQ(leftDefence->geometry(), QRect(x, y, 20, 14));
    EXPECT_FALSE(leftDefence->isHidden());
    // A number no marker sends changes nothing; nothing reaches the template before Save.
    const ZoneChart before = screen->working().zoneCharts[17];
    // A row has entries 0 to 5. Written without a range check, entry 6 of row 4 would land on
    // entry 0 of row 5.
    emit zone7->posDroped(6, 7);
    EXPECT_TRUE(screen->working().zoneCharts[17] == before);
    EXPECT_NE(shown->zoneCharts[17].zones[4][3], 8);

    // Clicking zone 7 selects it; zone 4 is back to its normal name.
    emit zone7->labelClicked(7);
    EXPECT_EQ(zone7->objectName(), QStringLiteral("active_z5"));
    EXPECT_EQ(zone4->objectName(), QStringLiteral("normal_z5"));

    // A per-line choice on "1st PK 4 on 5" goes to its own setting.
    screen->SelectLineSlot(selector->findData(8));
    auto* checking = screen->findChild<LineComboBox*>(QStringLiteral("line_choice_3"));
    ASSERT_NE(checking, nullptr);
    EXPECT_FALSE(checking->isHidden());
    checking->setCurrentIndex(4);
    emit checking->activated(4);
    // Choice row 3 has its own setting for each unit here, unlike on the club's screen, where a
    // tactic supplies the value.
    EXPECT_EQ(screen->working().settings[56], 4);
    // "1st PK 3 on 5" shows markers 0, 3, 4 only.
    screen->SelectLineSlot(selector->findData(11));
    EXPECT_TRUE(panel->marker(1)->isHidden());
    EXPECT_TRUE(panel->marker(2)->isHidden());

    // "1st 4 on 4": the forwards spin box edits the template's own pair; the defencemen's is closed.
    screen->SelectLineSlot(selector->findData(13));
    auto* forwards = screen->findChild<SpinBox*>(QStringLiteral("forwards_minutes"));
    auto* defence = screen->findChild<SpinBox*>(QStringLiteral("defence_minutes"));
    ASSERT_NE(forwards, nullptr);
    ASSERT_NE(defence, nullptr);
    EXPECT_FALSE(defence->isEnabled());
    uint16_t kept[31];
    // Keeps settings 0 to 30. The 4 on 4 pair lies just past them at 31 and 32, so the edit must
    // leave this whole range alone.
    std::copy(screen->working().settings, screen->working().settings + 31, kept);
    forwards->setValue(60);
    EXPECT_EQ(screen->working().settings[31], 60);
    // The pair adds up to 100: 60 for the forwards leaves 40, which is why the defencemen's box
    // needs no input of its own.
    EXPECT_EQ(screen->working().settings[32], 40);
    EXPECT_TRUE(std::equal(kept, kept + 31, screen->working().settings));

    emit base->topBarRequests()->saveTacticsChosen();
    settle();
    EXPECT_EQ(shown->zoneCharts[17].zones[4][3], 8);
    EXPECT_EQ(shown->settings[56], 4);
}

TEST_F(GamePlanScreenTest, AMarkersPlayerShowsHisCardWhileThePointerIsOnIt)
{
    rkv_test::ConnectionGuard guard;
    CTeam* club = game->world->teams.at(0);
    // The club needs dressed players and a line-up before the screen opens, so that the markers
    // have players to stand for.
    club->KiDressPlayers(nullptr);
    club->aiBuildLineup();
    base->openScreen(ScreenRequest::tacticTemplates());
    settle();
    auto* screen = qobject_cast<TacticTemplatesScreen*>(base->currentScreen());
    ASSERT_NE(screen, nullptr);
    PositionLabel* marker = nullptr;
    // Takes the first of the five markers that has a player; a negative id marks one without.
    for (int m = 0; m < 5 && !marker; ++m)
        if (screen->panel()->marker(m)->m_iPlayerId >= 0)
            marker = screen->panel()->marker(m);
    ASSERT_NE(marker, nullptr) << "a marker stands for one of the club's players";
    QSignalSpy card(screen, SIGNAL(OpenPlayerPopup(int, bool)));
    QEvent enter(QEvent::Enter);
    // sendEvent() delivers at once, so the signal can be counted on the next line without
    // settle().
    QCoreApplication::sendEvent(marker, &enter);
    ASSERT_EQ(card.count(), 1);
    EXPECT_EQ(card.at(0).at(0).toInt(), marker->m_iPlayerId);
    // Searched from the shell and not from the screen: the screen only sends the request, and the
    // card belongs to BaseScreen.
    auto* popup = base->findChild<PlayerPopupLabel*>(QStringLiteral("PlayerPopupLabel"));
    ASSERT_NE(popup, nullptr) << "the shell shows the card";
    EXPECT_TRUE(popup->isVisibleTo(base));
    EXPECT_EQ(popup->playerId(), marker->m_iPlayerId);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(marker, &leave);
    EXPECT_FALSE(popup->isVisibleTo(base));
}

namespace {

// The top bar's LOAD TEMPLATE button and its popup menu.
QPushButton* loadTemplateButton(BaseScreen* base)
{
    for (QPushButton* button : base->upperArea()->findChildren<QPushButton*>(QStringLiteral("action_menu_button")))
        if (button->text() == QStringLiteral("LOAD TEMPLATE"))
            return button;
    return nullptr;
}

QStringList entryTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

// Gives the first entry with exactly this text, or null when there is none.
QAction* entryNamed(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

}  // namespace

TEST_F(GamePlanScreenTest, TheLoadTemplateMenuListsTheTemplatesAndItsChoiceLoadsIntoTheTeamOrTheEditor)
{
    rkv_test::ConnectionGuard guard;
    CTeam* club = game->world->teams.at(0);
    TacticsScreen* screen = openTactics(base);
    ASSERT_NE(screen, nullptr);
    QPushButton* button = loadTemplateButton(base);
    ASSERT_NE(button, nullptr);
    // The test keeps this one menu while it changes screens, but looks its entries up by text each
    // time, since the list behind them changes.
    QMenu* menu = base->upperArea()->tacticTemplateMenu();
    EXPECT_TRUE(button->isVisibleTo(base->upperArea()));
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(menu->width(), 220);
    // The template of another version is not offered.
    EXPECT_EQ(entryTexts(menu), (QStringList{QStringLiteral("Late push"), QStringLiteral("Shell")}));

    TacticTemplate* chosen = g_TacticTemplateList.at(1);
    for (int i = 5; i < 31; ++i)
        chosen->settings[i] = 0;
    chosen->settings[5] = chosen->settings[9] = 60;
    // A non-zero value below index 5, so the comparison from 0 on also covers settings outside the
    // cleared range.
    chosen->settings[2] = 1;
    QSignalSpy selected(base->upperArea(), SIGNAL(SelectTacticTemplate(int)));
    QAction* entry = entryNamed(menu, QStringLiteral("Shell"));
    ASSERT_NE(entry, nullptr);
    // Triggers the action directly, so no popup has to be opened. The signal has to carry the id,
    // 11, not the entry's row, 1.
    entry->trigger();
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), chosen->id);
    for (int i = 0; i < 31; ++i)
        EXPECT_EQ(club->tacticSettings[i], chosen->settings[i]) << i;

    // The depth charts never show the button.
    base->openScreen(ScreenRequest::tacticDepthCharts());
    settle();
    EXPECT_FALSE(button->isVisibleTo(base->upperArea()));

    // In the template editor the choice picks the template to edit; a new template joins the menu at once.
    base->openScreen(ScreenRequest::tacticTemplates());
    settle();
    auto* editor = qobject_cast<TacticTemplatesScreen*>(base->currentScreen());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(button->isVisibleTo(base->upperArea()));
    EXPECT_EQ(editor->currentTemplate(), g_TacticTemplateList.at(0));
    entryNamed(menu, QStringLiteral("Shell"))->trigger();
    EXPECT_EQ(editor->currentTemplate(), chosen);
    EXPECT_EQ(editor->findChild<LineEdit*>(QStringLiteral("template_name"))->text(), QStringLiteral("Shell"));
    editor->NewTacticTemplateSlot();
    settle();
    // "Late push", "Shell" and the new template; the one of another version is still left out,
    // although the list now holds four.
    EXPECT_EQ(menu->actions().size(), 3);

    // Another club's tactics: the menu is disabled; an empty template list leaves the button with an empty menu.
    g_CurrentTeam = game->world->teams.at(2)->id;
    base->openScreen(ScreenRequest::tactics());
    settle();
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->toolTip(), QStringLiteral("A template loads only into the tactics of a club whose lines you set."))
        << "the closed button says why";
    // Back to the own club, and the screen is closed before the templates are deleted. TearDown
    // then finds an empty list, which qDeleteAll() accepts.
    g_CurrentTeam = club->id;
    base->closeCurrentScreen();
    settle();
    qDeleteAll(g_TacticTemplateList);
    g_TacticTemplateList.clear();
    base->openScreen(ScreenRequest::tactics());
    settle();
    EXPECT_TRUE(button->isVisibleTo(base->upperArea()));
    EXPECT_TRUE(menu->actions().isEmpty());
    // An empty menu is not a disabled one: the button has to go on taking clicks, or the message
    // below could never appear.
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(button->toolTip().startsWith(QStringLiteral("This button will allow you to load a template")));
    // A press with nothing to load says where templates come from instead of opening an empty menu.
    base->closeDialog();
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
    const QStringList texts = dialogTexts(base);
    EXPECT_TRUE(std::any_of(texts.cbegin(), texts.cend(), [](const QString& t) {
        return t.startsWith(QStringLiteral("There is no tactic template to load yet."));
    })) << qPrintable(texts.join(" | "));
    base->closeDialog();
}
