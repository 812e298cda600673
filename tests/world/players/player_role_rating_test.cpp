// Tests of the role rating: requirement terms, faceoff duty, the offset, the tactic's balance and the grade.
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/players/player_role_rating.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One role with no key attribute and no requirements; a centre of 30 (no youth bonus) with every attribute 10.
class RoleRating : public ::testing::Test
{
protected:
    void SetUp() override
    {
        role = new PlayerRole;
        role->id = 0;
        role->key_attribute = 99;
        g_PlayerRoleList.append(role);
        player.Position = POSITION_CENTRE;
        for (uint16_t* a : {&player.Screening, &player.GettingOpen, &player.Passing, &player.Puckhandling,
                            &player.ShootingAccuracy, &player.ShootingRange, &player.OffensiveRead,
                            &player.Checking, &player.Faceoffs, &player.Hitting, &player.Positioning,
                            &player.ShotBlocking, &player.Stickchecking, &player.DefensiveRead,
                            &player.Acceleration, &player.Agility, &player.Balance, &player.Speed,
                            &player.Stamina, &player.Strength, &player.Bravery, &player.Determination,
                            &player.Teamplayer})
            *a = 10;
    }
    void TearDown() override
    {
        qDeleteAll(g_PlayerRoleList);
        g_PlayerRoleList.clear();
    }
    double rate(double offset = 0.0, int fit = 20, const CTactic* tactic = nullptr, int side = 0,
                bool faceoff = false, bool grade = false) const
    {
        return player.GetRoleRating(nullptr, 0, offset, fit, tactic, side, faceoff, grade, 0.0);
    }

    PlayerRole* role = nullptr;
    CPlayer player;
};

TEST_F(RoleRating, AveragesOnlyWithoutRequirements)
{
    EXPECT_DOUBLE_EQ(rate(), (10.0 + 10.0) * 0.125);  // physical and mental; no tactic, no skill averages
    CTactic tactic;
    tactic.style1 = 2;
    EXPECT_DOUBLE_EQ(rate(0.0, 20, &tactic), (10.0 + 10.0 + 10.0 + 10.0) * 0.125);
}

TEST_F(RoleRating, RequirementTermsOffsetAndSide)
{
    // Screening is offensive: side 0 lowers it by 2 to 8, side 1 raises it to 12.
    role->attribute_table_b[0] = 8;
    const double base = (10.0 + 10.0) * 0.125;
    EXPECT_DOUBLE_EQ(rate(), base);                  // met exactly
    EXPECT_DOUBLE_EQ(rate(0.0, 20, nullptr, 2), base);  // side 2 as side 0
    EXPECT_DOUBLE_EQ(rate(0.0, 20, nullptr, 1), base + 1.0);  // four above counts a quarter
    EXPECT_DOUBLE_EQ(rate(1.0), base - 1.0);             // the offset raises the requirement
}

TEST_F(RoleRating, FaceoffDutyAndPositionFit)
{
    const double base = (10.0 + 10.0) * 0.125;
    // Faceoffs is defensive: 10 + 2 = 12 against 13, without the offset.
    EXPECT_DOUBLE_EQ(rate(0.0, 20, nullptr, 0, true), base - 1.0);
    EXPECT_DOUBLE_EQ(rate(5.0, 20, nullptr, 0, true), base - 1.0);
    // Passing reads the position: at fit 10 its 8 (10 - 2) counts as 4.
    role->attribute_table_b[2] = 8;
    EXPECT_DOUBLE_EQ(rate(0.0, 10), base - 4.0);
}

TEST_F(RoleRating, PositionFitRoundsHalvesUp)
{
    const double base = (10.0 + 10.0) * 0.125;
    role->attribute_table_b[2] = 8;  // Passing reads the position; side 0 lowers the player's value by 2
    struct Row
    {
        uint16_t passing;
        int fit;
        double fitted;  // the value the requirement of 8 is set against
    };
    const Row rows[] = {{11, 10, 5.0},   // 4.5 rounds up
                        {13, 10, 6.0},   // 5.5 rounds up
                        {10, 15, 6.0},   // exact
                        {12, 13, 7.0},   // 6.5 rounds up
                        {12, 7, 4.0},    // 3.5 rounds up
                        {11, 3, 1.0}};   // 1.35 rounds down
    for (const Row& row : rows) {
        player.Passing = row.passing;
        EXPECT_DOUBLE_EQ(rate(0.0, row.fit), base + (row.fitted - 8.0)) << row.passing << ' ' << row.fit;
    }
}

// Held roles rate as unheld ones; once the hold ends, an edited role is rated as edited.
TEST_F(RoleRating, HeldRolesRateAsUnheldOnesAndEditsCountAfterTheHold)
{
    role->attribute_table_b[0] = 12;  // Screening
    role->attribute_table_b[19] = 6;  // Strength
    const double unheld = rate(0.0, 20, nullptr, 1);
    {
        const RoleRequirementsHeld held;
        EXPECT_EQ(rate(0.0, 20, nullptr, 1), unheld);
        const RoleRequirementsHeld nested;
        EXPECT_EQ(rate(0.0, 20, nullptr, 1), unheld);
    }
    role->attribute_table_b[0] = 16;
    const double edited = rate(0.0, 20, nullptr, 1);
    EXPECT_LT(edited, unheld);
    const RoleRequirementsHeld held;
    EXPECT_EQ(rate(0.0, 20, nullptr, 1), edited);
}

TEST_F(RoleRating, Grades)
{
    struct Row
    {
        int requirementOver;  // points the Screening requirement stands above the player's 8
        double grade;
    };
    // Without tactic the averages add 2.5: raw = 2.5 - over.
    const Row rows[] = {{0, 3}, {3, 3}, {4, 2}, {7, 2}, {8, 1}};
    for (const Row& row : rows) {
        role->attribute_table_b[0] = 8 + row.requirementOver;
        EXPECT_EQ(rate(0.0, 20, nullptr, 0, false, true), row.grade) << row.requirementOver;
    }
    role->attribute_table_b[0] = 0;
    role->attribute_table_b[14] = 1;  // Acceleration 10 against 1: +2.25
    role->attribute_table_b[15] = 1;
    role->attribute_table_b[16] = 1;
    EXPECT_EQ(rate(0.0, 20, nullptr, 0, false, true), 4);  // 6.75 + averages of the rest
}

// The values read once for many ratings rate exactly as the player does, for every kind of term: key attributes
// of skaters and goalies, requirements that read the position, the faceoff duty, both sides, offsets, tactics
// and a youth weight; and a role changed after the values were read is rated as changed.
TEST_F(RoleRating, ValuesReadOnceRateAsThePlayer)
{
    int value = 3;
    for (uint16_t* a : {&player.Screening, &player.Passing, &player.OffensiveRead, &player.Checking,
                        &player.Faceoffs, &player.Positioning, &player.DefensiveRead, &player.Speed,
                        &player.Strength, &player.Aggression, &player.Reflexes, &player.Glove})
        *a = uint16_t(value += 2);
    player.OffensivePotential = 170;
    player.DefensivePotential = 40;
    role->attribute_table_b[1] = 9;   // Getting Open, reads the position
    role->attribute_table_b[8] = 6;   // Faceoffs
    role->attribute_table_b[10] = 12; // Positioning, reads the position
    role->attribute_table_b[19] = 7;  // Strength
    role->attribute_table_b[27] = 3;  // Temperament
    CTactic tactic;
    tactic.style1 = 3;
    const double youth = 0.6;
    const CTactic* const tactics[] = {nullptr, &tactic};
    RoleRatingValues values;
    values.Read(player, nullptr, youth);

    for (int key : {99, 2, 11, 17, 27}) {  // none, Balance, Passing (reads the position), Faceoffs, Glove
        role->key_attribute = uint16_t(key);
        role->key_threshold = 11;
        for (int side : {0, 1, 2})
            for (int fit : {20, 13, 0})
                for (double offset : {0.0, 1.5, -2.0})
                    for (bool faceoff : {false, true})
                        for (const CTactic* with : tactics)
                            EXPECT_EQ(values.Rating(0, offset, fit, with, side, faceoff),
                                      player.GetRoleRating(nullptr, 0, offset, fit, with, side, faceoff, false, youth))
                                << key << ' ' << side << ' ' << fit << ' ' << offset << ' ' << faceoff;
    }
    EXPECT_EQ(values.Rating(7, 0.0, 20, nullptr, 0, false), -1000.0);  // no such role
    EXPECT_EQ(RoleRatingValues::Combine(values.Parts(7, 0.0, 20, 0, false), &tactic), -1000.0);

    // The parts no tactic touches, combined with any tactic, give the rating to the last bit.
    role->key_attribute = 11;
    for (int style : {0, 1, 3, 7, 10})
        for (int side : {0, 1})
            for (int fit : {20, 13, 9})
                for (double offset : {0.0, 2.0, -1.5}) {
                    tactic.style1 = uint16_t(style);
                    const RoleRatingValues::RatingParts parts = values.Parts(0, offset, fit, side, false);
                    for (const CTactic* with : tactics)
                        EXPECT_EQ(RoleRatingValues::Combine(parts, with),
                                  values.Rating(0, offset, fit, with, side, false))
                            << style << ' ' << side << ' ' << fit << ' ' << offset;
                }
    tactic.style1 = 3;
    role->key_attribute = 27;  // as the loop above left it

    const double before = values.Rating(0, 0.0, 20, nullptr, 0, false);
    role->attribute_table_b[19] = 20;
    const double after = values.Rating(0, 0.0, 20, nullptr, 0, false);
    EXPECT_LT(after, before);
    EXPECT_EQ(after, player.GetRoleRating(nullptr, 0, 0.0, 20, nullptr, 0, false, false, youth));

    // A free attribute that becomes a requirement leaves the averages of the free ones: the values rated before
    // still rate as the player does.
    role->attribute_table_b[15] = 4;  // Agility, until now in the physical average
    for (const CTactic* with : tactics)
        EXPECT_EQ(values.Rating(0, 0.0, 20, with, 1, false),
                  player.GetRoleRating(nullptr, 0, 0.0, 20, with, 1, false, false, youth));
}

TEST_F(RoleRating, ValuesReadOnceRateAsThePlayerWithEveryAttributeApart)
{
    // Every attribute a value of its own and potentials away from the ratings, so that a value taken from another
    // attribute, from the other side's values or without its fit would show.
    uint16_t CPlayer::* const attributes[] = {
        &CPlayer::Acceleration,  &CPlayer::Agility,       &CPlayer::Balance,        &CPlayer::Speed,
        &CPlayer::Stamina,       &CPlayer::Strength,      &CPlayer::Fighting,       &CPlayer::Reflexes,
        &CPlayer::GoalieStamina, &CPlayer::Screening,     &CPlayer::GettingOpen,    &CPlayer::Passing,
        &CPlayer::Puckhandling,  &CPlayer::ShootingAccuracy, &CPlayer::ShootingRange, &CPlayer::OffensiveRead,
        &CPlayer::Checking,      &CPlayer::Faceoffs,      &CPlayer::Hitting,        &CPlayer::Positioning,
        &CPlayer::ShotBlocking,  &CPlayer::Stickchecking, &CPlayer::DefensiveRead,  &CPlayer::GPositioning,
        &CPlayer::GPassing,      &CPlayer::GPokecheck,    &CPlayer::Blocker,        &CPlayer::Glove,
        &CPlayer::Rebound,       &CPlayer::Recovery,      &CPlayer::GPuckhandling,  &CPlayer::LowShots,
        &CPlayer::GSkating,      &CPlayer::Bravery,       &CPlayer::Aggression,     &CPlayer::Determination,
        &CPlayer::Teamplayer,    &CPlayer::Leadership,    &CPlayer::Professionalism, &CPlayer::Temperament,
        &CPlayer::MentalToughness};
    int value = 0;
    for (uint16_t CPlayer::* attribute : attributes)
        player.*attribute = uint16_t(1 + (value++ * 7) % 20);
    player.OffensivePotential = 900;
    player.DefensivePotential = 100;
    const double youth = 0.4;

    // Requirements in slots of every kind: offensive and defensive ones (some read the position), faceoffs,
    // physical, mental and goalie stamina.
    for (int slot : {1, 5, 7, 8, 12, 13, 15, 21, 26, 28})
        role->attribute_table_b[slot] = 9 + slot % 5;
    CTactic tactic;
    tactic.style1 = 4;
    // A forward's, a defenceman's and a goalie's free averages count Screening and Shot Blocking differently.
    for (int position : {POSITION_CENTRE, POSITION_LEFT_DEFENCE, POSITION_GOALIE}) {
        player.Position = position;
        RoleRatingValues values;
        values.Read(player, nullptr, youth);
        for (int key = 0; key <= 41; ++key) {  // 41: none
            role->key_attribute = uint16_t(key);
            role->key_threshold = 10;
            for (int side : {0, 1, 2})
                for (int fit : {20, 14, 3})
                    for (double offset : {0.0, 0.5, -1.0})
                        for (bool faceoff : {false, true})
                            EXPECT_EQ(values.Rating(0, offset, fit, &tactic, side, faceoff),
                                      player.GetRoleRating(nullptr, 0, offset, fit, &tactic, side, faceoff, false,
                                                           youth))
                                << position << ' ' << key << ' ' << side << ' ' << fit << ' ' << offset << ' '
                                << faceoff;
        }
    }
}

TEST_F(RoleRating, ValuesReadOnceRateAsThePlayerAcrossAgesLeaguesAndTheFloor)
{
    // The values a read keeps add the potential, youth and league terms once per kind: over young and older
    // players, with and without a league, and with values low enough (under potentials far below the ratings)
    // for the floor of one to bite, each rating must equal the player's own.
    CLeague league;
    const uint16_t gaps[5] = {7, 19, 3, 41, 12};
    std::copy(std::begin(gaps), std::end(gaps), league.m_nLevelGaps);
    uint16_t CPlayer::* const attributes[] = {
        &CPlayer::Screening, &CPlayer::GettingOpen,  &CPlayer::Passing,      &CPlayer::Checking,
        &CPlayer::Faceoffs,  &CPlayer::Positioning, &CPlayer::ShotBlocking, &CPlayer::DefensiveRead,
        &CPlayer::Speed,     &CPlayer::Strength,     &CPlayer::Fighting,     &CPlayer::Aggression,
        &CPlayer::Bravery,   &CPlayer::MentalToughness, &CPlayer::Reflexes,  &CPlayer::Glove};
    for (int slot : {0, 2, 7, 9, 11, 13, 17, 20, 22, 29})
        role->attribute_table_b[slot] = 4 + slot % 7;
    CTactic tactic;
    tactic.style1 = 6;
    const struct Case {
        int age;
        int low;  // the attributes' values start here
        int offensivePotential;
        int defensivePotential;
        double youth;
        bool withLeague;
    } cases[] = {
        {18, 1, 0, 0, 0.7, true},     {25, 2, 300, 20, 0.3, false}, {26, 0, 10, 999, 0.9, true},
        {34, 1, 50, 50, 0.5, true},  {21, 9, 999, 999, 1.0, false}, {19, 0, 0, 400, 0.25, true},
    };
    for (const Case& c : cases) {
        player.birthDate = worldCurrentDate().addYears(-c.age).addDays(-3);
        ASSERT_EQ(player.GetAge(), c.age);
        player.OffensivePotential = c.offensivePotential;
        player.DefensivePotential = c.defensivePotential;
        int value = c.low;
        for (uint16_t CPlayer::* attribute : attributes)
            player.*attribute = uint16_t(value++ % 4 == 3 ? 0 : value);
        const CLeague* const rated = c.withLeague ? &league : nullptr;
        RoleRatingValues values;
        values.Read(player, rated, c.youth);
        for (int key : {0, 10, 17, 26, 33, 41}) {  // physical, offensive, Faceoffs, goalie, mental, none
            role->key_attribute = uint16_t(key);
            role->key_threshold = 6;
            for (int side : {0, 1, 2})
                for (int fit : {20, 11})
                    for (double offset : {0.0, -1.5})
                        for (bool faceoff : {false, true})
                            EXPECT_EQ(values.Rating(0, offset, fit, &tactic, side, faceoff),
                                      player.GetRoleRating(rated, 0, offset, fit, &tactic, side, faceoff, false,
                                                           c.youth))
                                << c.age << ' ' << c.low << ' ' << key << ' ' << side << ' ' << fit << ' '
                                << offset << ' ' << faceoff;
        }
    }
}

TEST_F(RoleRating, ValuesReadForBasesGiveTheBasesAndAveragesOfAFullRead)
{
    // A read for bases leaves the key rows (but the goalie keys' first) as they were: over keys of every kind, each
    // base and free average must equal a full read's parts, with the values first read in full for another player
    // so that his key rows stand where the read for bases did not write.
    CLeague league;
    const uint16_t gaps[5] = {5, 12, 30, 2, 17};
    std::copy(std::begin(gaps), std::end(gaps), league.m_nLevelGaps);
    for (int slot : {1, 3, 8, 10, 12, 15, 21, 26, 28})
        role->attribute_table_b[slot] = 3 + slot % 5;
    CPlayer other;
    other.Position = POSITION_LEFT_DEFENCE;
    other.birthDate = worldCurrentDate().addYears(-30);
    const struct Case {
        int age;
        int position;
        int offensivePotential;
        double youth;
        bool withLeague;
    } cases[] = {{19, POSITION_CENTRE, 400, 0.6, true}, {31, POSITION_RIGHT_DEFENCE, 0, 0.0, false},
                 {23, POSITION_LEFT_WING, 90, 1.0, true}};
    for (const Case& c : cases) {
        player.birthDate = worldCurrentDate().addYears(-c.age).addDays(-3);
        player.Position = c.position;
        player.OffensivePotential = c.offensivePotential;
        int value = c.age;
        for (uint16_t CPlayer::* attribute : {&CPlayer::Screening, &CPlayer::GettingOpen, &CPlayer::Faceoffs,
                                               &CPlayer::Positioning, &CPlayer::Speed, &CPlayer::Bravery,
                                               &CPlayer::GoalieStamina, &CPlayer::Reflexes, &CPlayer::Glove}) {
            player.*attribute = uint16_t(value % 19 + 1);
            other.*attribute = uint16_t(21 - value % 19);
            value += 7;
        }
        const CLeague* const rated = c.withLeague ? &league : nullptr;
        RoleRatingValues full;
        full.Read(player, rated, c.youth);
        RoleRatingValues forBases;
        forBases.Read(other, nullptr, 0.4);
        forBases.ReadForBases(player, rated, c.youth);
        // Keys: physical, offensive, Faceoffs, Goalie Stamina (which has a slot), two goalie keys, mental, none.
        for (int key : {3, 10, 17, 8, 27, 7, 33, 41}) {
            role->key_attribute = uint16_t(key);
            role->key_threshold = 9;
            RoleRatingValues::PreparedRole prepared;
            RoleRatingValues::Prepare(0, prepared);
            const RoleRatingValues::FreeAverages free = forBases.FreeOf(prepared);
            for (int side : {0, 1, 2})
                for (int fit : {20, 13})
                    for (double offset : {0.0, 0.5, -1.0})
                        for (bool faceoff : {false, true}) {
                            const RoleRatingValues::RatingParts parts = full.Parts(0, offset, fit, side, faceoff);
                            ASSERT_TRUE(parts.known);
                            EXPECT_EQ(forBases.BaseOf(prepared, offset, fit, side, faceoff), parts.base)
                                << c.age << ' ' << key << ' ' << side << ' ' << fit << ' ' << offset << ' '
                                << faceoff;
                            EXPECT_EQ(free.offensive, parts.free.offensive) << c.age << ' ' << key;
                            EXPECT_EQ(free.defensive, parts.free.defensive) << c.age << ' ' << key;
                            EXPECT_EQ(free.physical, parts.free.physical) << c.age << ' ' << key;
                            EXPECT_EQ(free.mental, parts.free.mental) << c.age << ' ' << key;
                        }
        }
    }
}

}  // namespace
