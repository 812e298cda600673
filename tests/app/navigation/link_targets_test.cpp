// Link targets: which key decides, which numbers are read, and which screen a link leads to.
#include "app/navigation/link_targets.h"

#include <gtest/gtest.h>

// Runs link texts through parseLinkTarget and checks the kind and numbers it returns, the screen
// that linkScreenId derives from the result, and the screen that linkSameScreenId names for a
// kind. The tests share no state: the parsed LinkTarget is the one thing passed from step to step.
// The main table covers key choice, number reading and rejected texts, and the later tests cover
// the playoff form, which stays recognised with parts missing, and the refresh rule.
TEST(LinkTargets, KeysNumbersAndScreens)
{
    struct Case
    {
        const char* text;
        LinkKind kind;
        int number;
        // A value of -1 means that no second number was read, but a page may carry a negative one:
        // "page#0;-3" gives -3.
        int second;
        // This is -1 for rejected texts and also for the storyline and pmanswer rows, which parse
        // well but lead to no screen. 0 is a different result, as the team rows show.
        int screen;
    };
    // Keys are found inside the text, so a longer key has to win over a shorter one it contains:
    // "player_career_retired#12" also contains "player_career" and "player". Case counts too:
    // "PLAYER#3" matches, "Player#3" does not. The central_scouting suffix counts from one and the
    // stored number from zero, so "_3" gives 2.
    const Case cases[] = {
        {"player#17", LinkKind::Player, 17, -1, 13},
        {"PLAYER#3", LinkKind::Player, 3, -1, 13},
        {"player_career_retired#12", LinkKind::PlayerCareerRetired, 12, -1, 13},
        {"player_retired#12", LinkKind::PlayerRetired, 12, -1, 13},
        {"player_career#12", LinkKind::PlayerCareer, 12, -1, 13},
        {"player_game#8", LinkKind::PlayerGame, 8, -1, 21},
        {"TEAMINFO#4", LinkKind::TeamInfo, 4, -1, 40},
        {"team#4", LinkKind::Team, 4, -1, 0},
        {"teamInfo#4", LinkKind::Team, 4, -1, 0},  // the first key it contains is "team"
        {"nationalteam#4", LinkKind::NationalTeam, 4, -1, 0},
        {"league_standings#2", LinkKind::LeagueStandings, 2, -1, 9},
        {"league#2", LinkKind::League, 2, -1, 39},
        {"personal#5", LinkKind::Personal, 5, -1, 29},
        {"personal_retired#5", LinkKind::Personal, 5, -1, 29},
        {"draft#1", LinkKind::Draft, 1, -1, 28},
        {"game_result#5", LinkKind::GameResult, 5, -1, 49},
        {"central_scouting_1", LinkKind::CentralScouting, 0, -1, 93},
        {"central_scouting_3", LinkKind::CentralScouting, 2, -1, 93},
        {"page#0;-3", LinkKind::Page, 0, -3, 0},
        {"page#0", LinkKind::Page, 0, -1, 0},
        {"page#12", LinkKind::Page, 12, -1, 12},
        {"page#46", LinkKind::Page, 46, -1, 46},
        {"page#56", LinkKind::Page, 56, -1, 56},
        {"storyline#3/1", LinkKind::StorylineAnswer, 3, 1, -1},
        {"pmanswer#7/6", LinkKind::PrivateMessageAnswer, 7, 6, -1},
        // Words that contain no key are left to the widgets that write them.
        {"Player#3", LinkKind::None, -1, -1, -1},
        {"award#3", LinkKind::None, -1, -1, -1},
        // A target without a usable number names nothing (player 0 does not open).
        {"player", LinkKind::None, -1, -1, -1},
        {"player#", LinkKind::None, -1, -1, -1},
        {"player#x", LinkKind::None, -1, -1, -1},
        {"player#-2", LinkKind::None, -1, -1, -1},
        {"draft#", LinkKind::None, -1, -1, -1},
        {"page#99", LinkKind::None, -1, -1, -1},
        {"page#0;", LinkKind::None, -1, -1, -1},
        {"page#", LinkKind::None, -1, -1, -1},
        {"storyline#3", LinkKind::None, -1, -1, -1},
        {"storyline#3/", LinkKind::None, -1, -1, -1},
        {"pmanswer#-1/2", LinkKind::None, -1, -1, -1},
    };
    for (const Case& c : cases) {
        const LinkTarget target = parseLinkTarget(QString::fromLatin1(c.text));
        EXPECT_EQ(target.kind, c.kind) << c.text;
        EXPECT_EQ(target.number, c.number) << c.text;
        EXPECT_EQ(target.second, c.second) << c.text;
        // The screen is asked for rejected targets as well, so linkScreenId has to accept
        // LinkKind::None.
        EXPECT_EQ(screenNumber(linkScreenId(target)), c.screen) << c.text;
    }
}

TEST(LinkTargets, PlayoffGameNeedsGameAndTournament)
{
    const LinkTarget both = parseLinkTarget(QStringLiteral("game_result_po#5#2"));
    EXPECT_EQ(both.kind, LinkKind::GameResultPlayoff);
    EXPECT_TRUE(both.namesGame);
    EXPECT_EQ(both.number, 5);
    EXPECT_EQ(both.second, 2);

    // Two parts: the league is still selected and the box score opens, but no game is chosen.
    for (const char* text : {"game_result_po#5", "game_result_po#5#x", "game_result_po#-1#2"}) {
        const LinkTarget target = parseLinkTarget(QString::fromLatin1(text));
        // Other keys fall back to LinkKind::None when their number is unusable. This one keeps its
        // kind, so callers have to look at namesGame before they use the numbers.
        EXPECT_EQ(target.kind, LinkKind::GameResultPlayoff) << text;
        EXPECT_FALSE(target.namesGame) << text;
        EXPECT_EQ(linkScreenId(target), ScreenId::Boxscore) << text;
    }
}

TEST(LinkTargets, SameScreenRefreshOnlyForSelectingLinks)
{
    EXPECT_EQ(linkSameScreenId(LinkKind::Player), ScreenId::PlayerInfo);
    EXPECT_EQ(linkSameScreenId(LinkKind::TeamInfo), ScreenId::TeamHome);
    // Having a screen is not enough: a player_game link leads to screen 21, yet it names no screen
    // to refresh.
    EXPECT_EQ(linkSameScreenId(LinkKind::PlayerGame), ScreenId::None);
    EXPECT_EQ(linkSameScreenId(LinkKind::Page), ScreenId::None);
    EXPECT_EQ(linkSameScreenId(LinkKind::CentralScouting), ScreenId::None);
}
