// Tests of the player's composite, ability, overall and position ratings and of the ratings clubs perceive.
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/person_services.h"
#include "world/players/player.h"
#include "world/players/player_ratings.h"
#include "world/players/player_template.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>
#include <array>
#include <memory>

namespace {

using Seven = std::array<int, 7>;
using Eleven = std::array<int, 11>;

// Stands in for the game clock. SetUp stores its address in g_PersonWorldServices.currentDate, so
// the ages that the ratings work with do not move with the calendar of the machine.
QDate todayForRatings() { return QDate(2017, 8, 15); }

// Index i of the array has to keep this order: the template tests write their offence targets to
// values 35 to 41 in the same sequence, so v[0] belongs to value 35 and v[6] to value 41.
void setOffence(CPlayer& p, const Seven& v)
{
    p.Screening = v[0];
    p.GettingOpen = v[1];
    p.Passing = v[2];
    p.Puckhandling = v[3];
    p.ShootingAccuracy = v[4];
    p.ShootingRange = v[5];
    p.OffensiveRead = v[6];
}

void setDefence(CPlayer& p, const Seven& v)
{
    p.Checking = v[0];
    p.Faceoffs = v[1];
    p.Hitting = v[2];
    p.Positioning = v[3];
    p.ShotBlocking = v[4];
    p.Stickchecking = v[5];
    p.DefensiveRead = v[6];
}

void setPhysical(CPlayer& p, const Seven& v)
{
    p.Acceleration = v[0];
    p.Agility = v[1];
    p.Balance = v[2];
    p.Speed = v[3];
    p.Stamina = v[4];
    p.Strength = v[5];
    p.Fighting = v[6];
}

// Goalie skills form a group of eleven, so their sum is scaled by 220 (11 x 20) where the other
// groups use 140 (7 x 20). With every skill at 16 both give 800.
void setGoalie(CPlayer& p, const Eleven& v)
{
    p.GPositioning = v[0];
    p.GPassing = v[1];
    p.GPokecheck = v[2];
    p.Blocker = v[3];
    p.Glove = v[4];
    p.Rebound = v[5];
    p.Recovery = v[6];
    p.GPuckhandling = v[7];
    p.LowShots = v[8];
    p.GSkating = v[9];
    p.Reflexes = v[10];
}

// Aggression, Determination, Teamplayer, Leadership, Professionalism, Bravery, Temperament, GoalieStamina,
// MentalToughness.
void setMental(CPlayer& p, const std::array<int, 9>& v)
{
    // Nine values are stored, but a composite reads seven of them. Indices 0 to 4 are shared, 5
    // and 6 belong to skaters, 7 and 8 to goalies, so tests can give the unused pair a value of 1
    // to show that it is left out.
    p.Aggression = v[0];
    p.Determination = v[1];
    p.Teamplayer = v[2];
    p.Leadership = v[3];
    p.Professionalism = v[4];
    p.Bravery = v[5];
    p.Temperament = v[6];
    p.GoalieStamina = v[7];
    p.MentalToughness = v[8];
}

Seven same7(int v) { return {v, v, v, v, v, v, v}; }
Eleven same11(int v) { return {v, v, v, v, v, v, v, v, v, v, v}; }

// Gives each test a fresh player aged 20 and a fixed date. The player is held here and is not put
// into g_PlayerList, so code that empties that list does not delete him. Templates are different:
// a test allocates them, appends them to g_PlayerTemplateList and leaves their deletion to
// TearDown.
class PlayerRatingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The date service is a global pointer, so it has to be set before a test asks for
        // anything that depends on age, and TearDown resets it so that later tests do not inherit
        // this date.
        g_PersonWorldServices.currentDate = &todayForRatings;
        player = std::make_unique<CPlayer>();
        setAge(20);
    }
    void TearDown() override
    {
        player.reset();
        // qDeleteAll frees the objects but leaves their pointers in the list. Without the clear
        // that follows, the next test would find dangling templates at index 0.
        qDeleteAll(g_PlayerTemplateList);
        g_PlayerTemplateList.clear();
        g_PersonWorldServices.currentDate = nullptr;
    }

    // Born on 1 January, so the age on 15 August 2017 is exact.
    void setAge(int years) { player->birthDate = QDate(2017 - years, 1, 1); }

    // Sets the ratings per position, which are separate from the Position field. Some results
    // follow Position (the mental set, the ability scale) and others follow the best-rated
    // position (hockey sense, shooting, the skater weights of the overall rating), so tests can
    // set the two apart.
    void setBestPosition(int position)
    {
        // All ratings are cleared first, because a 20 left by an earlier call would tie with the
        // new one. A negative position stops after this loop and leaves the player with no rated
        // position.
        for (int p = 0; p < POSITION_COUNT; ++p)
            player->SetPositionRating(uint16_t(p), 0, 0);
        if (position >= 0)
            player->SetPositionRating(uint16_t(position), 0, 20);
    }

    // The forward of the worked examples: OFF 750, DEF 500, PHY 600, MEN 550 (skater), GOA 800.
    void makeWorkedSkater(int position)
    {
        // Equal attributes make a composite 50 times the attribute: seven values of 15 sum to 105,
        // and 105 / 140 x 1000 = 750. The potentials lie above the offence, defence and goalie
        // composites, so projections have room to grow. Aging 10 with age 20 keeps him below the
        // limit of Aging + 15 = 25.
        player->Position = position;
        setOffence(*player, same7(15));
        setDefence(*player, same7(10));
        setPhysical(*player, same7(12));
        setMental(*player, {11, 11, 11, 11, 11, 11, 11, 11, 11});
        setGoalie(*player, same11(16));
        player->OffensivePotential = 800;
        player->DefensivePotential = 600;
        player->GoaliePotential = 850;
        player->Aging = 10;
        setBestPosition(position);
    }

    std::unique_ptr<CPlayer> player;
};

// ---- Current composites ----

TEST_F(PlayerRatingsTest, CurrentCompositesRoundTheGroupSumsOnTheThousandScale)
{
    struct Case {
        Seven attributes;
        uint16_t expected;
    };
    // Each composite is sum x 1000 / 140, rounded to the nearest whole number. The last row would
    // reach 65535 x 50 = 3276750, far beyond uint16_t, which is why the result has to be limited
    // before it is narrowed.
    const Case cases[] = {
        {same7(1), 50},                      // the floor of a generated player
        {same7(20), 1000},                   // the ceiling
        {{12, 10, 10, 9, 8, 11, 10}, 500},   // 70
        {{15, 14, 13, 12, 11, 10, 9}, 600},  // 84
        {{10, 10, 10, 10, 10, 10, 11}, 507}, // 71: 507.14
        {{10, 10, 10, 10, 10, 10, 15}, 536}, // 75: 535.71 rounds up
        {same7(0), 0},
        {same7(30), 1500},                   // an editor value past 20 is not cut
        {same7(65535), 65535},               // a damaged value saturates instead of wrapping
    };
    // The same seven numbers go into all three groups, so one expected value checks that offence,
    // defence and physical share one formula. The last attribute is printed on failure to tell the
    // rows apart.
    for (const Case& c : cases) {
        setOffence(*player, c.attributes);
        setDefence(*player, c.attributes);
        setPhysical(*player, c.attributes);
        EXPECT_EQ(player->GetOffensiveRating(false), c.expected) << c.attributes[6];
        EXPECT_EQ(player->GetDefensiveRating(false), c.expected) << c.attributes[6];
        EXPECT_EQ(player->GetPhysicalRating(false), c.expected) << c.attributes[6];
    }
}

TEST_F(PlayerRatingsTest, GoalieCompositeAndSkillTotalUseTheElevenGoalieAttributes)
{
    struct Case {
        Eleven attributes;
        uint16_t composite;
        int total;
    };
    // The composite is total x 1000 / 220, rounded, while the skill total is the plain sum. For
    // the fifth row, 9 x 11 + 13 + 13 = 125 and 125 / 220 x 1000 = 568.18.
    const Case cases[] = {
        {same11(1), 50, 11},
        {same11(20), 1000, 220},
        {same11(11), 550, 121},
        {{11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 13}, 559, 123},  // 559.09
        {{11, 11, 11, 11, 11, 11, 11, 11, 11, 13, 13}, 568, 125},  // 568.18
        {{11, 11, 11, 11, 11, 11, 11, 11, 12, 13, 13}, 573, 126},  // 572.73 rounds up
        {same11(0), 0, 0},
    };
    for (const Case& c : cases) {
        setGoalie(*player, c.attributes);
        EXPECT_EQ(player->GetGoalieRating(false), c.composite) << c.total;
        EXPECT_EQ(player->GetGoalieSkillTotal(), c.total);
    }
}

TEST_F(PlayerRatingsTest, MentalCompositeTakesTheSetOfThePosition)
{
    // Bravery and Temperament count for skaters, Goalie Stamina and Mental Toughness for goalies.
    setMental(*player, {10, 10, 10, 10, 10, 20, 20, 1, 1});
    // The five shared attributes give 50. Skaters add 20 + 20 for 90, and 90 / 140 x 1000 =
    // 642.86; a goalie adds 1 + 1 for 52, which gives 371.43. Every value other than
    // POSITION_GOALIE tried here takes the skater set, the unset -1 included.
    for (int position : {-1, 1, 2, 3, 4, 5}) {
        player->Position = position;
        EXPECT_EQ(player->GetMentalRating(false), 643) << position;  // 90
    }
    player->Position = POSITION_GOALIE;
    EXPECT_EQ(player->GetMentalRating(false), 371);  // 52
}

// ---- Projected composites ----

TEST_F(PlayerRatingsTest, ProjectedOffenceScalesTowardTheAgeAdjustedPotential)
{
    struct Case {
        int age;
        int32_t potential;
        uint16_t expected;
    };
    setOffence(*player, {12, 10, 10, 9, 8, 11, 10});  // Q = 500
    // The factor k is the target divided by the current composite Q. Each attribute is multiplied
    // by k, rounded and capped at 20 on its own, and the composite is then built again from these
    // whole numbers. That is why a target of 714 ends at 707 and a target of 1000 at 957: the
    // result can miss the target through rounding or the cap.
    const Case cases[] = {
        {20, 700, 700},   // k = 1.4: 17 14 14 13 11 15 14 = 98
        {16, 700, 707},   // target 714, k = 1.428: 17 14 14 13 11 16 14 = 99
        {30, 700, 700},   // the multiplier never drops below 1.00
        {20, 1000, 957},  // k = 2: five attributes cut to 20, 18, 16 = 134
        {20, 300, 500},   // a potential below the composite projects nothing
    };
    // Age and potential both feed the target, so each row sets both before it asks for the
    // projection. The attributes stay the same for all rows, because a projection does not write
    // back to the player.
    for (const Case& c : cases) {
        setAge(c.age);
        player->OffensivePotential = c.potential;
        EXPECT_EQ(player->GetOffensiveRating(true), c.expected) << c.age << " " << c.potential;
    }
}

TEST_F(PlayerRatingsTest, ProjectedDefenceKeepsTwoPercentHeadroomFromSixteenUp)
{
    setDefence(*player, {15, 14, 13, 12, 11, 10, 9});  // Q = 600
    player->DefensivePotential = 700;
    // At age 20 the same potential of 700 gives offence a target of 700 but defence 700 x 1.02 =
    // 714, so the two groups do not share one age multiplier.
    setAge(20);  // target 714, k = 1.19: 18 17 15 14 13 12 11 = 100
    EXPECT_EQ(player->GetDefensiveRating(true), 714);
    setAge(14);  // target 728, k = 1.2133: 18 17 16 15 13 12 11 = 102
    EXPECT_EQ(player->GetDefensiveRating(true), 728);
}

TEST_F(PlayerRatingsTest, ProjectedPhysicalGrowsBeforeTwentyFiveAndDeclinesAfter)
{
    struct Case {
        int age;
        int attribute;
        int32_t potential;
        uint16_t expected;
    };
    // The gap between target T and composite Q is closed by (25 - age) / 12 of its size. Age 20
    // gives +5/12, age 25 gives 0 and age 30 gives -5/12, so a higher potential speeds the decline
    // of an older player. In the last row Q is 300 and T 1000: 300 - 12/12 x 700 = -400, and the
    // negative factor has to be stopped at 0.
    const Case cases[] = {
        {20, 10, 700, 600},   // T 700, k = (500 + 5/12 x 200) / 500: 11.67 -> 12 each
        {25, 10, 700, 500},   // no years left: k = 1
        {30, 10, 700, 400},   // k = (500 - 5/12 x 200) / 500: 8.33 -> 8
        {30, 10, 300, 500},   // T = 465 > P: k = (500 + 5/12 x 35) / 500: 10.29 -> 10
        {37, 6, 1000, 0},     // k below 0 leaves the attributes at 0, not a wrapped composite
    };
    for (const Case& c : cases) {
        setAge(c.age);
        setPhysical(*player, same7(c.attribute));
        player->OffensivePotential = c.potential;
        // Defence stays 100 below offence, so offence is the higher skill potential in every row
        // and is the one that T follows in the first three.
        player->DefensivePotential = c.potential - 100;
        EXPECT_EQ(player->GetPhysicalRating(true), c.expected) << c.age << " " << c.potential;
    }
}

TEST_F(PlayerRatingsTest, ProjectedMentalLeavesAggressionAndTemperamentUnscaledButCapped)
{
    player->Position = POSITION_CENTRE;
    // Current sum 19 + 14 + 12 + 10 + 8 + 6 + 25 = 94 -> Q 671; T = 741, k = 12107 / 11407.
    setMental(*player, {19, 14, 12, 10, 8, 6, 25, 1, 1});
    player->OffensivePotential = 700;
    player->DefensivePotential = 650;
    EXPECT_EQ(player->GetMentalRating(false), 671);
    // 19 + 15 + 13 + 11 + 8 + 6 + 20 = 92; Temperament is capped, not grown.
    EXPECT_EQ(player->GetMentalRating(true), 657);
}

TEST_F(PlayerRatingsTest, ProjectedGoalieMentalUsesTheGoaliePotential)
{
    player->Position = POSITION_GOALIE;
    setAge(25);
    setMental(*player, {12, 10, 10, 10, 10, 1, 1, 10, 10});  // 72 -> 514
    player->GoaliePotential = 800;
    // The skater potentials are set far below the goalie potential. Had they been used, the
    // projection could not have reached the 600 expected below.
    player->OffensivePotential = 100;
    player->DefensivePotential = 100;
    // T 800, k = (514 + 5/17 x 286) / 514: six attributes 10 -> 12, Aggression stays 12: 84.
    EXPECT_EQ(player->GetMentalRating(true), 600);
}

TEST_F(PlayerRatingsTest, ProjectedGoalieIsTheGoaliePotentialPlusTwoPercent)
{
    // Attributes of 5 make a current composite of 250, yet the results below depend on the
    // potential alone: 750 x 1.02 = 765, and 801 x 1.02 = 817.02 becomes 817. A negative potential
    // ends at 0, since the result is unsigned.
    setGoalie(*player, same11(5));
    player->GoaliePotential = 750;
    EXPECT_EQ(player->GetGoalieRating(true), 765);
    player->GoaliePotential = 801;
    EXPECT_EQ(player->GetGoalieRating(true), 817);
    player->GoaliePotential = -40;
    EXPECT_EQ(player->GetGoalieRating(true), 0);
}

TEST_F(PlayerRatingsTest, EmptyGroupProjectsToZero)
{
    // A new player has no attribute points, so Q is 0 and the factor T / Q has no value. The high
    // potentials show that an empty group gives 0 instead of dividing by it.
    player->OffensivePotential = 900;
    player->DefensivePotential = 900;
    EXPECT_EQ(player->GetOffensiveRating(true), 0);
    EXPECT_EQ(player->GetDefensiveRating(true), 0);
    EXPECT_EQ(player->GetPhysicalRating(true), 0);
    EXPECT_EQ(player->GetMentalRating(true), 0);
}

// ---- Ability scales ----

TEST(PlayerAbilityScale, GoalieBands)
{
    struct Case {
        int goalie;
        int mental;
        double expected;
    };
    // The scale reads one number, h = 0.8 x goalie + 0.2 x mental, and interpolates inside bands.
    // For 600 and 600, h is 600: its band starts at 550 with rating 4 and is 70 wide, so the
    // rating is 4 + 50 / 70. From 820 up a point of h is worth 0.01, so 1000 gives 11.8. An h of
    // exactly 0 gives 0, while the smallest positive h already starts from 1.
    const Case cases[] = {
        {1000, 1000, 11.8},      {820, 820, 10.0},       {810, 810, 9.0 + 5.0 / 15.0},
        {780, 780, 8.0 + 10.0 / 35.0}, {750, 750, 7.5},  {680, 680, 6.0},
        {680, 679, 6.196},       // h 679.8: the 620 band runs on to 6.2
        {650, 650, 5.6},         {600, 600, 4.0 + 50.0 / 70.0}, {500, 500, 3.375},
        {400, 400, 2.0 + 20.0 / 90.0}, {190, 190, 1.5},  {0, 1, 1.0 + 0.2 / 380.0},
        {0, 0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(player_ratings::goalieAbility(c.goalie, c.mental), c.expected, 1e-9)
            << c.goalie << " " << c.mental;
}

TEST(PlayerAbilityScale, SkaterBands)
{
    // A skater has two weighted sums. X is tried first on the top scale; if it lies below that
    // scale's start (675 for forwards, 655 for defencemen), the second sum Y is looked up on the
    // lower scale instead.
    struct Case {
        bool defenceman;
        int off, def, phy, men;
        double expected;
    };
    // For forwards X = 0.55 off + 0.2 def + 0.2 phy + 0.05 men and Y = 0.3 off + 0.4 def + 0.2 phy
    // + 0.1 men. With 800, 400, 600, 500 X is 440 + 80 + 120 + 25 = 665, below 675, so Y = 240 +
    // 160 + 120 + 50 = 570 decides. It lies in the band from 500 to 575, which gives 4 + 70 / 75.
    // Equal inputs make X and Y the same, so those rows test the band edges alone.
    const Case cases[] = {
        // Forwards, top scale.
        {false, 800, 800, 800, 800, 10.1},
        {false, 780, 780, 780, 780, 9.0 + 5.0 / 15.0},
        {false, 750, 750, 750, 750, 8.0 + 10.0 / 35.0},
        {false, 700, 700, 700, 700, 7.0 + 25.0 / 65.0},
        {false, 675, 675, 675, 675, 7.0},                // X exactly 675
        {false, 674, 676, 675, 675, 6.501},              // X 674.65 falls to Y 675.1
        {false, 400, 1000, 900, 1000, 6.99},             // Y 800: the lower scale stops at 6.99
        // Forwards, lower scale.
        {false, 650, 650, 650, 650, 6.25},
        {false, 625, 625, 625, 625, 6.0},
        {false, 600, 600, 600, 600, 5.5},
        {false, 500, 500, 500, 500, 4.0},
        {false, 450, 450, 450, 450, 3.0 + 25.0 / 75.0},
        {false, 400, 400, 400, 400, 2.75},
        {false, 300, 300, 300, 300, 1.0 + 300.0 / 325.0},
        {false, 800, 400, 600, 500, 4.0 + 70.0 / 75.0},  // X 665, Y 570
        // Defencemen, top scale.
        {true, 770, 770, 770, 770, 10.0},
        {true, 760, 760, 760, 760, 9.0 + 5.0 / 15.0},
        {true, 740, 740, 740, 740, 8.0 + 20.0 / 35.0},
        {true, 700, 700, 700, 700, 7.0 + 45.0 / 65.0},
        {true, 675, 675, 675, 675, 7.0 + 20.0 / 65.0},   // counted from 655
        // Defencemen, lower scale.
        {true, 650, 650, 650, 650, 6.45},
        {true, 605, 605, 605, 605, 6.0},
        {true, 600, 600, 600, 600, 5.9},
        {true, 555, 555, 555, 555, 5.0},
        {true, 500, 500, 500, 500, 4.0 + 20.0 / 75.0},   // the 500 band counts from 480
        {true, 450, 450, 450, 450, 3.6},
        {true, 405, 405, 405, 405, 3.0},
        {true, 404, 404, 404, 404, 2.99},
        {true, 305, 305, 305, 305, 2.0},
        {true, 200, 200, 200, 200, 1.0 + 200.0 / 305.0},
        {true, 0, 0, 0, 0, 1.0},
        {true, 800, 400, 600, 500, 4.0 + 50.0 / 75.0},   // X 625, Y 530
    };
    for (const Case& c : cases)
        EXPECT_NEAR(player_ratings::skaterAbility(c.defenceman, c.off, c.def, c.phy, c.men), c.expected, 1e-9)
            << c.defenceman << " " << c.off << " " << c.def << " " << c.phy << " " << c.men;
}

TEST(PlayerAbilityScale, EnforcerBonus)
{
    struct Case {
        double rating;
        int aggression;
        int fighting;
        double expected;
    };
    // At Aggression 20 the bonus b grows by 0.3 per point of Fighting above 14: 19 gives 1.5 and
    // 20 gives 1.8. The order of the limits matters: b is first held to 2, then added, then the
    // sum is held to 7. So 5.5 with b 4.8 becomes 7.5 and then 7, while a rating that starts at 7
    // or more skips the whole step.
    const Case cases[] = {
        {6.0, 20, 20, 7.0},  // b 1.8, capped at 7
        {5.0, 20, 20, 6.8},
        {3.0, 20, 19, 4.5},  // b 1.5
        {4.0, 19, 20, 4.9},  // b 0.9
        {6.0, 18, 20, 6.0},  // Aggression must exceed 18
        {6.0, 19, 13, 6.0},  // negative b changes nothing
        {4.0, 20, 14, 4.0},  // b 0
        {4.0, 30, 20, 6.0},  // b 4.8: at most 2
        {5.5, 30, 20, 7.0},  // +2 then the cap
        {7.0, 20, 20, 7.0},  // no bonus from 7 up
        {7.5, 20, 20, 7.5},  // and no cap either
    };
    for (const Case& c : cases)
        EXPECT_NEAR(player_ratings::withEnforcerBonus(c.rating, c.aggression, c.fighting), c.expected, 1e-9)
            << c.rating << " " << c.aggression << " " << c.fighting;
}

// ---- Ability and potential ratings of a player ----

TEST_F(PlayerRatingsTest, AbilityRatingByPosition)
{
    struct Case {
        int position;
        double expected;
    };
    // The worked composites are 750, 500, 600 and 550. For a centre X = 660 misses 675, so Y = 600
    // gives 5 + 25 / 50 = 5.5. For a defenceman X = 635 misses 655, so Y = 575 gives 5 + 20 / 50 =
    // 5.4.
    const Case cases[] = {
        {POSITION_CENTRE, 5.5},         // X 660 -> Y 600
        {POSITION_LEFT_WING, 5.5},
        {POSITION_LEFT_DEFENCE, 5.4},   // X 635 -> Y 575
        {-1, 5.4},                      // an unset position is rated as a defenceman
        {POSITION_GOALIE, 7.5},         // h 0.8 x 800 + 0.2 x 550
    };
    for (const Case& c : cases) {
        makeWorkedSkater(c.position);
        // An odd value is planted in the field that the call must not touch. The false flag
        // updates Ability only and the true flag PotentialRating only, so a caller who needs both
        // has to call twice.
        player->PotentialRating = 3.25;
        player->UpdateAbilityRating(false);
        EXPECT_NEAR(player->Ability, c.expected, 1e-9) << c.position;
        EXPECT_EQ(player->PotentialRating, 3.25);
    }
}

TEST_F(PlayerRatingsTest, AbilityRatingAddsTheEnforcerBonusOfTheTrueAttributes)
{
    // Aggression and Fighting also raise the composites they belong to, so the rating climbs from
    // 5.5 to 5.856 before the bonus is added. 5.856 + 1.8 = 7.656 is then cut to 7.
    makeWorkedSkater(POSITION_CENTRE);
    player->Aggression = 20;  // MEN 614
    player->Fighting = 20;    // PHY 657: X 674.6, Y 617.8 -> 5.856, + 1.8, capped
    player->UpdateAbilityRating(false);
    EXPECT_DOUBLE_EQ(player->Ability, 7.0);
}

TEST_F(PlayerRatingsTest, PotentialRatingProjectsSkillsOnlyWhileTheyStillGrow)
{
    // X is 0.55 x 800 + 0.2 x 600 + 0.2 x 700 + 0.05 x 657 = 732.85, which lies 57.85 points above
    // the start of the top scale at 675.
    makeWorkedSkater(POSITION_CENTRE);
    player->Ability = 1.25;
    // Age 20 < Aging 10 + 15: OFF 800, DEF 600, PHY 700, MEN 657 -> X 732.85.
    player->UpdateAbilityRating(true);
    EXPECT_NEAR(player->PotentialRating, 7.0 + 57.85 / 65.0, 1e-9);
    EXPECT_EQ(player->Ability, 1.25);
    // Age 20 = Aging 5 + 15: OFF 750 and DEF 500 as they are, PHY and MEN still projected -> X 685.35.
    player->Aging = 5;
    player->UpdateAbilityRating(true);
    EXPECT_NEAR(player->PotentialRating, 7.0 + 10.35 / 65.0, 1e-9);
}

TEST_F(PlayerRatingsTest, GoaliePotentialRating)
{
    // The projected goalie composite is 850 x 1.02 = 867, so h = 0.8 x 867 + 0.2 x 721 = 837.8,
    // which is 17.8 points above 820 and gives 10 + 0.178.
    makeWorkedSkater(POSITION_GOALIE);
    // GOA 867, MEN 721 (Aggression 11 + six of 15): h 837.8.
    player->UpdateAbilityRating(true);
    EXPECT_NEAR(player->PotentialRating, 10.178, 1e-9);
    // Past Aging + 15 the goalie composite is taken as it is: h 0.8 x 800 + 0.2 x 721.
    player->Aging = 5;
    player->UpdateAbilityRating(true);
    EXPECT_NEAR(player->PotentialRating, 8.0 + 14.2 / 35.0, 1e-9);
}

// ---- Overall rating ----

TEST_F(PlayerRatingsTest, OverallWithoutTemplateUsesEqualWeights)
{
    // Without a template each skater attribute weighs 7.1, so offence is 105 x 7.1 = 745.5. A
    // forward's overall counts offence 1.9 times and the other three groups 0.7 times each, which
    // adds up to the divisor 4: 1416.45 + 347.9 + 417.48 + 382.69 = 2564.52.
    makeWorkedSkater(POSITION_CENTRE);  // OFFg 745.5, DEFg 497, PHYg 596.4, MENg 546.7
    player->CalculateOverallRating(true);
    EXPECT_EQ(player->Overall, 641);           // 2564.52 / 4
    EXPECT_EQ(player->PotentialOverall, 685);  // OFF at 800, DEF at 600: 2740.17 / 4

    // Position is still centre; only the best-rated position changes. That is enough to swap the
    // weights, so defence now counts 1.9 times and offence 0.7 times. The result 566.58 is stored
    // as 566: the overall rating is cut, not rounded.
    setBestPosition(POSITION_LEFT_DEFENCE);
    player->PotentialOverall = 123;
    player->CalculateOverallRating(false);
    EXPECT_EQ(player->Overall, 566);           // 2266.32 / 4
    EXPECT_EQ(player->PotentialOverall, 123);  // left alone without the flag
}

TEST_F(PlayerRatingsTest, OverallCeilingsWithoutTemplate)
{
    player->Position = POSITION_CENTRE;
    setBestPosition(POSITION_CENTRE);
    setOffence(*player, same7(20));
    setDefence(*player, same7(20));
    setPhysical(*player, same7(20));
    setMental(*player, {20, 20, 20, 20, 20, 20, 20, 20, 20});
    setGoalie(*player, same11(20));
    // The equal weights add up to 7 x 7.1 = 49.7 for skater groups and 11 x 4.5 = 49.5 for
    // goalies, not to 50. Attributes of 20 therefore stop at 994 and 990 instead of 1000.
    player->CalculateOverallRating(false);
    EXPECT_EQ(player->Overall, 994);
    // The best-rated position is still centre, so this step shows that the goalie formula is
    // chosen by the Position field, unlike the choice between forward and defence weights.
    player->Position = POSITION_GOALIE;
    player->CalculateOverallRating(false);
    EXPECT_EQ(player->Overall, 991);  // goalie group 990, mental 994: (745.5 + 1237.5) / 2
}

TEST_F(PlayerRatingsTest, GoalieOverall)
{
    // A goalie's overall uses two groups only: goalie skills 16 x 11 x 4.5 = 792 weighted 1.25 and
    // mental 546.7 weighted 0.75, divided by 2. For the potential, GoaliePotential 850 takes the
    // place of the 792.
    makeWorkedSkater(POSITION_GOALIE);  // GOALIEg 792, MENg 546.7
    player->CalculateOverallRating(true);
    EXPECT_EQ(player->Overall, 700);           // (410.025 + 990) / 2
    EXPECT_EQ(player->PotentialOverall, 736);  // (850 x 1.25 + 410.025) / 2
}

TEST_F(PlayerRatingsTest, OverallWithTemplateWeighsEachGroupByItsTargets)
{
    // Template values are numbered from 1. Setting each to 10 first gives every group equal
    // targets, so only the groups changed afterwards differ from a plain average.
    auto* tmpl = new PlayerTemplate;
    for (int n = 1; n <= PlayerTemplate::kValueCount; ++n)
        tmpl->SetValue(n, 10);
    // Offence: Screening weighs twice, Offensive Read not at all.
    const int offence[7] = {20, 10, 10, 10, 10, 10, 0};
    for (int i = 0; i < 7; ++i)
        tmpl->SetValue(35 + i, uint16_t(offence[i]));
    g_PlayerTemplateList.append(tmpl);

    makeWorkedSkater(POSITION_CENTRE);
    setOffence(*player, {18, 10, 10, 10, 10, 10, 5});
    player->TemplateIndex = 0;
    // OFFg 18 x 14.2857 + 50 x 7.1429 = 614.29; DEFg 500, PHYg 600, MENg 550.
    player->CalculateOverallRating(true);
    EXPECT_EQ(player->Overall, 580);           // 2322.14 / 4
    EXPECT_EQ(player->PotentialOverall, 757);  // OFF 614.29 / (7.1 x 73) x 800, DEF 500 / 497 x 600

    // A template index past the list counts as no template.
    player->TemplateIndex = 3;
    player->CalculateOverallRating(false);
    EXPECT_EQ(player->Overall, 533);  // OFFg 73 x 7.1, DEFg 497, PHYg 596.4, MENg 546.7: 2132.84 / 4
}

TEST_F(PlayerRatingsTest, TemplateGroupWithoutTargetsFallsBackToEqualWeights)
{
    auto* tmpl = new PlayerTemplate;
    // Values 35 to 41 are the offence targets. With all of them 0 their sum cannot serve as a
    // divisor, so this group alone goes back to 7.1 per attribute, while the other three keep
    // their template weights and reach the full 500, 600 and 550.
    for (int n = 1; n <= PlayerTemplate::kValueCount; ++n)
        tmpl->SetValue(n, n >= 35 && n <= 41 ? 0 : 10);
    g_PlayerTemplateList.append(tmpl);
    makeWorkedSkater(POSITION_CENTRE);
    player->TemplateIndex = 0;
    player->CalculateOverallRating(false);
    EXPECT_EQ(player->Overall, 642);  // OFFg 745.5, DEFg 500, PHYg 600, MENg 550: 2571.45 / 4
}

TEST_F(PlayerRatingsTest, GoalieTemplateUsesTheGoalieMentalSet)
{
    auto* tmpl = new PlayerTemplate;
    for (int n = 1; n <= PlayerTemplate::kValueCount; ++n)
        tmpl->SetValue(n, 10);
    // The goalie targets now add up to 120, so G Positioning weighs 8.333 and the ten others
    // 4.1667 each. With G Positioning at 20 and the rest at 16 the group is 166.67 + 666.67 =
    // 833.33.
    tmpl->SetValue(25, 20);  // G Positioning weighs 50 x 20 / 120
    tmpl->SetValue(12, 0);   // skater-only mental targets do not weigh a goalie
    tmpl->SetValue(14, 0);
    g_PlayerTemplateList.append(tmpl);
    makeWorkedSkater(POSITION_GOALIE);
    player->GPositioning = 20;
    player->TemplateIndex = 0;
    player->CalculateOverallRating(false);
    EXPECT_EQ(player->Overall, 727);  // GOALIEg 833.33, MENg 550: (412.5 + 1041.67) / 2
}

// ---- Position groups and small values ----

TEST_F(PlayerRatingsTest, BestPositionInGroup)
{
    struct Case {
        std::array<int, 6> ratings;
        int mode;
        bool forwards;
        int position;
        int rating;
    };
    // Mode 2 takes the highest rating below 20 in the group, mode 3 the lowest rating among the
    // forward positions; on equal ratings both keep the first. A rating of 20 marks the natural
    // position and is passed over. When no rating lies below 20, mode 2 answers 0 for position and
    // rating, and mode 3 answers 20 for both.
    const Case cases[] = {
        {{0, 0, 0, 20, 14, 17}, 2, true, 5, 17},
        {{0, 0, 0, 20, 14, 17}, 3, true, 4, 14},
        {{0, 0, 0, 15, 15, 20}, 2, true, 3, 15},   // the first of equal ratings
        {{0, 0, 0, 15, 15, 20}, 3, true, 3, 15},
        {{0, 0, 0, 20, 20, 20}, 2, true, 0, 0},    // nothing but the natural position
        {{0, 0, 0, 20, 20, 20}, 3, true, 20, 20},
        {{0, 0, 0, 0, 20, 0}, 2, true, 0, 0},
        {{0, 0, 0, 0, 20, 0}, 3, true, 3, 0},
        {{0, 20, 12, 18, 0, 0}, 2, false, 2, 12},  // forward ratings do not count for defence
        {{0, 20, 12, 0, 0, 0}, 3, false, 0, 0},    // mode 3 exists only for forwards
        {{0, 0, 0, 20, 14, 17}, 1, true, 0, 0},
    };
    for (const Case& c : cases) {
        for (int p = 0; p < 6; ++p)
            player->SetPositionRating(uint16_t(p), 0, uint16_t(c.ratings[p]));
        EXPECT_EQ(player->GetBestPositionInGroup(c.mode, c.forwards), c.position) << c.mode << c.forwards;
        EXPECT_EQ(player->GetBestPositionRatingInGroup(c.mode, c.forwards), c.rating) << c.mode << c.forwards;
    }
}

TEST_F(PlayerRatingsTest, HockeySenseAndShootingFollowTheBestPosition)
{
    player->GettingOpen = 13;
    player->OffensiveRead = 16;
    player->Positioning = 9;
    player->DefensiveRead = 12;
    player->ShootingAccuracy = 11;
    player->ShootingRange = 16;
    struct Case {
        int best;
        int sense;
        int shooting;
    };
    // Forwards average Getting Open and Offensive Read, all others Positioning and Defensive Read:
    // (9 + 12) / 2 = 10.5, cut to 10. Shooting counts range twice for forwards, while the others
    // take the plain mean (11 + 16) / 2 = 13.5, cut to 13. An unrated player falls into the second
    // group.
    const Case cases[] = {
        {POSITION_CENTRE, 14, 14},      // (13 + 16) / 2; (11 + 2 x 16) / 3
        {POSITION_RIGHT_WING, 14, 14},
        {POSITION_LEFT_DEFENCE, 10, 13},
        {POSITION_GOALIE, 10, 13},
        {-1, 10, 13},                   // no position rated
    };
    for (const Case& c : cases) {
        setBestPosition(c.best);
        EXPECT_EQ(player->GetHockeySense(), c.sense) << c.best;
        EXPECT_EQ(player->GetShootingRating(), c.shooting) << c.best;
    }
    setBestPosition(POSITION_CENTRE);
    player->ShootingAccuracy = 20;
    player->ShootingRange = 20;
    EXPECT_EQ(player->GetShootingRating(), 20);  // a forward's shooting stays on the attribute scale
}

// ---- Growth dampers ----

TEST_F(PlayerRatingsTest, DefensiveAndGoalieDampersHalveAboveThePotential)
{
    setDefence(*player, {15, 14, 13, 12, 11, 10, 9});  // 600
    setGoalie(*player, same11(16));                    // 800
    struct Case {
        int32_t defencePotential;
        int32_t goaliePotential;
        double expected;
    };
    // Defence 600 against potential 550 is above 577.5 and keeps a quarter; against 580 it is
    // above the potential but below 609 and keeps half. The goalie composite 800 follows the same
    // limits, 798 for 760 and 808.5 for 770, so one expected value fits both columns.
    const Case cases[] = {
        {550, 760, 0.25},  // above 1.05 x P
        {580, 770, 0.5},   // above P only
        {600, 800, 1.0},   // equal is not above
    };
    for (const Case& c : cases) {
        player->DefensivePotential = c.defencePotential;
        player->GoaliePotential = c.goaliePotential;
        // The dampers change the growth through the reference they are given, so it has to go back
        // to 1.0 before the next call or the two factors would multiply.
        double growth = 1.0;
        player->DampDefensiveGrowth(growth);
        EXPECT_DOUBLE_EQ(growth, c.expected) << c.defencePotential;
        growth = 1.0;
        player->DampGoalieGrowth(growth);
        EXPECT_DOUBLE_EQ(growth, c.expected) << c.goaliePotential;
    }
}

TEST_F(PlayerRatingsTest, PhysicalDamperUsesTheSkillPotentialOfSkatersAndTheGoaliePotentialOfGoalies)
{
    setPhysical(*player, same7(12));  // 600
    struct Case {
        int position;
        int32_t off, def, goa;
        double expected;
    };
    // The limits are looser than those for defence and goalie skills: 1.1 times the potential for
    // a quarter and 1.05 times for a half, and here reaching the limit is enough. A skater is held
    // against the higher of his offensive and defensive potential, so the first two rows reach
    // their result by different fields. The 9999 and 100 entries sit in the fields that must be
    // ignored.
    const Case cases[] = {
        {POSITION_CENTRE, 545, 100, 9999, 0.25},      // 600 >= 599.5
        {POSITION_CENTRE, 100, 570, 9999, 0.5},       // 600 >= 598.5
        {POSITION_CENTRE, 580, 100, 100, 1.0},
        {POSITION_GOALIE, 9999, 9999, 545, 0.25},
        {POSITION_GOALIE, 100, 100, 580, 1.0},
    };
    for (const Case& c : cases) {
        player->Position = c.position;
        player->OffensivePotential = c.off;
        player->DefensivePotential = c.def;
        player->GoaliePotential = c.goa;
        // Starting from 2.0 instead of 1.0 shows that the damper scales the growth it receives and
        // does not replace it.
        double growth = 2.0;
        player->DampPhysicalGrowth(growth);
        EXPECT_DOUBLE_EQ(growth, 2.0 * c.expected) << c.position << " " << c.off << " " << c.goa;
    }
}

TEST_F(PlayerRatingsTest, MentalDamperCutsASkaterWhoseMindLeadsEveryOtherGroup)
{
    player->Position = POSITION_CENTRE;
    // Potentials of 1000 keep the comparison with the potential out of play, so the factor 0.05
    // can only come from the mental composite of 600 standing above the 550 of every other group.
    player->OffensivePotential = 1000;
    player->DefensivePotential = 1000;
    setMental(*player, {12, 12, 12, 12, 12, 12, 12, 1, 1});  // 600
    setOffence(*player, same7(11));                           // 550
    setDefence(*player, same7(11));
    setPhysical(*player, same7(11));
    double growth = 1.0;
    player->DampMentalGrowth(growth);
    EXPECT_DOUBLE_EQ(growth, 0.05);

    setOffence(*player, {12, 12, 12, 12, 12, 12, 12});  // OFF 600 = MEN: not strictly higher
    growth = 1.0;
    player->DampMentalGrowth(growth);
    EXPECT_DOUBLE_EQ(growth, 1.0);

    // Offence goes back to 550, so a skater with these numbers would be cut again; only the
    // position keeps the growth at 1.0. The mental array changes as well, because a goalie reads
    // the last pair, and 84 points again make 600.
    player->Position = POSITION_GOALIE;  // goalies keep their growth, their mind set is 600 here too
    setOffence(*player, same7(11));
    player->GoaliePotential = 1000;
    setMental(*player, {12, 12, 12, 12, 12, 1, 1, 12, 12});
    growth = 1.0;
    player->DampMentalGrowth(growth);
    EXPECT_DOUBLE_EQ(growth, 1.0);

    player->GoaliePotential = 540;  // 600 >= 594: a quarter
    growth = 1.0;
    player->DampMentalGrowth(growth);
    EXPECT_DOUBLE_EQ(growth, 0.25);
}

TEST_F(PlayerRatingsTest, PrimeAgeFactor)
{
    setAge(20);  // 240 months
    struct Case {
        uint16_t prime;
        double expected;
    };
    // Twenty years count as 240 months. A prime age up to 12 months away on either side applies
    // 1.05 twice, and up to 24 months away once. At 30 months nothing changes. Once the player is
    // 36 months past his prime 0.95 applies once, and from 48 months twice, with no further loss
    // at 140 months (prime 100).
    const Case cases[] = {
        {240, 1.05 * 1.05}, {228, 1.05 * 1.05}, {216, 1.05}, {264, 1.05}, {252, 1.05 * 1.05},
        {210, 1.0},         {270, 1.0},         {204, 0.95}, {192, 0.95 * 0.95}, {100, 0.95 * 0.95},
    };
    for (const Case& c : cases) {
        player->PrimeAgeMonths = c.prime;
        double growth = 1.0;
        player->ApplyPrimeAgeGrowthFactor(growth);
        EXPECT_DOUBLE_EQ(growth, c.expected) << c.prime;
    }
}

TEST_F(PlayerRatingsTest, LevelMismatchWithoutClubOrLeagueIsFive)
{
    // An ability of 7.0 lies exactly on the reference point and would give a distance of 0, so the
    // 5.0 below can only be the fallback.
    player->Ability = 7.0;
    player->teamId = -1;
    EXPECT_DOUBLE_EQ(player->GetLevelMismatch(), 5.0);
    auto* team = new CTeam;
    team->leagueId = 40;  // no such league
    g_TeamList.append(team);
    player->teamId = 0;
    EXPECT_DOUBLE_EQ(player->GetLevelMismatch(), 5.0);
    // The base TearDown empties only the template list, so this test has to free its own team and
    // clear the list, or the next test would find a stale club at index 0.
    qDeleteAll(g_TeamList);
    g_TeamList.clear();
}

// ---- Perceived ratings ----

class PerceivedRatingsTest : public PlayerRatingsTest
{
protected:
    void SetUp() override
    {
        // The base SetUp has to run first, since it creates the player that the next lines fill.
        // League id -1 gives the club no league, so the results carry no league term unless a test
        // passes a league.
        PlayerRatingsTest::SetUp();
        player->Ability = 6.0;
        player->PotentialRating = 8.0;
        player->ScoutingError = 20;
        player->Aging = 10;  // age 20: still developing
        club.id = 7;
        club.leagueId = -1;
    }
    void TearDown() override { PlayerRatingsTest::TearDown(); }

    // Appends a report without checking for one from the same club, so a test can build duplicates
    // and see that the first one wins.
    ScoutReport* addReport(int32_t teamId, double ability, double potential, double error)
    {
        auto* report = new ScoutReport;
        report->teamId = teamId;
        report->perceivedAbility = ability;
        report->perceivedPotential = potential;
        report->abilityError = error;
        player->ScoutReports.append(report);
        return report;
    }

    CTeam club;
};

TEST_F(PerceivedRatingsTest, ComputerClubsSeeLessErrorTheBetterTheyScout)
{
    struct Case {
        int32_t error;
        uint16_t level;
        double ability;
        double errorFor;
    };
    // The error shrinks in proportion to the scouting level and reaches 0 at 40: 20 x (1 - 30 /
    // 40) = 5, so ability 6 is seen as 6 x 1.05 = 6.3. The perceived ability is then held within
    // 0.5 of the true one, but GetScoutingErrorFor reports the error before that limit, so 10
    // stays 10 although 6.6 becomes 6.5.
    const Case cases[] = {
        {20, 0, 6.5, 20.0},    // 7.2 kept within half a point
        {20, 20, 6.5, 10.0},   // 6.6
        {20, 30, 6.3, 5.0},
        {20, 40, 6.0, 0.0},    // the error vanishes
        {-10, 0, 5.5, -10.0},  // 5.4 kept within half a point
        {0, 0, 6.0, 0.0},
    };
    for (const Case& c : cases) {
        player->ScoutingError = c.error;
        club.abilityScoutingLevel = c.level;
        EXPECT_NEAR(player->GetPerceivedAbility(&club, nullptr), c.ability, 1e-12) << c.error << " " << c.level;
        EXPECT_DOUBLE_EQ(player->GetScoutingErrorFor(&club), c.errorFor) << c.error << " " << c.level;
    }
}

TEST_F(PerceivedRatingsTest, WithoutClubTheFullErrorApplies)
{
    EXPECT_DOUBLE_EQ(player->GetPerceivedAbility(nullptr, nullptr), 6.5);
    EXPECT_DOUBLE_EQ(player->GetScoutingErrorFor(nullptr), 20.0);
    // Potential has no half-point limit: 8 x 1.2 = 9.6, while ability 6 x 1.2 = 7.2 stops at 6.5.
    // The league-adjusted values carry no scouting error, so without a league they are the stored
    // numbers.
    EXPECT_DOUBLE_EQ(player->GetPerceivedPotential(nullptr, nullptr), 9.6);
    EXPECT_DOUBLE_EQ(player->GetLeagueAdjustedAbility(nullptr), 6.0);
    EXPECT_DOUBLE_EQ(player->GetLeagueAdjustedPotential(nullptr), 8.0);
}

TEST_F(PerceivedRatingsTest, PerceivedPotentialIsNotClampedAndNeverBelowTheAbility)
{
    // The two levels differ on purpose of the check: ability uses the first and is seen exactly,
    // potential uses the second, which halves the error of 20 to 10 percent.
    club.abilityScoutingLevel = 40;
    club.potentialScoutingLevel = 20;
    EXPECT_NEAR(player->GetPerceivedPotential(&club, nullptr), 8.8, 1e-12);  // 8.0 + 0.1 x 8.0

    player->PotentialRating = 5.0;
    EXPECT_NEAR(player->GetPerceivedPotential(&club, nullptr), 6.0, 1e-12);  // 5.5 below the ability 6.0

    // From Aging + 15 on the potential is seen as the ability.
    player->PotentialRating = 8.0;
    player->Aging = 5;
    EXPECT_NEAR(player->GetPerceivedPotential(&club, nullptr), 6.0, 1e-12);
    EXPECT_NEAR(player->GetPerceivedPotential(nullptr, nullptr), 6.5, 1e-12);
}

TEST_F(PerceivedRatingsTest, HumanClubReadsItsOwnReportOnly)
{
    club.humanTeam = true;
    club.abilityScoutingLevel = 40;  // a human club's scouting level does not narrow the error
    // Until the club has a report of its own it falls back to the full error of 20, as if no club
    // had been given. A report from club 99 must not be picked up, since reports are matched by
    // the club's id.
    addReport(99, 9.9, 9.9, 1.0);    // another club's report
    EXPECT_DOUBLE_EQ(player->GetPerceivedAbility(&club, nullptr), 6.5);
    EXPECT_DOUBLE_EQ(player->GetPerceivedPotential(&club, nullptr), 9.6);
    EXPECT_DOUBLE_EQ(player->GetScoutingErrorFor(&club), 20.0);

    addReport(7, 4.2, 9.1, 12.5);
    addReport(7, 1.0, 1.0, 0.0);  // only the first report of the club counts
    EXPECT_DOUBLE_EQ(player->GetPerceivedAbility(&club, nullptr), 4.2);  // whatever the true values
    EXPECT_DOUBLE_EQ(player->GetPerceivedPotential(&club, nullptr), 9.1);
    EXPECT_DOUBLE_EQ(player->GetScoutingErrorFor(&club), 12.5);

    // A computer club goes by its scouting level even when a report with its id exists.
    club.humanTeam = false;
    EXPECT_DOUBLE_EQ(player->GetPerceivedAbility(&club, nullptr), 6.0);
    EXPECT_DOUBLE_EQ(player->GetScoutingErrorFor(&club), 0.0);
}

TEST_F(PerceivedRatingsTest, ScoutedValueIsNeverMoreThanOnePointOffAndNeverZero)
{
    struct Case {
        int32_t error;
        double value;
        int expected;
    };
    // The value is scaled by the error, held within one point of the truth, cut to a whole number
    // and raised to at least 1. For 12 and error 10 that is 13.2, then 13; for error -10 it is
    // 10.8, then 11. The last row gives 65536, so the result must not be narrowed to 16 bits.
    const Case cases[] = {
        {0, 12.0, 12},  {0, 12.7, 12}, {0, 0.0, 1},    {50, 20.0, 21}, {-50, 1.0, 1},
        {5, 12.0, 12},  {10, 12.0, 13}, {-10, 12.0, 11}, {-50, 12.0, 11}, {200, 65535.0, 65536},
    };
    for (const Case& c : cases) {
        player->ScoutingError = c.error;
        EXPECT_EQ(player->GetScoutedValue(nullptr, c.value), c.expected) << c.error << " " << c.value;
    }
    // Retired players are shown exactly.
    player->retired = true;
    player->ScoutingError = 50;
    EXPECT_EQ(player->GetScoutedValue(nullptr, 12.7), 12);
    EXPECT_EQ(player->GetScoutedValue(nullptr, 0.0), 0);
}

TEST_F(PerceivedRatingsTest, ScoutedValueUsesTheClubsError)
{
    // With scouting level 40 the error of 10 disappears and 12 stays 12. Once the club is human
    // the report's error of -10 replaces the player's own, and 10.8 is held at 11.
    player->ScoutingError = 10;
    club.abilityScoutingLevel = 40;
    EXPECT_EQ(player->GetScoutedValue(&club, 12.0), 12);
    club.humanTeam = true;
    addReport(7, 6.0, 8.0, -10.0);
    EXPECT_EQ(player->GetScoutedValue(&club, 12.0), 11);
}

TEST_F(PerceivedRatingsTest, LeagueQualityAverage)
{
    // Mental 100, physical 200, offence 300, defence 400, goalie 500.
    EXPECT_DOUBLE_EQ(player_ratings::leagueQualityAverage(false, 100, 200, 300, 400, 500), 300.0);
    EXPECT_DOUBLE_EQ(player_ratings::leagueQualityAverage(true, 100, 200, 300, 400, 500), 420.0);
}

TEST_F(PerceivedRatingsTest, DraftRankingValue)
{
    // Column 0 holds the draft that a lookup matches on, and the second argument picks a column of
    // that row. Draft 9 is stored twice with 35 and 1 in column 5, so the answer shows which row
    // was taken.
    const int32_t rows[3][7] = {{5, 2015, 1, 3, 7, 3, 7}, {9, 2016, 2, 4, 8, 35, 8}, {9, 2017, 1, 1, 2, 1, 2}};
    for (int r = 0; r < 3; ++r) {
        player->AddDraftHistoryRow();
        for (int c = 0; c < 7; ++c)
            player->SetDraftRecordValue(r, c, rows[r][c]);
    }
    EXPECT_EQ(player->GetDraftRankingValue(9, 5), 35);  // the first row of the draft
    EXPECT_EQ(player->GetDraftRankingValue(5, 1), 2015);
    EXPECT_EQ(player->GetDraftRankingValue(5, 0), 5);
    EXPECT_EQ(player->GetDraftRankingValue(6, 0), -1);  // never listed
    EXPECT_EQ(player->GetDraftRankingValue(5, 7), -1);  // no such column
}

// ---- With a league ----

// League 0 with its rules and one club (team 0), put into the world lists for one test.
class RatingsLeagueWorld
{
public:
    // Everything refers to everything else by index or id 0: the league points to rules 0 and the
    // team to league 0. The lists therefore have to be empty before an object of this class is
    // built, or these zeros would reach other entries.
    RatingsLeagueWorld()
    {
        league = new CLeague;
        const uint16_t gaps[5] = {100, 200, 300, 400, 500};  // mental, physical, offence, defence, goalie
        for (int g = 0; g < 5; ++g)
            league->m_nLevelGaps[g] = gaps[g];
        league->m_nRulesIndex = 0;
        league->m_nRosterGoalies = 1;
        league->m_nRosterDefencemen = 2;
        league->m_nRosterForwards = 3;
        g_LeagueList.append(league);
        rules = new LeagueRules;
        rules->UsesWaivers = true;
        rules->UnconditionalWaivers = true;
        g_RulesList.append(rules);
        team = new CTeam;
        team->id = 0;
        team->leagueId = 0;
        g_TeamList.append(team);
    }
    // The lists own what was appended, so this frees everything in them, including players from
    // addPlayer. The raw pointers handed out earlier are invalid afterwards.
    ~RatingsLeagueWorld()
    {
        qDeleteAll(g_PlayerList);
        g_PlayerList.clear();
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        qDeleteAll(g_RulesList);
        g_RulesList.clear();
        qDeleteAll(g_LeagueList);
        g_LeagueList.clear();
    }
    // A copy would empty the same global lists in its destructor while the first object still
    // points at their contents, so copying is ruled out.
    RatingsLeagueWorld(const RatingsLeagueWorld&) = delete;
    RatingsLeagueWorld& operator=(const RatingsLeagueWorld&) = delete;

    // A rostered player of team 0 whose best position is the given one.
    CPlayer* addPlayer(int best)
    {
        auto* p = new CPlayer;
        p->teamId = 0;
        p->Position = best;
        p->SetPositionRating(uint16_t(best), 0, 20);
        g_PlayerList.append(p);
        return p;
    }

    CLeague* league;
    LeagueRules* rules;
    CTeam* team;
};

TEST_F(PerceivedRatingsTest, LeagueTermRaisesThePerceivedAndAdjustedValues)
{
    RatingsLeagueWorld world;
    // Skater quality 0.35 x 400 + 0.375 x 300 + 0.2 x 200 + 0.075 x 100 = 300.
    EXPECT_NEAR(player->GetPerceivedAbility(nullptr, world.league), 6.5 + 4.8, 1e-12);
    EXPECT_NEAR(player->GetPerceivedPotential(nullptr, world.league), 9.6 + 4.8, 1e-12);
    EXPECT_NEAR(player->GetLeagueAdjustedAbility(world.league), 6.0 + 3.24, 1e-12);
    EXPECT_NEAR(player->GetLeagueAdjustedPotential(world.league), 8.0 + 3.24, 1e-12);
    // Goalies: 0.8 x 500 + 0.2 x 100 = 420.
    player->Position = POSITION_GOALIE;
    EXPECT_NEAR(player->GetPerceivedAbility(nullptr, world.league), 6.5 + 6.72, 1e-12);
    EXPECT_NEAR(player->GetLeagueAdjustedAbility(world.league), 6.0 + 4.536, 1e-12);
}

TEST_F(PerceivedRatingsTest, ClubWithoutLeagueArgumentIsSeenInItsOwnLeague)
{
    RatingsLeagueWorld world;
    // This league is a local object and is not in g_LeagueList, so it can only be reached through
    // the argument. With quality 0 it shows that a league passed in takes precedence over the
    // club's own, which would have added 4.8.
    CLeague weakLeague;  // all quality values 0
    for (uint16_t& gap : weakLeague.m_nLevelGaps)
        gap = 0;
    world.team->abilityScoutingLevel = 40;
    world.team->potentialScoutingLevel = 40;
    EXPECT_NEAR(player->GetPerceivedAbility(world.team, nullptr), 6.0 + 4.8, 1e-12);
    EXPECT_NEAR(player->GetPerceivedPotential(world.team, nullptr), 8.0 + 4.8, 1e-12);
    EXPECT_NEAR(player->GetPerceivedAbility(world.team, &weakLeague), 6.0, 1e-12);
    // A report is taken as it is, without the league term.
    world.team->humanTeam = true;
    addReport(0, 4.2, 9.1, 12.5);
    EXPECT_DOUBLE_EQ(player->GetPerceivedAbility(world.team, nullptr), 4.2);
    EXPECT_DOUBLE_EQ(player->GetPerceivedPotential(world.team, world.league), 9.1);
}

TEST_F(PlayerRatingsTest, LevelMismatchIsTheDistanceOfTheLeagueAdjustedAbilityFromSeven)
{
    RatingsLeagueWorld world;
    // The league is found through the player's club, so the team id has to be set before the call.
    // The distance is absolute: abilities on both sides of 7 give positive results.
    player->teamId = 0;
    player->Ability = 6.0;
    EXPECT_NEAR(player->GetLevelMismatch(), 2.24, 1e-12);  // |7 - 9.24|
    player->Ability = 2.5;
    EXPECT_NEAR(player->GetLevelMismatch(), 1.26, 1e-12);  // |7 - 5.74|
}

TEST_F(PlayerRatingsTest, NeededForRosterMinimumCountsTheRestOfHisTeamByGroup)
{
    RatingsLeagueWorld world;  // minimums: 1 goalie, 2 defencemen, 3 forwards
    // Two defencemen and four forwards count towards the roster, next to one goalie. The check
    // leaves the player himself out and asks whether the rest of his group still meets the
    // league's minimum.
    CPlayer* goalie = world.addPlayer(POSITION_GOALIE);
    CPlayer* defence = world.addPlayer(POSITION_LEFT_DEFENCE);
    world.addPlayer(POSITION_RIGHT_DEFENCE);
    CPlayer* forward = world.addPlayer(POSITION_CENTRE);
    world.addPlayer(POSITION_LEFT_WING);
    world.addPlayer(POSITION_RIGHT_WING);
    world.addPlayer(POSITION_RIGHT_WING);
    CPlayer* reserve = world.addPlayer(POSITION_LEFT_DEFENCE);
    reserve->RosterStatus = 3;  // not on the roster: does not count
    CPlayer* slot = world.addPlayer(POSITION_LEFT_DEFENCE);
    // A player whose slot is marked free is left out as well. If he or the reserve counted, the
    // defenceman below would not be needed, since two others would remain.
    slot->SetSlotFree(true);

    EXPECT_TRUE(goalie->IsNeededForRosterMinimum());    // no goalie without him
    EXPECT_TRUE(defence->IsNeededForRosterMinimum());   // one defenceman left of two
    EXPECT_FALSE(forward->IsNeededForRosterMinimum());  // three forwards remain
    EXPECT_FALSE(reserve->IsNeededForRosterMinimum());  // the roster keeps its two defencemen

    // The goalie was needed a moment ago, so each false below comes from the one condition that
    // was just changed. Both waiver rules have to be on; each is switched off alone and then
    // restored before the next step.
    world.rules->UnconditionalWaivers = false;
    EXPECT_FALSE(goalie->IsNeededForRosterMinimum());
    world.rules->UnconditionalWaivers = true;
    world.rules->UsesWaivers = false;
    EXPECT_FALSE(goalie->IsNeededForRosterMinimum());
    world.rules->UsesWaivers = true;
    goalie->teamId = -1;  // no club
    EXPECT_FALSE(goalie->IsNeededForRosterMinimum());
}

}  // namespace
