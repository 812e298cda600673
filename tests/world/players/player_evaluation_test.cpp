// Tests of the lineup value, the dressing score and the send-down, trade and move judgements of a player.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/players/contract.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_template.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Places one centre of 19 in a small world kept in the global lists and checks how his club
// values, dresses and protects him. The fixture fills the lists and points the date service at a
// function that reads this variable, so ages and days since joining count from a fixed day. The
// scoring tests subtract his perceived ability and check only what is added to it, which keeps
// each term apart. TearDown has to empty the lists again because they outlive the fixture.
QDate s_today(2017, 8, 15);
QDate todayPlayerEvaluation()
{
    return s_today;
}

// One league (id 0, rules 0) with one club (id 0) and a second club (id 1); a player of 19 on the club whose
// perceived ratings are his own (no scouting error).
class EvaluationWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_today = QDate(2017, 8, 15);
        // Ages depend on this date source, so it is set before any judgement is asked for;
        // TearDown sets it back to null.
        g_PersonWorldServices.currentDate = &todayPlayerEvaluation;
        rules = new LeagueRules;
        rules->MaximumAge = 99;
        g_RulesList.append(rules);
        league = new CLeague;
        league->m_iId = 0;
        league->m_nRulesIndex = 0;
        league->m_iLeagueType = LEAGUE_SENIOR;
        std::fill(std::begin(league->m_nLevelGaps), std::end(league->m_nLevelGaps), uint16_t(0));
        // Slot 16 is the fighting rate that the dressing score reads. At 0 it adds nothing for
        // physical kinds or policemen unless a row raises it.
        league->m_dEngineTargets[16] = 0.0;
        g_LeagueList.append(league);
        // Each id equals the team's place in the list. Team 2 serves as a parent team and as an
        // opponent in the tests below.
        for (int i = 0; i < 3; ++i) {
            auto* team = new CTeam;
            team->id = i;
            team->leagueId = 0;
            g_TeamList.append(team);
        }
        club = g_TeamList.at(0);
        player.id = 0;
        player.teamId = 0;
        player.Position = POSITION_CENTRE;
        player.birthDate = QDate(1998, 1, 1);  // 19
        player.Ability = 5.0;
        // Three points above his ability; the expected bonuses of the lineup test rest on this
        // gap.
        player.PotentialRating = 8.0;
        player.Aging = 20;  // still developing, so his potential is seen as such
        // 276 months are 23 years, so at 19 he is still short of his peak.
        player.PhysicalPeakAgeMonths = 276;
        player.ScoutingError = 0;
    }

    void TearDown() override
    {
        // The games are deleted through the fixture's own list, so the leagues drop their pointers
        // to them first.
        for (CLeague* l : g_LeagueList)
            l->m_lGames.clear();
        qDeleteAll(games);
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        qDeleteAll(g_LeagueList);
        g_LeagueList.clear();
        qDeleteAll(g_RulesList);
        g_RulesList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        qDeleteAll(g_PlayerTemplateList);
        g_PlayerTemplateList.clear();
        g_PersonWorldServices.currentDate = nullptr;
    }

    // The id is taken before the append and so equals the coach's index. The global list holds him
    // until TearDown deletes him.
    CPersonal* addHeadCoach(int32_t teamId, uint16_t offensive, uint16_t physical, bool mayBeFired = false)
    {
        auto* coach = new CPersonal;
        coach->id = g_PersonalList.size();
        coach->teamId = teamId;
        coach->job = JOB_HEAD_COACH;
        coach->offensivePreference = offensive;
        coach->physicalPreference = physical;
        coach->mayBeDismissed = mayBeFired;
        g_PersonalList.append(coach);
        return coach;
    }

    void giveTemplate(CPlayer& p, const QString& name)
    {
        auto* t = new PlayerTemplate;
        t->name = name;
        // The size before the append is the index the template is about to get; after the append
        // it would point one past it.
        p.TemplateIndex = g_PlayerTemplateList.size();
        g_PlayerTemplateList.append(t);
    }

    Game* addGame(uint16_t type, uint16_t home, uint16_t away, const QDate& date, bool played = true)
    {
        auto* game = new Game;
        game->m_nType = type;
        game->m_nHomeTeamId = home;
        game->m_nAwayTeamId = away;
        game->m_Date = date;
        game->m_bPlayed = played;
        // The id is the game's index in the league's list, and stat lines name their game by it.
        // The fixture's second list is there for deletion.
        game->m_iId = league->m_lGames.size();
        game->m_iLeagueId = 0;
        league->m_lGames.append(game);
        games.append(game);
        return game;
    }

    LeagueRules* rules = nullptr;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
    QList<Game*> games;
    CPlayer player;
};

TEST_F(EvaluationWorld, LineupValueAddsTheCappedDevelopmentBonus)
{
    struct Row {
        const char* what;
        int32_t leagueType;
        int32_t maximumAge;
        int gameType;
        bool forDressing;
        bool parent;
        bool farmFlag;
        int age;
        uint16_t peakMonths;
        int32_t position;
        uint16_t iceTime;
        double bonus;  // expected value less the perceived ability
    };
    // With a gap of 3.0 in every row, most bonuses read as a share of it: 0.6 is 0.2 of the gap,
    // 1.2 is 0.4, 1.8 is 0.6 and 2.1 is 0.7. Several reasons at once still give no more than the
    // whole 3.0. In the college row 0.1 x 3.0 = 0.3 is joined by 50 / 100 = 0.5 for ice time.
    const Row rows[] = {
        {"major junior, capped by the maximum age", LEAGUE_MAJOR_JUNIOR, 20, 0, false, false, false, 19, 276,
         POSITION_CENTRE, 0, 1.0},
        {"major junior playoffs", LEAGUE_MAJOR_JUNIOR, 20, 3, false, false, false, 19, 276, POSITION_CENTRE, 0, 0.6},
        {"over the maximum age", LEAGUE_MAJOR_JUNIOR, 20, 0, false, false, false, 21, 276, POSITION_CENTRE, 0, 0.0},
        {"weight never above 1", LEAGUE_MAJOR_JUNIOR, 99, 1, true, true, true, 19, 276, POSITION_CENTRE, 0, 3.0},
        {"farm flag without parent", LEAGUE_SENIOR, 99, 0, false, false, true, 19, 276, POSITION_CENTRE, 0, 1.2},
        {"college relegation, ice time", LEAGUE_COLLEGE, 99, 5, false, false, false, 19, 276, POSITION_CENTRE, 50,
         0.3 + 0.5},
        {"goalies get no ice-time term", LEAGUE_EUROPEAN_JUNIOR, 99, 0, true, false, false, 19, 276,
         POSITION_GOALIE, 50, 2.1},
        {"junior A for dressing", LEAGUE_JUNIOR_A, 99, 0, true, false, false, 19, 276, POSITION_CENTRE, 0, 1.8},
        {"no peak age", LEAGUE_MAJOR_JUNIOR, 99, 0, false, false, false, 19, 0, POSITION_CENTRE, 0, 0.0},
        {"other junior leagues", 7, 99, 0, false, false, false, 19, 276, POSITION_CENTRE, 0, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        league->m_iLeagueType = row.leagueType;
        rules->MaximumAge = row.maximumAge;
        // -1 means no parent team. Writing the slot in every row keeps a parent from carrying over
        // to the next one.
        club->parentTeams[0] = row.parent ? 2 : -1;
        club->organisationContractFlag = row.farmFlag;
        // A birthday on 1 December has not come yet on 15 August, hence the extra year: age 19
        // gives 1 December 1997, which is 19 on the test's day.
        player.birthDate = QDate(2017 - row.age - 1, 12, 1);
        player.PhysicalPeakAgeMonths = row.peakMonths;
        player.Position = row.position;
        player.IceTimeCounter = row.iceTime;
        const double ability = player.GetPerceivedAbility(club, league);
        // The expected bonuses mean nothing if the perceived gap is not 3.0, so the test stops
        // here instead of reporting misleading differences.
        ASSERT_NEAR(player.GetPerceivedPotential(club, league) - ability, 3.0, 1e-9);
        EXPECT_NEAR(player.GetLineupValue(row.forDressing, row.gameType) - ability, row.bonus, 1e-9);
    }
}

TEST_F(EvaluationWorld, LineupValueOfAPlayerBelowHisPotentialOrWithoutClub)
{
    // A potential of 4.0 under an ability of 5.0 must not turn into a negative bonus.
    player.PotentialRating = 4.0;
    EXPECT_NEAR(player.GetLineupValue(false, 0), player.GetPerceivedAbility(club, league), 1e-9);
    // He has a gap of 4.0 and years to go to his peak, yet without a club his value is his bare
    // ability.
    CPlayer free;
    free.Ability = 5.0;
    free.PotentialRating = 9.0;
    free.Aging = 20;
    free.birthDate = QDate(1998, 1, 1);
    free.PhysicalPeakAgeMonths = 276;
    free.Position = POSITION_GOALIE;
    EXPECT_NEAR(free.GetLineupValue(true, 1), 5.0, 1e-9);
}

TEST_F(EvaluationWorld, DressingScoreAddsTasteRoleHealthAndMood)
{
    struct Row {
        const char* what;
        const char* templateName;  // empty: no template
        int coachOffensive;        // -1: no coach
        int coachPhysical;
        uint16_t secondRole;
        double fightingRate;
        bool injured;
        int happiness;
        double added;
    };
    // Words in the template name are weighed against the coach: Def with an offensive preference
    // of 0 adds 0.5, Off with 4 adds 0.5, Tec with a physical preference of 4 adds 0.25, and Enf
    // with 1 adds 0.75. Second role 7 follows the league's fighting rate: nothing at 0.15, 0.75 at
    // exactly 0.5 and 1.0 above it. Happiness of 14, 34 and 85 adds 0.3, 0.1 and -0.1.
    const Row rows[] = {
        {"nothing", "", -1, 0, 0, 0.0, false, 50, 0.0},
        {"defensive kind, defensive coach", "BalDef Defenceman", 0, 2, 0, 0.0, false, 50, 0.5},
        {"two-way kind", "TwoWay Centre", 1, 3, 0, 0.0, false, 50, 0.05},
        {"offensive technician", "TecOffPla Centre", 4, 4, 0, 0.0, false, 50, 0.5 + 0.25},
        {"physical kind, physical coach", "PhyEnf Winger", 2, 1, 0, 0.0, false, 50, 0.75},
        {"no taste without a coach", "PhyEnf Winger", -1, 0, 0, 0.0, false, 50, 0.0},
        {"fighting league likes physical kinds", "Phy Winger", -1, 0, 0, 0.31, false, 50, 0.25},
        {"a word at the end of the name", "Winger Enf", 2, 1, 0, 0.0, false, 50, 0.75},
        {"words are told by their capitals", "phy enf def off two tec", 0, 0, 0, 0.0, false, 50, 0.0},
        {"a name shorter than a word", "Of", 4, 0, 0, 0.0, false, 50, 0.0},
        {"a word after a false start", "TTwoOOff", 4, 4, 0, 0.0, false, 50, 0.5},
        {"franchise player", "", -1, 0, 1, 0.0, false, 50, 0.5},
        {"blue-chip prospect", "", -1, 0, 4, 0.0, false, 50, 0.8},
        {"policeman at exactly 0.5", "", -1, 0, 7, 0.5, false, 50, 0.75},
        {"policeman above 0.5", "", -1, 0, 7, 0.51, false, 50, 1.0},
        {"policeman in a quiet league", "", -1, 0, 7, 0.15, false, 50, 0.0},
        {"injured", "", -1, 0, 0, 0.0, true, 50, -0.5},
        {"angry", "", -1, 0, 0, 0.0, false, 14, 0.3},
        {"unhappy", "", -1, 0, 0, 0.0, false, 34, 0.1},
        {"very happy", "", -1, 0, 0, 0.0, false, 85, -0.1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Rebuilds the lists for each row, so that a coach or template added for one row is not
        // found by the next.
        TearDown();
        SetUp();
        CPlayer& p = player;
        if (row.templateName[0])
            giveTemplate(p, QString::fromLatin1(row.templateName));
        if (row.coachOffensive >= 0)
            addHeadCoach(0, uint16_t(row.coachOffensive), uint16_t(row.coachPhysical));
        p.SecondRole = row.secondRole;
        // Has to follow SetUp, which puts the rate back to 0.
        league->m_dEngineTargets[16] = row.fightingRate;
        // Injury id 0 already counts as an injury; only -1 means healthy.
        p.InjuryId = row.injured ? 0 : -1;
        p.happiness = row.happiness;
        EXPECT_NEAR(p.GetDressingScore(nullptr) - p.GetPerceivedAbility(club, nullptr), row.added, 1e-9);
    }
}

TEST_F(EvaluationWorld, DressingScoreForAGameReadsFormRestAndTheLastGame)
{
    // Five lines averaging 90, one of them from this week's game; the club played three games this week and
    // lost the last one, in which he played.
    Game* old = addGame(GAME_REGULAR_SEASON, 0, 1, QDate(2017, 7, 1));
    for (int i = 0; i < 4; ++i) {
        auto* line = new SkaterGameLine;
        line->leagueId = 0;
        line->competitionId = -1;
        // The sequence ties the line to its game, and through the game to a date: these four
        // belong to 1 July, outside the current week.
        line->sequence = uint16_t(old->m_iId);
        line->gameRating = 90.0;
        player.SkaterStatLines.append(line);
    }
    addGame(GAME_REGULAR_SEASON, 1, 0, QDate(2017, 8, 10));
    Game* last = addGame(GAME_REGULAR_SEASON, 0, 2, QDate(2017, 8, 13));
    last->m_nHomeGoals = 1;
    last->m_nAwayGoals = 3;
    last->m_lPlayers.append(&player);
    // Not played yet, so the 1-3 loss of 13 August remains the club's latest played game.
    addGame(GAME_REGULAR_SEASON, 2, 0, QDate(2017, 8, 14), false);
    auto* recent = new SkaterGameLine;
    recent->leagueId = 0;
    recent->competitionId = -1;
    recent->sequence = uint16_t(last->m_iId);
    recent->gameRating = 90.0;
    player.SkaterStatLines.append(recent);
    // Counts only when the game passed in is a playoff game, as 10 / 20 = 0.5.
    player.BigGames = 10;

    Game* tonight = addGame(GAME_PLAYOFFS, 0, 1, QDate(2017, 8, 15), false);
    const double base = player.GetPerceivedAbility(club, nullptr);
    // +0.5 form, +0.5 rest (3 games - 1 recent), -0.25 lost last game, +10/20 playoffs.
    EXPECT_NEAR(player.GetDressingScore(tonight) - base, 0.5 + 0.5 - 0.25 + 0.5, 1e-9);
    // He no longer took part in the lost game, and the next call passes no game, so both the -0.25
    // and the playoff term are gone and form and rest remain.
    last->m_lPlayers.clear();
    EXPECT_NEAR(player.GetDressingScore(nullptr) - base, 0.5 + 0.5, 1e-9);

    // With four lines there is no form bonus; the recent game still counts for the rest.
    delete player.SkaterStatLines.takeFirst();
    EXPECT_NEAR(player.GetDressingScore(nullptr) - base, 0.5, 1e-9);
}

TEST_F(EvaluationWorld, CoachWhoMayBeFiredPlaysAHunchForAGame)
{
    // Preferences of 2 and a player without a template leave no taste term, so the hunch is all
    // that is added.
    addHeadCoach(0, 2, 2, true);
    Game* game = addGame(GAME_REGULAR_SEASON, 0, 1, QDate(2017, 8, 20), false);
    const double base = player.GetPerceivedAbility(club, nullptr);
    for (uint32_t seed : {1u, 2u, 3u}) {
        RandomGenerator reference;
        reference.seed(seed);
        reference.reload();
        // The separate generator gives the number the coach will draw without moving g_Random. A
        // draw of 0.5 makes a hunch of (1 + 5) / 20 = 0.3; the range is 0.05 to just under 0.55.
        const double u = reference.randInt() / 4294967296.0;
        g_Random.seed(seed);
        g_Random.reload();
        EXPECT_NEAR(player.GetDressingScore(game) - base, (1 + 10 * u) / 20, 1e-9) << seed;
    }
    // Without a game the coach plays no hunch and nothing is drawn.
    g_Random.seed(4);
    g_Random.reload();
    EXPECT_NEAR(player.GetDressingScore(nullptr) - base, 0.0, 1e-9);
}

TEST_F(EvaluationWorld, RecentlyJoinedPlayersAreProtected)
{
    struct Row {
        int daysAgo;
        bool tradeProtected;
    };
    // The last protected day is the 120th, and a joining date ten days ahead counts as recent too.
    const Row rows[] = {{0, true}, {-10, true}, {120, true}, {121, false}};
    Contract plain;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.daysAgo);
        player.RoleDate = s_today.addDays(-row.daysAgo);
        EXPECT_EQ(player.IsTradeProtected(&plain), row.tradeProtected);
        // The date rule needs no contract: null gives the same answer as a contract without
        // clauses.
        EXPECT_EQ(player.IsTradeProtected(nullptr), row.tradeProtected);
        // Against being sent down a recent arrival must also be good enough: 6.6 is protected and
        // 6.4 is not, however recently he joined.
        player.Ability = 6.6;
        EXPECT_EQ(player.IsProtectedFromSendDown(&plain, club), row.tradeProtected);
        player.Ability = 6.4;
        EXPECT_FALSE(player.IsProtectedFromSendDown(&plain, club));
    }
    // The last row left him at 121 days and an ability of 6.4, so the answers below come from the
    // clauses alone. A no-trade clause stops trades but not a send-down; a no-movement clause
    // stops both.
    Contract noTrade;
    noTrade.NoTradeClause = true;
    Contract noMovement;
    noMovement.NoMovementClause = true;
    EXPECT_TRUE(player.IsTradeProtected(&noTrade));
    EXPECT_TRUE(player.IsTradeProtected(&noMovement));
    EXPECT_FALSE(player.IsProtectedFromSendDown(&noTrade, club));
    EXPECT_TRUE(player.IsProtectedFromSendDown(&noMovement, club));
}

TEST_F(EvaluationWorld, PlayerJoinsATeamThatMeasuresUpToHisOrganisation)
{
    CTeam* farm = g_TeamList.at(1);
    CTeam* other = g_TeamList.at(2);
    // Makes team 1 his organisation; the parents it is given below are the teams a new club is
    // measured against.
    player.FranchiseId = 1;
    EXPECT_TRUE(player.IsWillingToJoinTeam(other));  // no parent team
    farm->parentTeams[0] = 0;
    farm->parentTeams[1] = 2;
    club->prestige = 60;
    other->prestige = 50;
    player.MoveReluctance = 10;
    // The sums below start from a potential of 8.0, so a different value ends the test here.
    ASSERT_NEAR(player.GetPerceivedPotential(nullptr, nullptr), 8.0, 1e-9);
    // Best parent is the club (60): (8 + 50 - 60) x 2 = -4.
    EXPECT_FALSE(player.IsWillingToJoinTeam(other));
    // Best parent is now the 50 team itself: (8 + 0) x 2 = 16 > 10.
    club->prestige = 40;
    EXPECT_TRUE(player.IsWillingToJoinTeam(other));
    // 16 against a reluctance of 16 is not enough: the result has to exceed it.
    player.MoveReluctance = 16;
    EXPECT_FALSE(player.IsWillingToJoinTeam(other));
    EXPECT_FALSE(player.IsWillingToJoinTeam(nullptr));
}

}  // namespace
