// The protection list and the release of players in the running program: TODAY'S EVENT's entries open them, a
// row's menu protects, refuses with a message or releases, the assistant draws up the list or releases the excess,
// and a screen opened again shows the world as it is now.
#include "app/contracts/protection_list.h"
#include "app/shell/base_screen.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/contracts/protect_players_screen.h"
#include "ui/screens/contracts/remove_players_screen.h"
#include "ui/tables/player_table.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"  // deletes events: their strings must be destroyed with them
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs the protection and release screens in an opened game and compares their tables, labels and
// menus with the club's data after each step. SetUp points the global calendar at a list the
// fixture owns; the tests put events in it, and menuButton() finds the matching entries in the
// league menu. On a screen, the tests choose a row with selectPlayer(), rebuild the context menu,
// trigger an action and call settle() before they look at the result. TearDown removes the widgets
// first, then the calendar and draft, and the game and shell last.
class ProtectReleaseScreens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        base->closeDialog();
        settle();
        // Rosters have to exist before the tests read the club's players or count them for a
        // limit.
        game->world->generateRosters();
        club = game->world->teams.at(0);
        g_CurrentTeam = club->id;
        g_CurrentLeagueId = uint16_t(game->world->league->m_iId);
        g_WorldState->game_mode = 1;
        previousCalendar = leagueEventCalendar();
        // The fixture's list starts empty, so the calendar holds just what a test adds.
        setLeagueEventCalendar(&events);
        resetScreenHistory();
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
    }
    void TearDown() override
    {
        base->closeDialog();
        base->closeCurrentScreen();
        // Runs the pending deletions, so the closed dialog and screen are gone before their events
        // and draft are freed.
        settle();
        // The global pointer must leave the fixture's list before its entries are deleted.
        setLeagueEventCalendar(previousCalendar);
        qDeleteAll(events);
        // Tests that don't call addExpansionDraft() leave this null. Otherwise the global list
        // gives up its pointer before the draft is freed.
        if (draft) {
            g_DraftList.removeAll(draft);
            delete draft;
        }
        // The game was built on fx, so it goes before the shell stops.
        game.reset();
        fx.stop();
    }
    static void settle()
    {
        // processEvents() by itself can leave objects passed to deleteLater() waiting, so their
        // deletion is asked for explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Registers a draft for tomorrow and an event for today, whose title is the text a test looks
    // up with menuButton(). The quotas of 1 goalie and 3 skaters let a club protect four players.
    // The fixture owns the draft, and TearDown takes it off the global list.
    void addExpansionDraft()
    {
        draft = new Draft;
        draft->m_bExpansionDraft = true;
        draft->m_iExpansionLeagueId = game->world->league->GetId();
        draft->m_Date = g_WorldState->current_date.addDays(1);
        draft->m_iMinimumAgeOne = -1;
        draft->m_nProtectGoalies = 1;
        draft->m_nProtectSkaters = 3;
        // Taken before the append, the size is the index the draft will have in the list.
        draft->m_iId = g_DraftList.size();
        g_DraftList.append(draft);
        addLeagueEvent(events, g_WorldState->current_date, 7, game->world->league->GetId(),
                       QStringLiteral("Submit Protection Lists"), -1);
    }
    // Opens the menu anew on each call, so events must be added beforehand. The text has to match
    // exactly, and a missing menu or entry gives null.
    QPushButton* menuButton(const QString& text)
    {
        base->upperArea()->OpenLeagueMenu();
        settle();
        auto* menu = base->upperArea()->findChild<TeamLeagueMenu*>(QStringLiteral("UpperAreaMenu"));
        if (!menu)
            return nullptr;
        for (QPushButton* button : menu->findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }
    // Searches by object name, which doesn't depend on the visible wording. It looks at the menu's
    // own actions and not inside submenus, and returns null when the name isn't found.
    QAction* menuAction(QMenu* menu, const char* name)
    {
        for (QAction* action : menu->actions())
            if (action->objectName() == QLatin1String(name))
                return action;
        return nullptr;
    }
    BaseDialog* openDialog() const { return base->currentDialog(); }

    rkv_test::ShellFixture fx;
    // Declared after fx, so it would also be destroyed before fx if TearDown had not reset it.
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    CTeam* club = nullptr;
    // Owned by the fixture, while g_DraftList holds the same raw pointer.
    Draft* draft = nullptr;
    // Owns its events. The global calendar points here from SetUp to TearDown.
    QList<LeagueEvent*> events;
    QList<LeagueEvent*>* previousCalendar = nullptr;
};

TEST_F(ProtectReleaseScreens, TodaysProtectionEntryOpensTheListAndTheMenuProtectsOrRefuses)
{
    rkv_test::ConnectionGuard guard;
    addExpansionDraft();
    QPushButton* entry = menuButton(QStringLiteral("Submit Protection Lists"));
    ASSERT_NE(entry, nullptr);
    entry->click();
    settle();
    auto* screen = qobject_cast<ProtectPlayersScreen*>(base->currentScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->screenId(), ScreenId::ProtectPlayers);
    EXPECT_TRUE(screen->protectedTable()->players.isEmpty());
    const int eligible = screen->eligibleTable()->players.size();
    // Nobody is protected yet, so the eligible table must hold the whole roster.
    EXPECT_EQ(eligible, game->world->rosterOf(club).size());
    auto* summary = screen->findChild<QLabel*>(QStringLiteral("NumberLabel"));
    ASSERT_NE(summary, nullptr);
    // The limits 1 and 3 come from addExpansionDraft(). The blank at the end is part of the
    // compared text.
    EXPECT_EQ(summary->text(), QStringLiteral("PROTECTED GOALIES: 0 / 1  -  PROTECTED SKATER: 0 / 3 "));

    QList<CPlayer*> goalies;
    for (CPlayer* p : game->world->rosterOf(club))
        if (protectionClassOf(*p) == ProtectionClass::Goalie)
            goalies.append(p);
    // One goalie fills the quota of 1 and the second is needed to be refused.
    ASSERT_GE(goalies.size(), 2);
    screen->selectPlayer(goalies.at(0)->id);  // his row chosen
    // The menu is built for the chosen row, so it has to be rebuilt after each selection before an
    // action is looked up.
    screen->buildContextMenu();
    QAction* protect = menuAction(screen->contextMenu(), "ProtectPlayer");
    ASSERT_NE(protect, nullptr);
    protect->trigger();
    settle();
    EXPECT_EQ(club->protectedList, QList<CPlayer*>{goalies.at(0)});
    EXPECT_EQ(screen->protectedTable()->players.size(), 1);
    // Protecting moves the player from one table to the other: one row more there, one fewer here.
    EXPECT_EQ(screen->eligibleTable()->players.size(), eligible - 1);
    EXPECT_EQ(summary->text(), QStringLiteral("PROTECTED GOALIES: 1 / 1  -  PROTECTED SKATER: 0 / 3 "));

    // A second goalie is refused with the quota's message and the list stays as it is.
    screen->selectPlayer(goalies.at(1)->id);  // his row chosen
    screen->buildContextMenu();
    menuAction(screen->contextMenu(), "ProtectPlayer")->trigger();
    settle();
    BaseDialog* message = openDialog();
    ASSERT_NE(message, nullptr);
    bool saysWhy = false;
    // The message may be spread over several labels, so it is enough that one of them contains the
    // sentence.
    for (QLabel* label : message->findChildren<QLabel*>())
        saysWhy = saysWhy || label->text().contains(QStringLiteral("Already 1 Goalie(s) protected!"));
    EXPECT_TRUE(saysWhy);
    base->closeDialog();
    settle();
    EXPECT_EQ(club->protectedList.size(), 1);

    // The protected goalie's menu offers to take him off again.
    screen->selectPlayer(goalies.at(0)->id);  // his row chosen
    screen->buildContextMenu();
    QAction* unprotect = menuAction(screen->contextMenu(), "UnprotectPlayer");
    ASSERT_NE(unprotect, nullptr);
    unprotect->trigger();
    settle();
    EXPECT_TRUE(club->protectedList.isEmpty());

    // The assistant fills the list by the quotas.
    screen->AskAssistant();
    // The list is empty again at this point, so the assistant has the full quotas to fill: 1
    // goalie and 3 skaters make the 4 rows expected below.
    const ProtectionCounts counts = countProtected(club->protectedList);
    EXPECT_EQ(counts.goalies, 1);
    EXPECT_EQ(counts.skaters(), 3);
    EXPECT_EQ(screen->protectedTable()->players.size(), 4);
}

TEST_F(ProtectReleaseScreens, TheDraftUnderWayTakesOneMoreAfterALossAndTheQuestion)
{
    rkv_test::ConnectionGuard guard;
    addExpansionDraft();
    draft->m_nPicksPerRound = 3;
    // The counters are moved past the start before the screen opens, because the test expects it
    // to open as a draft under way.
    draft->m_nPick = 1;
    draft->m_nRefillGoalies = 2;
    // In the test above a second goalie is refused at a quota of 1. Here keeper already fills that
    // quota, and the refill numbers are what a further goalie is measured against.
    draft->m_nRefillSkaters = 3;
    QList<CPlayer*> goalies;
    for (CPlayer* p : game->world->rosterOf(club))
        if (protectionClassOf(*p) == ProtectionClass::Goalie)
            goalies.append(p);
    ASSERT_GE(goalies.size(), 2);
    CPlayer* keeper = goalies.at(0);
    CPlayer* second = goalies.at(1);
    club->protectedList = {keeper};
    // Set by hand to stand for the loss that lets the club add one player; protecting him must
    // clear it again.
    club->workingFlag2 = true;
    base->openScreen(ScreenRequest::protectPlayers());
    settle();
    auto* screen = qobject_cast<ProtectPlayersScreen*>(base->currentScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->draftUnderWay());
    screen->selectPlayer(keeper->id);  // his row chosen
    screen->buildContextMenu();
    EXPECT_TRUE(screen->contextMenu()->isEmpty());  // no unprotecting once the draft runs
    screen->selectPlayer(second->id);  // his row chosen
    screen->buildContextMenu();
    menuAction(screen->contextMenu(), "ProtectPlayer")->trigger();
    settle();
    ASSERT_NE(openDialog(), nullptr);  // "Protect Player?"
    // Triggering the action just asks the question. The list must stay at one player until it is
    // confirmed.
    EXPECT_EQ(club->protectedList.size(), 1);
    // Calling the slot by name works through the BaseDialog pointer, without knowing the concrete
    // dialog class.
    QMetaObject::invokeMethod(openDialog(), "okReactionSlot");
    settle();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(club->protectedList, (QList<CPlayer*>{keeper, second}));
    EXPECT_FALSE(club->workingFlag2);

    // Back in the history the list keeps the look of a draft under way, even with the counters back at the start.
    base->openScreen(ScreenRequest::removePlayers());
    settle();
    // Reset before going back, so a screen that worked out its state afresh from the counters
    // would no longer count as under way.
    draft->m_nPick = 0;
    base->upperArea()->BackSlot();
    settle();
    // The screen is fetched again because going back may build a new object, so the earlier
    // pointer is not reused.
    auto* again = qobject_cast<ProtectPlayersScreen*>(base->currentScreen());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->draftUnderWay());
    again->selectPlayer(keeper->id);  // his row chosen
    again->buildContextMenu();
    EXPECT_TRUE(again->contextMenu()->isEmpty());
}

TEST_F(ProtectReleaseScreens, TodaysReleaseEntryOpensTheReleaseAndTheAssistantReleasesTheExcess)
{
    rkv_test::ConnectionGuard guard;
    addLeagueEvent(events, g_WorldState->current_date, 39, game->world->league->GetId(),
                   QStringLiteral("Release Players"), -1);
    const int held = int(club->CountOrganisationPlayers());
    // Two below the present count, so exactly two players are in excess. With 30 held the maximum
    // would be 28.
    game->world->rules->ContractMaximum = uint16_t(held - 2);
    // Set high so that the limit on foreign players does not add to the number to release.
    game->world->rules->MaxForeignPlayers = 99;
    QPushButton* entry = menuButton(QStringLiteral("Release Players"));
    ASSERT_NE(entry, nullptr);
    entry->click();
    settle();
    auto* screen = qobject_cast<RemovePlayersScreen*>(base->currentScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->teamId(), club->id);
    auto* line = screen->findChild<QLabel*>(QStringLiteral("title_label_no_bg_white"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("RELEASE: 2 players"));
    EXPECT_EQ(screen->table()->players.size(), held);
    auto* status = screen->findChild<QLabel*>(QStringLiteral("NumberLabel"));
    ASSERT_NE(status, nullptr);
    // Just the start is compared, as the text goes on after the dash with values this test does
    // not fix.
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Number of players: %1 / %2 -").arg(held).arg(held - 2)));

    // Kept before the release, since the table's list changes once he is gone.
    CPlayer* first = screen->table()->players.first();
    screen->selectPlayer(first->id);  // his row chosen
    screen->buildContextMenu();
    QAction* release = nullptr;
    for (QAction* action : screen->contextMenu()->actions())
        if (action->objectName() == QLatin1String("ReleasePlayer"))
            release = action;
    ASSERT_NE(release, nullptr);
    release->trigger();
    settle();
    EXPECT_NE(first->FranchiseId, club->id);
    EXPECT_EQ(line->text(), QStringLiteral("RELEASE: 1 players"));

    auto* assistant = screen->findChild<QPushButton*>(QStringLiteral("action"));
    ASSERT_NE(assistant, nullptr);
    // click() does nothing on a disabled button, so this check tells a disabled assistant from one
    // that fails to release.
    ASSERT_TRUE(assistant->isEnabled());
    assistant->click();
    settle();
    // One player was released by hand, so the assistant had one left to release and must stop
    // exactly at the maximum.
    EXPECT_EQ(int(club->CountOrganisationPlayers()), held - 2);
    EXPECT_EQ(line->text(), QStringLiteral("Your roster is correct."));

    // Opened again while on view, the screen shows the world as it is now.
    game->world->rules->ContractMaximum = uint16_t(held - 4);
    base->openScreen(ScreenRequest::removePlayers());
    settle();
    // The open screen is refreshed and not replaced, which is also why the label pointer found
    // earlier can still be used.
    ASSERT_EQ(base->currentScreen(), screen);
    EXPECT_EQ(line->text(), QStringLiteral("RELEASE: 2 players"));
}

TEST_F(ProtectReleaseScreens, AClubTheManagerDoesNotRunCannotBeReleasedFrom)
{
    rkv_test::ConnectionGuard guard;
    // The manager is given the second club before the screen opens, so the screen takes that club
    // as its own.
    game->manager->teamId = game->world->teams.at(1)->id;
    base->openScreen(ScreenRequest::removePlayers());
    settle();
    auto* screen = qobject_cast<RemovePlayersScreen*>(base->currentScreen());
    ASSERT_NE(screen, nullptr);
    // The screen keeps the club it was opened for; once he runs another one, it offers no release.
    EXPECT_EQ(screen->teamId(), game->world->teams.at(1)->id);
    game->manager->teamId = club->id;
    // The change of club was made directly in the data, so the screen has to be refreshed before
    // its menu and button are checked.
    screen->updateScreen();
    screen->buildContextMenu();
    EXPECT_TRUE(screen->contextMenu()->isEmpty());
    EXPECT_FALSE(screen->findChild<QPushButton*>(QStringLiteral("action"))->isEnabled());
}

}  // namespace
