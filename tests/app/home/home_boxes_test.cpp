// The home page without widgets: box defaults and places, the next game, the finance values and the reminders.
#include "app/home/home_boxes.h"
#include "ai/trade_world.h"
#include "foundation/number_text.h"
#include "support/fixture_world.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_coming_games.h"

#include <gtest/gtest.h>
#include <memory>

// Tests the home page's box logic through plain functions, so no window is opened. The defaults,
// geometry, titles and record line get their input directly. The tests that need a club build a
// FixtureWorld or TradeWorld, hang games, a manager or league events on its lists and take them
// off again at the end. The reminders work in two steps: gatherHomeTaskFacts reads the world into
// a HomeTaskFacts, and homeTasksText turns that into sentences with links. One test therefore
// fills the facts by hand, while others run both steps together.
TEST(HomeBoxes, DefaultsFillOnlyUnchosenBoxesAndBoxOneIsAlwaysTheNextGame)
{
    struct Case
    {
        // Index 0 is box one. A stored 0 stands for a box the user has not chosen.
        uint16_t stored[kHomeBoxCount];
        uint16_t expected[kHomeBoxCount];
    };
    // Second row: the 9 stored for box one is overwritten with 1, although it was chosen. Third
    // row: the zeros at indexes 3 and 6 take the defaults of their own places, 6 and 7, while the
    // chosen 18 and 5 between them stay.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0}, {1, 3, 8, 6, 4, 2, 7}},
        {{9, 0, 0, 0, 0, 0, 0}, {1, 3, 8, 6, 4, 2, 7}},
        {{1, 9, 9, 0, 18, 5, 0}, {1, 9, 9, 6, 18, 5, 7}},  // duplicates stay
    };
    for (const Case& c : cases) {
        uint16_t content[kHomeBoxCount];
        // The defaults are written into the array passed in, so each case works on a copy and its
        // stored values stay as the table gives them.
        std::copy(std::begin(c.stored), std::end(c.stored), content);
        applyHomeBoxDefaults(content);
        for (int box = 0; box < kHomeBoxCount; ++box)
            EXPECT_EQ(content[box], c.expected[box]) << "box " << box + 1;
    }
}

// Works through one page size, 1023 by 700, where a margin of 5 is left at every edge. The lower
// row starts at 410, after the first box's 5 + 400 and a gap of 5, and ends at 410 + 285 = 695.
// The last column ends at 770 + 248 = 1018.
TEST(HomeBoxes, SevenBoxesInFourColumns)
{
    const QVector<QRect> boxes = homeBoxGeometry(1023, 700);
    // An assertion that ends the test, because the lines below index the vector up to box seven.
    ASSERT_EQ(boxes.size(), kHomeBoxCount);
    EXPECT_EQ(boxes[0], QRect(5, 5, 506, 400));
    for (int i : {1, 2, 3, 4})
        EXPECT_EQ(boxes[i].width(), 250) << i + 1;
    // Boxes six and seven share the last column, which is 248 wide instead of 250 so that the
    // margin of 5 on the right remains.
    EXPECT_EQ(boxes[5].x(), 770);
    EXPECT_EQ(boxes[6].x(), 770);
    EXPECT_EQ(boxes[5].width(), 248);
    EXPECT_EQ(boxes[1].y(), 410);
    EXPECT_EQ(boxes[1].height(), 285);
    EXPECT_EQ(boxes[6].height(), 285);
    // Starting j at i + 1 compares each pair once and no box with itself. QRect::intersects is
    // true from one shared pixel on, so boxes may lie edge to edge but not overlap.
    for (int i = 0; i < kHomeBoxCount; ++i)
        for (int j = i + 1; j < kHomeBoxCount; ++j)
            EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i + 1 << " and " << j + 1;
}

// One box number leads to two different texts: the menu's wording and the heading in capitals. An
// unknown number such as 99 must give an empty string and not a null pointer, since EXPECT_STREQ
// tells the two apart.
TEST(HomeBoxes, MenuTextsAndTitles)
{
    EXPECT_STREQ(homeBoxMenuText(3), "Yesterdays Scores");
    EXPECT_STREQ(homeBoxTitle(3), "YESTERDAY'S SCORES");
    EXPECT_STREQ(homeBoxTitle(18), "SAVE PCT LEAGUE LEADERS");
    EXPECT_STREQ(homeBoxTitle(99), "");
}

namespace {
// Makes a game with nothing but its date set, which is enough for the titles and the choice
// between two games. The caller owns it and must hold the pointer for as long as the raw pointers
// from get() are compared.
std::unique_ptr<Game> gameOn(const QDate& date)
{
    auto game = std::make_unique<Game>();
    game->m_Date = date;
    return game;
}
}  // namespace

// Covers the wording that depends on the distance in days, then the choice between the club's game
// and the national team's. Both functions accept a null game: the title falls back to its bare
// form, and the choice takes whichever game exists.
TEST(HomeBoxes, NextGameTitlesAndTheChoiceBetweenClubAndNationalGame)
{
    const QDate today(2020, 10, 1);
    EXPECT_EQ(nextGameDayWord(today, today), QStringLiteral("TODAY"));
    EXPECT_EQ(nextGameDayWord(today, today.addDays(1)), QStringLiteral("TOMORROW"));
    EXPECT_EQ(nextGameDayWord(today, today.addDays(5)), QStringLiteral("IN 5 DAYS"));
    EXPECT_EQ(nextGameTitle(today, nullptr), QStringLiteral("NEXT GAME"));
    const auto club = gameOn(today.addDays(3));
    // The title is checked from both ends because the date text between them is not what this test
    // pins. The words in brackets are those of nextGameDayWord for the same two dates.
    EXPECT_TRUE(nextGameTitle(today, club.get()).startsWith(QStringLiteral("NEXT GAME: ")));
    EXPECT_TRUE(nextGameTitle(today, club.get()).endsWith(QStringLiteral(" (IN 3 DAYS)")));

    // A second object with the club game's date, so that comparing the pointers shows which
    // argument won the tie.
    const auto sameDay = gameOn(today.addDays(3));
    const auto earlier = gameOn(today.addDays(1));
    EXPECT_EQ(chooseNextGame(club.get(), sameDay.get()), club.get());  // on one date the club game stays
    EXPECT_EQ(chooseNextGame(club.get(), earlier.get()), earlier.get());
    EXPECT_EQ(chooseNextGame(nullptr, sameDay.get()), sameDay.get());
    EXPECT_EQ(chooseNextGame(club.get(), nullptr), club.get());

    // The points are passed in and not worked out from the record. One point takes the singular,
    // while 0 and 2 take the plural.
    EXPECT_EQ(clubRecordLine(QStringLiteral("0-0-1"), 1), QStringLiteral("0-0-1, 1 Point"));
    EXPECT_EQ(clubRecordLine(QStringLiteral("0-1-0"), 0), QStringLiteral("0-1-0, 0 Points"));
    EXPECT_EQ(clubRecordLine(QStringLiteral("1-0-0"), 2), QStringLiteral("1-0-0, 2 Points"));
}

// teamComingGames has to filter, sort and cut the league's game list. The games go in from day 15
// down to day 1, so the expected days 1 to 10 come out only if sorting happens before the cut at
// ten.
TEST(HomeBoxes, ComingGamesSkipPlayedGamesAndStopAtTen)
{
    rkv_test::FixtureWorld world(4);
    CTeam* team = world.teams.at(0);
    const QDate today = rkv_test::FixtureWorld::kToday;
    // Fifteen games of the team in reverse date order, one played, one of two other clubs, one yesterday.
    for (int i = 15; i >= 1; --i) {
        auto* game = new Game;
        game->m_Date = today.addDays(i);
        // Odd days make the team the home club and even days the visitors, so a search that looked
        // at one side alone would find about half of the games.
        game->m_nHomeTeamId = uint16_t(i % 2 ? team->id : world.teams.at(1)->id);
        game->m_nAwayTeamId = uint16_t(i % 2 ? world.teams.at(1)->id : team->id);
        world.league->m_lGames.append(game);
    }
    // Dated today and therefore ahead of all fifteen: if played games were not skipped, it would
    // be the first entry instead of tomorrow's game.
    auto* played = new Game;
    played->m_Date = today;
    played->m_bPlayed = true;
    played->m_nHomeTeamId = uint16_t(team->id);
    world.league->m_lGames.append(played);
    // Must stay out of the first team's list, yet it is what teamNextGame finds for the third
    // club, which also shows that a game of today still counts as coming.
    auto* others = new Game;
    others->m_Date = today;
    others->m_nHomeTeamId = uint16_t(world.teams.at(2)->id);
    others->m_nAwayTeamId = uint16_t(world.teams.at(3)->id);
    world.league->m_lGames.append(others);
    // Not marked as played, so its date alone has to keep it out.
    auto* past = new Game;
    past->m_Date = today.addDays(-1);
    past->m_nHomeTeamId = uint16_t(team->id);
    world.league->m_lGames.append(past);

    const QList<Game*> coming = teamComingGames(team, 10);
    // Ends the test on a wrong size, since the loop below takes its bound from the list and would
    // otherwise check too few days.
    ASSERT_EQ(coming.size(), 10);
    for (int i = 0; i < coming.size(); ++i)
        EXPECT_EQ(coming.at(i)->GetDate(), today.addDays(i + 1));
    ASSERT_NE(teamNextGame(team), nullptr);
    EXPECT_EQ(teamNextGame(team)->GetDate(), today.addDays(1));
    EXPECT_EQ(teamNextGame(world.teams.at(2)), others);

    // The games were made with new in this test. After deleting them the list is emptied as well,
    // or the league would keep dangling pointers while the world is taken down.
    qDeleteAll(world.league->m_lGames);
    world.league->m_lGames.clear();
}

// Goes through three states of the same eight values: no team, a league without a cap, and a
// league with one. Each value carries the name of its field, its text and a sign, where -1, 0 and
// 1 stand for below nought, neutral and above nought.
TEST(HomeBoxes, FinanceValuesWithoutTeamWithoutCapAndWithCap)
{
    // Without a team the entries are still returned, each with a dash and a neutral sign, so the
    // fields of the box have something to show.
    for (const HomeFinanceValue& value : homeFinanceValues(nullptr, nullptr)) {
        EXPECT_EQ(value.text, QStringLiteral("-")) << value.objectName;
        EXPECT_EQ(value.sign, 0) << value.objectName;
    }

    rkv_test::FixtureWorld world(4);
    CTeam* team = world.teams.at(0);
    team->playerBudget = 5000000;
    // A cap of 0 means that the league has none. The two cap entries, 6 and 7, then show a dash,
    // while entry 1 still has a figure.
    world.rules->SalaryCap = 0;
    QVector<HomeFinanceValue> values = homeFinanceValues(team, world.rules);
    // The checks below go by position, so the count is settled first, and the names of entries 4
    // and 6 are compared to show that the positions still mean the same fields.
    ASSERT_EQ(values.size(), 8);
    EXPECT_STREQ(values[6].objectName, "PayrollActiveRoster");
    EXPECT_EQ(values[6].text, QStringLiteral("-"));
    EXPECT_EQ(values[7].text, QStringLiteral("-"));
    EXPECT_EQ(values[7].sign, 0);
    EXPECT_NE(values[1].text, QStringLiteral("-"));

    // The cap space counts the cap penalty: a penalty above the cap leaves less than nothing.
    world.league->m_nSeasonPhase = SEASON_OFFSEASON;
    world.rules->SalaryCap = 1000000;
    // The list needs an entry at index 0 before the penalty can be written there. With both at
    // nought, the cap of 1,000,000 leaves room and the sign is 1.
    team->capPenalties = QVector<int32_t>(2, 0);
    values = homeFinanceValues(team, world.rules);
    EXPECT_NE(values[6].text, QStringLiteral("-"));
    EXPECT_EQ(values[7].sign, 1);
    // 1,000,000 of cap less a penalty of 2,000,000 is below nought before any salary is counted,
    // hence the sign -1.
    team->capPenalties[0] = 2000000;
    values = homeFinanceValues(team, world.rules);
    EXPECT_EQ(values[7].sign, -1);

    // The money for free agents counts the season's remaining salaries pro rata, as Finances shows it, not by
    // today's salaries times the days left.
    team->todaysPlayerSalaries = 250000;
    // Without this difference the comparison below would pass whichever of the two amounts the box
    // used.
    ASSERT_NE(team->GetAvailableMoneyFas(true), team->GetAvailableMoneyFas(false));
    values = homeFinanceValues(team, world.rules);
    EXPECT_STREQ(values[4].objectName, "AvailableMoneyFas");
    EXPECT_EQ(values[4].text, moneyToString(team->GetAvailableMoneyFas(true)));
}

// Pins the order and the links of the reminders from facts filled in by hand. The links are
// matched with the space that follows them, so that page#7 cannot be mistaken for page#70.
TEST(HomeBoxes, TaskRemindersInOrderWithTheirLinks)
{
    // Default facts hold no team, and the text then offers page 56 instead of club tasks.
    HomeTaskFacts noJob;
    EXPECT_TRUE(homeTasksText(noJob).contains(QStringLiteral("href=page#56 ")));

    // A team and nothing else set: the idle sentence stands at the start and a link to page 0
    // follows.
    HomeTaskFacts quiet;
    quiet.hasTeam = true;
    const QString idle = homeTasksText(quiet);
    EXPECT_TRUE(idle.startsWith(QStringLiteral("There are currently no urgent tasks waiting.")));
    EXPECT_TRUE(idle.contains(QStringLiteral("href=page#0;-1 ")));

    HomeTaskFacts busy;
    busy.hasTeam = true;
    // The 3 is the draft's number, which comes back as draft#3. It differs from the 5 of today's
    // draft below, so the two draft sentences cannot swap their links unnoticed.
    busy.drafts.append({3, QStringLiteral("Entry Draft"), false, 0});
    busy.draftDayLeague = QStringLiteral("Test League");
    busy.draftDayId = 5;
    busy.injuredOnActiveRoster = true;
    busy.tradesAllowed = true;
    // Nought days left counts as a reminder, worded as "today".
    busy.tradingDeadlineInDays = 0;
    busy.tradeOffersWaiting = true;
    busy.openLineupSpots = true;
    const QString text = homeTasksText(busy);
    // The sentences are joined by an empty line. Six parts for six reminders also show that no
    // break is left over at the start or the end.
    const QStringList sentences = text.split(QStringLiteral("<br><br>"));
    ASSERT_EQ(sentences.size(), 6);
    EXPECT_TRUE(sentences[0].contains(QStringLiteral("href=draft#3 ")));
    EXPECT_TRUE(sentences[1].contains(QStringLiteral("It's draft day in the Test League.")));
    // The draft-day link opens the draft held today, not whatever draft the window last showed.
    EXPECT_TRUE(sentences[1].contains(QStringLiteral("href=draft#5 "))) << qPrintable(sentences[1]);
    EXPECT_TRUE(sentences[2].startsWith(QStringLiteral("Your active roster contains injured players!")));
    EXPECT_TRUE(sentences[3].contains(QStringLiteral("The trading deadline is today.")));
    EXPECT_TRUE(sentences[4].contains(QStringLiteral("href=page#12 ")));
    EXPECT_TRUE(sentences[5].contains(QStringLiteral("href=page#7 ")));

    // Trades not allowed: neither trade reminder.
    busy.tradesAllowed = false;
    EXPECT_FALSE(homeTasksText(busy).contains(QStringLiteral("trading deadline")));
}

// The facts are a snapshot, so they are gathered anew after each change to a player or manager.
// Without a team the call still returns facts, with hasTeam false.
TEST(HomeBoxes, TaskFactsReadTheTeamsInjuries)
{
    rkv_test::FixtureWorld world(4);
    world.generateRosters();
    CTeam* team = world.teams.at(0);
    HomeTaskFacts facts = gatherHomeTaskFacts(team, rkv_test::FixtureWorld::kToday);
    EXPECT_TRUE(facts.hasTeam);
    EXPECT_FALSE(facts.injuredOnActiveRoster);
    QList<CPlayer*> roster = world.rosterOf(team);
    ASSERT_FALSE(roster.isEmpty());
    // Injury ids start at 0, so this makes the player hurt. No injury is -1, as set for the healed
    // player below.
    roster.first()->InjuryId = 0;
    facts = gatherHomeTaskFacts(team, rkv_test::FixtureWorld::kToday);
    EXPECT_TRUE(facts.injuredOnActiveRoster);
    EXPECT_FALSE(gatherHomeTaskFacts(nullptr, rkv_test::FixtureWorld::kToday).hasTeam);

    // The manager's club: the injuries are his task while he makes the roster moves, the assistant's once he
    // handed them over (a healed player on the injury list as much as a hurt one on the active roster).
    roster.at(1)->RosterStatus = 1;
    // No injury and no days left, but still on the injury list through his roster status: this is
    // the player the healed reminder is about.
    roster.at(1)->InjuryId = -1;
    roster.at(1)->InjuryDaysLeft = 0;
    auto* manager = new CPersonal;
    g_PersonalList.append(manager);
    // The id is the manager's position in the global list, and the team refers to him by it. He
    // therefore has to be appended before the id is taken from the size.
    manager->id = g_PersonalList.size() - 1;
    manager->teamId = team->id;
    manager->humanManager = true;
    team->generalManagerId = manager->id;
    // The two players stay as they are in both rounds, so the manager's flag is the one thing that
    // can turn the facts and the sentence on or off.
    for (const bool assistant : {false, true}) {
        SCOPED_TRACE(assistant ? "the assistant's roster moves" : "the manager's own roster moves");
        manager->aiRosterMoves = assistant;
        facts = gatherHomeTaskFacts(team, rkv_test::FixtureWorld::kToday);
        EXPECT_EQ(facts.injuredOnActiveRoster, !assistant);
        EXPECT_EQ(facts.injuredOnReserveHealed, !assistant);
        EXPECT_EQ(homeTasksText(facts).contains(QStringLiteral("Your active roster contains injured players!")),
                  !assistant);
    }
    // The team is cut loose from the manager before he is deleted, so that it does not go on
    // naming a person who has left the list.
    team->generalManagerId = -1;
    g_PersonalList.removeAll(manager);
    delete manager;
}

// The draft page is a task in the weeks before its draft and on the day, not months ahead (a November box naming
// the June draft) nor once the draft of the season is held.
TEST(HomeBoxes, TheDraftPageIsATaskOnlyInTheWeeksBeforeItsDraft)
{
    rkv_test::TradeWorld w;
    CTeam* club = w.addClub(true, "Home");
    w.addDraft(3);
    const QDate today = w.world.state.current_date;
    auto* event = new LeagueEvent;
    // An event of type 2 with the league's id is the day of its draft. The loop below moves this
    // one event instead of making a new one for each case.
    event->type = 2;
    event->league = w.league->m_iId;
    w.db.m_lLeagueEvents.append(event);
    // Built from the league's own draft index. The closing space keeps draft#1 from matching
    // draft#10.
    const QString link = QStringLiteral("href=draft#%1 ").arg(w.league->m_iDraftIndex);
    // 30 days ahead is a task and 150 is not, so the limit lies between them, but these cases do
    // not pin where. The second and the last row share the same date and differ in the held flag,
    // which shows that the flag wins over the date.
    const struct {
        const char* situation;
        int daysAhead;
        bool held;
        bool task;
    } cases[] = {
        {"months ahead", 150, false, false},
        {"in its run-up", 30, false, true},
        {"draft day", 0, false, true},
        {"held already this season", -20, false, false},
        {"held and taken off the calendar", 30, true, false},
    };
    for (const auto& c : cases) {
        event->date = today.addDays(c.daysAhead);
        // flag_a marks the draft as held.
        event->flag_a = c.held;
        const HomeTaskFacts facts = gatherHomeTaskFacts(club, today);
        const QString text = homeTasksText(facts);
        // Both parts are needed: on draft day there can be another sentence with a draft link, so
        // the link alone would not prove that the invitation to inspect the draft is there.
        EXPECT_EQ(text.contains(link) && text.contains(QStringLiteral("is available for inspection.")), c.task)
            << c.situation << ": " << qPrintable(text);
    }
    // The calendar belongs to the world, but this event was made here. It is deleted and the list
    // emptied before the world goes out of scope.
    qDeleteAll(w.db.m_lLeagueEvents);
    w.db.m_lLeagueEvents.clear();
}
