// The league pages without widgets, on a fixture league with two conferences, divisions, an affiliated farm league
// and a tournament: leader boards and their minimum of games, standings rows, divisions, transactions, injuries,
// events with the lottery row, statistics lists, team table cells and sort, the lists' pages and column sets, and
// the rules sheet.
#include "ai/trade_history.h"
#include "app/league/league_events.h"
#include "app/league/league_home.h"
#include "app/league/league_info_sheet.h"
#include "app/league/league_roster_lists.h"
#include "app/league/league_stats.h"
#include "app/league/league_team_views.h"
#include "app/tables/team_table_columns.h"
#include "database/league_event_calendar.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/season_lines.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Eight clubs: conference "East" (divisions "Atlantic" in slot 0 and "Metro" in slot 1) and "West" ("Central" in
// slot 20, "Pacific" in slot 21, beyond the first sixteen slots); a farm league of two clubs affiliated to it; a
// club tournament of type 38 that involves the league.
class LeaguePages : public ::testing::Test
{
protected:
    // Lays out the league described above and opens the calendar for the event tests. It runs anew
    // for each test, so tests may change names, clubs and rules freely. The world is a member and
    // exists before this method is called.
    void SetUp() override
    {
        league = world.league;
        league->SetConferenceName(0, QStringLiteral("East"));
        league->SetConferenceName(1, QStringLiteral("West"));
        league->SetDivisionName(0, QStringLiteral("Atlantic"));
        league->SetDivisionName(1, QStringLiteral("Metro"));
        league->SetDivisionName(20, QStringLiteral("Central"));
        league->SetDivisionName(21, QStringLiteral("Pacific"));
        // The division slot of each club by its index, two clubs to a division. The conference is
        // the index divided by four: clubs 0 to 3 are in the East and clubs 4 to 7 in the West.
        const int divisions[] = {0, 0, 1, 1, 20, 20, 21, 21};
        for (int i = 0; i < 8; ++i) {
            CTeam* team = world.teams.at(i);
            team->active = true;
            team->conferenceIndex = i / 4;
            team->divisionIndex = divisions[i];
        }
        // Its two clubs follow the eight of the league, so the tests reach them as world.teams 8
        // and 9. The parent id is what makes it the league's farm league.
        farm = world.addLeague(2);
        farm->m_iParentLeagueId = league->GetId();
        year = g_WorldState->current_year;
        today = g_WorldState->current_date;
        setLeagueEventCalendar(&events);
    }

    // Frees what the tests put into the global lists and the league's schedule, while the world is
    // still alive. The calendar is switched off first, as it points at the events deleted next.
    // Each list is cleared after its objects are deleted, so that the next test starts with empty
    // ones.
    void TearDown() override
    {
        setLeagueEventCalendar(nullptr);
        qDeleteAll(events);
        qDeleteAll(league->m_lGames);
        league->m_lGames.clear();
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
        qDeleteAll(g_TradeHistoryList);
        g_TradeHistoryList.clear();
    }

    // A player of a club with a regular-season line of this season in the league.
    CPlayer* skater(CTeam* team, int games, int goals, int assists)
    {
        CPlayer* player = world.addFictionalPlayer(team, 0, 4, 5, 25, league);
        // The line carries this season's year, the club and the league. Goals and assists are
        // given separately, so points follow from their sum.
        rkv_test::addSkaterSeasonLine(*player, year, team->id, league->GetId(), games, goals, assists);
        return player;
    }

    // `perTeam` played games for each of the league's eight clubs.
    void playGames(int perTeam)
    {
        // The former games go first, so calls do not add up and the count is what the last call
        // asked for.
        qDeleteAll(league->m_lGames);
        league->m_lGames.clear();
        // 30 per club makes 240 games. They have no clubs, dates or types, since their number and
        // the played flag are what the minimum of games needs.
        for (int i = 0; i < perTeam * 8; ++i) {
            auto* game = new Game;
            game->m_bPlayed = true;
            league->m_lGames.append(game);
        }
    }

    // Gives the tournament two different numbers: m_iId is its place in the global list and m_iKey
    // is 900 more. Events name the id and season lines the key, so a mix-up of the two finds
    // nothing instead of passing by chance.
    CTournament* addTournament(int type, int leagueId)
    {
        auto* t = new CTournament;
        t->m_iId = g_TournamentList.size();
        t->m_iKey = 900 + t->m_iId;
        t->m_iType = type;
        t->m_iLeagueId = leagueId;
        t->m_dateStart = today;
        g_TournamentList.append(t);
        return t;
    }

    // Eight clubs. As a member it outlives TearDown, which still needs the league.
    rkv_test::FixtureWorld world{8};
    CLeague* league = nullptr;
    CLeague* farm = nullptr;
    QList<LeagueEvent*> events;
    int year = 0;
    QDate today;
};

// --- Leader boards

TEST_F(LeaguePages, MinimumGamesFollowTheGamesPlayedPerClub)
{
    const struct
    {
        int perTeam;
        bool listed;  // a skater with 20 games
    } cases[] = {{0, true}, {30, true}, {31, false}};
    // One skater is tried against a rising number of games. With 20 games he is listed at 0 and 30
    // games per club, and at 31 he falls below the minimum.
    CPlayer* player = skater(world.teams.at(0), 20, 9, 4);
    const LeagueHomeBoard& goals = leagueHomeBoards().at(0);
    // The board is picked by its place in the list, so its code is checked before anything is
    // concluded from it.
    ASSERT_EQ(goals.code, 518);
    for (const auto& c : cases) {
        playGames(c.perTeam);
        const LeagueBoardFill fill = leagueHomeBoardFill(*league, goals);
        // When he is left out, the place is not given to anyone else: it shows a dash.
        EXPECT_EQ(fill.ids.at(0) == player->id, c.listed) << c.perTeam << " games per club";
        EXPECT_EQ(fill.values.at(0), c.listed ? QStringLiteral("9") : QStringLiteral("-")) << c.perTeam;
    }
}

TEST_F(LeaguePages, PointsTiesGoToGoalsThenFewerGamesThenLastName)
{
    // All three have 10 points: 3 + 7, 5 + 5 and 5 + 5. The one with 3 goals comes last, and
    // between the other two 10 games beat 12. They are created in the reverse of the expected
    // order, so the order of the list cannot give the right result by chance.
    CPlayer* fewerGoals = skater(world.teams.at(0), 10, 3, 7);
    CPlayer* moreGames = skater(world.teams.at(1), 12, 5, 5);
    CPlayer* leader = skater(world.teams.at(2), 10, 5, 5);
    const LeagueHomeBoard& points = leagueHomeBoards().at(2);
    ASSERT_EQ(points.code, 521);
    const LeagueBoardFill fill = leagueHomeBoardFill(*league, points);
    EXPECT_EQ(fill.ids, (QList<int>{leader->id, moreGames->id, fewerGoals->id}));
    EXPECT_EQ(fill.values, (QStringList{"10", "10", "10"}));
    EXPECT_EQ(fill.firstPlayer, leader);
}

TEST_F(LeaguePages, BoardsHideByTheWindowAndContentHeights)
{
    const struct
    {
        int window, content;
        // The third boards need a window higher than 768 and the fourth ones more than 1050. The
        // rows of the fourth board follow the height of the content instead: at 1050 and 900 they
        // are on while the fourth team boards are off.
        bool third, fourth, fourthRows;
    } cases[] = {
        {768, 600, false, false, false},  {769, 600, true, false, false},   {1050, 900, true, false, true},
        {1051, 900, true, true, true},    {1080, 768, true, true, false},
    };
    for (const auto& c : cases) {
        const LeagueBoardVisibility v = leagueHomeBoardVisibility(c.window, c.content);
        EXPECT_EQ(v.thirdTeamBoards, c.third) << c.window;
        EXPECT_EQ(v.fourthTeamBoards, c.fourth) << c.window;
        EXPECT_EQ(v.fourthBoardRows, c.fourthRows) << c.content;
    }
}

TEST_F(LeaguePages, TeamBoardsRankTheirFigureAndShowItsDecimals)
{
    // Power play: 3 of 16 (18.75 %), 1 of 4 (25 %), none without chances.
    TeamStatLine& a = world.teams.at(0)->currentStatLine;
    // The wins here and the losses below give both clubs games played, without which they would
    // not rank on a team board.
    a.regulationWins = 4;
    a.statCounters[3] = 3;
    a.statCounters[7] = 16;
    TeamStatLine& b = world.teams.at(1)->currentStatLine;
    b.regulationLosses = 2;
    b.statCounters[3] = 1;
    b.statCounters[7] = 4;
    const LeagueHomeBoard& pp = leagueHomeBoards().at(4);
    ASSERT_EQ(pp.code, 8);
    const LeagueBoardFill fill = leagueHomeBoardFill(*league, pp);
    // Rounding to one decimal turns 18.75 into 18.8. Only the first two places are compared, as
    // this test says nothing about the third.
    EXPECT_EQ(fill.ids.mid(0, 2), (QList<int>{world.teams.at(1)->id, world.teams.at(0)->id}));
    EXPECT_EQ(fill.values.mid(0, 2), (QStringList{"25.0", "18.8"}));
    EXPECT_EQ(fill.firstTeam, world.teams.at(1));
}

TEST_F(LeaguePages, BeforeTheFirstGameNoClubLeadsATeamBoard)
{
    // Every figure ties at nought: no board names the first club of the list, nor shows its logo.
    for (const LeagueHomeBoard& board : leagueHomeBoards()) {
        // Boards of players are passed over, since their leaders are not clubs.
        if (!board.team)
            continue;
        const LeagueBoardFill fill = leagueHomeBoardFill(*league, board);
        EXPECT_EQ(fill.firstTeam, nullptr) << board.title;
        // Places without a club are filled with the id -1 and a dash, so the lists keep their
        // three entries.
        EXPECT_EQ(fill.ids, (QList<int>{-1, -1, -1})) << board.title;
        EXPECT_EQ(fill.values, (QStringList{"-", "-", "-"})) << board.title;
    }
    // Once a club has played, it ranks on every board.
    world.teams.at(2)->currentStatLine.ties = 1;
    // A single tie is a game played. The club then leads on each team board, even where its figure
    // is still nought.
    for (const LeagueHomeBoard& board : leagueHomeBoards())
        if (board.team) {
            EXPECT_EQ(leagueHomeBoardFill(*league, board).firstTeam, world.teams.at(2)) << board.title;
        }
}

// --- Information box

TEST_F(LeaguePages, StandingsRowAddsTheResultCounters)
{
    // Wins are 10 + 3 + 2 = 15. Overtime and shootout losses, 4 + 1 = 5, are kept apart from the 8
    // in regulation. The games are the sum of all: 15 + 8 + 5 + 0 ties = 28.
    TeamStatLine& s = world.teams.at(3)->currentStatLine;
    s.regulationWins = 10;
    s.overtimeWins = 3;
    s.shootoutWins = 2;
    s.regulationLosses = 8;
    s.overtimeLosses = 4;
    s.shootoutLosses = 1;
    s.ties = 0;
    const LeagueStandingsRow row = leagueStandingsRow(*world.teams.at(3));
    EXPECT_EQ(row.gamesPlayed, 28);
    EXPECT_EQ(row.wins, 15);
    EXPECT_EQ(row.losses, 8);
    EXPECT_EQ(row.otherLosses, 5);
    EXPECT_EQ(row.teamId, world.teams.at(3)->id);
}

TEST_F(LeaguePages, DivisionBoxOffersEveryNamedSlotAndFallsBackToTheFirst)
{
    // The kept value is the division's slot and not its place in the box: Central is the third
    // entry but has the value 20. Slots without a name, such as 7 and 31, and -1 fall back to slot
    // 0, the first named one.
    const struct
    {
        int kept;
        int shown;
    } cases[] = {{0, 0}, {1, 1}, {20, 20}, {21, 21}, {7, 0}, {-1, 0}, {31, 0}};
    for (const auto& c : cases) {
        const LeagueDivisionChoice choice = leagueDivisionChoice(*league, c.kept);
        ASSERT_TRUE(choice.divisions);
        ASSERT_EQ(choice.entries.size(), 4);
        EXPECT_EQ(choice.entries.at(2), qMakePair(QStringLiteral("Central"), 20));
        EXPECT_EQ(choice.content, c.shown) << "kept " << c.kept;
    }
    // A slot beyond the first sixteen must find its clubs as well.
    EXPECT_EQ(leagueStandingsRows(*league, 20).size(), 2);
    // The farm league has no named divisions. The box then stands for the whole league, with -1 as
    // its content and the league's name as caption.
    const LeagueDivisionChoice none = leagueDivisionChoice(*farm, 3);
    EXPECT_FALSE(none.divisions);
    EXPECT_EQ(none.content, -1);
    EXPECT_EQ(none.caption, farm->GetName());
}

TEST_F(LeaguePages, TransactionKindsMakeTheirRows)
{
    CTeam* club = world.teams.at(0);
    CTeam* other = world.teams.at(8);  // the farm league's
    // Kinds 2 and 11 make no row. Kinds 0, 1, 9 and 15 name the club the player joined, 8 the club
    // he left, and 6 and 7 none, shown as a dash.
    const struct
    {
        int kind;
        bool row;
        int team;  // 0 the joined club, 1 the club left, -1 none
        QString text;
    } cases[] = {
        {0, true, 0, QStringLiteral("Signed as free agent")},
        {1, true, 0, QStringLiteral("Trade (from %1)").arg(other->GetAbbreviation())},
        {2, false, -1, QString()},
        {6, true, -1, QStringLiteral("Retired")},
        {7, true, -1, QStringLiteral("Released")},
        {8, true, 1, QStringLiteral("Becomes Free Agent")},
        {9, true, 0, QString()},  // no next contract: no text
        {11, false, -1, QString()},
        {15, true, 0, QStringLiteral("Signed as free agent")},
    };
    for (const auto& c : cases) {
        // The rows are gathered from all players, and those of earlier rounds are still in the
        // world, so their transactions are emptied first.
        for (CPlayer* p : qAsConst(g_PlayerList))
            p->Transactions.clear();
        CPlayer* player = skater(club, 1, 0, 0);
        PlayerTransaction t;
        t.Date = QDate(2020, 8, 1);
        t.Kind = uint8_t(c.kind);
        t.PersonId = player->id;
        // For kind 8 the two clubs change places, so that the league's club is the one left. In
        // all cases the club expected in the row is therefore the same one.
        t.ToTeamId = c.kind == 8 ? other->id : club->id;
        t.FromTeamId = c.kind == 8 ? club->id : other->id;
        // The same text is stored for every kind. Kinds 1, 6, 7 and 8 expect something else, which
        // shows that their wording is made by the row and not copied.
        t.Text = QStringLiteral("Signed as free agent");
        player->Transactions.append(t);
        const QList<LeagueTransactionRow> rows = leagueTransactionRows(*league, false);
        if (!c.row) {
            EXPECT_TRUE(rows.isEmpty()) << "kind " << c.kind;
            continue;
        }
        // One transaction makes two rows: the date and the entry below it.
        ASSERT_EQ(rows.size(), 2) << "kind " << c.kind;
        EXPECT_TRUE(rows.at(0).dateRow);
        const LeagueTransactionRow& row = rows.at(1);
        EXPECT_EQ(row.teamId, c.team == 0 ? club->id : (c.team == 1 ? club->id : -1)) << "kind " << c.kind;
        EXPECT_EQ(row.teamAbbreviation, c.team < 0 ? QStringLiteral("-") : club->GetAbbreviation());
        EXPECT_EQ(row.text, c.text) << "kind " << c.kind;
        EXPECT_EQ(row.position, player->GetPositionShort(false));
    }
}

// The six rows are the date of 2 July with its two signings, then 5 July with one row for each
// player traded. The trade between the farm clubs adds nothing, because neither side belongs to
// the league.
TEST_F(LeaguePages, TransactionsShareDateRowsAndTradesCountOncePerPlayer)
{
    CTeam* club = world.teams.at(0);
    CTeam* farmClub = world.teams.at(8);
    CTeam* otherFarmClub = world.teams.at(9);
    CPlayer* a = skater(club, 1, 0, 0);
    CPlayer* b = skater(farmClub, 1, 0, 0);
    CPlayer* c = skater(otherFarmClub, 1, 0, 0);
    // Two signings on one day, a trade between the league and the farm league, one between two farm clubs, and a
    // signing of 2016, before the years shown.
    for (CPlayer* p : {a, b}) {
        PlayerTransaction t;
        t.Date = QDate(2020, 7, 2);
        t.Kind = 0;
        t.PersonId = p->id;
        t.ToTeamId = club->id;
        p->Transactions.append(t);
    }
    // With the historical flag this signing adds a date row and an entry, so six rows become
    // eight.
    PlayerTransaction old;
    old.Date = QDate(2016, 7, 2);
    old.Kind = 0;
    old.PersonId = a->id;
    old.ToTeamId = club->id;
    a->Transactions.append(old);
    auto* trade = new TradeHistoryEntry;
    trade->date = QDate(2020, 7, 5);
    trade->teamA = club->id;
    trade->teamB = farmClub->id;
    // The lists name the side the players go to: a joins teamB, the farm club, and b joins teamA.
    trade->playersToB = {a->id};
    trade->playersToA = {b->id};
    g_TradeHistoryList.append(trade);
    auto* elsewhere = new TradeHistoryEntry;
    elsewhere->date = QDate(2020, 7, 6);
    elsewhere->teamA = farmClub->id;
    elsewhere->teamB = otherFarmClub->id;
    elsewhere->playersToB = {c->id};
    g_TradeHistoryList.append(elsewhere);

    const QList<LeagueTransactionRow> rows = leagueTransactionRows(*league, false);
    ASSERT_EQ(rows.size(), 6);
    EXPECT_TRUE(rows.at(0).dateRow);
    EXPECT_FALSE(rows.at(1).dateRow);
    EXPECT_FALSE(rows.at(2).dateRow);
    EXPECT_TRUE(rows.at(3).dateRow);
    EXPECT_EQ(rows.at(4).teamId, farmClub->id);  // a went to the farm club
    EXPECT_EQ(rows.at(5).teamId, club->id);      // b came to the club
    EXPECT_EQ(leagueTransactionRows(*league, true).size(), 8) << "a historical game shows 2016 too";
}

TEST_F(LeaguePages, InjuriesListTheFirstTwentyAndTeamLinksNameTheirClub)
{
    QList<CPlayer*> injured;
    // One more than the list holds. The index modulo eight spreads the players over all clubs, so
    // the order expected below is that of the players and not that of the clubs.
    for (int i = 0; i < 21; ++i) {
        CPlayer* p = skater(world.teams.at(i % 8), 1, 0, 0);
        // 0 is a real injury, the first in the list, and has to be counted as one.
        p->InjuryId = 0;
        p->InjuryDaysLeft = 5;
        injured.append(p);
    }
    const QList<LeagueInjuryRow> rows = leagueInjuryRows(*league);
    ASSERT_EQ(rows.size(), 20);
    EXPECT_EQ(rows.first().playerId, injured.first()->id);
    EXPECT_EQ(rows.last().playerId, injured.at(19)->id);

    const struct
    {
        QString link;
        // leagueHomeLinkTeam is the way back from leagueHomeTeamLink, whose club 12 must survive
        // the trip. A link without a number, with a negative one or for a player gives -1.
        int team;
    } links[] = {{leagueHomeTeamLink(12, QStringLiteral("X")), 12}, {QStringLiteral("Team#3"), 3},
                 {QStringLiteral("Team#"), -1},  {QStringLiteral("player#3"), -1},
                 {QStringLiteral("Team#-4"), -1}, {QStringLiteral("Team"), 0}};
    for (const auto& l : links)
        EXPECT_EQ(leagueHomeLinkTeam(l.link), l.team) << qPrintable(l.link);
}

// One calendar is read by two lists with different rules. The page takes the league's events and
// those of its tournaments, without finished ones, and adds the lottery; the home box takes the
// league's own events alone, finished ones included. Both leave out yesterday.
TEST_F(LeaguePages, EventsPageTakesTheLeaguesAndItsTournamentsWithTheLotteryRow)
{
    auto* draft = new Draft;
    draft->m_nOrderType = DRAFT_ORDER_LOTTERY;
    g_DraftList.append(draft);
    // Index 0 is the lottery draft just appended, and its order type decides whether a lottery row
    // appears.
    league->m_iDraftIndex = 0;
    // The three tournaments differ in their tie to the league: one is the league's, one the farm
    // league's, and one of type 40 belongs to no league. The first and the third may show events
    // on the page.
    CTournament* club = addTournament(38, league->GetId());
    CTournament* otherClub = addTournament(38, farm->GetId());
    CTournament* national = addTournament(40, -1);
    // The regular season ends with a game a month away.
    auto* last = new Game;
    last->m_nType = GAME_REGULAR_SEASON;
    last->m_Date = today.addDays(30);
    league->m_lGames.append(last);
    // The season's end follows from the last regular-season game. The checks on late events below
    // depend on it, so the date is confirmed first.
    const QDate end = league->GetSeasonEndDate();
    ASSERT_EQ(end, today.addDays(30));
    addLeagueEvent(events, today.addDays(-1), 5, league->GetId(), QStringLiteral("yesterday"), -1);
    addLeagueEvent(events, today, 5, league->GetId(), QStringLiteral("today"), -1);
    LeagueEvent* finished = addLeagueEvent(events, today.addDays(3), 5, league->GetId(), QStringLiteral("finished"), -1);
    addLeagueEvent(events, today.addDays(10), 2, league->GetId(), QStringLiteral("draft"), -1);
    addLeagueEvent(events, today.addDays(11), 23, league->GetId(), QStringLiteral("second draft"), -1);
    addLeagueEvent(events, today.addDays(4), 60, -1, QStringLiteral("club cup"), club->m_iId);
    addLeagueEvent(events, today.addDays(5), 60, -1, QStringLiteral("farm cup"), otherClub->m_iId);
    // Carries the farm league's id and is still expected on the page: here the tournament decides
    // and not the league named in the event.
    addLeagueEvent(events, today.addDays(6), 60, farm->GetId(), QStringLiteral("nations"), national->m_iId);
    // One day after the season's end a national tournament is no longer shown, while the league's
    // own event a day later still is.
    addLeagueEvent(events, end.addDays(1), 60, -1, QStringLiteral("nations late"), national->m_iId);
    addLeagueEvent(events, end.addDays(2), 5, league->GetId(), QStringLiteral("own late"), -1);
    finished->done = true;  // marked last: a new event would take the slot of a finished one

    QStringList texts;
    for (const LeagueEventRow& row : leagueEventsPageRows(*league, events, today))
        texts << row.text;
    // The lottery row is not in the calendar. It is put in before the draft, and once, although
    // there is a second draft event.
    EXPECT_EQ(texts, (QStringList{"today", "club cup", "nations", "Draft Lottery", "draft", "second draft", "own late"}));
    const QList<LeagueEventRow> rows = leagueEventsPageRows(*league, events, today);
    // The draft is ten days ahead, so the lottery falls on the ninth day.
    EXPECT_EQ(rows.at(3).date, today.addDays(9));
    EXPECT_TRUE(rows.at(3).lottery);

    // The same events with another order type: the lottery row has to disappear without any change
    // to the calendar.
    draft->m_nOrderType = DRAFT_ORDER_REVERSE_STANDINGS;
    texts.clear();
    for (const LeagueEventRow& row : leagueEventsPageRows(*league, events, today))
        texts << row.text;
    EXPECT_FALSE(texts.contains(QStringLiteral("Draft Lottery")));

    // The home box: the league's own events of today and later, finished or not.
    texts.clear();
    for (const LeagueEventRow& row : leagueHomeEventRows(*league, events, today))
        texts << row.text;
    EXPECT_EQ(texts, (QStringList{"today", "finished", "draft", "second draft", "own late"}));
}

// --- Statistics

TEST_F(LeaguePages, StatisticsListKeepsPlayersAtTheMinimumOfGames)
{
    CPlayer* thirty = skater(world.teams.at(0), 30, 1, 1);
    CPlayer* thirtyOne = skater(world.teams.at(1), 31, 1, 1);
    const LeagueStatsScope scope{league, nullptr};
    // The minimum itself is enough: with 30 games a player stays at 30 and drops out at 31.
    const struct
    {
        int minimum;
        bool first, second;
    } cases[] = {{0, true, true}, {30, true, true}, {31, false, true}, {32, false, false}};
    for (const auto& c : cases) {
        const QList<CPlayer*> list = leagueStatsPlayers(scope, 0, 1, c.minimum);
        EXPECT_EQ(list.contains(thirty), c.first) << c.minimum;
        EXPECT_EQ(list.contains(thirtyOne), c.second) << c.minimum;
    }
    // View 6 reads goalie lines, which these two skaters do not have, so the list is empty even
    // without a minimum of games.
    EXPECT_TRUE(leagueStatsPlayers(scope, 6, 1, 0).isEmpty()) << "goalie statistics need goalie lines";
}

// Season lines of the playoffs do not name their league in a usable way here. The tournament's key
// leads to the tournament, and this one to its league, which is how the two players are told
// apart.
TEST_F(LeaguePages, PlayoffStatisticsAreThisLeaguesPlayoffs)
{
    CTournament* own = addTournament(1, league->GetId());
    CTournament* farmPlayoffs = addTournament(1, farm->GetId());
    CPlayer* ours = skater(world.teams.at(0), 1, 0, 0);
    CPlayer* theirs = skater(world.teams.at(8), 1, 0, 0);
    for (auto pair : {qMakePair(ours, own), qMakePair(theirs, farmPlayoffs)}) {
        auto* line = new SkaterSeasonLine;
        line->year = uint16_t(year);
        // The same number for both players and no league of this world, so a filter by leagueId
        // would find neither.
        line->leagueId = 9999;
        line->gameKind = 5;
        // The key and not the list index: the two tournaments have the keys 900 and 901.
        line->competitionId = pair.second->m_iKey;
        line->gamesPlayed = 4;
        pair.first->SkaterSeasonLines.append(line);
    }
    // Game type 5 asks for the playoffs and matches the kind of the lines above. The minimum of 1
    // is met by both players with their 4 games, so it does not decide the result.
    const QList<CPlayer*> list = leagueStatsPlayers(LeagueStatsScope{league, nullptr}, 0, 5, 1);
    EXPECT_TRUE(list.contains(ours));
    EXPECT_FALSE(list.contains(theirs)) << "another league's playoffs are not this league's";
}

TEST_F(LeaguePages, StatsHistoryKeepsTheSortColumnsSign)
{
    // The state goes into a list of values and back, as it does for the page's history. The
    // negative sort column is the delicate part: its sign must not get lost on the way.
    LeagueStatsState state;
    state.view = 2;
    state.sortColumn = -1;
    state.gameType = 2;
    state.teamContent = 1;
    state.minGames = 31;
    const LeagueStatsState back = leagueStatsStateFrom(leagueStatsStateValues(state));
    EXPECT_EQ(back.sortColumn, -1);
    EXPECT_EQ(back.gameType, 2);
    EXPECT_EQ(back.view, 2);
    EXPECT_EQ(back.teamContent, 1);
    EXPECT_EQ(back.minGames, 31);
    // A view of -1 means that none was asked for, so the current one, 3, is kept.
    EXPECT_EQ(leagueStatsViewFor(-1, 3, false), 3);
    EXPECT_EQ(leagueStatsViewFor(4, 0, true), 1) << "a tournament has no attendance";
}

// --- Team table

TEST_F(LeaguePages, TeamTableCellsTotalsAndSortByWhatTheColumnShows)
{
    // Short-handed goals: club 0 scored 6 in 20 games, club 1 4 in 4 games (more per game, fewer in total).
    TeamStatLine& a = world.teams.at(0)->currentStatLine;
    // The wins serve as the games played: 6 goals in 20 games are 0.3 a game, 4 goals in 4 games
    // are 1.0. Sorting by the average would turn the expected order round.
    a.regulationWins = 20;
    a.statCounters[5] = 6;
    a.statCounters[7] = 10;
    a.statCounters[3] = 2;
    TeamStatLine& b = world.teams.at(1)->currentStatLine;
    b.regulationWins = 4;
    b.statCounters[5] = 4;
    QList<CTeam*> clubs = {world.teams.at(1), world.teams.at(0)};
    // The club with fewer goals goes in first, so the sort has something to do. With true as the
    // fourth argument the larger total comes first here, and with false the smaller.
    sortTeamTableTeams(clubs, 1, 10, true, nullptr);
    EXPECT_EQ(clubs.first(), world.teams.at(0)) << "SHG sorts by the total it shows";
    sortTeamTableTeams(clubs, 1, 10, false, nullptr);
    EXPECT_EQ(clubs.first(), world.teams.at(1));
    // PP%: club 1 has no chances and shows "-", which sorts below every figure.
    sortTeamTableTeams(clubs, 1, 5, true, nullptr);
    EXPECT_EQ(clubs.first(), world.teams.at(0));
    TeamTableCells cells;
    ASSERT_TRUE(teamTableCells(*world.teams.at(1), 1, nullptr, cells));
    EXPECT_EQ(cells.texts.at(5), QStringLiteral("-"));
    ASSERT_TRUE(teamTableCells(*world.teams.at(0), 1, nullptr, cells));
    // 2 goals from 10 chances.
    EXPECT_EQ(cells.texts.at(5), QStringLiteral("20.0"));
    // Equal figures go by full name, whatever the order asked.
    QList<CTeam*> all = leagueTeamViewClubs(*league, 0);
    sortTeamTableTeams(all, 0, 16, true, nullptr);
    for (int i = 1; i < all.size(); ++i)
        EXPECT_LE(all.at(i - 1)->GetFullName(-1), all.at(i)->GetFullName(-1));
    // The two clubs have 20 and 4 games. The sum of 24 is halved, since a game between two clubs
    // appears in both lines.
    const QStringList totals = teamTableTotals({world.teams.at(0), world.teams.at(1)}, 0, nullptr);
    EXPECT_EQ(totals.at(1), QStringLiteral("Total"));
    EXPECT_EQ(totals.at(2), QStringLiteral("12")) << "every game counts for two clubs";
}

TEST_F(LeaguePages, TeamViewsFilterByConference)
{
    // Entry 0 is the whole league and the conferences follow, so filter 2 stands for conference 1,
    // the West, whose first club is number 4.
    EXPECT_EQ(leagueTeamFilterEntries(*league), (QStringList{league->GetName(), "East", "West"}));
    EXPECT_EQ(leagueTeamViewClubs(*league, 0).size(), 8);
    EXPECT_EQ(leagueTeamViewClubs(*league, 2).size(), 4);
    EXPECT_EQ(leagueTeamViewClubs(*league, 2).first(), world.teams.at(4));
    EXPECT_EQ(leagueAttendanceRows(*league, 1).size(), 4);
}

// --- League-wide lists

TEST_F(LeaguePages, ListsHaveCeilOfAHundredthPagesAndAtLeastOne)
{
    // Pages count from 0 and hold 100 rows: 100 rows end on page 0, 101 on page 1 and 250 on page
    // 2. A page past the end goes to the last one and a negative one to the first. An empty list
    // still has page 0.
    const struct
    {
        int page, rows, shown;
    } cases[] = {{0, 0, 0}, {3, 0, 0}, {1, 100, 0}, {1, 101, 1}, {2, 200, 1}, {2, 250, 2}, {5, 250, 2}, {-1, 250, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(leagueRosterPage(c.page, c.rows), c.shown) << c.page << " of " << c.rows;
}

// Checks the menu of column sets with and without fog. A set has a fixed number, while its place
// in the menu depends on which entries are hidden, so the two must be converted with the same fog
// value.
TEST_F(LeaguePages, FogOfWarHidesTheDetailedRatingsAndFallsBackToInfo)
{
    EXPECT_EQ(leagueRosterEntries(false).size(), 20);
    EXPECT_EQ(leagueRosterEntries(true).size(), 14);
    const struct
    {
        int set;
        bool fog;
        int shown;
        // Set 11 stands at place 14 in the full menu and at 8 under fog, because the six entries
        // that fog takes away come before it.
        int index;
    } cases[] = {{6, false, 6, 8}, {6, true, 0, 0}, {10, true, 0, 0}, {11, false, 11, 14},
                 {11, true, 11, 8}, {18, true, 18, 13}, {16, false, 0, 0}, {-3, false, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(leagueRosterEffectiveSet(c.set, c.fog), c.shown) << c.set << " fog " << c.fog;
        EXPECT_EQ(leagueRosterIndexOf(c.shown, c.fog), c.index) << c.set;
    }
    EXPECT_EQ(leagueRosterColumnSetAt(4, false), -1) << "a separator";
    // The way back from place to set, with the values of the case above: place 8 under fog is set
    // 11.
    EXPECT_EQ(leagueRosterColumnSetAt(8, true), 11);
}

TEST_F(LeaguePages, ListHistoryKeepsTheSortColumnsSign)
{
    // The kind and the sort column are both negative here, and both have to come back from the
    // list of values with their sign.
    LeagueRosterState state;
    state.sortColumn = -1;
    state.kind = -12;
    state.page = 2;
    const LeagueRosterState back = leagueRosterStateFrom(leagueRosterStateValues(state));
    EXPECT_EQ(back.sortColumn, -1);
    EXPECT_EQ(back.kind, -12);
    EXPECT_EQ(back.page, 2);
    EXPECT_EQ(leagueRosterKindFor(0, -8), -8) << "the key's 0 keeps the list on view";
    // A kind other than 0 replaces the one on view.
    EXPECT_EQ(leagueRosterKindFor(-4, -8), -4);
}

TEST_F(LeaguePages, WaiverListTakesThePlayersOfItsEntries)
{
    CPlayer* first = skater(world.teams.at(0), 1, 0, 0);
    CPlayer* second = skater(world.teams.at(1), 1, 0, 0);
    // The list holds two numbers for each entry, the first being the player's id, so eight numbers
    // make the four entries counted below. The ids -1 and 99999 name no player and are passed
    // over, and the rest keep the order of the entries.
    league->m_vWaivers = {second->id, 3, -1, 0, first->id, 2, 99999, 1};
    league->m_nWaiverCount = 4;
    EXPECT_EQ(leagueRosterPlayers(-4, league), (QList<CPlayer*>{second, first}));
    // Kinds -4 and -3 both depend on a league, so without one they give an empty list.
    EXPECT_TRUE(leagueRosterPlayers(-4, nullptr).isEmpty());
    EXPECT_TRUE(leagueRosterPlayers(-3, nullptr).isEmpty());
}

// --- The rules sheet

TEST_F(LeaguePages, RulesSheetValues)
{
    ASSERT_EQ(leagueInfoSheetRows().size(), 63);
    LeagueRules& r = *world.rules;
    // Each row changes the one set of rules the world has, and the changes stay for the rows after
    // it. A row must therefore set every rule its text depends on, as the ones for MinProspects do
    // with the age.
    const struct
    {
        // The lambdas hold the rules by reference, so they act when called in the loop and not
        // while the table is built.
        std::function<void()> set;
        const char* object;
        QString shown;
    } cases[] = {
        {[&] { r.MinimumAge = 1; }, "_MinimumAge", "No Minimum Age"},
        {[&] { r.MinimumAge = 2; }, "_MinimumAge", "2 Years"},
        {[&] { r.MaximumAge = 98; }, "_MaximumAge", "98 Years"},
        {[&] { r.MaximumAge = 99; }, "_MaximumAge", "No Maximum Age"},
        {[&] { r.SalaryCap = 0; }, "_SalaryCap", "No Salary cap"},
        {[&] { r.SalaryFloor = 0; }, "_SalaryFloor", "No Salary Floor"},
        {[&] { r.EntryLevelMax = 0; }, "_EntryLevelMax", "-"},
        {[&] { r.MinimumSalary = 0; }, "_MinimumSalary", "-"},
        {[&] { r.MinorOptionMaxAge = 0; }, "_MinorOptionMaxAge", "-"},
        {[&] { r.MinorOptionMaxAge = 23; }, "_MinorOptionMaxAge", "23"},
        {[&] { r.MinProspects = 0; r.ProspectsAge = 21; }, "_MinProspects", "None"},
        {[&] { r.MinProspects = 3; r.ProspectsAge = 21; }, "_MinProspects", "3 Players (Under21)"},
        {[&] { r.RestrictedFas = false; }, "_OfferSheets", "No Offersheets"},
        {[&] { r.PlayoffsTournament = -1; }, "_Playoffs", "No Playoffs"},
        {[&] { r.PlayoffsTournament = 0; }, "_Playoffs", "-"},
        {[&] { r.RelegationLeague = -1; }, "_RelegationLeague", "No Relegation"},
        {[&] { r.PointsWin = 3; }, "_PointsWin", "3 Point(s)"},
        {[&] { r.SuddenDeathPO = true; }, "_SuddenDeathPO", "Yes"},
        {[&] { r.ActiveRoster = 0; }, "_ActiveRoster", "No Limit"},
        {[&] { r.ActiveRoster = 23; }, "_ActiveRoster", "23 Players"},
        {[&] { r.ContractMaximum = 0; }, "_ContractMaximum", "No Limit"},
        {[&] { r.PlayerProtectedList = 0; }, "_PlayerProtectedList", "No Limit"},
        {[&] { r.PeriodLength = 15; r.PeriodLengthPO = 5; }, "_PeriodLengthPO", "15 Minute(s)"},
    };
    for (const auto& c : cases) {
        // The sheet is worked out anew from the rules at each call, so the change has to come
        // before the values are read.
        c.set();
        EXPECT_EQ(leagueInfoSheetValues(league).value(QLatin1String(c.object)), c.shown) << c.object;
    }
    // Without a league the fields still exist and show a dash.
    EXPECT_EQ(leagueInfoSheetValues(nullptr).value(QStringLiteral("_Teams")), QStringLiteral("-"));
}

// The rules sheet is the running season's (its header names it): after the playoffs the rules already hold the next
// season's trading deadline, so that trading opens again, but the sheet of this season shows this season's dates.
TEST_F(LeaguePages, RulesSheetDatesAreThoseOfTheSeasonItShows)
{
    LeagueRules& r = *world.rules;
    // Both switches have to be on, because without restricted free agents the sheet shows "No
    // Offersheets" in place of a date.
    r.TradingDeadline = true;
    r.RestrictedFas = true;
    // The dates expected in all cases. They lie in the calendar year after the one the season
    // starts in.
    const QDate deadline(year + 1, 2, 26);
    const QDate offerSheets(year + 1, 6, 16);
    const struct {
        const char* situation;
        // The date stored in the rules, which may be a year off. For the deadline, 26 February is
        // held one year later in the second case and one year earlier in the third, and the sheet
        // shows the same day in year + 1 each time.
        QDate deadlineHeld;
        QDate offerSheetsHeld;
    } cases[] = {
        {"in the season", deadline, offerSheets},
        {"after the playoffs, the deadline moved on", deadline.addYears(1), offerSheets},
        {"dates kept a season behind", deadline.addYears(-1), offerSheets.addYears(-1)},
    };
    for (const auto& c : cases) {
        r.TradingDeadlineDate = c.deadlineHeld;
        r.OfferSheetDate = c.offerSheetsHeld;
        const QMap<QString, QString> v = leagueInfoSheetValues(league);
        EXPECT_EQ(v.value(QStringLiteral("_TradingDeadline")), dateText(deadline, true)) << c.situation;
        EXPECT_EQ(v.value(QStringLiteral("_OfferSheets")), dateText(offerSheets, true)) << c.situation;
    }
}

// The argument is the rank among the affiliated leagues, starting at 1, and -1 means there is none
// at that rank.
TEST_F(LeaguePages, AffiliatedLeaguesAreTheFirstTwoActiveInListOrder)
{
    EXPECT_EQ(league->GetAffiliatedLeagueIndex(1), farm->GetId());
    EXPECT_EQ(league->GetAffiliatedLeagueIndex(2), -1);
    // Stands ahead of the next league in the list but is not active, so the second rank goes past
    // it.
    CLeague* inactive = world.addLeague(1);
    inactive->m_iParentLeagueId = league->GetId();
    inactive->m_bActive = false;
    CLeague* third = world.addLeague(1);
    third->m_iParentLeagueId = league->GetId();
    // Active and affiliated as well, but third in line, so neither field of the sheet shows it.
    CLeague* fourth = world.addLeague(1);
    fourth->m_iParentLeagueId = league->GetId();
    EXPECT_EQ(league->GetAffiliatedLeagueIndex(2), third->GetId());
    const QMap<QString, QString> v = leagueInfoSheetValues(league);
    EXPECT_EQ(v.value("_CoopLeagueOne"), farm->GetAbbreviation());
    EXPECT_EQ(v.value("_CoopLeagueTwo"), third->GetAbbreviation());
    // The farm league has no league below it, and the field then shows a dash between blanks.
    EXPECT_EQ(leagueInfoSheetValues(farm).value("_CoopLeagueOne"), QStringLiteral(" - "));
}

}  // namespace

namespace {

// In tournament mode the statistics list takes the tournament's lines (kind 10 with its key) and no league.
TEST_F(LeaguePages, TournamentModeListsTheTournamentsLines)
{
    CTournament* cup = addTournament(38, league->GetId());
    // His league line has 0 games, so with a minimum of 1 the cup line below is what can bring him
    // into the list.
    CPlayer* inCup = skater(world.teams.at(0), 0, 0, 0);
    auto* line = new SkaterSeasonLine;
    line->year = uint16_t(year);
    line->leagueId = 9999;
    line->gameKind = 10;
    // The line is tied to the cup by the key, while the scope below is asked for by the list
    // index.
    line->competitionId = cup->m_iKey;
    line->gamesPlayed = 3;
    inCup->SkaterSeasonLines.append(line);
    CPlayer* leagueOnly = skater(world.teams.at(1), 5, 0, 0);
    // The true switches to tournament mode: the league id is passed but the scope then carries no
    // league.
    const LeagueStatsScope scope = leagueStatsScope(league->GetId(), true, cup->m_iId);
    ASSERT_EQ(scope.tournament, cup);
    ASSERT_EQ(scope.league, nullptr);
    // The game type given is 1, yet the cup's line of kind 10 counts. The other skater has five
    // league games, enough for the minimum, and must still stay out.
    const QList<CPlayer*> list = leagueStatsPlayers(scope, 0, 1, 1);
    EXPECT_TRUE(list.contains(inCup));
    EXPECT_FALSE(list.contains(leagueOnly));
    EXPECT_FALSE(leagueStatsScope(league->GetId(), true, 77).valid()) << "a tournament index that names nothing";
    EXPECT_FALSE(leagueStatsScope(4000, false, -1).valid()) << "a league index past the list";
}

}  // namespace

// Sorts the same clubs from three starting orders and expects one result. This holds if the
// comparison leaves no two clubs equal; otherwise tied clubs could come out in an order that
// depends on how they went in.
TEST_F(LeaguePages, EveryTeamTableColumnSortsTheSameWhateverTheOrderItStartsFrom)
{
    // Figures in three groups, so that every column has ties (names and ids part them) and blank "-" cells.
    for (int i = 0; i < world.teams.size(); ++i) {
        TeamStatLine& line = world.teams.at(i)->currentStatLine;
        // The groups have 0, 5 and 6 wins. Clubs 0, 3 and 6 have no games at all, which gives the
        // blank cells.
        line.regulationWins = uint16_t(i % 3 == 0 ? 0 : 4 + i % 3);
        for (int c = 0; c < 23; ++c)
            line.statCounters[c] = uint16_t((i % 3) * (c + 1));
    }
    const QList<CTeam*> clubs = leagueTeamViewClubs(*league, 0);
    // The rotation by three below needs enough clubs on both sides to make a really different
    // order.
    ASSERT_GE(clubs.size(), 6);
    for (int set : {0, 1}) {
        // Starts at 1, so column 0 is not sorted by.
        for (int column = 1; column < teamTableHeaders(set).size(); ++column) {
            for (bool ascending : {true, false}) {
                // Names the set, column and direction in each failure message, since the same
                // checks run for every combination.
                SCOPED_TRACE(testing::Message() << "set " << set << " column " << column << " ascending " << ascending);
                QList<CTeam*> forward = clubs;
                sortTeamTableTeams(forward, set, column, ascending, nullptr);
                QList<CTeam*> backward(clubs.rbegin(), clubs.rend());
                sortTeamTableTeams(backward, set, column, ascending, nullptr);
                // The list from the fourth club on, followed by the first three.
                QList<CTeam*> rotated = clubs.mid(3) + clubs.mid(0, 3);
                sortTeamTableTeams(rotated, set, column, ascending, nullptr);
                // The lists hold pointers, so equal means the same clubs in the same places and
                // not merely equal figures.
                EXPECT_EQ(forward, backward);
                EXPECT_EQ(forward, rotated);
                // Sorting the sorted list again, or any two neighbours alone, keeps their order.
                QList<CTeam*> again = forward;
                sortTeamTableTeams(again, set, column, ascending, nullptr);
                EXPECT_EQ(again, forward);
                for (int k = 1; k < forward.size(); ++k) {
                    // The two neighbours go in the wrong way round and have to be swapped back.
                    // This shows that their order comes from comparing them and does not depend on
                    // the other clubs.
                    QList<CTeam*> pair = {forward.at(k), forward.at(k - 1)};
                    sortTeamTableTeams(pair, set, column, ascending, nullptr);
                    EXPECT_EQ(pair.first(), forward.at(k - 1)) << k;
                }
            }
        }
    }
}
