// The draft screen in the running program: the continue driver stops on the entry draft of a manager who keeps the
// draft task and opens the screen; he picks through "Pick %1" and the question, lets the computer pick to his turn,
// uses his draft list and lets the computer finish; the draft ends once and the days run on. Also the sort kept
// after a pick, the last page of a full pool, and the draft page and draft log keeping their own draft and league
// through the TEAM panel, the links and Back and Next.
#include "app/draft/draft_board.h"
#include "app/draft/draft_pick_flow.h"
#include "app/tables/player_table_cells.h"
#include "app/shell/base_screen.h"
#include "app/navigation/screen_history.h"
#include "database/database.h"
#include "database/historical_world.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "app/navigation/app_globals.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "sim/continue_driver.h"
#include "support/dialog_requests.h"
#include "support/draft_world.h"
#include "support/fixture_world.h"
#include "support/screen_requests.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/question_dialog.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/contracts/signing_list_screens.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/screens/draft/draft_log_screen.h"
#include "ui/screens/draft/draft_screen.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/table.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/shortlist.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using rkv_test::FixtureWorld;

class DraftScreenRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        base->closeDialog();
        settle();
        m_previousSim = g_CSim;
        g_CSim = &sim;
        g_GameSettings->autosave_frequency = 4;
        m_previousCalendar = leagueEventCalendar();
        setLeagueEventCalendar(&g_DATABASE->m_lLeagueEvents);
        DraftWorldSetUp();
        DraftScreen::setDraftCsvPath(m_dir.filePath(QStringLiteral("draft.csv")));
    }
    void DraftWorldSetUp()
    {
        FixtureWorld& world = *game->world;
        CPersonal* manager = game->manager;
        manager->id = g_PersonalList.indexOf(manager);
        draft = std::make_unique<rkv_test::DraftSetup>(world, manager, 3, 30);
        world.league->m_nSeasonPhase = SEASON_OFFSEASON;
        world.readyForGames();
        own = draft->own;
        g_CurrentManagerIndex = manager->id;
        manager->coachGames = false;
        manager->aiLineups = manager->aiRosterMoves = manager->aiTransactions = manager->aiTrades = false;
        manager->mayBeDismissed = false;
        own->headCoachId = manager->id;
        g_HumanManagerList.append(manager);
        for (CTeam* team : world.teams) {
            team->AssignTeamJerseyNumbers();
            team->KiPrepareLineup();
            team->KiAssignCaptains(true, false);
        }
        g_CurrentTeam = own->id;
        g_CurrentLeagueId = uint16_t(world.league->m_iId);
        g_SelectedDraftId = -1;
        draft->draft->m_Date = FixtureWorld::kToday.addDays(2);
        g_DATABASE->AddLeagueEvent(draft->draft->m_Date, 2, world.league->m_iId, "Fixture Entry Draft", -1);
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
    }
    void TearDown() override
    {
        base->closeCurrentScreen();
        settle();
        DraftScreen::setDraftCsvPath(QString());
        g_HumanManagerList.clear();
        for (Draft* added : qAsConst(otherDrafts)) {
            g_DraftList.removeAll(added);
            delete added;
        }
        draft.reset();
        setLeagueEventCalendar(m_previousCalendar);
        g_CSim = m_previousSim;
        game.reset();
        fx.stop();
    }
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    DraftScreen* screen() const { return qobject_cast<DraftScreen*>(base->currentScreen()); }
    // The entry of the screen's context menu for the player, or null.
    QAction* menuEntry(CPlayer* player, const QString& text)
    {
        screen()->selectPlayer(player->id);  // his row chosen
        screen()->openContextMenu();
        for (QAction* action : screen()->contextMenu()->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    void answerQuestionYes()
    {
        auto* question = qobject_cast<QuestionDialog*>(base->currentDialog());
        ASSERT_NE(question, nullptr);
        question->okReactionSlot();
        settle();
    }
    static int concludedLetters()
    {
        int count = 0;
        for (const Message* message : qAsConst(g_DATABASE->m_lMessages))
            count += message && message->GetTitle().startsWith(QStringLiteral("The Fixture Entry Draft is concluded"));
        return count;
    }
    // A second league of two clubs with an entry draft of its own in five days, both leagues listed in the TEAM
    // panel (the leagues of the United States).
    CLeague* addSecondLeague()
    {
        FixtureWorld& world = *game->world;
        CLeague* second = world.addLeague(2);
        world.league->m_nNationIndex = uint16_t(FixtureWorld::nationIndex(world.usa));
        second->m_nNationIndex = world.league->m_nNationIndex;
        auto* other = new Draft;
        other->m_iId = g_DraftList.size();
        other->m_sName = QStringLiteral("Second Entry Draft");
        other->m_Date = FixtureWorld::kToday.addDays(5);
        g_DraftList << other;
        otherDrafts << other;
        second->m_iDraftIndex = other->m_iId;
        return second;
    }
    // Chooses the league in the TEAM panel, then clicks the panel's entry of that text.
    void clickPanelEntry(const CLeague* league, const QString& text)
    {
        base->upperArea()->OpenLeagueMenu();
        settle();
        auto* menu = base->upperArea()->findChild<TeamLeagueMenu*>(QStringLiteral("UpperAreaMenu"));
        ASSERT_NE(menu, nullptr);
        if (g_CurrentLeagueId != league->GetId()) {
            QAction* choice = nullptr;
            for (QAction* action : menu->leagueMenu()->actions())
                if (action->data().isValid() && action->data().toInt() == league->GetId())
                    choice = action;
            ASSERT_NE(choice, nullptr) << qPrintable(league->GetName());
            choice->trigger();
            settle();
        }
        QPushButton* entry = nullptr;
        for (QPushButton* button : menu->findChildren<QPushButton*>())
            if (button->text() == text && !button->isHidden())
                entry = button;
        ASSERT_NE(entry, nullptr) << qPrintable(text);
        entry->click();
        settle();
    }
    template <class Screen>
    Screen* current() const
    {
        return qobject_cast<Screen*>(base->currentScreen());
    }
    void back()
    {
        base->upperArea()->BackSlot();
        settle();
    }
    void next()
    {
        base->upperArea()->NextSlot();
        settle();
    }
    int picksOfTheDay() const
    {
        int count = 0;
        for (CPlayer* player : draft->prospects)
            count += player->GetDraftHistoryCount() > 0 ? 1 : 0;
        return count;
    }

    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    std::unique_ptr<rkv_test::DraftSetup> draft;
    BaseScreen* base = nullptr;
    CTeam* own = nullptr;
    CSim sim;
    CSim* m_previousSim = nullptr;
    QList<LeagueEvent*>* m_previousCalendar = nullptr;
    QTemporaryDir m_dir;
    QList<Draft*> otherDrafts;
};

TEST_F(DraftScreenRun, TheContinueDriverStopsOnTheDraftAndTheUserDraftsToItsEnd)
{
    rkv_test::ConnectionGuard guard;
    UpperArea* bar = base->upperArea();
    Draft* entry = draft->draft;
    // Continue to the draft: the run stops on its day with the draft screen open.
    for (int i = 0; i < 4 && g_WorldState->current_date < entry->GetDate(); ++i) {
        bar->ProgressWorld(PROGRESS_CONTINUE);
        settle();
        base->closeDialog();
        settle();
    }
    ASSERT_EQ(g_WorldState->current_date, entry->GetDate());
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(g_SelectedDraftId, entry->m_iId);
    EXPECT_EQ(entry->GetOrderCount(), 12);  // built on the eve
    EXPECT_EQ(picksOfTheDay(), 0);
    base->closeDialog();
    settle();

    // The computer picks until his turn.
    if (draftBoardContext(entry->GetLeagueIndex(), entry->m_iId).onTheClock != own) {
        emit bar->continueUntilHuman();
        settle();
    }
    ASSERT_EQ(draftBoardContext(g_CurrentLeagueId, entry->m_iId).onTheClock, own);
    const int before = picksOfTheDay();
    // "Pick %1" and the question.
    CPlayer* chosen = entry->m_lPool.first();
    QAction* pick = menuEntry(chosen, QStringLiteral("Pick %1").arg(chosen->GetShortName()));
    ASSERT_NE(pick, nullptr);
    pick->trigger();
    settle();
    answerQuestionYes();
    EXPECT_EQ(picksOfTheDay(), before + 1);
    EXPECT_EQ(draft->draftedBy(own), QList<CPlayer*>{chosen});
    ASSERT_NE(screen(), nullptr);
    EXPECT_GT(screen()->picksTable()->topLevelItemCount(), 0);

    // To his next turn, then his draft list.
    emit bar->continueUntilHuman();
    settle();
    ASSERT_EQ(draftBoardContext(g_CurrentLeagueId, entry->m_iId).onTheClock, own);
    CPlayer* listed = entry->m_lPool.last();
    QAction* add = menuEntry(listed, QStringLiteral("Add %1 to Draft List").arg(listed->GetShortName()));
    ASSERT_NE(add, nullptr);
    add->trigger();
    settle();
    EXPECT_TRUE(own->IsInDraftList(listed));
    emit bar->useDraftList();
    settle();
    EXPECT_TRUE(draft->draftedBy(own).contains(listed));

    // "CPU Finish Draft": the draft ends once, with its letter, its event a year on and the draftees listed.
    EXPECT_FALSE(entry->m_bFinished);
    EXPECT_EQ(concludedLetters(), 0);
    emit bar->kiFinishDraft();
    settle();
    base->closeDialog();
    settle();
    EXPECT_TRUE(entry->m_bFinished);
    EXPECT_EQ(picksOfTheDay(), 12);
    const int concluded = concludedLetters();
    EXPECT_EQ(concluded, 1);
    const LeagueEvent* event = findLeagueEvent(g_DATABASE->m_lLeagueEvents, 2, g_CurrentLeagueId, -1);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->date, entry->GetDate().addYears(1));
    openScreen(ScreenRequest::unsignedDraftees().withStrip());
    settle();
    auto* draftees = qobject_cast<UnsignedDrafteesScreen*>(base->currentScreen());
    ASSERT_NE(draftees, nullptr);
    EXPECT_TRUE(draftees->table()->players.contains(chosen));
    EXPECT_TRUE(draftees->table()->players.contains(listed));

    // The days run on and the draft is not held again.
    const QDate draftDay = entry->GetDate();
    // He has read the letter; a day's run then passes the draft day.
    own->unreadMessageFlag = false;
    for (int i = 0; i < 3 && g_WorldState->current_date == draftDay; ++i) {
        bar->ProgressWorld(PROGRESS_DAY);
        settle();
        base->closeDialog();
        settle();
    }
    EXPECT_GT(g_WorldState->current_date, draftDay);
    EXPECT_EQ(concludedLetters(), 1);
    EXPECT_EQ(picksOfTheDay(), 12);
}

// The next run on the draft day, with his picks still to make, does not draft for him: it opens the draft screen
// again, and his pick is made there by the player's menu entry and the question.
TEST_F(DraftScreenRun, ARunOnTheDraftDayWaitsForHisPickWhichHeMakesByClicking)
{
    rkv_test::ConnectionGuard guard;
    UpperArea* bar = base->upperArea();
    Draft* entry = draft->draft;
    for (int i = 0; i < 4 && g_WorldState->current_date < entry->GetDate(); ++i) {
        bar->ProgressWorld(PROGRESS_CONTINUE);
        settle();
        base->closeDialog();
        settle();
    }
    ASSERT_EQ(g_WorldState->current_date, entry->GetDate());
    ASSERT_NE(screen(), nullptr);

    // "Next Month" without a pick: the day waits, the draft screen again, nothing drafted for him.
    base->openHomeScreen(false);
    settle();
    bar->ProgressWorld(PROGRESS_MONTH);
    settle();
    EXPECT_EQ(g_WorldState->current_date, entry->GetDate());
    EXPECT_NE(screen(), nullptr) << "the draft screen asks for his pick";
    EXPECT_FALSE(entry->m_bFinished);
    EXPECT_TRUE(draft->draftedBy(own).isEmpty());
    base->closeDialog();
    settle();
    ASSERT_NE(screen(), nullptr);

    // The computer's picks to his turn from the top bar's menu, then his pick by clicking.
    if (draftBoardContext(entry->GetLeagueIndex(), entry->m_iId).onTheClock != own) {
        QAction* untilHim = nullptr;
        for (QAction* action : bar->actionMenu()->actions())
            if (action->text() == QStringLiteral("Pick Until Human"))
                untilHim = action;
        ASSERT_NE(untilHim, nullptr);
        ASSERT_TRUE(untilHim->isEnabled());
        untilHim->trigger();
        settle();
    }
    ASSERT_EQ(draftBoardContext(g_CurrentLeagueId, entry->m_iId).onTheClock, own);
    CPlayer* chosen = entry->m_lPool.first();
    QAction* pick = menuEntry(chosen, QStringLiteral("Pick %1").arg(chosen->GetShortName()));
    ASSERT_NE(pick, nullptr);
    pick->trigger();
    settle();
    answerQuestionYes();
    EXPECT_EQ(draft->draftedBy(own), QList<CPlayer*>{chosen});
}

TEST_F(DraftScreenRun, APickKeepsTheUsersSortAndTheLastPageHoldsRows)
{
    rkv_test::ConnectionGuard guard;
    Draft* entry = draft->draft;
    entry->m_Date = g_WorldState->current_date;
    // A pool of exactly 200: two pages, never an empty third.
    FixtureWorld& world = *game->world;
    while (entry->m_lPool.size() < 200) {
        CPlayer* extra = world.addFictionalPlayer(nullptr, 0, 3, 5, 18);
        extra->teamId = extra->FranchiseId = -1;
        entry->m_lPool << extra;
    }
    g_SelectedDraftId = entry->m_iId;
    openScreen(ScreenRequest::draft().withStrip());
    settle();
    ASSERT_NE(screen(), nullptr);
    screen()->nextTab();
    screen()->nextTab();
    EXPECT_EQ(screen()->page(), 1);
    EXPECT_GT(screen()->table()->topLevelItemCount(), 0);
    // A click on a player's name asks for his profile with its strip; FILTER asks the window for the filter.
    {
        RecordingScreenNavigator navigator;
        RecordingDialogHost dialogs;
        QTreeWidgetItem* row = screen()->table()->topLevelItem(0);
        const int id = row->text(playerTableIdColumn(screen()->table()->tableKind)).toInt();
        ASSERT_NE(CPlayer::get(id), nullptr);
        emit screen()->table()->itemClicked(row, 0);
        EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{ScreenRequest::playerInfo(id, false, 0).withStrip()}));
        QPushButton* filter = nullptr;
        for (QPushButton* b : screen()->findChildren<QPushButton*>(QStringLiteral("action_button")))
            filter = b->text() == QLatin1String("FILTER") ? b : filter;
        ASSERT_NE(filter, nullptr);
        filter->click();
        EXPECT_EQ(dialogs.filters, 1);
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
    screen()->prevTab();
    // The user sorts by a column of his own, descending; a pick keeps it.
    g_SortColumn = 2;
    g_SortAscending = 0;
    screen()->updateScreen();
    emit base->upperArea()->nextPick();
    settle();
    if (draftBoardContext(g_CurrentLeagueId, entry->m_iId).onTheClock == own)
        emit base->upperArea()->forfeitPick();
    settle();
    EXPECT_EQ(g_SortColumn, 2);
    EXPECT_EQ(g_SortAscending, 0);
    // The draft file lists the pool as it stands.
    QFile file(m_dir.filePath(QStringLiteral("draft.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_EQ(QString::fromUtf8(file.readAll()).count('\n'), entry->m_lPool.size());
}

// The context menu's shortlists: a list he is not on offers him, the list he is on takes him off; a choice the list
// no longer matches (another road put him on it) is refused and told, and he stands on the list once.
TEST_F(DraftScreenRun, TheShortlistChoicesPutAProspectOnAListOnceAndTellARefusal)
{
    rkv_test::ConnectionGuard guard;
    CPersonal* manager = game->manager;
    manager->CreateShortlist(QStringLiteral("Draft Targets"));
    const int list = manager->shortlists.size() - 1;
    g_SelectedDraftId = draft->draft->m_iId;
    openScreen(ScreenRequest::draft().withStrip());
    settle();
    ASSERT_NE(screen(), nullptr);
    CPlayer* prospect = draft->prospects.first();
    const auto choice = [&](const QString& submenu) -> QAction* {
        QAction* entry = menuEntry(prospect, submenu);
        if (!entry || !entry->menu())
            return nullptr;
        for (QAction* action : entry->menu()->actions())
            if (action->text() == QLatin1String("Draft Targets"))
                return action;
        return nullptr;
    };
    QAction* add = choice(QStringLiteral("Add To Shortlist"));
    ASSERT_NE(add, nullptr);
    add->trigger();
    EXPECT_EQ(manager->shortlists.at(list)->players, QList<int32_t>{prospect->id});
    EXPECT_EQ(choice(QStringLiteral("Add To Shortlist")), nullptr) << "on the list, he is offered to come off it";
    {
        RecordingDialogHost dialogs;
        QAction stale(nullptr);
        stale.setData(list);
        screen()->AddToShortlist(&stale);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages.at(0).title, QStringLiteral("Attention!"));
        EXPECT_EQ(dialogs.messages.at(0).text,
                  QStringLiteral("%1 is on the shortlist Draft Targets already.").arg(prospect->GetFullName()));
        EXPECT_EQ(manager->shortlists.at(list)->players, QList<int32_t>{prospect->id});
    }
    QAction* remove = choice(QStringLiteral("Remove From Shortlist"));
    ASSERT_NE(remove, nullptr);
    remove->trigger();
    EXPECT_TRUE(manager->shortlists.at(list)->players.isEmpty());
}

TEST_F(DraftScreenRun, TheLeagueMenusDraftLogListsTheSeasonsPicksInTheirOrder)
{
    rkv_test::ConnectionGuard guard;
    Draft* entry = draft->draft;
    entry->m_Date = g_WorldState->current_date;
    DraftFlowState flow;
    flow.leagueId = g_CurrentLeagueId;
    flow.draftId = entry->m_iId;
    ASSERT_TRUE(cpuFinishDraft(flow).ended);
    base->upperArea()->OpenLeagueMenu();
    settle();
    auto* menu = base->upperArea()->findChild<TeamLeagueMenu*>(QStringLiteral("UpperAreaMenu"));
    ASSERT_NE(menu, nullptr);
    QPushButton* log = nullptr;
    for (QPushButton* button : menu->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Fixture Entry Draft Log"))
            log = button;
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(log->isEnabled());
    log->click();
    settle();
    auto* screen = qobject_cast<DraftLogScreen*>(base->currentScreen());
    ASSERT_NE(screen, nullptr);
    // "Draft Info", in the order of the picks.
    PlayerTable* table = screen->table();
    EXPECT_EQ(table->tableKind, 40);
    ASSERT_EQ(table->topLevelItemCount(), 12);
    for (int row = 0; row < 12; ++row)
        EXPECT_EQ(table->topLevelItem(row)->data(1, Qt::DisplayRole).toInt(), row + 1);
    EXPECT_EQ(table->headerItem()->text(9), QStringLiteral("DRAFTED FROM"));
    // The hidden player id and retired flag after the visible columns.
    EXPECT_EQ(table->topLevelItem(0)->text(16).toInt(), table->players.first()->id);
    EXPECT_EQ(table->topLevelItem(0)->text(17), QStringLiteral("0"));
    EXPECT_TRUE(table->isColumnHidden(16));
    // A click on a drafted player's name asks for his profile with its strip.
    {
        RecordingScreenNavigator navigator;
        emit table->itemClicked(table->topLevelItem(0), 0);
        emit table->itemClicked(table->topLevelItem(0), 1);  // another column: nothing
        EXPECT_EQ(navigator.requests,
                  (QList<ScreenRequest>{ScreenRequest::playerInfo(table->players.first()->id, false, 0).withStrip()}));
    }
    // The user's sort stays through a change of view; the statistics list the same players.
    table->header()->setSortIndicator(1, Qt::DescendingOrder);
    table->customSortByColumn(1);
    screen->TableSetSlot(1);
    EXPECT_EQ(table->tableKind, 41);
    EXPECT_EQ(table->players.size(), 12);
    EXPECT_EQ(table->topLevelItem(0)->data(1, Qt::DisplayRole).toInt(), 12);
    screen->TableSetSlot(2);
    EXPECT_EQ(table->tableKind, 42);
    EXPECT_EQ(table->headerItem()->text(15), QStringLiteral("SV%"));
}

// The log shows the draft and league it was opened for: asked for again on view with another league's log it turns
// to that draft in that league, and Back and Next show each log's own draft, although the TEAM panel selected
// another draft meanwhile.
TEST_F(DraftScreenRun, TheDraftLogKeepsItsDraftAndLeagueThroughAnotherLeaguesLogAndBackAndNext)
{
    rkv_test::ConnectionGuard guard;
    CLeague* first = game->world->league;
    CLeague* second = addSecondLeague();
    Draft* own = draft->draft;
    Draft* other = otherDrafts.first();
    resetScreenHistory();
    const auto expectLog = [&](const char* when, const Draft* shown, const CLeague* league) {
        SCOPED_TRACE(when);
        auto* log = current<DraftLogScreen>();
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->draftId(), shown->m_iId);
        EXPECT_EQ(log->leagueId(), league->GetId());
        EXPECT_EQ(log->table()->draftContext, shown);
        EXPECT_EQ(log->table()->statsLeagueId, league->GetId());
    };

    clickPanelEntry(first, QStringLiteral("Fixture Entry Draft Log"));
    expectLog("the first league's log", own, first);
    DraftLogScreen* log = current<DraftLogScreen>();
    clickPanelEntry(second, QStringLiteral("Second Entry Draft Log"));
    EXPECT_EQ(current<DraftLogScreen>(), log) << "asked for again on view";
    expectLog("the second league's log asked for on view", other, second);
    clickPanelEntry(first, QStringLiteral("Fixture Entry Draft Log"));
    expectLog("the first league's log again", own, first);

    // Another page, then the second league's log afresh: the panel selected its draft.
    base->openHomeScreen(false);
    settle();
    clickPanelEntry(second, QStringLiteral("Second Entry Draft Log"));
    expectLog("the second league's log afresh", other, second);
    ASSERT_EQ(g_SelectedDraftId, other->m_iId);

    back();
    back();
    expectLog("back to the first league's log", own, first);
    // A season chosen in its box keeps its draft.
    ASSERT_NE(current<DraftLogScreen>(), nullptr);
    current<DraftLogScreen>()->TableContentSlot(0);
    expectLog("a season chosen", own, first);
    next();
    next();
    expectLog("next to the second league's log", other, second);
}

// The inbox's link to the draft page opens the draft of the manager's league, not the other league's draft the TEAM
// panel showed last; a draft link followed on the page turns it to that draft, in its league, which Back shows again.
TEST_F(DraftScreenRun, TheInboxsDraftPageIsTheManagersLeaguesAndADraftLinkTurnsThePageToItsDraft)
{
    rkv_test::ConnectionGuard guard;
    CLeague* first = game->world->league;
    CLeague* second = addSecondLeague();
    Draft* own = draft->draft;
    Draft* other = otherDrafts.first();
    resetScreenHistory();
    // Today is the second league's draft day: the TEAM panel's event entry for it.
    g_DATABASE->AddLeagueEvent(g_WorldState->current_date, 2, second->m_iId, "Second Entry Draft", -1);
    const auto expectPage = [&](const char* when, const Draft* shown, const CLeague* league) {
        SCOPED_TRACE(when);
        DraftScreen* page = screen();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->draftId(), shown->m_iId);
        EXPECT_EQ(page->leagueId(), league->GetId());
        EXPECT_EQ(page->table()->draftContext, shown);
    };

    clickPanelEntry(second, QStringLiteral("Second Entry Draft"));
    expectPage("the second league's draft from the panel", other, second);
    openScreen(ScreenRequest::news(-1, -1, -1));
    settle();
    ASSERT_EQ(base->currentScreen()->screenId(), ScreenId::ManagerNews);
    base->links()->open(QStringLiteral("page#%1").arg(screenNumber(ScreenId::Draft)));
    settle();
    expectPage("the inbox's draft page", own, first);
    EXPECT_EQ(g_CurrentLeagueId, first->GetId());

    DraftScreen* page = screen();
    base->links()->open(QStringLiteral("draft#%1").arg(other->m_iId));
    settle();
    EXPECT_EQ(screen(), page) << "a draft link on the page turns it";
    expectPage("a draft link on the page", other, second);
    base->openHomeScreen(false);
    settle();
    back();
    expectPage("back to the page", other, second);
}


// A historical game holds a draft of its own each year. Once the season's draft is held, the draft page names the
// next year's, a year on, and lists its order as the standings stand (the last club first): not the draft just held
// as if it were still to come, nor an empty order.
TEST_F(DraftScreenRun, AHistoricalGamesPageShowsTheNextYearsDraftWithTheStandingsOrder)
{
    rkv_test::ConnectionGuard guard;
    UpperArea* bar = base->upperArea();
    CLeague* league = game->world->league;
    Draft* held = draft->draft;
    const int previousMode = g_WorldState->game_mode;
    g_WorldState->game_mode = 2;
    held->m_sName = QStringLiteral("2020 Fixture Entry Draft");
    held->m_iExpansionLeagueId = league->m_iId;
    held->m_nSeasonYear = 2020;
    held->m_Date = FixtureWorld::kToday;
    LeagueEvent* event = findLeagueEvent(g_DATABASE->m_lLeagueEvents, 2, league->m_iId, -1);
    ASSERT_NE(event, nullptr);
    event->date = held->m_Date;
    auto* next = new Draft;
    next->m_iId = g_DraftList.size();
    next->m_sName = QStringLiteral("2021 Fixture Entry Draft");
    next->m_nRounds = 2;
    next->m_Date = QDate(2019, 7, 3);  // as the world was made: dated in its first year
    next->m_iExpansionLeagueId = league->m_iId;
    next->m_nSeasonYear = 2021;
    g_DraftList << next;
    otherDrafts << next;
    // Distinct standings, the first club of the list the best.
    g_RulesList.at(league->m_nRulesIndex)->StandingsByPercentage = false;
    const QList<CTeam*>& clubs = game->world->teams;
    for (int i = 0; i < clubs.size(); ++i)
        clubs.at(i)->currentStatLine.points = uint16_t(2 * (clubs.size() - i));

    base->links()->open(QStringLiteral("page#%1").arg(screenNumber(ScreenId::Draft)));
    settle();
    ASSERT_NE(screen(), nullptr);
    ASSERT_EQ(screen()->draftId(), held->m_iId);
    emit bar->kiFinishDraft();
    settle();
    base->closeDialog();
    settle();
    ASSERT_TRUE(held->m_bFinished);
    EXPECT_EQ(next->GetDate(), held->GetDate().addYears(1)) << "held on the same day a year on";
    EXPECT_EQ(event->date, next->GetDate());
    EXPECT_EQ(event->text, next->GetName()) << "the calendar names the next draft";

    g_WorldState->current_date = g_WorldState->current_date.addDays(1);
    EXPECT_EQ(historical_world::nextYearsDraft(*held), next);
    EXPECT_EQ(league->m_iDraftIndex, held->m_iId);
    EXPECT_EQ(leagueDraftToShow(*league), next->m_iId) << "the page's draft";
    base->openHomeScreen(false);
    settle();
    base->links()->open(QStringLiteral("page#%1").arg(screenNumber(ScreenId::Draft)));
    settle();
    DraftScreen* page = screen();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->draftId(), next->m_iId);
    EXPECT_TRUE(page->infoLabel()->text().startsWith(
        QStringLiteral("The 2021 Fixture Entry Draft starts on %1.").arg(dateText(next->GetDate(), true))))
        << qPrintable(page->infoLabel()->text());
    Table* order = page->orderTable();
    ASSERT_EQ(order->topLevelItemCount(), 2 * clubs.size()) << "every pick of both rounds";
    EXPECT_EQ(order->topLevelItem(0)->text(1), clubs.last()->GetFullName()) << "the last club picks first";
    EXPECT_EQ(order->topLevelItem(clubs.size() - 1)->text(1), clubs.first()->GetFullName());
    EXPECT_EQ(order->topLevelItem(clubs.size())->text(1), clubs.last()->GetFullName()) << "the second round";
    g_WorldState->game_mode = previousMode;
}

}  // namespace
