// Tests of league levels: level texts, required reputation, rating and ability levels and engine values.
#include "world/leagues/league_test_helpers.h"

#include "world/leagues/league.h"

#include <gtest/gtest.h>

using rkv_test::LeagueWorld;

namespace {

// Each row gets a fresh league, so only the type and the generic flag decide the text. The types 4
// and -2 have no named text here and must end in the plain "Junior League". The generic flag only
// adds " (Generic)" behind whatever text the type gave.
TEST(LeagueLevels, LevelTextByType)
{
    struct Row {
        int32_t type;
        bool generic;
        const char* text;
    };
    const Row rows[] = {
        {LEAGUE_SENIOR, false, "Senior League"},
        {LEAGUE_MAJOR_JUNIOR, false, "Major Junior League"},
        {LEAGUE_EUROPEAN_JUNIOR, false, "European Junior League"},
        {LEAGUE_COLLEGE, false, "College League"},
        {LEAGUE_JUNIOR_A, false, "Junior A League"},
        {4, false, "Junior League"},
        {-2, true, "Junior League (Generic)"},
        {LEAGUE_SENIOR, true, "Senior League (Generic)"},
    };
    for (const Row& row : rows) {
        CLeague league;
        league.m_iLeagueType = row.type;
        league.m_bGeneric = row.generic;
        EXPECT_EQ(league.GetLevelText(), QString::fromLatin1(row.text)) << row.type;
    }
}

// The rows sit on both sides of each step: 0.75 still gives 55 and 0.7499 drops to 31. The 70
// belongs to level 1.0 itself, as 1.5 gives 55 again. The world must exist before the first call,
// because the answer also depends on the game mode it holds.
TEST(LeagueLevels, RequiredReputationByLevelAndMode)
{
    LeagueWorld world;
    const struct {
        double level;
        uint16_t reputation;
    } rows[] = {{1.0, 70}, {0.9999, 55}, {0.75, 55}, {0.7499, 31}, {0.5, 31}, {0.25, 11}, {0.2499, 0}, {1.5, 55}};
    for (const auto& row : rows) {
        CLeague league;
        league.m_dLevel = row.level;
        EXPECT_EQ(league.GetRequiredReputation(), row.reputation) << row.level;
    }
    // The mode changes only after the loop, since the rows above expect the standard game's
    // values.
    world.state.game_mode = 2;
    CLeague top;
    EXPECT_EQ(top.GetRequiredReputation(), 0) << "only the standard game asks for a reputation";
}

// Position 0 reads the goalie group, 1 and 2 the defense group, and 3 to 5 the offense group.
// Every cell holds a different number that spells its group and column, so a mix-up of either
// shows in the failing value.
TEST(LeagueLevels, RatingLevelsByPositionGroup)
{
    CLeague league;
    // Mental 100-103, Physical 200-203, Offense 300-303, Defense 400-403, Goalie 500-503 (Min, Average, Good, Max).
    for (int group = 0; group < 5; ++group)
        for (int column = 0; column < 4; ++column)
            league.SetRatingLevel(group, column, uint16_t(100 * (group + 1) + column));
    const struct {
        uint16_t position;
        uint16_t min, average, good, max;
    } rows[] = {{0, 500, 501, 502, 503}, {1, 400, 401, 402, 403}, {2, 400, 401, 402, 403},
                {3, 300, 301, 302, 303}, {4, 300, 301, 302, 303}, {5, 300, 301, 302, 303}};
    // With false, the average and good levels come from the position's own group alone. The
    // minimum and maximum have no such switch.
    for (const auto& row : rows) {
        EXPECT_EQ(league.GetMinRatingLevel(row.position), row.min) << row.position;
        EXPECT_EQ(league.GetAverageRatingLevel(row.position, false), row.average) << row.position;
        EXPECT_EQ(league.GetGoodRatingLevel(row.position, false), row.good) << row.position;
        EXPECT_EQ(league.GetMaxRatingLevel(row.position), row.max) << row.position;
    }
    // With mental and physical: (502 + 102 + 202) / 3 = 268 (806 / 3 truncated).
    EXPECT_EQ(league.GetGoodRatingLevel(0, true), 268);
    // Offense, mental and physical averages give 603 / 3 = 201 without a remainder.
    EXPECT_EQ(league.GetAverageRatingLevel(3, true), (301 + 101 + 201) / 3);
}

TEST(LeagueLevels, TwentyPointScaleRoundsHalvesUp)
{
    CLeague league;
    const struct {
        uint16_t level;
        uint16_t shown;
    } rows[] = {{725, 15}, {724, 14}, {0, 0}, {1000, 20}, {24, 0}, {25, 1}};
    for (const auto& row : rows) {
        league.SetRatingLevel(RATING_GOALIE, RATING_MAX, row.level);
        EXPECT_EQ(league.GetGoalieMax(), row.shown) << row.level;
    }
    // Three different cells get 1, 2 and 3 points' worth of rating, so a getter that reads the
    // wrong group or column gives a wrong number. The offense maximum is left unset and must still
    // be 0.
    league.SetRatingLevel(RATING_MENTAL, RATING_MIN, 50);
    league.SetRatingLevel(RATING_PHYSICAL, RATING_GOOD, 100);
    league.SetRatingLevel(RATING_DEFENSE, RATING_AVERAGE, 150);
    EXPECT_EQ(league.GetMentalMin(), 1);
    EXPECT_EQ(league.GetPhysicalGood(), 2);
    EXPECT_EQ(league.GetDefenseAverage(), 3);
    EXPECT_EQ(league.GetOffenseMax(), 0);
}

// Slots 3 to 5 hold the goals of kinds 1-3 (4.97 together) and slot 13 the 0.36 of the fourth;
// slots 0 to 2 and 12 hold the saved shots. Setting a new goal total moves shots between goal and
// save within a kind, which is why the shots per game stay at 59.5.
TEST(LeagueEngineValues, ConstructorTotalsAndGoalRedistribution)
{
    CLeague league;
    EXPECT_NEAR(league.GetGoalsPerGame(), 5.33, 1e-9);
    // Goals (5.33) plus the saved shots of the four kinds (14.17 + 16.6 + 22.5 + 0.9).
    EXPECT_NEAR(league.GetShotsPerGame(), 59.5, 1e-9);

    // The constructor's own total leaves every value as it was.
    double before[CLeague::kEngineTargetCount];
    // The copy has to be taken before the setter runs, because the setter rewrites the same array.
    // The comparison allows a tiny difference, as scaling by shares may not give back the exact
    // doubles.
    std::copy(std::begin(league.m_dEngineTargets), std::end(league.m_dEngineTargets), before);
    league.SetGoalsPerGame(5.33);
    for (int i = 0; i < CLeague::kEngineTargetCount; ++i)
        EXPECT_NEAR(league.m_dEngineTargets[i], before[i], 1e-9) << i;

    // Three goals for kinds 1-3 share 2.64 (= 3.0 - 0.36) by their old shares; each kind keeps its shot total.
    league.SetGoalsPerGame(3.0);
    EXPECT_NEAR(league.GetGoalsPerGame(), 3.0, 1e-9);
    EXPECT_NEAR(league.GetShotsPerGame(), 59.5, 1e-9);
    // Kind 1 held 2.7 of the 4.97 goals, so it gets about 1.434 of the 2.64. Its saved shots take
    // up the rest of 14.17 + 2.7 = 16.87, about 15.436. Slots 12 and 13 lie outside the sharing
    // and keep their exact values.
    EXPECT_NEAR(league.m_dEngineTargets[3], 2.64 * 2.7 / 4.97, 1e-9);
    EXPECT_NEAR(league.m_dEngineTargets[0] + league.m_dEngineTargets[3], 14.17 + 2.7, 1e-9);
    EXPECT_DOUBLE_EQ(league.m_dEngineTargets[13], 0.36);
    EXPECT_DOUBLE_EQ(league.m_dEngineTargets[12], 0.9);

    // Without goals of kinds 1-3 there is no share to follow: nothing changes.
    league.m_dEngineTargets[3] = league.m_dEngineTargets[4] = league.m_dEngineTargets[5] = 0.0;
    // The shares would be divided by a sum of zero here. The request for 6.0 is dropped, and the
    // total is what slot 13 alone still holds.
    league.SetGoalsPerGame(6.0);
    EXPECT_DOUBLE_EQ(league.GetGoalsPerGame(), 0.36);

    league.SetFightsPerGame(0.7);
    league.SetPenaltiesPerGame(9.5);
    EXPECT_DOUBLE_EQ(league.m_dEngineTargets[16], 0.7);
    EXPECT_DOUBLE_EQ(league.GetPenaltiesPerGame(), 9.5);
}

// Two leagues with one club each, so that a test can place players inside the league, in the other
// league or in no club.
class AbilityLevelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        league = world.addLeague();
        world.addLeague();
        world.addTeam(0);
        world.addTeam(1);
    }
    LeagueWorld world;
    CLeague* league = nullptr;
};

// The two players rated 999 would lift every level if they were counted. The minimum may lie above
// the average, 80 against 70 here, because it is the fifth value from below in a list of only
// seven.
TEST_F(AbilityLevelsTest, FromThePlayersOfTheLeaguesClubs)
{
    for (uint16_t overall : {40, 50, 60, 70, 80, 90, 100})
        world.addPlayer(0, overall);
    world.addPlayer(1, 999);  // another league's club
    world.addPlayer(-1, 999);  // no club
    // The calculation fills the first four slots only; this marker shows that the slot behind them
    // is left alone.
    league->m_nAbilityLevels[4] = 77;
    league->CalculateAbilityLevels();
    EXPECT_EQ(league->m_nAbilityLevels[RATING_AVERAGE], 70);  // 490 / 7
    EXPECT_EQ(league->m_nAbilityLevels[RATING_MIN], 80);      // the fifth-lowest
    EXPECT_EQ(league->m_nAbilityLevels[RATING_MAX], 76);      // (100+90+80+70+60) / 5 = 80, x 0.95
    EXPECT_EQ(league->m_nAbilityLevels[RATING_GOOD], 73);     // (76 - 70) x 0.65 + 70 = 73.9
    EXPECT_EQ(league->m_nAbilityLevels[4], 77);
}

// With four players there is no fifth-lowest, so the minimum becomes 9999. The maximum still
// divides by five although only four values are summed, which pulls it down to 41, below three of
// the four players.
TEST_F(AbilityLevelsTest, FewerThanFivePlayersAndNone)
{
    for (uint16_t overall : {40, 50, 60, 70})
        world.addPlayer(0, overall);
    league->CalculateAbilityLevels();
    EXPECT_EQ(league->m_nAbilityLevels[RATING_MIN], 9999);
    EXPECT_EQ(league->m_nAbilityLevels[RATING_MAX], 41);  // 220 / 5 = 44, x 0.95 = 41.8

    CLeague* empty = g_LeagueList.at(1);
    // The list must be cleared as well, since qDeleteAll frees the players but leaves their
    // pointers in it. With no players to go by, the ability levels are taken from the league's
    // offense rating levels, column for column.
    qDeleteAll(g_PlayerList);
    g_PlayerList.clear();
    for (int column = 0; column < 4; ++column)
        empty->SetRatingLevel(RATING_OFFENSE, column, uint16_t(310 + column));
    empty->CalculateAbilityLevels();
    EXPECT_EQ(empty->m_nAbilityLevels[RATING_MIN], 310);
    EXPECT_EQ(empty->m_nAbilityLevels[RATING_MAX], 313);
}

// Reads outside the slots, or of a season table without rows, give a neutral value: an empty text,
// 9999 or 0. A write outside them is dropped and does not make the list of names grow.
TEST(LeagueAccessors, OutOfRangeSlotsAndLogoName)
{
    CLeague league;
    EXPECT_EQ(league.GetConferenceName(8), QString());
    EXPECT_EQ(league.GetDivisionName(-1), QString());
    league.SetDivisionName(40, QStringLiteral("ignored"));
    EXPECT_EQ(league.m_vDivisionNames.size(), CLeague::kDivisionSlots);
    EXPECT_EQ(league.GetSeasonTableValue(0, 0), 9999);
    EXPECT_EQ(league.GetHistoricalDivisionName(0, 0), QString());
    EXPECT_EQ(league.GetLeagueRelation(3), 0);

    // The name is put in lower case, and the dot, the blanks and the apostrophe each become one
    // underscore, so "St. " gives two in a row. The second call shows that the output text is
    // replaced, not extended.
    league.m_sName = QStringLiteral("St. John's Hockey League");
    QString file;
    league.GetLogoFileName(file, true);
    EXPECT_EQ(file, QStringLiteral("st__john_s_hockey_league.png"));
    league.GetLogoFileName(file, false);
    EXPECT_EQ(file, QStringLiteral("st__john_s_hockey_league"));
}

}  // namespace
