// Scoring streaks, the counts of season lines by league kind, the reactions to a supplementary role, setting the
// roles and the line chemistry tooltip.
#include "database/concern_table.h"
#include "support/world_date_hook.h"
#include "world/concern.h"
#include "world/leagues/league_test_helpers.h"
#include "world/players/player_template.h"
#include "world/stat_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test gets its own world and player, but within a test the date and the status entries carry
// on from one play call to the next.
class StreakTest : public ::testing::Test
{
protected:
    // Plays games one day apart: true extends the streak, false ends it. Returns what each game returned.
    std::vector<int> play(const std::vector<bool>& games, uint8_t kind = STREAK_GOALS, int32_t league = 0)
    {
        std::vector<int> counts;
        for (bool scored : games) {
            // Recorded before the date moves, so each game falls on its own day and the first on
            // the date the world stands at.
            counts.push_back(player->UpdateStreak(kind, league, scored));
            world.state.current_date = world.state.current_date.addDays(1);
        }
        return counts;
    }

    rkv_test::LeagueWorld world;
    // Built from world, which therefore has to be declared above it.
    CPlayer* player = world.addPlayer();
};

// The first game returns 0 although it opens the streak, and the second already returns 2. Games
// on 15 to 19 January make five; the miss on the 20th returns the final length and gives the end
// date, while the start stays the day of the first goal.
TEST_F(StreakTest, AStreakCountsFromItsSecondGameAndEndsWithItsLength)
{
    EXPECT_EQ(play({true, true, true, true, true, false}), (std::vector<int>{0, 2, 3, 4, 5, 5}));
    ASSERT_EQ(player->StatusEntries.size(), 1);
    const StatusEntry& ended = player->StatusEntries.first();
    EXPECT_TRUE(ended.Ended);
    EXPECT_EQ(ended.Count, 5);
    EXPECT_EQ(ended.StartDate, QDate(2020, 1, 15));
    EXPECT_EQ(ended.EndDate, QDate(2020, 1, 20));
    EXPECT_EQ(play({false}), (std::vector<int>{0}));  // no streak runs
}

TEST_F(StreakTest, OnlyTheBestEndedStreakOfALeagueAndKindIsKept)
{
    const struct {
        const char* what;
        int first, second;
        int kept;
    } cases[] = {{"a shorter one is dropped", 5, 4, 5}, {"a tie replaces the old one", 5, 5, 5},
                 {"a longer one replaces it", 3, 6, 6}};
    for (const auto& c : cases) {
        player->StatusEntries.clear();
        // The parentheses pick the constructor that takes a count and a value, giving c.first
        // scored games; braces would make a two-element list.
        std::vector<bool> games(size_t(c.first), true);
        games.push_back(false);
        play(games);
        // The first run's miss has already moved the date on, so this is the day of the second
        // streak's first game.
        const QDate secondStart = world.state.current_date;
        games.assign(size_t(c.second), true);
        games.push_back(false);
        // The closing game returns the length of the streak just ended, even when that streak is
        // then dropped for being shorter.
        EXPECT_EQ(play(games).back(), c.second) << c.what;
        ASSERT_EQ(player->StatusEntries.size(), 1) << c.what;
        EXPECT_EQ(player->StatusEntries.first().Count, c.kept) << c.what;
        // The length cannot tell two streaks of five apart, but the start date can: the survivor
        // must be the second one exactly when it is at least as long as the first.
        EXPECT_EQ(player->StatusEntries.first().StartDate == secondStart, c.second >= c.first) << c.what;
    }
    // Other kinds and leagues keep their own streaks.
    play({true, true}, STREAK_POINTS, 0);
    play({true, true, true}, STREAK_GOALS, 1);
    // The ended goal streak of league 0 left by the loop, plus a running points streak in league 0
    // and a running goal streak in league 1.
    EXPECT_EQ(player->StatusEntries.size(), 3);
}

TEST_F(StreakTest, TheBestGoalStreakLooksAtRunningAndRecentlyEndedOnes)
{
    StatusEntry old;
    old.LeagueId = 0;
    old.Kind = STREAK_GOALS;
    old.Count = 9;
    old.Ended = true;
    old.EndDate = QDate(2018, 3, 1);
    // The later entries are copies that change only what matters, so league and kind stay equal
    // unless set anew.
    StatusEntry recent = old;
    recent.Count = 6;
    recent.EndDate = QDate(2019, 11, 2);
    StatusEntry running = old;
    running.Count = 7;
    running.Ended = false;
    // A running streak has no end date, so it cannot be found by year through that date.
    running.EndDate = QDate();
    StatusEntry points = recent;
    points.Kind = STREAK_POINTS;
    points.Count = 12;
    // The points streak of 12 is longer than both goal streaks, so it would show up as the best if
    // the kind were ignored.
    player->StatusEntries = {old, recent, points};
    const struct {
        int32_t league, year;
        int best;
    } cases[] = {{0, 2019, 6}, {0, 2018, 9}, {0, 2020, 0}, {1, 2019, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(player->GetBestGoalStreak(c.league, c.year), c.best) << c.league << " " << c.year;
    player->StatusEntries.append(running);
    // Asked for 2020, both ended goal streaks are out, as the 0 in the table shows, so the 7 can
    // only come from the running one.
    EXPECT_EQ(player->GetBestGoalStreak(0, 2020), 7);
}

// Lines are counted one by one, not by season, so the playoff line makes three for two college
// seasons. The line of league 7 has no league to give it a kind and enters no count by kind, but a
// count by league number still finds it.
TEST(CareerLinesTest, SeasonLinesAreCountedByTheKindOfTheirLeague)
{
    rkv_test::LeagueWorld world;
    CLeague* senior = world.addLeague();
    senior->m_iLeagueType = LEAGUE_SENIOR;
    CLeague* college = world.addLeague();
    college->m_iLeagueType = LEAGUE_COLLEGE;
    CLeague* junior = world.addLeague();
    junior->m_iLeagueType = LEAGUE_MAJOR_JUNIOR;
    CPlayer* skater = world.addPlayer();
    skater->Position = POSITION_CENTRE;
    // Two college seasons, one with playoffs, a senior season and a line of a league that is gone.
    for (int32_t league : {1, 1, 1, 0, 2, 7}) {
        auto* line = new SkaterSeasonLine;
        line->leagueId = uint16_t(league);
        skater->SkaterSeasonLines.append(line);
    }
    EXPECT_EQ(skater->CountCollegeSeasonLines(), 3);
    EXPECT_TRUE(skater->HasCollegeSeasonLine());
    EXPECT_EQ(skater->CountSeniorSeasonLines(), 1);
    EXPECT_EQ(skater->CountSeasonLinesInLeague(1), 3);
    EXPECT_EQ(skater->CountSeasonLinesInLeague(7), 1);
    EXPECT_EQ(skater->CountSeasonLinesInLeague(5), 0);
    // A goalie's questions read his goalie lines only.
    skater->Position = POSITION_GOALIE;
    // The six skater lines are still there; only the position has changed.
    EXPECT_EQ(skater->CountCollegeSeasonLines(), 0);
    EXPECT_FALSE(skater->HasCollegeSeasonLine());
}

// A club of a league whose youngest players are 18, with the concern table for the role complaints.
class RoleWorld : public ::testing::Test
{
protected:
    // The concern table is global, so it is built before each test and taken down after it. The
    // player is the first one created and so stands at index 0 of g_PlayerList, which the leader
    // test relies on.
    void SetUp() override
    {
        CreateConcernTable();
        league = world.addLeague();
        g_RulesList.at(league->m_nRulesIndex)->MinimumAge = 18;
        club = world.addTeam(league->m_iId);
        player = member(10, 10);
        player->birthDate = QDate(1995, 6, 1);  // 24
    }
    void TearDown() override
    {
        qDeleteAll(g_ConcernList);
        // qDeleteAll frees the entries but leaves their pointers in the list, so it has to be
        // emptied before the next test fills it again.
        g_ConcernList.clear();
    }
    CPlayer* member(uint16_t leadership, uint16_t fighting)
    {
        CPlayer* p = world.addPlayer(club->id);
        p->FranchiseId = club->id;
        p->Leadership = leadership;
        p->Professionalism = 0;
        p->Fighting = fighting;
        // Puts him on the organisation's roster, where the role checks look for better team-mates.
        club->AddToFranchiseRoster(p);
        return p;
    }

    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook ages;  // ages on the world's date
    CLeague* league = nullptr;
    CTeam* club = nullptr;
    CPlayer* player = nullptr;
};

// A fit of 1 is a complaint and 0 is none. Leadership 9 and fighting 10 are enough in themselves;
// one point lower, at 8 and 9, it takes a better man in the same organisation to raise the
// complaint.
TEST_F(RoleWorld, LeaderAndPolicemanDependOnTheBetterOnesOfTheOrganisation)
{
    const struct {
        uint16_t leadership, fighting;
        bool betterTeammate;
        bool organisation;
        uint16_t leader, policeman;
    } cases[] = {
        {9, 10, true, true, 0, 0},    // good enough whatever the roster
        {8, 9, true, true, 1, 1},     // a better one stands above him
        {8, 9, false, true, 0, 0},    // nobody better
        {8, 9, true, false, 0, 0},    // without an organisation
    };
    for (const auto& c : cases) {
        player->Leadership = c.leadership;
        player->Fighting = c.fighting;
        player->FranchiseId = c.organisation ? club->id : -1;
        // The second player is made on the first pass and found again at index 1 later, so there
        // is exactly one team-mate to compare with.
        CPlayer* other = g_PlayerList.value(1, nullptr);
        if (!other)
            other = member(0, 0);
        other->Leadership = c.betterTeammate ? 15 : 1;
        other->Fighting = c.betterTeammate ? 15 : 1;
        EXPECT_EQ(player->GetSecondRoleFit(3), c.leader) << c.leadership;
        EXPECT_EQ(player->GetSecondRoleFit(7), c.policeman) << c.fighting;
    }
}

// On the world's date the three birth dates give ages 24, 20 and 18. With a minimum age of 18, 24
// is past the limit of 23 and draws the complaint for all three roles, while 20 still fits.
TEST_F(RoleWorld, ProspectRolesFollowAgeAboveTheLeaguesYoungest)
{
    // Ages against the minimum age 18: above 23 too old, up to 20 always fitting.
    const struct {
        QDate born;
        uint16_t blueChip, prospect, fringe;
    } cases[] = {{QDate(1995, 6, 1), 1, 1, 1}, {QDate(1999, 6, 1), 0, 0, 0}, {QDate(2001, 6, 1), 0, 0, 0}};
    for (const auto& c : cases) {
        player->birthDate = c.born;
        EXPECT_EQ(player->GetSecondRoleFit(4), c.blueChip) << c.born.year();
        EXPECT_EQ(player->GetSecondRoleFit(5), c.prospect) << c.born.year();
        EXPECT_EQ(player->GetSecondRoleFit(6), c.fringe) << c.born.year();
    }
    // Without an organisation there are no rules to judge by.
    player->FranchiseId = -1;
    // Far too old for a prospect, so the 0 that follows comes from the missing organisation and
    // not from his age.
    player->birthDate = QDate(1980, 1, 1);
    EXPECT_EQ(player->GetSecondRoleFit(4), 0);
    for (uint16_t role : {1, 2, 9, 99})
        EXPECT_EQ(player->GetSecondRoleFit(role), 0) << role;
}

TEST_F(RoleWorld, SettingARoleReportsTheReactionToTheRoleGiven)
{
    auto* tmpl = new PlayerTemplate;
    tmpl->name = QStringLiteral("TecTwo Defenceman");
    g_PlayerTemplateList.append(tmpl);
    // Taken after the append, so it is the index of the template just added.
    player->TemplateIndex = g_PlayerTemplateList.size() - 1;
    player->Position = POSITION_LEFT_DEFENCE;
    // Gives a known starting level: once the complaint has come and gone, happiness must be back
    // at 50.
    player->ResetHappiness();

    player->SetRole(1);  // a defenceman template refuses a forward's role outright
    EXPECT_EQ(player->Role, 1);
    EXPECT_TRUE(player->HasHappinessModifier(24));
    player->SetRole(12);  // accepted: the complaint goes
    EXPECT_EQ(player->Role, 12);
    EXPECT_FALSE(player->HasHappinessModifier(24));
    EXPECT_EQ(player->happiness, 50);

    // Below the 9 that would satisfy the role by itself, so the better leader added next decides.
    player->Leadership = 5;
    CPlayer* better = member(15, 1);
    (void)better;
    player->SetSecondRole(3);  // a better leader in the organisation
    EXPECT_EQ(player->SecondRole, 3);
    EXPECT_TRUE(player->HasHappinessModifier(25));
    player->SetSecondRole(0);
    EXPECT_FALSE(player->HasHappinessModifier(25));

    // The list is global and the fixture does not clear it, so the template is taken out before it
    // is deleted. The checks above are all EXPECT, which carry on after a failure, so this point
    // is still reached.
    g_PlayerTemplateList.removeAll(tmpl);
    delete tmpl;
}

// An entry needs a player and a value of at least 50: 49 is left out, and so is the 99 without a
// player. With nothing left the text is None; otherwise the mates follow in list order, with a
// line break between them but none at the end.
TEST_F(RoleWorld, TheChemistryTooltipListsTheGoodLineMates)
{
    CPlayer* mates[3] = {member(1, 1), member(1, 1), member(1, 1)};
    player->LineChemistry.clear();
    player->LineChemistry.append({mates[0], 49});
    player->LineChemistry.append({nullptr, 99});
    const QString header = QStringLiteral("<b><u>Line Chemistry</u></b><font color = #FEFEF4>%1</font><br>")
                               .arg(player->GetLastName());
    EXPECT_EQ(player->GetLineChemistryTooltip(), header + QStringLiteral("None"));
    player->LineChemistry.append({mates[1], 50});
    player->LineChemistry.append({mates[2], 99});
    EXPECT_EQ(player->GetLineChemistryTooltip(),
              header + QStringLiteral("<b><font color = #426db2>%1:</font></b> Good<br>"
                                      "<b><font color = #426db2>%2:</font></b> Legendary")
                           .arg(mates[1]->GetShortName(), mates[2]->GetShortName()));
}

}  // namespace
