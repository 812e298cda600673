// A league's history without widgets: milestones, record boards, top-100 lists, the season draft with its year
// rule and equal picks, the player index's pages and playoff lines, the staff lists and the single-game records.
#include "app/history/league_history_records.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/record_book.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <gtest/gtest.h>
#include <memory>
#include <deque>

namespace {

using rkv_test::FixtureWorld;

// Builds small, known histories in a fixture world and checks the rows that the league history
// functions make of them. Helpers create players stripped of their past, then add season lines,
// draft rows, staff and drafts; the function under test reads these through the global lists, for
// a league or for a tournament. Expected values are worked out by hand, often one step either side
// of a limit. Staff and drafts are remembered so that the destructor can take them out of the
// global lists again, while tests that add tournaments remove those themselves.
class LeagueHistoryRecords : public ::testing::Test
{
protected:
    // Runs before the members are destroyed, so the world and its lists still exist while the
    // additions are taken out.
    ~LeagueHistoryRecords() override
    {
        // The books hold pointers to players and the league of this world, so they are emptied
        // before those are gone.
        g_RecordLists.clear();
        // Pointers leave the global list first and are deleted afterwards, so the list at no time
        // holds a freed object.
        for (CPersonal* staff : qAsConst(addedStaff))
            g_PersonalList.removeAll(staff);
        qDeleteAll(addedStaff);
        for (Draft* draft : qAsConst(addedDrafts))
            g_DraftList.removeAll(draft);
        qDeleteAll(addedDrafts);
        // The draft test switches the mode to try the year rule, and the world state is reached
        // through a global.
        if (g_WorldState)
            g_WorldState->game_mode = savedMode;
    }

    CLeague* league() { return world.league; }
    CTeam* club(int i = 0) { return world.teams.at(i); }

    // A generated player without season lines or draft rows, so that every figure a test reads is
    // one it wrote. A last name is given where the order of equal rows depends on it; otherwise
    // the generated name stays.
    CPlayer* freshPlayer(CTeam* team, int position, const QString& lastName = QString())
    {
        CPlayer* p = world.addFictionalPlayer(team, 0, position, 5, 25);
        qDeleteAll(p->SkaterSeasonLines);
        p->SkaterSeasonLines.clear();
        qDeleteAll(p->GoalieSeasonLines);
        p->GoalieSeasonLines.clear();
        p->ClearDraftHistory();
        if (!lastName.isEmpty()) {
            names.emplace_back();
            names.back().name = lastName;
            // The player only points at the name, so the entry must stay where it is for as long
            // as he is used.
            p->lastName = &names.back();
        }
        return p;
    }

    // Here -2 stands for the shown league; another value is stored as it is, which is how a test
    // writes lines of a foreign league. The line is returned so that a playoff line can be given
    // its competition afterwards.
    SkaterSeasonLine* skaterLine(CPlayer* p, int year, int kind, int games, int goals, int assists,
                                 int leagueId = -2)
    {
        auto* line = new SkaterSeasonLine;
        line->year = uint16_t(year);
        line->teamId = uint16_t(club()->id);
        line->leagueId = uint16_t(leagueId == -2 ? league()->m_iId : leagueId);
        line->gameKind = uint16_t(kind);
        line->competitionId = -1;
        line->gamesPlayed = uint16_t(games);
        line->goals = uint16_t(goals);
        line->assists = uint16_t(assists);
        p->SkaterSeasonLines.append(line);
        return line;
    }

    // Regular season only, with a full 3600 seconds for each game.
    GoalieSeasonLine* goalieLine(CPlayer* p, int year, int games, int wins)
    {
        auto* line = new GoalieSeasonLine;
        line->year = uint16_t(year);
        line->teamId = uint16_t(club()->id);
        line->leagueId = uint16_t(league()->m_iId);
        line->gameKind = 1;
        line->competitionId = -1;
        line->gamesPlayed = uint16_t(games);
        line->timePlayed = games * 3600;
        line->wins = uint16_t(wins);
        p->GoalieSeasonLines.append(line);
        return line;
    }

    // Adds a row to the player's draft history. Round and overall pick are stored from zero and
    // shown from one: round 1 and overall 7 appear as 2 and 8.
    void draftRow(CPlayer* p, int draftId, int year, int round, int overall, int pickingClub, int fromClub)
    {
        p->AddDraftHistoryRow();
        // The new row is the last one, and its index is what the table later reports as
        // historyRow.
        const int r = p->GetDraftHistoryCount() - 1;
        // The position in this array is the column number, so the order must not change. Column 3
        // is worked out from the overall pick, column 5 holds that pick itself.
        const int values[7] = {draftId, year, round, overall % 10, pickingClub, overall, fromClub};
        for (int c = 0; c < 7; ++c)
            p->SetDraftRecordValue(r, c, values[c]);
    }

    // Kept in two lists: the global one for the code under test, the other for the destructor.
    CPersonal* addStaff(int job, int id)
    {
        auto* staff = new CPersonal;
        staff->job = job;
        staff->id = id;
        g_PersonalList.append(staff);
        addedStaff.append(staff);
        return staff;
    }

    Draft* addDraft(const QString& name)
    {
        auto* draft = new Draft;
        // Taken before the append, so the id is also the draft's index in the global list.
        draft->m_iId = g_DraftList.size();
        draft->m_sName = name;
        g_DraftList.append(draft);
        addedDrafts.append(draft);
        return draft;
    }

    QList<CPersonal*> addedStaff;
    QList<Draft*> addedDrafts;
    // A deque, because adding at its end does not move the entries players already point to; a
    // vector could. Declared before the world, it is destroyed after it, so the names outlive the
    // players.
    std::deque<NameEntry> names;
    FixtureWorld world;
    // Members are initialised in the order they are declared, so this has to stand after the world
    // to read the mode that belongs to it.
    uint16_t savedMode = g_WorldState ? g_WorldState->game_mode : 0;
};

TEST(LeagueMilestoneRule, TheNextMarkIsWithinTheWindowAndAboveTheMinimum)
{
    struct Case {
        int value, minimum, step, window;
        bool listed;
        int mark, needs;
    };
    // The mark is the next multiple of the step above the value. From 1180 it is 1200, 20 away.
    // 1124 is 76 away, one more than the window of 75, and 526 is 74 away. A value already on a
    // mark looks to the next one: 1200 to 1500, which is too far.
    const Case cases[] = {
        {1180, 400, 300, 75, true, 1200, 20},  {1124, 400, 300, 75, false, 0, 0}, {1200, 400, 300, 75, false, 0, 0},
        {400, 400, 300, 75, false, 0, 0},      {451, 400, 300, 75, false, 0, 0},  {526, 400, 300, 75, true, 600, 74},
        {151, 0, 200, 50, true, 200, 49},      {149, 0, 200, 50, false, 0, 0},
    };
    for (const Case& c : cases) {
        int mark = 0, needs = 0;
        EXPECT_EQ(leagueMilestoneNear(c.value, c.minimum, c.step, c.window, &mark, &needs), c.listed) << c.value;
        // Mark and distance are compared only for listed values; the rule promises nothing about
        // them otherwise.
        if (c.listed) {
            EXPECT_EQ(mark, c.mark) << c.value;
            EXPECT_EQ(needs, c.needs) << c.value;
        }
    }
}

TEST_F(LeagueHistoryRecords, MilestonesListSkatersOfTheLeaguesClubsNearAMarkAndNeverTheRetired)
{
    CPlayer* near = freshPlayer(club(), POSITION_CENTRE, "Aaberg");
    skaterLine(near, 2018, 1, 900, 500, 680);  // 1180 points, 500 goals, 680 assists
    CPlayer* far = freshPlayer(club(), POSITION_CENTRE, "Borg");
    skaterLine(far, 2018, 1, 900, 524, 600);  // 1124 points
    CPlayer* retired = freshPlayer(club(), POSITION_CENTRE, "Cole");
    skaterLine(retired, 2018, 1, 900, 500, 680);
    retired->retired = true;
    // Same figures as the listed player, but without a club he belongs to no club of the league.
    CPlayer* clubless = freshPlayer(nullptr, POSITION_CENTRE, "Dahl");
    skaterLine(clubless, 2018, 1, 900, 500, 680);

    // The flag chooses goalies when true and skaters when false; both give four sections.
    const QVector<LeagueMilestoneSection> sections = leagueMilestones(league(), false);
    ASSERT_EQ(sections.size(), 4);
    EXPECT_EQ(sections.at(0).title, QStringLiteral("MILESTONE POINTS"));
    // Of three players on 1180 points, the retired one and the clubless one drop out. The fourth
    // stands on 1124, just outside the window.
    ASSERT_EQ(sections.at(0).rows.size(), 1);
    const LeagueMilestoneRow& row = sections.at(0).rows.first();
    EXPECT_EQ(row.player, near);
    EXPECT_EQ(row.milestone, QStringLiteral("1200 P"));
    EXPECT_EQ(row.current, QStringLiteral("1180 P"));
    EXPECT_EQ(row.needs, QStringLiteral("20 P"));
    EXPECT_EQ(row.team, club());
    // 524 goals need 76 for 600; 680 assists need 70 for 750: neither within its window.
    EXPECT_TRUE(sections.at(1).rows.isEmpty());
    EXPECT_TRUE(sections.at(2).rows.isEmpty());

    // Without a league the sections and their titles remain, only the rows are missing, so a
    // caller can index them as usual.
    const QVector<LeagueMilestoneSection> none = leagueMilestones(nullptr, true);
    ASSERT_EQ(none.size(), 4);
    EXPECT_EQ(none.at(1).title, QStringLiteral("MILESTONE WINS"));
    EXPECT_TRUE(none.at(1).rows.isEmpty());
}

TEST_F(LeagueHistoryRecords, GoalieMilestonesTakeGoaliesOfAnyClubAndShowTheirClubOrADash)
{
    // No club at all, which would keep a skater off the list. His 151 wins are 49 short of 200,
    // just inside the window of 50.
    CPlayer* goalie = freshPlayer(nullptr, POSITION_GOALIE, "Eklund");
    goalieLine(goalie, 2018, 320, 151);
    const QVector<LeagueMilestoneSection> sections = leagueMilestones(league(), true);
    ASSERT_EQ(sections.at(1).rows.size(), 1);
    EXPECT_EQ(sections.at(1).rows.first().milestone, QStringLiteral("200 W"));
    EXPECT_EQ(sections.at(1).rows.first().needs, QStringLiteral("49 W"));
    EXPECT_EQ(sections.at(1).rows.first().team, nullptr);
}

TEST_F(LeagueHistoryRecords, BoardsReadTheLeaguesBooksAndLeaveEmptyBoardsWithoutHolders)
{
    CPlayer* scorer = freshPlayer(club(), POSITION_CENTRE, "Falk");
    // A season record carries the year it was set in; the career record further down has no year
    // and sits in a separate set of books.
    auto* season = new RecordBoardEntry2;
    season->kind = 0;
    season->league = league();
    season->holders.append({scorer, club(), 2017, 61});
    g_RecordLists.boards2[0].append(season);
    auto* later = new RecordBoardEntry2;  // a second book of the kind never replaces the first
    later->kind = 0;
    later->league = league();
    later->holders.append({freshPlayer(club(), POSITION_CENTRE), club(), 2018, 61});
    g_RecordLists.boards2[0].append(later);
    // This kind belongs to the goalie page, so the skaters' first row must still have no career
    // holder even though the same player holds the record.
    auto* career = new RecordBoardEntry;
    career->kind = 13;
    career->league = league();
    career->holders.append({scorer, club(), 2415});
    g_RecordLists.boards[0].append(career);

    const QVector<LeagueHistoryBoardRow> skaters = leagueHistoryBoards(league(), nullptr, 0);
    // The number of rows is fixed by the page, ten for skaters and six for goalies, whether or not
    // anybody holds a record.
    ASSERT_EQ(skaters.size(), 10);
    EXPECT_EQ(skaters.at(0).seasonHolder, scorer);
    EXPECT_EQ(skaters.at(0).seasonValue, QStringLiteral("61"));
    EXPECT_EQ(skaters.at(0).seasonText, QStringLiteral("2017/2018"));
    EXPECT_EQ(skaters.at(0).careerHolder, nullptr);

    const QVector<LeagueHistoryBoardRow> goalies = leagueHistoryBoards(league(), nullptr, 1);
    ASSERT_EQ(goalies.size(), 6);
    EXPECT_EQ(goalies.at(5).code, 605);
    // The average is stored in thousandths, 2415 for 2.415, and shown rounded to two places.
    EXPECT_EQ(goalies.at(5).careerValue, QStringLiteral("2.42"));
    EXPECT_EQ(goalies.at(4).careerHolder, nullptr);
    EXPECT_TRUE(goalies.at(4).careerValue.isEmpty());
    // The averages' boards nobody holds yet name the games a goalie needs for them.
    EXPECT_EQ(goalies.at(2).code, 606);
    EXPECT_EQ(goalies.at(2).careerValue, QStringLiteral("min. 101 GP"));
    EXPECT_EQ(goalies.at(2).seasonValue, QStringLiteral("min. 16 GP"));
    EXPECT_EQ(goalies.at(5).seasonValue, QStringLiteral("min. 16 GP"));
    EXPECT_TRUE(goalies.at(4).seasonValue.isEmpty()) << "games played needs no minimum";

    // No league still gives the page's rows, but a page other than 0 and 1 gives none.
    EXPECT_EQ(leagueHistoryBoards(nullptr, nullptr, 1).size(), 6);
    EXPECT_TRUE(leagueHistoryBoards(league(), nullptr, 2).isEmpty());
    EXPECT_EQ(leagueHistoryBoardCode(0, 2), 521);
    EXPECT_EQ(leagueHistoryBoardCode(1, 5), 605);
    // The goalie page has rows 0 to 5, so 6 is the first index without a code.
    EXPECT_EQ(leagueHistoryBoardCode(1, 6), -1);
    EXPECT_EQ(leagueHistoryBoardCode(0, -1), -1);
}

TEST_F(LeagueHistoryRecords, SeasonTopListsEverySeasonAndKeepsTheEarlierOfEqualValues)
{
    // The fixture league's recorded seasons are its season table; the running season comes last.
    CPlayer* a = freshPlayer(club(), POSITION_CENTRE, "Gran");
    CPlayer* b = freshPlayer(club(), POSITION_CENTRE, "Holm");
    const int now = g_WorldState->current_year;
    skaterLine(a, now, 1, 60, 40, 1);
    // Equal to the player before in season, games and goals, which leaves the last name to decide:
    // Gran before Holm.
    skaterLine(b, now, 1, 60, 40, 1);
    skaterLine(b, now, 1, 20, 0, 0, league()->m_iId + 50);  // another league's season counts nowhere here
    const QVector<LeagueHistoryTopRow> top = leagueHistorySeasonTop(league(), nullptr, 518);
    // A lower bound, because the fixture's own players may have lines in the league too.
    ASSERT_GE(top.size(), 2);
    // Equal values of one season follow the last name.
    EXPECT_EQ(top.at(0).player, a);
    EXPECT_EQ(top.at(1).player, b);
    EXPECT_EQ(top.at(0).rank, 1);
    EXPECT_EQ(top.at(0).year, now);
    EXPECT_EQ(top.at(0).valueText, QStringLiteral("40"));
    EXPECT_TRUE(leagueHistorySeasonTop(nullptr, nullptr, 518).isEmpty());
    // A code that belongs to no board gives an empty list, like a missing league.
    EXPECT_TRUE(leagueHistorySeasonTop(league(), nullptr, 777).isEmpty());
}

TEST_F(LeagueHistoryRecords, CareerTopOfTheGoalieAveragesWantsMoreThanAHundredGames)
{
    CPlayer* hundred = freshPlayer(club(), POSITION_GOALIE, "Isak");
    // Exactly a hundred games is not enough; the goalie with 101 is the first to qualify.
    // Everything else about the two is the same.
    goalieLine(hundred, 2018, 100, 50);
    CPlayer* more = freshPlayer(club(), POSITION_GOALIE, "Jarl");
    goalieLine(more, 2018, 101, 50);
    const QVector<LeagueHistoryTopRow> gaa = leagueHistoryCareerTop(league(), nullptr, 605);
    bool hundredListed = false, moreListed = false;
    // Searched by player and not by rank, since other goalies of the world may be listed as well.
    for (const LeagueHistoryTopRow& row : gaa) {
        hundredListed = hundredListed || row.player == hundred;
        moreListed = moreListed || row.player == more;
    }
    EXPECT_FALSE(hundredListed);
    EXPECT_TRUE(moreListed);
    EXPECT_LE(gaa.size(), 100);
}

TEST_F(LeagueHistoryRecords, DraftSeasonsAreTheRecordedSeasonsBeforeTheCurrentYear)
{
    const QVector<int> years = leagueHistoryDraftSeasons(league());
    for (int i = 0; i < years.size(); ++i) {
        EXPECT_LT(years.at(i), g_WorldState->current_year);
        if (i > 0) {
            // Strictly rising, so a season listed twice would fail just as a wrong order would.
            EXPECT_LT(years.at(i - 1), years.at(i));
        }
    }
    EXPECT_TRUE(leagueHistoryDraftSeasons(nullptr).isEmpty());
}

TEST_F(LeagueHistoryRecords, DraftPicksFollowTheYearRuleTheOverallPickAndEachOwnDraftRow)
{
    Draft* draft = addDraft(QStringLiteral("Entry Draft"));
    league()->m_iDraftIndex = draft->m_iId;  // a historical game takes the league's drafts
    CPlayer* first = freshPlayer(club(), POSITION_CENTRE, "Kask");
    CPlayer* twice = freshPlayer(club(1), POSITION_GOALIE, "Lind");
    CPlayer* tied = freshPlayer(club(), POSITION_LEFT_DEFENCE, "Moe");
    CPlayer* earlier = freshPlayer(club(), POSITION_CENTRE, "Nord");
    draftRow(first, draft->m_iId, 2025, 0, 0, club(0)->id, club(1)->id);
    // Neither 9999 nor, further down, an id three past the team list is a club; both must come out
    // as no team and must not be used as an index.
    draftRow(twice, draft->m_iId, 2025, 0, 3, club(1)->id, 9999);
    draftRow(twice, draft->m_iId, 2025, 1, 7, club(2)->id, club(0)->id);  // the same draft and year again
    // This row does not match the draft, yet it takes place 0 in his history. His matching row is
    // therefore number 1, which puts him behind the goalie with the same overall pick.
    draftRow(tied, 7777, 2024, 0, 0, club(0)->id, club(0)->id);          // another draft: skipped
    draftRow(tied, draft->m_iId, 2025, 0, 3, club(0)->id, int(g_TeamList.size()) + 3);
    draftRow(earlier, draft->m_iId, 2024, 0, 1, club(0)->id, club(0)->id);
    goalieLine(twice, 2026, 30, 12);

    struct Case {
        int mode;
        int season;
        int rows;
    };
    // In mode 0 a season takes the picks dated one year later: 2024 finds the four rows of 2025,
    // and 2023 the single row of 2024. In mode 2 the season's own year counts, so 2025 finds the
    // four and 2024 the one.
    const Case cases[] = {{0, 2024, 4}, {2, 2025, 4}, {2, 2024, 1}, {0, 2023, 1}};
    for (const Case& c : cases) {
        g_WorldState->game_mode = uint16_t(c.mode);
        const LeagueHistoryDraftTable t = leagueHistoryDraftPicks(league(), draft, c.season, 0);
        EXPECT_EQ(t.rows.size(), c.rows) << c.mode << " " << c.season;
    }
    // Set again so that the detailed checks do not depend on which case happens to stand last in
    // the table.
    g_WorldState->game_mode = 0;
    const LeagueHistoryDraftTable t = leagueHistoryDraftPicks(league(), draft, 2024, 0);
    ASSERT_EQ(t.headers.size(), 13);
    // The fourth column is headed with the draft's own name, so this header changes with the
    // draft.
    EXPECT_EQ(t.headers.at(3), draft->GetName().toUpper());
    ASSERT_EQ(t.rows.size(), 4);
    EXPECT_EQ(t.rows.at(0).player, first);
    // Equal overall picks: by the row of the draft history (the second row of "twice" comes after "tied"'s).
    EXPECT_EQ(t.rows.at(1).overall, 4);
    // Both picks are stored as 3 and shown as 4. The goalie's matching row is number 0 of his
    // history, the other player's number 1, so the goalie comes first.
    EXPECT_EQ(t.rows.at(1).player, twice);
    EXPECT_EQ(t.rows.at(1).historyRow, 0);
    EXPECT_EQ(t.rows.at(2).player, tied);
    EXPECT_EQ(t.rows.at(2).fromTeam, nullptr);  // a club id past the list
    // Each of his two rows shows its own values.
    EXPECT_EQ(t.rows.at(3).player, twice);
    EXPECT_EQ(t.rows.at(3).round, 2);
    EXPECT_EQ(t.rows.at(3).overall, 8);
    EXPECT_EQ(t.rows.at(3).draftingTeam, club(2));
    EXPECT_EQ(t.rows.at(1).fromTeam, nullptr);  // 9999
    // A goalie's games come from his goalie lines whatever the set.
    EXPECT_EQ(t.rows.at(1).cells.at(0), QStringLiteral("30"));
    // The last argument picks the set of columns: 0 for skaters, 1 for goalies, and 2 gives a
    // table without headers.
    EXPECT_EQ(leagueHistoryDraftPicks(league(), draft, 2024, 1).headers.at(6), QStringLiteral("W"));
    EXPECT_TRUE(leagueHistoryDraftPicks(league(), draft, 2024, 2).headers.isEmpty());
    EXPECT_TRUE(leagueHistoryDraftPicks(league(), nullptr, 2024, 0).rows.isEmpty());
    EXPECT_TRUE(leagueHistoryDraftPicks(nullptr, draft, 2024, 0).rows.isEmpty());
}

TEST(LeagueHistoryIndexPages, PagesAreTheCeilingOfAHundredAndAtLeastOne)
{
    struct Case {
        int page, players, shown;
    };
    // Pages count from zero and a request outside the range moves to the nearest page. 100 players
    // fill page 0 alone, 101 need page 1, and 250 end at page 2, so a request for 3 shows 2. No
    // players still leave page 0.
    const Case cases[] = {{0, 0, 0}, {5, 0, 0}, {1, 100, 0}, {1, 101, 1}, {2, 250, 2}, {3, 250, 2}, {2, 150, 1},
                          {-1, 50, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(leagueHistoryIndexPage(c.page, c.players), c.shown) << c.page << " of " << c.players;
}

TEST_F(LeagueHistoryRecords, PlayerIndexTakesTheShownLeaguesPlayoffLinesOnlyAndSkipsPlayersWithoutGames)
{
    // Playoff lines name their competition: the league's playoffs and another league's.
    auto* ownPlayoffs = new CTournament;
    ownPlayoffs->m_iKey = 4711;
    ownPlayoffs->m_iLeagueId = league()->m_iId;
    auto* other = new CTournament;
    other->m_iKey = 4712;
    other->m_iLeagueId = league()->m_iId + 1;
    g_TournamentList << ownPlayoffs << other;
    CPlayer* ours = freshPlayer(club(), POSITION_CENTRE, "Olsen");
    // The line's league id is not the shown league's. What ties it to the league is the
    // competition key, through the tournament that carries both.
    skaterLine(ours, 2018, 5, 10, 3, 4, 9999)->competitionId = 4711;
    skaterLine(ours, 2019, 5, 8, 1, 1, 9999)->competitionId = 4711;
    CPlayer* elsewhere = freshPlayer(club(), POSITION_CENTRE, "Pihl");
    skaterLine(elsewhere, 2018, 5, 12, 2, 2, 9999)->competitionId = 4712;
    CPlayer* none = freshPlayer(club(), POSITION_CENTRE, "Quist");
    // A line of the right league and kind but with no games played must not bring him into the
    // index.
    skaterLine(none, 2018, 1, 0, 0, 0);

    const LeagueHistoryIndex playoffs = leagueHistoryPlayerIndex(league(), nullptr, false, 5);
    EXPECT_TRUE(playoffs.players.contains(ours));
    EXPECT_FALSE(playoffs.players.contains(elsewhere));
    EXPECT_EQ(ours->SkaterTotals().GamesPlayed, 18);
    // The index leaves the first and the last year on the player himself, so they are read before
    // the next index call can write others.
    EXPECT_EQ(ours->listRank, 2018);
    EXPECT_EQ(ours->listRank2, 2019);
    const LeagueHistoryIndex regular = leagueHistoryPlayerIndex(league(), nullptr, false, 1);
    EXPECT_FALSE(regular.players.contains(none));
    // He has playoff lines only, so the regular season leaves him out.
    EXPECT_FALSE(regular.players.contains(ours));
    EXPECT_GE(regular.pages, 1);
    const LeagueHistoryIndex empty = leagueHistoryPlayerIndex(nullptr, nullptr, false, 1);
    EXPECT_TRUE(empty.players.isEmpty());
    EXPECT_EQ(empty.pages, 1);
    g_TournamentList.removeAll(ownPlayoffs);
    g_TournamentList.removeAll(other);
    delete ownPlayoffs;
    delete other;
}

TEST_F(LeagueHistoryRecords, StaffIndexListsEachManagerOnceByHisPresentJobAndSkipsMissingClubs)
{
    CPersonal* staff = addStaff(JOB_HEAD_COACH, 90001);
    // Two ids that name no club and two that do. The first pair has to be skipped, the second must
    // not list him twice.
    for (int teamId : {9999, int(g_TeamList.size()) + 4, club()->id, club(1)->id}) {
        auto* r = new StaffSeasonRecord;
        r->teamId = uint16_t(teamId);
        staff->seasonRecords.append(r);
    }
    // One job that covers two roles, so he belongs in the coaches' list and in the managers'.
    CPersonal* both = addStaff(JOB_GM_HEAD_COACH, 90002);
    auto* r = new StaffSeasonRecord;
    r->teamId = uint16_t(club()->id);
    both->seasonRecords.append(r);

    const QList<CPersonal*> coaches = leagueHistoryStaffList(league(), 1);
    EXPECT_EQ(coaches.count(staff), 1);
    EXPECT_EQ(coaches.count(both), 1);
    const QList<CPersonal*> managers = leagueHistoryStaffList(league(), 0);
    EXPECT_EQ(managers.count(staff), 0);
    EXPECT_EQ(managers.count(both), 1);
    EXPECT_TRUE(leagueHistoryStaffList(nullptr, 0).isEmpty());

    // The rankings want more than one record; the human manager joins whatever he holds.
    const QList<CPersonal*> ranked = gmLeaderboardCandidates(1, both);
    EXPECT_EQ(ranked.count(staff), 1);
    EXPECT_EQ(ranked.count(both), 1);
    EXPECT_EQ(gmLeaderboardCandidates(1, nullptr).count(both), 0);
    EXPECT_EQ(gmLeaderboardCandidates(1, staff).count(staff), 1);  // not listed twice
}

TEST_F(LeagueHistoryRecords, GameRecordBoxesShowTheLeaguesFirstEntryOfAKindAndDashesWithoutOne)
{
    CPlayer* holder = freshPlayer(club(), POSITION_CENTRE, "Rask");
    // The book separates skaters from goalies and the kind is the box within it. The figure goes
    // into extra, and that is what a box shows; the value written here is -1 and appears nowhere.
    auto add = [&](int book, int kind, CPlayer* player, int figure, int key) {
        auto* e = new GameRecordEntry;
        e->kind = kind;
        e->league = league();
        e->value = key;
        e->player = player;
        e->opponent = club();
        e->date = QDate(2019, 1, 5);
        e->extra = figure;
        g_RecordLists.gameRecords[book].append(e);
    };
    add(0, 0, holder, 5, -1);
    add(0, 0, freshPlayer(club(), POSITION_CENTRE), 5, -1);  // a tie never takes the record from the first
    add(0, 24, holder, 4, -1);
    // Seconds on the ice: 1500 make 25 minutes.
    add(0, 17, holder, 1500, -1);
    // Same kind number as an empty box of the skaters. It must show on the goalie page and leave
    // the skaters' box at a dash.
    add(1, 1, holder, 3, -1);

    const QVector<LeagueGameRecordBox> boxes = leagueGameRecordBoxes(league(), nullptr, false);
    ASSERT_EQ(boxes.size(), 25);
    EXPECT_EQ(boxes.at(0).title, QStringLiteral("MOST GOALS"));
    EXPECT_EQ(boxes.at(0).player, holder);
    EXPECT_EQ(boxes.at(0).value, QStringLiteral("5"));
    EXPECT_EQ(boxes.at(0).date, QStringLiteral("January 5, 2019"));
    // Stored as a plain 4; the box of this kind puts the minus sign in front.
    EXPECT_EQ(boxes.at(24).value, QStringLiteral("-4"));
    EXPECT_EQ(boxes.at(17).value, QStringLiteral("25:00"));
    EXPECT_EQ(boxes.at(1).player, nullptr);
    EXPECT_EQ(boxes.at(1).holder, QStringLiteral("-"));
    EXPECT_EQ(leagueGameRecordBoxes(league(), nullptr, true).at(1).value, QStringLiteral("3"));
    // The boxes and their titles do not need a league, only the records do.
    const QVector<LeagueGameRecordBox> none = leagueGameRecordBoxes(nullptr, nullptr, false);
    EXPECT_EQ(none.at(3).title, QStringLiteral("MOST PP GOALS"));
    EXPECT_EQ(none.at(3).value, QStringLiteral("-"));
}

TEST_F(LeagueHistoryRecords, AllStarRowsNeedBothTeams)
{
    EXPECT_TRUE(leagueAllStarRows(nullptr).isEmpty());
    EXPECT_TRUE(leagueAllStarLeaders(nullptr, 520).isEmpty());
    // Whatever all-star games the fixture league has, a row with one side missing must not get
    // this far, since a caller would read both teams.
    for (const LeagueAllStarRow& row : leagueAllStarRows(league())) {
        EXPECT_NE(row.away, nullptr);
        EXPECT_NE(row.home, nullptr);
    }
}

TEST_F(LeagueHistoryRecords, TournamentBoardsCountEveryNationalTournamentAndWalkOnlyTheirCompetition)
{
    // Five tournaments, three of national teams, the second and the fourth of the shown competition.
    struct Made {
        int type;
        int key;
    };
    // Types 40 and 41 are the national ones, and key 77 appears twice because two editions share
    // one competition.
    const Made made[] = {{10, 1}, {40, 77}, {41, 88}, {40, 77}, {2, 5}};
    QList<CTournament*> added;
    for (const Made& m : made) {
        auto* t = new CTournament;
        t->m_iType = m.type;
        t->m_iKey = m.key;
        // The list size grows with each append, so every tournament starts in a year of its own,
        // from 2018 on.
        t->m_dateStart = QDate(2018 + added.size(), 2, 1);
        g_TournamentList.append(t);
        added.append(t);
    }
    QVector<QPair<int, int>> reports;
    // No league and a tournament instead: the boards are then built from its competition, and the
    // callback hears of the progress.
    const QVector<LeagueHistoryBoardRow> rows = leagueHistoryBoards(
        nullptr, added.at(1), 0, [&reports](int step, int steps) { reports.append({step, steps}); });
    EXPECT_EQ(rows.size(), 10);
    // The reports open with -1 and end with the step equal to the total, so a progress display
    // reaches its end. Steps 3 and 5 are not reported, so a listener cannot expect every number.
    const QVector<QPair<int, int>> expected{{-1, 6}, {1, 6}, {2, 6}, {4, 6}, {6, 6}};
    EXPECT_EQ(reports, expected);
    for (const LeagueHistoryBoardRow& row : rows)
        EXPECT_EQ(row.seasonHolder, nullptr);  // no player has a line in them
    for (CTournament* t : added)
        g_TournamentList.removeAll(t);
    qDeleteAll(added);
}

TEST_F(LeagueHistoryRecords, ANationalEditionPlayedInTheSpringCountsForTheSeasonItsLinesCarry)
{
    // An edition that began in May 2020 belongs to the season 2019/2020, the year its players' lines carry.
    auto cup = std::make_unique<CTournament>();
    // The pointer owns the tournament while the global list only borrows it, so the list has to
    // let go before the end of the test.
    cup->m_iType = 40;
    cup->m_iKey = 4400;
    cup->m_dateStart = QDate(2020, 5, 1);
    g_TournamentList.append(cup.get());
    CPlayer* scorer = freshPlayer(club(), POSITION_CENTRE, "Vik");
    auto* line = new SkaterSeasonLine;
    // One year less than the start date. Taking the year of the date would look for lines of 2020
    // and find nobody.
    line->year = 2019;
    line->teamId = uint16_t(club()->id);
    line->gameKind = 10;
    // The line is found through this key; it names a club but no league.
    line->competitionId = cup->m_iKey;
    line->gamesPlayed = 5;
    line->goals = 6;
    line->assists = 3;
    scorer->SkaterSeasonLines.append(line);
    const QVector<LeagueHistoryTopRow> top = leagueHistorySeasonTop(nullptr, cup.get(), 521);
    ASSERT_EQ(top.size(), 1);
    EXPECT_EQ(top.first().player, scorer);
    EXPECT_EQ(top.first().year, 2019);
    const QVector<LeagueHistoryBoardRow> boards = leagueHistoryBoards(nullptr, cup.get(), 0);
    // Without this flag the loop would pass even if he held no board at all.
    bool held = false;
    for (const LeagueHistoryBoardRow& row : boards)
        if (row.seasonHolder == scorer) {
            held = true;
            EXPECT_EQ(row.seasonText, QStringLiteral("2019/2020"));
        }
    EXPECT_TRUE(held);
    g_TournamentList.removeAll(cup.get());
}

}  // namespace
