// The final score's goalie and star boxes as match-up sides: captions always, values only with a player, and a
// goalie of record without a line for the game.
#include "app/matchday/final_score_figures.h"
#include "app/matchday/final_score_sides.h"

#include "world/players/player.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

TEST(FinalScoreSides, CaptionsAlwaysValuesOnlyWithAPlayer)
{
    CTeam team;
    CPlayer goalie;
    goalie.JerseyNumber = 31;
    CPlayer skater;
    skater.JerseyNumber = 9;

    // The side keeps plain pointers to the team and the players, which are declared before it and
    // so outlive it.
    FinalScoreSide side;
    side.team = &team;
    const QStringList goalieCaptions{"Result", "Shots Against", "Saves", "Goals Against"};
    const QStringList starCaptions{"GR", "Goals", "Assists", "Points", "+/-"};
    struct Case {
        const CPlayer* goalie;
        bool hasLine;
        QStringList values;
    } const cases[] = {
        {nullptr, false, {}},
        {&goalie, false, {"OTL", "-", "-", "-"}},  // no line for the game: the decision only
        {&goalie, true, {"OTL", "30", "27", "3"}},
    };
    for (const Case& c : cases) {
        // Each case starts from a default goalie, so nothing carries over from the one before.
        side.goalie = FinalScoreGoalie();
        side.goalie.player = c.goalie;
        // The decision and the numbers are filled in for all three cases. The empty values of the
        // first therefore come from the missing player, and the dashes of the second from hasLine
        // being false.
        side.goalie.decision = QStringLiteral("OTL");
        side.goalie.hasLine = c.hasLine;
        side.goalie.shotsAgainst = 30;
        side.goalie.saves = 27;
        side.goalie.goalsAgainst = 3;
        const MatchUpPlayerSide shown = finalScoreGoalieSide(side);
        EXPECT_EQ(shown.captions, goalieCaptions);
        EXPECT_EQ(shown.values, c.values);
        EXPECT_EQ(shown.player != nullptr, c.goalie != nullptr);
        // The comparison works both ways: the jersey number ends the name when there is a goalie
        // and must be absent when there is none.
        EXPECT_EQ(shown.name.endsWith(" #31"), c.goalie != nullptr) << shown.name.toStdString();
    }

    // No star has been set on the side yet, so this is the case without a player.
    MatchUpPlayerSide star = finalScoreStarSide(side);
    EXPECT_EQ(star.captions, starCaptions);
    EXPECT_TRUE(star.values.isEmpty());
    EXPECT_EQ(star.player, nullptr);
    side.star.player = &skater;
    side.star.gameRating = 88;
    side.star.goals = 2;
    side.star.assists = 1;
    side.star.points = 3;
    side.star.plusMinus = -1;
    star = finalScoreStarSide(side);
    // The values follow the order of the captions, from the game rating to plus/minus.
    EXPECT_EQ(star.values, (QStringList{"88", "2", "1", "3", "-1"}));
    EXPECT_FALSE(star.coldIcon);
    EXPECT_EQ(star.hotIcons, 0);
}

}  // namespace
