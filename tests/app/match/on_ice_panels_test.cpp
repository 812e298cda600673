// The optional live game panels' views without widgets: both sides' on-ice lines with a pulled goalie and energies,
// the on-ice cards, the puck-location zone and picture, and the unit each side has on the ice.
#include "app/match/on_ice_panels.h"

#include "app/lines/game_lineup_rules.h"
#include "engine/sim.h"
#include "foundation/display_words.h"
#include "support/sim_game_world.h"
#include "world/leagues/game.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

class OnIcePanelsTest : public ::testing::Test, protected rkv_test::SimGameWorld
{
protected:
    OnIcePanelsTest()
    {
        start(0, 1, 11);
        for (int steps = 0; steps < 40 && sim.clockSeconds != -1; ++steps) {
            sim.penaltySituation();
            sim.manageBenchAway(false);
            sim.manageBenchHome(false);
            sim.putUnitsOnIce();
            sim.gameStep();
            if (sim.clockSeconds != -1)
                sim.afterStep(false);
        }
    }
};

TEST_F(OnIcePanelsTest, TheLinesOfBothSidesAreTheEnginesPlayersOnTheIce)
{
    ASSERT_NE(sim.homeGoalie, nullptr);
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        SCOPED_TRACE(side);
        const auto compact = onIceLineTexts(sim, side, OnIceLineForm::Compact);
        const auto wide = onIceLineTexts(sim, side, OnIceLineForm::WithEnergies);
        for (int slot = 0; slot < 5; ++slot) {
            const CPlayer* p = sim.playersOnIce[side][slot];
            ASSERT_NE(p, nullptr) << slot;
            EXPECT_EQ(compact[size_t(slot)], p->GetGameLink(false));
            EXPECT_EQ(wide[size_t(slot)], p->GetMatchLabelText(true, true, false));
            EXPECT_TRUE(wide[size_t(slot)].contains(QStringLiteral("GF: "))) << wide[size_t(slot)].toStdString();
        }
        EXPECT_EQ(compact[5], sim.goalieOf(side)->GetGameLink(false));
        EXPECT_EQ(wide[5], sim.goalieOf(side)->GetGameLink(true));
    }
    // A side outside the two gives nothing.
    for (const QString& text : onIceLineTexts(sim, 2, OnIceLineForm::Compact))
        EXPECT_TRUE(text.isEmpty());
}

TEST_F(OnIcePanelsTest, APulledGoaliesRowShowsTheExtraAttackerAsASkaterOrNothing)
{
    CPlayer* goalie = sim.awayGoalie;
    CPlayer* extra = sim.playersOnIce[SIDE_AWAY][5];
    CPlayer* skater = sim.playersOnIce[SIDE_AWAY][1];
    sim.awayGoalie = nullptr;
    sim.playersOnIce[SIDE_AWAY][5] = skater;
    // Shift energy below zero shows as 0:00, 65 seconds of game energy as 1:05.
    const int32_t energy = skater->GameEnergy;
    const uint16_t endurance = skater->GameEnduranceLeft;
    skater->GameEnergy = -12;
    skater->GameEnduranceLeft = 65;
    const auto wide = onIceLineTexts(sim, SIDE_AWAY, OnIceLineForm::WithEnergies);
    EXPECT_EQ(wide[5], skater->GetGameLink(true) + QStringLiteral(" (GF: 1:05 / SF: 0:00)"));
    // The link texts live in a small ring of the player's: keep a copy before asking for more.
    const QString compactLink = skater->GetGameLink(false);
    EXPECT_EQ(onIceLineTexts(sim, SIDE_AWAY, OnIceLineForm::Compact)[5], compactLink);
    sim.playersOnIce[SIDE_AWAY][5] = nullptr;
    EXPECT_TRUE(onIceLineTexts(sim, SIDE_AWAY, OnIceLineForm::WithEnergies)[5].isEmpty());
    EXPECT_TRUE(onIceLineTexts(sim, SIDE_AWAY, OnIceLineForm::Compact)[5].isEmpty());
    skater->GameEnergy = energy;
    skater->GameEnduranceLeft = endurance;
    sim.awayGoalie = goalie;
    sim.playersOnIce[SIDE_AWAY][5] = extra;
}

TEST_F(OnIcePanelsTest, TheCardsFollowTheSlotsAndAnEmptyPlaceShowsDashes)
{
    struct Case {
        int position;
        const char* name;
        const char* abbreviation;
        int slot;  // -1 the goalie in net
    };
    const Case cases[] = {{CARD_GOALIE, "Goalie", "G", -1},         {CARD_CENTRE, "Center", "C", 1},
                          {CARD_LEFT_WING, "LeftWing", "LW", 0},     {CARD_RIGHT_WING, "RightWing", "RW", 2},
                          {CARD_LEFT_DEFENDER, "LeftDefender", "LD", 3}, {CARD_RIGHT_DEFENDER, "RightDefender", "RD", 4},
                          {CARD_EXTRA_ATTACKER, "ExtraAttacker", "EA", 5}};
    for (const Case& c : cases)
        for (int side : {SIDE_AWAY, SIDE_HOME}) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(onIceCardName(c.position), QLatin1String(c.name));
            EXPECT_EQ(onIceCardAbbreviation(c.position), QLatin1String(c.abbreviation));
            EXPECT_EQ(onIceCardPlayer(sim, side, c.position),
                      c.slot < 0 ? sim.goalieOf(side) : sim.playersOnIce[side][c.slot]);
        }
    EXPECT_EQ(onIceCardPlayer(sim, SIDE_HOME, CARD_POSITION_COUNT), nullptr);
    EXPECT_EQ(onIceCardPlayer(sim, -1, CARD_GOALIE), nullptr);
    EXPECT_TRUE(onIceCardName(-1).isEmpty());

    const OnIceCardText none = onIceCardText(nullptr);
    EXPECT_EQ(none.name, "-");
    EXPECT_EQ(none.number, "-");
    CPlayer* p = sim.playersOnIce[SIDE_HOME][1];
    const OnIceCardText text = onIceCardText(p);
    EXPECT_EQ(text.name, p->GetLastName());
    EXPECT_EQ(text.number, QString::number(p->GetJerseyNumber()));
    // A player without a last name shows an empty name, not a dash.
    CPlayer nameless;
    nameless.lastName = nullptr;
    nameless.JerseyNumber = 44;
    EXPECT_TRUE(onIceCardText(&nameless).name.isEmpty());
    EXPECT_EQ(onIceCardText(&nameless).number, "44");
}

TEST(PuckLocation, BreakawaysMirroringAndThePictures)
{
    struct Case {
        int zone;
        bool end, breakaway, homeHasPuck, homeHadPuck;
        int expected;
    };
    const Case cases[] = {
        {3, false, true, false, false, 20},   // an away breakaway, not mirrored
        {3, false, true, true, true, 5},      // a home breakaway is seen from the home end
        {3, true, true, true, false, 20},     // a breakaway ignores who has the puck now
        {11, true, false, true, false, 14},   // the last line: mirrored by the puck's holder now
        {11, true, false, false, true, 11},
        {7, false, false, false, true, 18},   // other lines: by the holder at the step's start
        {7, false, false, true, false, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(puckLocationZone(c.zone, c.end, c.breakaway, c.homeHasPuck, c.homeHadPuck), c.expected)
            << c.zone << c.end << c.breakaway;
    EXPECT_EQ(puckLocationPicture(7), "zone_07_active.png");
    EXPECT_EQ(puckLocationPicture(24), "zone_24_active.png");
    for (int zone : {0, 25, -1})
        EXPECT_TRUE(puckLocationPicture(zone).isEmpty()) << zone;
    CPlayer carrier;
    EXPECT_EQ(puckCarrierText(&carrier), QStringLiteral("Puck Player: ") + carrier.GetShortName());
    EXPECT_EQ(puckCarrierText(nullptr), "Puck Player : ");
}

TEST_F(OnIcePanelsTest, TheUnitOnTheIceFollowsTheStrengthSituation)
{
    struct Case {
        int32_t situation;
        int32_t evenCode, specialCode;
        QString name;
    };
    const Case cases[] = {
        {STRENGTH_5_ON_5, 2, -1, QStringLiteral("3rd. Line")},  {STRENGTH_5_ON_4, 0, 5, QStringLiteral("2nd PP 5 on 4")},
        {STRENGTH_4_ON_5, 0, 10, QStringLiteral("3rd PK 4 on 5")}, {STRENGTH_4_ON_4, 1, 13, QStringLiteral("1st 4 on 4")},
        {STRENGTH_3_ON_3, 0, 15, QString()},  // a unit the names do not cover shows nothing
        {STRENGTH_5_ON_3, 3, -1, QStringLiteral("None")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        sim.strengthSituation = c.situation;
        sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = c.evenCode;
        sim.homeUnitCodes[UNIT_CODE_SPECIAL_FORWARDS] = c.specialCode;
        EXPECT_EQ(lineName(int16_t(unitOnIce(sim, SIDE_HOME))), c.name);
    }
    EXPECT_EQ(unitOnIce(sim, 2), -1);
    EXPECT_EQ(lineName(int16_t(unitOnIce(sim, 2))), "None");

    // The home side is shown to the user whose team plays at home only.
    EXPECT_TRUE(tacticSettingsShowHome(sim, sim.homeTeam));
    EXPECT_FALSE(tacticSettingsShowHome(sim, sim.awayTeam));
    EXPECT_FALSE(tacticSettingsShowHome(sim, nullptr));
    CPersonal manager;
    manager.teamId = sim.homeTeam->id;
    EXPECT_TRUE(tacticSettingsShowHome(sim, userGameTeam(sim, &manager)));
    manager.teamId = world.teams.at(3)->id;  // a club that does not play
    EXPECT_FALSE(tacticSettingsShowHome(sim, userGameTeam(sim, &manager)));
}

}  // namespace
