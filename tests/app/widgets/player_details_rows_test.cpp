// The personal-details box's rows: birthplace with and without a state, up to three nationalities, the units of the
// metric setting, goalies' caption, team or free agency, roles, and the junior preference below 21.
#include "app/widgets/player_details_rows.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "world/city.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

// Sets up a 24-year-old skater of club 1 with one nationality. Each test changes only the fields
// it asks about and computes the rows anew, since a result doesn't follow later changes to the
// player.
class DetailsRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        player = world.addFictionalPlayer(world.teams.at(1), 0, POSITION_LEFT_WING, 5, 24);
        player->nation = 0;
        // An index that no nation has stands for "none"; the row then gives nationIndex -1 and the
        // code "-".
        player->secondNation = 9999;
        player->thirdNation = 9999;
        // Height is kept in inches, 6 * 12 + 1 = 73, and weight in pounds; the metric setting
        // changes only the text.
        player->height = 73;  // 6'1''
        player->weight = 200;
        player->Shoots = SHOOTS_LEFT;
        player->Role = 3;        // Goalscorer
        // The same number as Role but counted in another list, so 3 reads "Goalscorer" there and
        // "Leader" here.
        player->SecondRole = 3;  // Leader
        player->JuniorStatus = JUNIOR_STATUS_MAJOR_JUNIOR;
        player->birthDate = rkv_test::FixtureWorld::kToday.addYears(-24).addDays(-30);
    }
    // Takes the nation's first city, so the nation must have at least one. The index is what
    // birthCity stores.
    int cityOf(const Nation* nation) const { return nation->cities.first()->index; }

    rkv_test::FixtureWorld world{4};
    rkv_test::ScopedSettings settings;
    CPlayer* player = nullptr;
};

TEST_F(DetailsRows, BirthplaceCarriesTheStateOnlyInNorthAmerica)
{
    const struct
    {
        int city;
        const char* text;
    } cases[] = {
        {cityOf(world.canada), "Toronto, ON"},
        {cityOf(world.usa), "Minneapolis, MI"},
        {cityOf(world.sweden), "Stockholm"},
        {-1, "-"},
        {4711, "-"},  // a city that is gone
    };
    for (const auto& c : cases) {
        player->birthCity = c.city;
        EXPECT_EQ(personalDetailsRows(player).birthCity, QString::fromUtf8(c.text)) << c.city;
    }
}

TEST_F(DetailsRows, TheBirthDateRowCarriesTheOrdinalDay)
{
    player->birthDate = QDate(1996, 3, 2);
    EXPECT_EQ(personalDetailsRows(player).birthDate, QStringLiteral("March 2nd, 1996"));
    // The literal above fixes the format; this line ties the row to the player's own text, so the
    // two can't drift apart.
    EXPECT_EQ(personalDetailsRows(player).birthDate, player->GetBirthDateText());
}

TEST_F(DetailsRows, UpToThreeNationalitiesTheThirdOnlyBesideASecond)
{
    PersonalDetailsRows rows = personalDetailsRows(player);
    EXPECT_EQ(rows.nations[0].nationIndex, 0);
    EXPECT_EQ(rows.nations[0].code, QStringLiteral("CAN"));
    EXPECT_EQ(rows.nations[0].name, QStringLiteral("Canada"));
    EXPECT_EQ(rows.nations[1].nationIndex, -1);
    EXPECT_EQ(rows.nations[1].code, QStringLiteral("-"));
    EXPECT_FALSE(rows.thirdNationShown);

    // A third nation without a second is not shown.
    player->thirdNation = 2;
    rows = personalDetailsRows(player);
    EXPECT_EQ(rows.nations[1].code, QStringLiteral("-"));
    EXPECT_FALSE(rows.thirdNationShown);
    EXPECT_EQ(rows.nations[2].nationIndex, -1);

    // thirdNation is still 2 from the step before. Filling the second place is enough to bring the
    // third into view.
    player->secondNation = 1;
    rows = personalDetailsRows(player);
    EXPECT_EQ(rows.nations[1].code, QStringLiteral("USA"));
    EXPECT_TRUE(rows.thirdNationShown);
    EXPECT_EQ(rows.nations[2].code, QStringLiteral("SWE"));
    EXPECT_EQ(rows.nations[2].name, QStringLiteral("Sweden"));

    // Without a first nation (an index that names nothing) both flag and code read "-".
    player->nation = 777;
    rows = personalDetailsRows(player);
    EXPECT_EQ(rows.nations[0].nationIndex, -1);
    EXPECT_EQ(rows.nations[0].code, QStringLiteral("-"));
}

TEST_F(DetailsRows, BodyInTheUnitsOfTheMetricSetting)
{
    settings.settings.metric_system = false;
    PersonalDetailsRows rows = personalDetailsRows(player);
    EXPECT_EQ(rows.height, QStringLiteral("6'1''"));
    EXPECT_EQ(rows.weight, QStringLiteral("200 lbs"));
    // 73 * 2.54 = 185.42 gives 185 cm, and 200 * 0.4536 = 90.7 gives 91 kg, so the weight is
    // rounded and not cut off.
    settings.settings.metric_system = true;
    rows = personalDetailsRows(player);
    EXPECT_EQ(rows.height, QStringLiteral("185 cm"));
    EXPECT_EQ(rows.weight, QStringLiteral("91 kg"));
}

TEST_F(DetailsRows, SkaterAndGoalieTeamRolesAndJuniorPreference)
{
    PersonalDetailsRows rows = personalDetailsRows(player);
    EXPECT_EQ(rows.name, player->GetFullName());
    EXPECT_EQ(rows.age, QStringLiteral("24"));
    EXPECT_EQ(rows.shootsCaption, QStringLiteral("Shoots"));
    EXPECT_EQ(rows.shoots, QStringLiteral("Left"));
    EXPECT_TRUE(rows.team.startsWith(QStringLiteral("<a href=team#1 ")));
    EXPECT_EQ(rows.majorRole, QStringLiteral("Goalscorer"));
    EXPECT_FALSE(rows.majorRoleToolTip.isEmpty());
    EXPECT_EQ(rows.supplementaryRole, QStringLiteral("Leader"));
    EXPECT_FALSE(rows.supplementaryRoleToolTip.isEmpty());
    // The tooltip opens with the row's own text, so the check holds whatever mood the fixture's
    // player is in.
    EXPECT_TRUE(rows.happinessToolTip.startsWith(rows.happiness));
    EXPECT_FALSE(rows.juniorPreferenceShown);

    // A 20-year-old goalie on loan from club 2, without a club of his own: his organisation's link.
    player->Position = POSITION_GOALIE;
    player->birthDate = rkv_test::FixtureWorld::kToday.addYears(-20).addDays(-40);
    player->teamId = -1;
    // With teamId at -1 the row falls back to the organisation, so the link must name club 2 and
    // no longer club 1.
    player->FranchiseId = world.teams.at(2)->GetId();
    rows = personalDetailsRows(player);
    EXPECT_EQ(rows.shootsCaption, QStringLiteral("Catches"));
    EXPECT_TRUE(rows.team.startsWith(QStringLiteral("<a href=team#2 ")));
    EXPECT_TRUE(rows.juniorPreferenceShown);
    EXPECT_EQ(rows.juniorPreference, QStringLiteral("Junior"));
    // Exactly 21 today is the boundary: the preference shows at 20 and is gone on the birthday
    // itself.
    player->birthDate = rkv_test::FixtureWorld::kToday.addYears(-21);
    EXPECT_FALSE(personalDetailsRows(player).juniorPreferenceShown);

    // Without any club: a free agent, or retired.
    player->FranchiseId = 4711;
    // teamId is still -1 and 4711 names no club, so neither lookup finds a team.
    EXPECT_EQ(personalDetailsRows(player).team, QStringLiteral("Free Agent"));
    player->InRetiredList = 1;
    EXPECT_EQ(personalDetailsRows(player).team, QStringLiteral("Retired"));
    // Cleared so that the next check rests on the retired flag alone; either mark by itself must
    // read "Retired".
    player->InRetiredList = 0;
    player->retired = true;
    EXPECT_EQ(personalDetailsRows(player).team, QStringLiteral("Retired"));
}

TEST_F(DetailsRows, NullPlayerGivesEmptyRows)
{
    const PersonalDetailsRows rows = personalDetailsRows(nullptr);
    for (const QString& text : {rows.name, rows.age, rows.birthCity, rows.team, rows.nations[0].code, rows.shoots})
        EXPECT_TRUE(text.isEmpty());
    // The caption isn't empty like the texts above: without a player it stays at the skaters'
    // word.
    EXPECT_EQ(rows.shootsCaption, QStringLiteral("Shoots"));
    EXPECT_FALSE(rows.thirdNationShown);
    EXPECT_FALSE(rows.juniorPreferenceShown);
}

}  // namespace
