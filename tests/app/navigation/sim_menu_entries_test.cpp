// The PLAY panel's contents without widgets: its targets and modes, the events listed from a league's calendar,
// their places, and today's game for the manager's club.
#include "app/navigation/sim_menu_entries.h"

#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "support/managed_calendar_world.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>

namespace {

// The free-agent filing event, whose date ends the league's season.
constexpr int kFaFile()
{
    // The same number is among the types that simEventMode() accepts, so the filing event both
    // closes the list and can be simulated to.
    return 25;
}

// The managed calendar world, with the first league's trading rules off.
class SimMenuWorld : public ::testing::Test, protected rkv_test::ManagedCalendarWorld
{
protected:
    // With these rules off, event types 5 and 6 drop out of the list, and a test has to switch a
    // rule on to see them.
    SimMenuWorld()
    {
        world.rules->Trading = false;
        world.rules->TradingDeadline = false;
        world.rules->TransferDeadline = false;
    }

    LeagueEvent* addEvent(int daysFromToday, int type, int league = 0, const QString& text = QStringLiteral("Event"))
    {
        // The qualified call is needed because this class's addEvent hides the base's, which takes
        // the text before the league.
        return ManagedCalendarWorld::addEvent(daysFromToday, type, text, league);
    }
    // Passes no club tournament event, so a test about that event calls simMenuEvents() itself.
    // The count written to qualifying is taken before the list is cut to ten.
    QList<SimMenuEvent> listed(int* qualifying = nullptr, bool challenge = false)
    {
        return simMenuEvents(world.league, world.rules, events, nullptr, today(), challenge, qualifying);
    }
    static QList<int> typesOf(const QList<SimMenuEvent>& shown)
    {
        QList<int> types;
        for (const SimMenuEvent& event : shown)
            types.append(event.event->type);
        return types;
    }
};

}  // namespace

TEST(SimMenuTargets, EachTargetsPlaceVisibilityAndMode)
{
    struct Case
    {
        bool hasTeam, playShown, challenge;
        bool nextGame, date, month, year;
        // Rows are 15 apart. With a club the date row is at 45 and the week row at 60; without one
        // both move up a row, to 30 and 45. In challenge mode the week takes the place of the
        // hidden date row.
        int dateY, weekY;
    };
    const Case cases[] = {
        {true, false, false, true, true, true, true, 45, 60},    // a club and no game today: "Next Game" leads
        {true, true, false, true, true, true, true, 45, 60},     // today's game: "Next Game" keeps its row, disabled
        {false, false, false, false, true, true, true, 30, 45},  // no club: no "Next Game"
        {true, false, true, true, false, false, false, 45, 45},  // challenge: week only, moved up
        {false, false, true, false, false, false, false, 30, 30},
    };
    for (const Case& c : cases) {
        const QList<SimTargetEntry> targets = simMenuTargets(c.hasTeam, c.playShown, c.challenge);
        ASSERT_EQ(targets.size(), 5);
        EXPECT_EQ(targets[0].visible, c.nextGame);
        // Enabled depends on today's game alone: without a club the entry is hidden, yet still
        // counts as enabled.
        EXPECT_EQ(targets[0].enabled, !c.playShown) << "no next game before today's";
        for (int i = 1; i < 5; ++i)
            EXPECT_TRUE(targets[i].enabled);
        EXPECT_EQ(targets[1].visible, c.date);
        EXPECT_TRUE(targets[2].visible);
        EXPECT_EQ(targets[3].visible, c.month);
        EXPECT_EQ(targets[4].visible, c.year);
        EXPECT_EQ(targets[1].y, c.dateY);
        EXPECT_EQ(targets[2].y, c.weekY);
        EXPECT_EQ(targets[3].y, c.weekY + 15);
        EXPECT_EQ(targets[4].y, c.weekY + 30);
    }
    // The modes the entries pass to the continue driver.
    const QList<SimTargetEntry> targets = simMenuTargets(true, false, false);
    // Listed by target: next game, date, week, month, year. They are negative, so they cannot
    // clash with event types, which are passed as their own positive numbers.
    const int modes[] = {-6, -5, -2, -3, -4};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(targets[i].mode, modes[i]) << targets[i].text;
}

TEST(SimMenuTargets, EventTypesWithATargetPassTheirTypeAsMode)
{
    for (int type : {12, 14, 5, 6, 72, 16, 28, 17, 19, 21, 20, 18, 2, 23, 25, 22, 71}) {
        // Starts at 0, which is not among the types, so a mode that was never written is noticed.
        int mode = 0;
        ASSERT_TRUE(simEventMode(type, &mode)) << type;
        EXPECT_EQ(mode, type);
    }
    for (int type : {0, 1, 3, 7, 8, 10, 99})
        EXPECT_FALSE(simEventMode(type, nullptr)) << type;
}

TEST_F(SimMenuWorld, OnlyUpcomingEventsOfTheLeagueWithinItsSeasonAreListedEarliestFirst)
{
    // Added first although it is the latest, so the expected order depends on sorting. Its own day
    // still belongs to the season: day 30 is listed, day 31 is not.
    addEvent(30, kFaFile(), 0, QStringLiteral("Free Agents"));  // the season's end
    addEvent(3, 2, 0, QStringLiteral("Draft"));
    addEvent(1, 12, 0, QStringLiteral("Pre-Season"));       // tomorrow: listed
    addEvent(0, 14, 0, QStringLiteral("Today"));            // today: not listed
    addEvent(-4, 17, 0, QStringLiteral("Past"));
    addEvent(31, 14, 0, QStringLiteral("After the end"));   // after the free-agent filing
    addEvent(5, 10, 0, QStringLiteral("Never listed"));
    addEvent(6, 16, 1, QStringLiteral("Other league"));
    // Naming no league does not make an ordinary event count for this league.
    addEvent(7, 16, -1, QStringLiteral("Any league"));
    addEvent(8, 18, 0, QStringLiteral("Done"))->done = true;
    addEvent(9, 5, 0, QStringLiteral("Trade deadline"));
    addEvent(10, 6, 0, QStringLiteral("Transfer deadline"));
    addEvent(11, 3, 0, QStringLiteral("Unknown type"));

    int qualifying = -1;
    QList<SimMenuEvent> shown = listed(&qualifying);
    // Of the thirteen events, those on days 1, 3, 11 and 30 remain.
    EXPECT_EQ(typesOf(shown), (QList<int>{12, 2, 3, kFaFile()}));
    EXPECT_EQ(qualifying, 4);
    EXPECT_EQ(shown.first().text, shortDateText(today().addDays(1)) + QStringLiteral(": Pre-Season"));
    EXPECT_TRUE(shown.first().hasMode);
    EXPECT_EQ(shown.first().mode, 12);
    EXPECT_FALSE(shown[2].hasMode);  // listed, but its entry does nothing

    // The trading deadline needs either trading rule, the transfer deadline its own rule.
    for (int rule = 0; rule < 3; ++rule) {
        // Each pass switches on exactly one rule: either of the first two brings in type 5, the
        // third brings in type 6.
        world.rules->Trading = rule == 0;
        world.rules->TradingDeadline = rule == 1;
        world.rules->TransferDeadline = rule == 2;
        shown = listed();
        EXPECT_EQ(typesOf(shown).contains(5), rule < 2) << rule;
        EXPECT_EQ(typesOf(shown).contains(6), rule == 2) << rule;
    }
    // Without rules or a league the column stays empty.
    EXPECT_TRUE(simMenuEvents(world.league, nullptr, events, nullptr, today(), false).isEmpty());
    EXPECT_TRUE(simMenuEvents(nullptr, world.rules, events, nullptr, today(), false).isEmpty());
}

TEST(SimMenuColumns, TheColumnStepFollowsThePanelWidthOnly)
{
    EXPECT_EQ(simMenuColumnStep(930), 280) << "a 1440-pixel window: the full entries";
    EXPECT_EQ(simMenuColumnStep(1400), 280);
    EXPECT_EQ(simMenuColumnStep(765), 245) << "a 1280-pixel window: the narrow entries, the today column whole";
    EXPECT_EQ(simMenuColumnStep(0), 245);
    EXPECT_EQ(simMenuPlaceX(150, 245), 150);
    // Places are laid out for the full step of 280 and squeezed for a narrower one: 430 is one
    // step from 150, so it becomes 150 + 245 = 395, and 710 is two steps away and becomes 640.
    EXPECT_EQ(simMenuPlaceX(430, 245), 395);
    EXPECT_EQ(simMenuPlaceX(710, 245), 640);
    EXPECT_EQ(simMenuPlaceX(710, 280), 710);
    EXPECT_EQ(simMenuPlaceX(5, 245), 5) << "the targets' column stays";
}

TEST_F(SimMenuWorld, TenEntriesInTwoColumnsAndTheTodayColumnInOnePlaceBesideThem)
{
    struct Case
    {
        int events;
        int shown;
        // The same in each case: the today column does not move when there are fewer events.
        int todayX;
    };
    for (const Case c : {Case{0, 0, 710}, Case{5, 5, 710}, Case{6, 6, 710}, Case{12, 10, 710}}) {
        // The events of the previous case are deleted before the list is cleared, so neither they
        // nor pointers to them remain.
        qDeleteAll(events);
        events.clear();
        for (int i = c.events; i >= 1; --i)  // added latest first: the list is sorted by date
            addEvent(i, 12, 0, QString::number(i));
        int qualifying = 0;
        const QList<SimMenuEvent> shown = listed(&qualifying);
        ASSERT_EQ(shown.size(), c.shown) << c.events;
        // Twelve events give ten entries but a count of twelve.
        EXPECT_EQ(qualifying, c.events);
        EXPECT_EQ(simMenuTodayColumn(qualifying), c.todayX) << c.events;
        for (int i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].event->text, QString::number(i + 1));
            // Five rows to a column: index 7 lands in the second column at x 430, third row, y =
            // 30 + 15 * 2 = 60.
            EXPECT_EQ(shown[i].place, QPoint(i < 5 ? 150 : 430, 30 + 15 * (i % 5))) << i;
        }
    }
}

TEST_F(SimMenuWorld, ChallengeModeListsEventsOnlyInTheOffSeasonBeforeTheRegularSeason)
{
    addGame(20, 0, 1);  // the regular season starts in 20 days
    games.first()->m_nType = GAME_REGULAR_SEASON;
    addEvent(10, 12);
    // Five days after the first regular season game, so challenge mode leaves it out while the
    // event on day 10 stays.
    addEvent(25, 16);
    world.league->m_nSeasonPhase = SEASON_OFFSEASON;
    EXPECT_EQ(typesOf(listed(nullptr, true)), QList<int>{12});
    world.league->m_nSeasonPhase = SEASON_REGULAR;
    EXPECT_TRUE(listed(nullptr, true).isEmpty());
    // The same calendar and phase without challenge mode list both events, so the limits belong to
    // that mode.
    EXPECT_EQ(typesOf(listed(nullptr, false)), (QList<int>{12, 16}));
}

TEST_F(SimMenuWorld, TheClubTournamentEventNeedsTheNextTournamentWithTheLeagueInIt)
{
    auto* tournament = new CTournament;
    tournament->m_iId = 0;
    tournament->m_iType = 81;
    tournament->m_dateStart = today().addDays(40);
    g_TournamentList.append(tournament);
    LeagueEvent* event = addEvent(12, 71, -1, QStringLiteral("Club tournament"));
    // Matches the tournament's id, 0, which ties the event to it.
    event->parameter = 0;

    EXPECT_EQ(championsLeagueEvent(world.league, events, today()), nullptr);  // the league takes no part
    tournament->m_lSecondLeagues.append(world.league);
    EXPECT_EQ(championsLeagueEvent(world.league, events, today()), event);
    // The event is handed over separately, in the argument that listed() leaves null.
    const QList<SimMenuEvent> shown =
        simMenuEvents(world.league, world.rules, events, event, today(), false);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().mode, 71);
    tournament->m_dateStart = today();  // started: no longer the next one
    EXPECT_EQ(championsLeagueEvent(world.league, events, today()), nullptr);

    // The global list must let go of the tournament before it is deleted, or it would keep a
    // dangling pointer.
    g_TournamentList.removeAll(tournament);
    tournament->m_lSecondLeagues.clear();
    delete tournament;
}

TEST_F(SimMenuWorld, TodaysGameGivesThePlayButtonAndALeagueWithoutGamesNone)
{
    // A league without games: no play button, "Next Game" shows.
    SimMenuContents contents = simMenuContents();
    EXPECT_EQ(contents.context.team, world.teams.first());
    EXPECT_EQ(contents.context.league, world.league);
    EXPECT_EQ(contents.today.game, nullptr);
    EXPECT_TRUE(contents.playText.isEmpty());
    EXPECT_TRUE(contents.targets.first().visible);

    CTeam* own = world.teams.at(0);
    CTeam* other = world.teams.at(1);
    // Without a nickname the play text falls back to the club's name.
    other->nickname = QString();
    addGame(1, other->GetId(), own->GetId());  // tomorrow's game is not today's
    EXPECT_EQ(simMenuContents().today.game, nullptr);
    // The first id is the home club, so the manager's club plays away and the text says "at".
    Game* away = addGame(0, other->GetId(), own->GetId());
    contents = simMenuContents();
    EXPECT_EQ(contents.today.game, away);
    EXPECT_EQ(contents.playText, QStringLiteral("Play Game at ") + other->GetName(true));
    EXPECT_TRUE(contents.targets.first().visible) << "\"Next Game\" keeps its row on a game day";
    EXPECT_FALSE(contents.targets.first().enabled);

    // A played game no longer counts as today's game, which lets the home game added below take
    // its place.
    away->m_bPlayed = true;
    other->nickname = QStringLiteral("Owls");
    addGame(0, own->GetId(), other->GetId());
    EXPECT_EQ(simMenuContents().playText, QStringLiteral("Play Game vs Owls"));
}

TEST_F(SimMenuWorld, AManagerWithoutAClubSeesTheFirstLeagueAndNoGameEntries)
{
    manager->teamId = -1;
    addEvent(2, 12);
    // There is a game today between the first two clubs, so the empty play text comes from the
    // missing club and not from an empty calendar.
    addGame(0, 0, 1);
    const SimMenuContents contents = simMenuContents();
    EXPECT_EQ(contents.context.team, nullptr);
    EXPECT_EQ(contents.context.league, g_LeagueList.first());
    EXPECT_EQ(contents.events.size(), 1);
    EXPECT_TRUE(contents.playText.isEmpty());
    EXPECT_FALSE(contents.targets.first().visible);

    // A manager index that names nobody: the same, without a crash.
    g_CurrentManagerIndex = 9999;
    // The lookup gives no manager for an index outside the list, and the panel's contents are
    // still built.
    EXPECT_EQ(simMenuContents().context.manager, nullptr);
    EXPECT_TRUE(simMenuContents().playText.isEmpty());
}
