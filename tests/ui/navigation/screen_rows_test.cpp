// The screens' rows as the families register them: one per id, what each opener does, how the history rebuilds
// each screen from its slot, and the strips the families' tabs open.
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "app/navigation/screen_table.h"
#include "app/navigation/sub_menu_buttons.h"

#include <QtCore/QSet>
#include <gtest/gtest.h>

TEST(ScreenRows, EveryIdHasOneRowRegisteredOnceAndTheGapsNone)
{
    // Every family registered each of its screens once: a second row, or a row of no id, is named here.
    for (const std::string& fault : screenTableRegistrationFaults())
        ADD_FAILURE() << fault;
    // Every id the enum gives has its row; the rows are the enum's ids and no others.
    QSet<int> ids;
    for (const ScreenId id : kScreenIds) {
        ids.insert(screenNumber(id));
        const ScreenTableRow* row = screenTableRow(id);
        ASSERT_NE(row, nullptr) << "no family registered screen " << screenNumber(id);
        EXPECT_EQ(row->id, id);
    }
    const std::vector<const ScreenTableRow*> rows = screenTableRows();
    QSet<QString> classes;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(screenNumber(rows[i - 1]->id), screenNumber(rows[i]->id));
        }
        EXPECT_EQ(screenTableRow(rows[i]->id), rows[i]);
        if (ids.contains(screenNumber(rows[i]->id)))
            classes.insert(QString::fromLatin1(rows[i]->screen));
    }
    EXPECT_EQ(classes.size(), ids.size());  // one class per screen
    for (int id : {11, 14, 25, 33, 34, 35, -1, 1000})  // the gaps in the numbers, and numbers of no screen
        EXPECT_EQ(screenTableRow(screenIdOfNumber(id)), nullptr) << id;
}

TEST(ScreenRows, RowsSayWhatTheirOpenersDo)
{
    struct Case
    {
        int id;
        const char* screen;
        OpenRoad road;
        SameScreenAction same;
        TopBarKind topBar;
        int tab;  // for a screen value of 5
    };
    const Case cases[] = {
        {0, "RosterScreen", OpenRoad::Common, SameScreenAction::Custom, TopBarKind::Team, 5},
        {2, "TacticsScreen", OpenRoad::Common, SameScreenAction::Keep, TopBarKind::Team, 0},
        {6, "FinanceScreen", OpenRoad::Common, SameScreenAction::Refresh, TopBarKind::Team, -1},
        {9, "StandingsScreen", OpenRoad::Common, SameScreenAction::Refresh, TopBarKind::Special, 5},
        {19, "TradeOfferScreen", OpenRoad::Common, SameScreenAction::Nothing, TopBarKind::Team, -1},
        {40, "TeamHomeScreen", OpenRoad::Common, SameScreenAction::Main, TopBarKind::Team, 0},
        {50, "SimScreen", OpenRoad::Own, SameScreenAction::Nothing, TopBarKind::None, -1},
        {59, "SettingsScreen", OpenRoad::Common, SameScreenAction::Refresh, TopBarKind::Settings, 5},
        {85, "LeagueHistorySeasonStandingsScreen", OpenRoad::Common, SameScreenAction::Refresh, TopBarKind::League, 1},
        {90, "StartScreen", OpenRoad::Own, SameScreenAction::Nothing, TopBarKind::None, -1},
    };
    for (const Case& c : cases) {
        const ScreenTableRow* row = screenTableRow(screenIdOfNumber(c.id));
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_STREQ(row->screen, c.screen);
        EXPECT_EQ(row->road, c.road) << c.id;
        EXPECT_EQ(row->same, c.same) << c.id;
        EXPECT_EQ(row->topBar, c.topBar) << c.id;
        EXPECT_EQ(screenTableTab(*row, 5), c.tab) << c.id;
    }
    EXPECT_TRUE(screenTableRow(ScreenId::LeagueHistorySeasonStandings)->yearRule && screenTableRow(ScreenId::LeagueHistorySeasonStandings)->topBarYear);
    EXPECT_EQ(screenTableRow(ScreenId::LeagueHome)->tabRoads, TabRoads::BuiltOnly);
    EXPECT_EQ(screenTableRow(ScreenId::Tactics)->tabRoads, TabRoads::Every);
    EXPECT_TRUE(screenTableRow(ScreenId::WorldRanking)->stateless);
    EXPECT_EQ(screenTableRow(ScreenId::Draft)->refresh, BuildRefresh::AfterTopBar);
}

TEST(ScreenRows, TheHistoryReplaysEveryRebuildableScreenFromItsSlot)
{
    int replayed = 0;
    for (const ScreenId id : kScreenIds) {
        const ScreenRequest r = ScreenRequest::forHistorySlot(id, false);
        if (r.screen == ScreenId::None)
            continue;
        SCOPED_TRACE(r.describe().toStdString());
        ++replayed;
        EXPECT_EQ(r.screen, id);
        EXPECT_TRUE(r.history);
        EXPECT_EQ(r.league, -1);  // the slot itself says what it shows
        EXPECT_EQ(r.club, -1);
        EXPECT_EQ(r.player, -1);
    }
    EXPECT_GT(replayed, 75);
    // The screens with a road of their own are never rebuilt from a slot; unused ids name nothing.
    for (int id : {screenNumber(ScreenId::Sim), screenNumber(ScreenId::Start), screenNumber(ScreenId::Credits), 11, -1, 1000})
        EXPECT_EQ(ScreenRequest::forHistorySlot(screenIdOfNumber(id), false).screen, ScreenId::None) << id;
    // The profile's strip is built for the slot's list: the retired one when the slot's player is retired.
    EXPECT_TRUE(ScreenRequest::forHistorySlot(ScreenId::PlayerInfo, true).flag);
    EXPECT_TRUE(ScreenRequest::forHistorySlot(ScreenId::PlayerInfo, true).strip);
    EXPECT_FALSE(ScreenRequest::forHistorySlot(ScreenId::ManagerNews, false).strip);  // the inbox comes without a strip
}

// A slot keeps the request of the screen it stores, and Back replays it: the slot's history road for the subject the
// page was left on. A slot stored without a request, or holding another screen's, replays the history road alone.
TEST(ScreenRows, AHistorySlotKeepsTheRequestOfItsScreenAndBackReplaysItsSubject)
{
    resetScreenHistory();
    ScreenRequest firstClub = ScreenRequest::teamHome(3).ofLeague(1);
    firstClub.nationalView = 1;
    {
        const HistoryRequestScope scope(firstClub);
        pushScreenHistory({3}, ScreenId::TeamHome);
    }
    const ScreenRequest profile = ScreenRequest::playerInfo(77, false, 2).ofClub(5);
    {
        const HistoryRequestScope scope(profile);
        pushScreenHistory({77, 1}, ScreenId::PlayerInfo);  // the profile of a retired player: value 1
    }
    pushScreenHistory({9}, ScreenId::Finance);  // no scope: a slot without a request
    {
        // A scope of another screen's request leaves the slot without one.
        const HistoryRequestScope scope(firstClub);
        pushScreenHistory({4}, ScreenId::TeamEdit);
    }
    const ScreenRequest staffProfile = ScreenRequest::staffInfo(12);
    {
        const HistoryRequestScope scope(staffProfile);
        pushScreenHistory({12}, ScreenId::StaffInfo);
    }
    ASSERT_EQ(g_HistoryCount, 5);

    struct Case
    {
        int slot;
        ScreenId screen;
        ScreenRequest replay;
    };
    ScreenRequest nationalClub = ScreenRequest::forHistorySlot(ScreenId::TeamHome, false).ofClub(3).ofLeague(1);
    nationalClub.nationalView = 1;
    const Case cases[] = {
        {0, ScreenId::TeamHome, nationalClub},
        {1, ScreenId::PlayerInfo, ScreenRequest::forHistorySlot(ScreenId::PlayerInfo, true).ofClub(5).ofPlayer(77)},
        {2, ScreenId::Finance, ScreenRequest::forHistorySlot(ScreenId::Finance, false)},
        {3, ScreenId::TeamEdit, ScreenRequest::forHistorySlot(ScreenId::TeamEdit, false)},
        {4, ScreenId::StaffInfo, ScreenRequest::forHistorySlot(ScreenId::StaffInfo, false).ofStaff(12)},
    };
    for (const Case& c : cases) {
        const ScreenHistoryEntry& entry = g_ScreenHistory.at(c.slot);
        EXPECT_EQ(entry.screenId, c.screen);
        EXPECT_EQ(historyReplayRequest(entry), c.replay) << historyReplayRequest(entry).describe().toStdString();
        EXPECT_TRUE(historyReplayRequest(entry).history);
    }
    EXPECT_EQ(g_ScreenHistory.at(0).request, firstClub);
    EXPECT_EQ(g_ScreenHistory.at(1).request, profile);
    EXPECT_EQ(g_ScreenHistory.at(2).request.screen, ScreenId::None);

    // A slot that takes another screen forgets the request of the one before.
    g_HistoryCursor = 0;
    g_HistoryCount = 0;
    pushScreenHistory({1}, ScreenId::Finance);
    EXPECT_EQ(g_ScreenHistory.at(0).request.screen, ScreenId::None);
    EXPECT_EQ(historyReplayRequest(g_ScreenHistory.at(0)), ScreenRequest::forHistorySlot(ScreenId::Finance, false));
    // Emptied slots have none.
    resetScreenHistory();
    EXPECT_EQ(g_ScreenHistory.at(0).request.screen, ScreenId::None);
    clearScreenHistory();
}

TEST(ScreenRows, EveryStripTabOpensARegisteredScreen)
{
    for (int type = 0; type < SUB_MENU_TYPE_COUNT; ++type) {
        for (bool nationalView : {false, true}) {
            SubMenuBuildState s;
            s.nationalView = nationalView;
            for (const SubMenuTab& t : subMenuTabs(type, s)) {
                if (t.separator)
                    continue;
                EXPECT_TRUE(screenTableRow(t.request.screen))
                    << t.objectName << " " << t.request.describe().toStdString();
            }
        }
    }
}
