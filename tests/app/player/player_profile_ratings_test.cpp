// The profile's ratings as the manager's club sees them: shown or withheld, the number through the scouting
// error, the bar picture, the goalie's mental rows, and the position ratings that no scouting touches.
#include "app/player/player_profile_ratings.h"
#include "app/player/seen_ratings.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

class ProfileRatingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        club = world.teams.at(0);
        club->humanTeam = true;
        skater = world.addFictionalPlayer(world.teams.at(1), 0, POSITION_LEFT_WING, 5, 25);
        goalie = world.addFictionalPlayer(world.teams.at(1), 0, POSITION_GOALIE, 5, 27);
        manager.teamId = club->GetId();
    }
    void TearDown() override
    {
        for (CPlayer* player : {skater, goalie}) {
            qDeleteAll(player->ScoutReports);
            player->ScoutReports.clear();
        }
    }
    // The club's report on the player with its error percentage.
    ScoutReport* scout(CPlayer* player, double error)
    {
        auto* report = new ScoutReport;
        report->teamId = club->GetId();
        report->level = 2;
        report->abilityError = error;
        player->ScoutReports.append(report);
        return report;
    }
    const ProfileRatingRow& row(const ProfileRatings& ratings, ProfileRatingBox box, int index)
    {
        return ratings.boxes[int(box)].rows.at(index);
    }

    rkv_test::FixtureWorld world{2};
    CTeam* club = nullptr;
    CPlayer* skater = nullptr;
    CPlayer* goalie = nullptr;
    CPersonal manager;
};

TEST_F(ProfileRatingsTest, TheNumberTheClubSeesAndItsBar)
{
    const struct
    {
        const char* name;
        uint16_t stored;
        double reportError;  // NAN: the club has no report
        int ownUncertainty;
        bool commissioner;
        bool retired;
        bool withheld;
        int shown;
        const char* bar;
    } cases[] = {
        {"scouted, +5 % lifts a 20 to 21, the bar stays at 20", 20, 5.0, 0, false, false, false, 21, "rating_bar_20"},
        {"scouted, +4 % of 20 is 20.8, truncated", 20, 4.0, 0, false, false, false, 20, "rating_bar_20"},
        {"scouted, a 1 never falls below 1", 1, -10.0, 0, false, false, false, 1, "rating_bar_01"},
        {"scouted, +5 % of 9 is 9.45, truncated", 9, 5.0, 0, false, false, false, 9, "rating_bar_09"},
        {"scouted, +30 % is held at one point above", 10, 30.0, 0, false, false, false, 11, "rating_bar_11"},
        {"scouted, -30 % is held at one point below", 10, -30.0, 0, false, false, false, 9, "rating_bar_09"},
        {"scouted, the report's error and not his own", 12, 0.0, 30, false, false, false, 12, "rating_bar_12"},
        {"not scouted: withheld", 12, NAN, 30, false, false, true, 0, ""},
        {"commissioner without a report: exact", 12, NAN, 30, true, false, false, 12, "rating_bar_12"},
        {"commissioner with a report: exact", 20, 5.0, 30, true, false, false, 20, "rating_bar_20"},
        {"retired, no report: exact", 12, NAN, 30, false, true, false, 12, "rating_bar_12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qDeleteAll(skater->ScoutReports);
        skater->ScoutReports.clear();
        const ScoutReport* report = std::isnan(c.reportError) ? nullptr : scout(skater, c.reportError);
        skater->ScoutingError = c.ownUncertainty;
        skater->InRetiredList = c.retired ? 1 : 0;
        manager.commissionerMode = c.commissioner;
        skater->Screening = c.stored;

        const ProfileRatings ratings = profileRatings(*skater, &manager, club, report);
        EXPECT_EQ(ratings.withheld, c.withheld);
        const ProfileRatingRow& screening = row(ratings, ProfileRatingBox::Offensive, 0);
        EXPECT_EQ(screening.key, QLatin1String("Screening"));
        EXPECT_EQ(screening.caption, QLatin1String("Screening"));
        if (!c.withheld) {
            EXPECT_EQ(screening.value, c.shown);
            EXPECT_EQ(screening.barName, QLatin1String(c.bar));
        }
    }
    skater->InRetiredList = 0;
}

TEST_F(ProfileRatingsTest, AManagerWithoutAClubSeesThroughThePlayersOwnUncertainty)
{
    skater->ScoutingError = -30;
    skater->Passing = 10;
    EXPECT_EQ(seenRatingValue(*skater, nullptr, nullptr, 10.0), 9);
    manager.commissionerMode = true;
    const ProfileRatings ratings = profileRatings(*skater, &manager, nullptr, nullptr);
    EXPECT_FALSE(ratings.withheld);
    EXPECT_EQ(row(ratings, ProfileRatingBox::Offensive, 2).value, 10);
}

TEST_F(ProfileRatingsTest, BoxesRowsAndTheGoaliesMentalForms)
{
    const ScoutReport* skaterReport = scout(skater, 0.0);
    const ScoutReport* goalieReport = scout(goalie, 0.0);
    skater->Bravery = 11;
    skater->Temperament = 12;
    goalie->MentalToughness = 17;
    goalie->GoalieStamina = 6;

    const ProfileRatings seenSkater = profileRatings(*skater, &manager, club, skaterReport);
    EXPECT_FALSE(seenSkater.goalie);
    const bool skaterShown[] = {true, true, true, true, false};
    const ProfileRatings seenGoalie = profileRatings(*goalie, &manager, club, goalieReport);
    EXPECT_TRUE(seenGoalie.goalie);
    const bool goalieShown[] = {false, false, true, false, true};
    const int rowCounts[] = {7, 7, 7, 7, 11};
    for (int b = 0; b < kProfileRatingBoxCount; ++b) {
        EXPECT_EQ(seenSkater.boxes[b].shown, skaterShown[b]) << b;
        EXPECT_EQ(seenGoalie.boxes[b].shown, goalieShown[b]) << b;
        EXPECT_EQ(seenSkater.boxes[b].rows.size(), rowCounts[b]) << b;
        EXPECT_EQ(profileRatingKeys(ProfileRatingBox(b)).size(), rowCounts[b]) << b;
    }

    QStringList skaterCaptions, goalieCaptions;
    for (const ProfileRatingRow& r : seenSkater.boxes[int(ProfileRatingBox::Mental)].rows)
        skaterCaptions.append(r.caption);
    for (const ProfileRatingRow& r : seenGoalie.boxes[int(ProfileRatingBox::Mental)].rows)
        goalieCaptions.append(r.caption);
    EXPECT_EQ(skaterCaptions.join(','),
              "Aggression,Bravery,Determination,Team Player,Leadership,Temperament,Professionalism");
    EXPECT_EQ(goalieCaptions.join(','),
              "Aggression,Mental Toughness,Determination,Team Player,Leadership,Stamina,Professionalism");
    // The goalie's forms fill the same labels with his own attributes.
    EXPECT_EQ(row(seenGoalie, ProfileRatingBox::Mental, 1).key, QLatin1String("Bravery"));
    EXPECT_EQ(row(seenGoalie, ProfileRatingBox::Mental, 1).value, 17);
    EXPECT_EQ(row(seenGoalie, ProfileRatingBox::Mental, 5).key, QLatin1String("Temperament"));
    EXPECT_EQ(row(seenGoalie, ProfileRatingBox::Mental, 5).value, 6);
    EXPECT_TRUE(row(seenGoalie, ProfileRatingBox::Mental, 5).toolTip.startsWith(QLatin1String("Stamina (Goalies)")));
    EXPECT_EQ(row(seenSkater, ProfileRatingBox::Mental, 1).value, 11);
    EXPECT_EQ(row(seenSkater, ProfileRatingBox::Mental, 5).value, 12);
    // The professionalism row keeps its old key.
    EXPECT_EQ(row(seenSkater, ProfileRatingBox::Mental, 6).key, QLatin1String("Coachability"));
    EXPECT_EQ(row(seenSkater, ProfileRatingBox::Defensive, 5).key, QLatin1String("Pokechecking"));
    EXPECT_EQ(row(seenSkater, ProfileRatingBox::Defensive, 5).caption, QLatin1String("Stickchecking"));
    EXPECT_EQ(profileRatingBoxTitle(ProfileRatingBox::Goalie), QLatin1String("GOALIE RATINGS"));
}

TEST_F(ProfileRatingsTest, PositionRatingsAreStoredValuesWithAStarOnHisPosition)
{
    const uint16_t stored[] = {0, 9, 10, 20, 14, 3};
    for (int p = 0; p < POSITION_COUNT; ++p)
        skater->SetPositionRating(uint16_t(p), 0, stored[p]);
    skater->ScoutingError = 30;  // no scouting applies to them
    const QVector<ProfileRatingRow> rows = positionRatingRows(*skater);
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(positionRatingKeys().join(','), "Goalie,LeftDefense,RightDefense,LeftWing,Center,RightWing");
    const char* captions[] = {"Goalie", "Left Defense", "Right Defense", "Left Wing *", "Center", "Right Wing"};
    const char* bars[] = {"rating_bar_00", "rating_bar_09", "rating_bar_10", "rating_bar_20", "rating_bar_14",
                          "rating_bar_03"};
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(rows.at(p).caption, QLatin1String(captions[p])) << p;
        EXPECT_EQ(rows.at(p).value, stored[p]) << p;
        EXPECT_EQ(rows.at(p).barName, QLatin1String(bars[p])) << p;
        EXPECT_TRUE(rows.at(p).toolTip.startsWith(QLatin1String("The player's ability to play each position.")));
    }
    EXPECT_EQ(positionRatingRows(*goalie).at(0).caption, QLatin1String("Goalie *"));
    EXPECT_EQ(positionRatingRows(*goalie).at(3).caption, QLatin1String("Left Wing"));
    skater->Position = -1;
    for (const ProfileRatingRow& r : positionRatingRows(*skater))
        EXPECT_FALSE(r.caption.endsWith('*')) << r.key.toStdString();
}

}  // namespace
