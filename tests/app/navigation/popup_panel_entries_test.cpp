// The complex popup's league, team and play panels without widgets: the clubs and leagues they offer, which trade
// and commissioner entries they enable, and where the play panel's rows and runnable events stand.
#include "app/navigation/popup_panel_entries.h"

#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "support/managed_calendar_world.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

class PopupPanelEntries : public ::testing::Test, protected rkv_test::ManagedCalendarWorld
{
protected:
    PopupPanelEntries()
    {
        m_team = g_CurrentTeam;
        m_league = g_CurrentLeagueId;
        g_CurrentLeagueId = uint16_t(world.league->m_iId);
        g_CurrentTeam = world.teams.first()->GetId();
        world.rules->Trading = true;
        world.rules->TradingDeadline = false;
        manager->commissionerMode = false;
    }
    ~PopupPanelEntries() override
    {
        g_CurrentTeam = m_team;
        g_CurrentLeagueId = m_league;
    }
    int32_t m_team = -1;
    uint16_t m_league = 0xFFFF;
};

}  // namespace

TEST_F(PopupPanelEntries, TheTradeEntriesFollowTheClubsLeagueRulesAndItsDeadline)
{
    struct Case
    {
        const char* name;
        bool trading, deadline;
        int deadlineFromToday;
        bool own;
        bool tradingBlock, trade, freeAgents;
    };
    const Case cases[] = {
        {"no deadline", true, false, 0, true, true, true, true},
        {"deadline today", true, true, 0, true, true, true, true},
        {"deadline passed", true, true, -1, true, false, false, true},
        {"no trading", false, false, 0, true, false, false, true},
        {"another club", true, false, 0, false, true, false, false},
    };
    for (const Case& c : cases) {
        world.rules->Trading = c.trading;
        world.rules->TradingDeadline = c.deadline;
        world.rules->TradingDeadlineDate = today().addDays(c.deadlineFromToday);
        g_CurrentTeam = (c.own ? world.teams.at(0) : world.teams.at(1))->GetId();
        const TeamPanelState state = teamPanelState();
        EXPECT_EQ(state.tradingBlock, c.tradingBlock) << c.name;
        EXPECT_EQ(state.trade, c.trade) << c.name;
        EXPECT_EQ(state.freeAgents, c.freeAgents) << c.name;
    }
    // Without a club of his own neither trade nor the free agents.
    g_CurrentTeam = world.teams.at(0)->GetId();
    world.rules->TradingDeadline = false;
    manager->teamId = -1;
    const TeamPanelState state = teamPanelState();
    EXPECT_TRUE(state.tradingBlock);
    EXPECT_FALSE(state.trade);
    EXPECT_FALSE(state.freeAgents);
}

TEST_F(PopupPanelEntries, TheClubsAreByFullNameAndTheRowFollowsTheSelectedClub)
{
    world.teams.at(0)->name = QStringLiteral("zebras");
    world.teams.at(1)->name = QStringLiteral("Zebras");
    TeamPanelState state = teamPanelState();
    ASSERT_EQ(state.clubs.size(), world.teams.size());
    for (int i = 1; i < state.clubs.size(); ++i)
        EXPECT_LT(state.clubs.at(i - 1)->GetFullName(-1), state.clubs.at(i)->GetFullName(-1));
    ASSERT_GE(state.current, 0);
    EXPECT_EQ(state.clubs.at(state.current), world.teams.at(0));
    EXPECT_EQ(state.team, world.teams.at(0));

    // A club of another league: no row; an inactive or missing club gives way to the first active one.
    CLeague* other = world.addLeague(2);
    g_CurrentTeam = world.teams.last()->GetId();
    state = teamPanelState();
    EXPECT_EQ(state.current, -1);
    EXPECT_EQ(state.team, world.teams.last());
    world.teams.last()->active = false;
    state = teamPanelState();
    ASSERT_NE(state.team, nullptr);
    EXPECT_TRUE(state.team->active);
    g_CurrentTeam = 9999;
    EXPECT_NE(teamPanelState().team, nullptr);
    (void)other;
}

TEST_F(PopupPanelEntries, CommissionerEntriesAndTheLeagueChoice)
{
    struct Case
    {
        bool commissioner;
        uint16_t phase;
        bool settings, edit;
    };
    const Case cases[] = {
        {false, SEASON_OFFSEASON, false, false},
        {true, SEASON_REGULAR, true, false},
        {true, SEASON_OFFSEASON, true, true},
    };
    for (const Case& c : cases) {
        manager->commissionerMode = c.commissioner;
        world.league->m_nSeasonPhase = c.phase;
        const LeaguePanelState state = leaguePanelState();
        EXPECT_EQ(state.league, world.league);
        EXPECT_EQ(state.settings, c.settings) << c.commissioner << c.phase;
        EXPECT_EQ(state.edit, c.edit) << c.commissioner << c.phase;
        EXPECT_EQ(teamPanelState().edit, c.commissioner);
    }
    // No rules: no trading block. A selection that names no league: nothing but the commissioner's settings.
    world.rules->Trading = false;
    EXPECT_FALSE(leaguePanelState().tradingBlock);
    g_CurrentLeagueId = 0xFFFE;
    const LeaguePanelState none = leaguePanelState();
    EXPECT_EQ(none.league, nullptr);
    EXPECT_FALSE(none.edit);
    EXPECT_EQ(none.logs.entries[0], nullptr);

    // The league choice: nations with an active league by name without "The ", a league without a nation only
    // under the generic leagues.
    CLeague* swedish = world.addLeague(1);
    swedish->m_nNationIndex = uint16_t(rkv_test::FixtureWorld::nationIndex(world.sweden));
    swedish->m_bPlayable = false;
    CLeague* american = world.addLeague(1);
    american->m_nNationIndex = uint16_t(rkv_test::FixtureWorld::nationIndex(world.usa));
    CLeague* nowhere = world.addLeague(1);
    nowhere->m_nNationIndex = 9999;
    nowhere->m_bGeneric = true;
    world.league->m_nNationIndex = uint16_t(rkv_test::FixtureWorld::nationIndex(world.sweden));
    world.league->m_bPlayable = true;
    const QList<LeaguePanelNation> nations = leaguePanelNations();
    QStringList names;
    for (const LeaguePanelNation& n : nations)
        names << n.nation->GetName();
    EXPECT_TRUE(names.indexOf(QStringLiteral("Sweden")) >= 0);
    EXPECT_LT(names.indexOf(QStringLiteral("Sweden")), names.indexOf(QStringLiteral("The United States")));
    for (const LeaguePanelNation& n : nations) {
        EXPECT_FALSE(n.playable.contains(nowhere) || n.others.contains(nowhere));
        if (n.nation == world.sweden) {
            EXPECT_TRUE(n.playable.contains(world.league));
            EXPECT_TRUE(n.others.contains(swedish));
        }
    }
    EXPECT_EQ(leaguePanelGenericLeagues(), QList<CLeague*>{nowhere});
}

TEST_F(PopupPanelEntries, ThePlayPanelsRowsAndOnlyRunnableEventsOnce)
{
    addEvent(30, 25, QStringLiteral("Free Agents"));  // the season's end
    addEvent(2, 12, QStringLiteral("Pre-Season"));
    addEvent(3, 3, QStringLiteral("No command"));
    addEvent(0, 14, QStringLiteral("Today"));
    addEvent(5, 10, QStringLiteral("Never"));

    // No game today: "Next Game" a row below the header at 99.
    PlayPanelLayout layout = playPanelLayout();
    EXPECT_TRUE(layout.playText.isEmpty());
    EXPECT_EQ(layout.untilY, 99);
    EXPECT_TRUE(layout.nextGameShown);
    EXPECT_EQ(layout.nextGameY, 120);
    EXPECT_EQ(layout.dateY, 141);
    EXPECT_EQ(layout.eventHeaderY, 227);
    QStringList texts;
    for (const SimMenuEvent& event : layout.events) {
        EXPECT_TRUE(event.hasMode);
        texts << event.text;
    }
    ASSERT_EQ(layout.events.size(), 2) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.at(0).endsWith(QStringLiteral(": Pre-Season")));
    EXPECT_TRUE(texts.at(1).endsWith(QStringLiteral(": Free Agents")));
    EXPECT_EQ(layout.events.at(0).place, QPoint(20, 248));
    EXPECT_EQ(layout.events.at(1).place, QPoint(20, 269));
    EXPECT_EQ(layout.height, 269 + 21 + 14);

    // Today's game at home: the play entry, the header 23 lower, no "Next Game".
    addGame(0, world.teams.at(0)->GetId(), world.teams.at(1)->GetId());
    layout = playPanelLayout();
    EXPECT_FALSE(layout.playText.isEmpty());
    EXPECT_EQ(layout.untilY, 122);
    EXPECT_FALSE(layout.nextGameShown);
    EXPECT_EQ(layout.dateY, 143);

    // Challenge mode: the week only, one row higher; without a club no "Next Game".
    settings.challenge_mode = true;
    manager->teamId = -1;
    layout = playPanelLayout();
    EXPECT_FALSE(layout.nextGameShown);
    EXPECT_FALSE(layout.dateShown);
    EXPECT_FALSE(layout.monthShown);
    EXPECT_FALSE(layout.yearShown);
    EXPECT_EQ(layout.dateY, 99);
    // No events in challenge mode here: the panel ends under the (hidden) year row.
    EXPECT_TRUE(layout.events.isEmpty());
    EXPECT_EQ(layout.height, 99 + 63 + 20 + 14);
}
