// Playoffs seeded within divisions or conferences, the wild-card conference playoff and the playoff challenge milestones.
#include "world/tournaments/bracket_test_helpers.h"

#include "world/game_settings.h"
#include "world/hist_challenges.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using Routine = void (CTournament::*)();

// A block of clubs of one division slot (-1 none) in a conference slot (-1 none), with their points.
struct Block
{
    int32_t conference;
    int32_t division;
    std::vector<uint16_t> points;
};

// A league of clubs laid out block by block (team id = place in the list) and one playoff tournament of it.
class PlayoffWorld
{
public:
    PlayoffWorld(int32_t type, uint16_t firstRound, const std::vector<Block>& blocks)
    {
        league = world.addLeague();
        for (const Block& block : blocks) {
            if (block.conference >= 0)
                league->SetConferenceName(uint16_t(block.conference), QStringLiteral("Conference %1").arg(block.conference));
            if (block.division >= 0)
                league->SetDivisionName(uint16_t(block.division), QStringLiteral("Division %1").arg(block.division));
            for (uint16_t points : block.points) {
                CTeam* team = world.addTeam(league->m_iId);
                team->conferenceIndex = block.conference;
                team->divisionIndex = block.division;
                team->currentStatLine.points = points;
            }
        }
        tournament = world.addPlayoff(type, firstRound, league->m_iId);
    }

    rkv_test::BracketWorld world;
    CLeague* league = nullptr;
    CTournament* tournament = nullptr;
};

std::string teamText(const CTeam* team)
{
    return team ? std::to_string(team->id) : std::string("-");
}

// "3v0 1v2 -v-": the round's series, team 1 first.
std::string roundText(const QList<TournamentSeries>* round)
{
    std::string text;
    if (!round)
        return text;
    for (const TournamentSeries& series : *round)
        text += (text.empty() ? "" : " ") + teamText(series.m_pTeam1) + "v" + teamText(series.m_pTeam2);
    return text;
}

std::string participantsText(const QList<CTeam*>& teams)
{
    std::string text;
    for (const CTeam* team : teams)
        text += (text.empty() ? "" : " ") + teamText(team);
    return text;
}

// Decides every series of two teams: team 1 wins unless team 2 is one of the giant killers.
void decideTournamentDivisionPlayoffs(QList<TournamentSeries>* round, const std::set<int>& giantKillers)
{
    if (!round)
        return;
    for (TournamentSeries& series : *round) {
        if (!series.m_pTeam1 || !series.m_pTeam2)
            continue;
        if (giantKillers.count(series.m_pTeam2->id))
            series.m_iWins2 = 4;
        else
            series.m_iWins1 = 4;
    }
}

// Builds the first round and each later round down to the final, playing each one before the next is built.
// Returns the pairings of every round, first round first.
std::vector<std::string> playBracket(CTournament& tournament, Routine routine, const std::set<int>& giantKillers)
{
    std::vector<std::string> rounds;
    for (int round = tournament.m_iFirstRound; round >= 0; --round) {
        tournament.m_iCurrentRound = uint16_t(round);
        (tournament.*routine)();
        rounds.push_back(roundText(tournament.GetRoundSeries(uint16_t(round))));
        decideTournamentDivisionPlayoffs(tournament.GetRoundSeries(uint16_t(round)), giantKillers);
    }
    return rounds;
}

struct BracketCase
{
    const char* name;
    int32_t type;
    Routine routine;
    uint16_t firstRound;
    std::vector<Block> blocks;
    std::set<int> giantKillers;
    std::string participants;
    std::vector<std::string> rounds;
};

std::ostream& operator<<(std::ostream& out, const BracketCase& c)
{
    return out << c.name;
}

// Two divisions of five in conference 0. Division 0 ranks 3 1 0 2 (4), division 1 ranks 9 6 5 7 (8).
const std::vector<Block> kTwoDivisions = {{0, 0, {50, 60, 40, 70, 30}}, {0, 1, {55, 65, 45, 35, 75}}};
// The same clubs in two conferences of one division each.
const std::vector<Block> kTwoConferences = {{0, 0, {50, 60, 40, 70, 30}}, {1, 4, {55, 65, 45, 35, 75}}};
// Two divisions of four: division 0 ranks 3 1 0 (2), division 1 ranks 5 4 6 (7).
const std::vector<Block> kSixTeamDivisions = {{0, 0, {50, 60, 40, 70}}, {0, 1, {55, 65, 45, 35}}};
// Two conferences of nine clubs each, ranked in id order: 0-7 (8) and 9-16 (17).
const std::vector<Block> kSixteenConferences = {{0, 0, {90, 80, 70, 60, 50, 40, 30, 20, 10}},
                                                {1, 4, {95, 85, 75, 65, 55, 45, 35, 25, 15}}};
// Four divisions of four in conference 0, each ranked from its last id to its first.
const std::vector<Block> kFourDivisions = {
    {0, 0, {10, 20, 30, 40}}, {0, 1, {11, 21, 31, 41}}, {0, 2, {12, 22, 32, 42}}, {0, 3, {13, 23, 33, 43}}};
// Two conferences of two divisions of five. Conference 0 table: 0 5 1 6 7 8 2 3 4 9 (8 is division 1's fourth,
// placed above division 0's third). Conference 1 table: 15 10 11 12 16 17 18 19 13 14 (the second division's
// winner 15 is the better one).
const std::vector<Block> kWildCardLeague = {{0, 0, {100, 90, 80, 50, 40}},
                                            {0, 1, {95, 85, 83, 81, 30}},
                                            {1, 4, {88, 86, 84, 20, 10}},
                                            {1, 5, {99, 70, 60, 50, 45}}};

class BracketTest : public ::testing::TestWithParam<BracketCase>
{
};

TEST_P(BracketTest, ParticipantsAndEveryRoundFromTheResults)
{
    const BracketCase& c = GetParam();
    PlayoffWorld world(c.type, c.firstRound, c.blocks);
    const std::vector<std::string> rounds = playBracket(*world.tournament, c.routine, c.giantKillers);
    EXPECT_EQ(participantsText(world.tournament->m_lParticipants), c.participants);
    EXPECT_EQ(rounds, c.rounds);
}

INSTANTIATE_TEST_SUITE_P(
    DivisionAndConferenceFormats, BracketTest,
    ::testing::Values(
        // Each conference's top two meet in a semi-final.
        // The final's home ice goes to the better record (4, 65 points, over 1, 60).
        BracketCase{"ConferenceFour", 72, &CTournament::CalculateParticipants_ConferenceFour, 1,
                    {{0, 0, {50, 60, 40}}, {1, 4, {55, 65, 45}}}, {}, "1 0 4 3", {"1v0 4v3", "4v1"}},
        // Group winners wait; the 2nd and 3rd cross groups; the winners meet in a semi-final.
        BracketCase{"DivisionSixByes", 12, &CTournament::CalculateParticipants_DivisionSixByes, 2, kSixTeamDivisions,
                    {6}, "3 1 0 5 4 6", {"-v- 1v4 -v- 0v6", "3v5 1v6", "3v6"}},
        // Group winners hold byes; the 2nd and 3rd stay in their group and the winner meets its bye team.
        BracketCase{"DivisionSix", 79, &CTournament::CalculateParticipants_DivisionSix, 2, kSixTeamDivisions, {6},
                    "3 1 0 5 4 6", {"-v3 1v0 -v5 4v6", "3v1 5v6", "3v6"}},
        // Each division's first meets its fourth and its second its third; later rounds give home ice to the
        // better record (9, 75 points, over 3, 70).
        BracketCase{"DivisionEightInner", 7, &CTournament::CalculateParticipants_DivisionEightInner, 2, kTwoDivisions,
                    {}, "3 1 0 2 9 6 5 7", {"3v2 1v0 9v7 6v5", "3v1 9v6", "9v3"}},
        // Winners 2 1 9 5 hold division places 4 2 1 3: S0 best v worst, S1 third v second, each better record
        // first.
        BracketCase{"DivisionEightReseeded", 90, &CTournament::CalculateParticipants_DivisionEightReseeded, 2,
                    kTwoDivisions, {2, 5}, "3 1 0 2 9 6 5 7", {"3v2 1v0 9v7 6v5", "9v2 1v5", "5v2"}},
        BracketCase{"DivisionEightCross", 6, &CTournament::CalculateParticipants_DivisionEightCross, 2, kTwoDivisions,
                    {}, "3 1 0 2 9 6 5 7", {"3v2 6v5 9v7 1v0", "3v6 9v1", "9v3"}},
        BracketCase{"ConferenceEightCross", 91, &CTournament::CalculateParticipants_ConferenceEightCross, 2,
                    kTwoConferences, {0}, "3 1 0 2 9 6 5 7", {"3v2 6v5 9v7 1v0", "3v6 9v0", "3v0"}},
        // The fixed bracket keeps 1-8 / 4-5 and 2-7 / 3-6 halves; the better record of each pair has home ice.
        BracketCase{"ConferenceSixteen", 19, &CTournament::CalculateParticipants_ConferenceSixteen, 3,
                    kSixteenConferences, {6, 14}, "0 1 2 3 4 5 6 7 9 10 11 12 13 14 15 16",
                    {"0v7 1v6 2v5 3v4 9v16 10v15 11v14 12v13", "0v3 2v6 9v12 10v14", "0v6 9v14", "14v6"}},
        // Reseeded: each conference's best remaining team meets its worst.
        BracketCase{"ConferenceSixteenReseeded", 1, &CTournament::CalculateParticipants_ConferenceSixteenReseeded, 3,
                    kSixteenConferences, {6, 14}, "0 1 2 3 4 5 6 7 9 10 11 12 13 14 15 16",
                    {"0v7 1v6 2v5 3v4 9v16 10v15 11v14 12v13", "0v6 2v3 9v14 10v12", "2v6 10v14", "14v6"}},
        BracketCase{"DivisionSixteen", 2, &CTournament::CalculateParticipants_DivisionSixteen, 3, kFourDivisions, {},
                    "3 2 1 0 7 6 5 4 11 10 9 8 15 14 13 12",
                    {"3v0 2v1 7v4 6v5 11v8 10v9 15v12 14v13", "3v2 7v6 11v10 15v14", "7v3 15v11", "15v7"}},
        // Wild cards 8 and 3 (conference 0), 18 and 19 (conference 1); 3 (seed 4) goes second against 1
        // (seed 2); semi-finals and final put the better league place first.
        BracketCase{"WildCardSixteen", 0, &CTournament::CalculateParticipants_WildCardSixteen, 3, kWildCardLeague,
                    {3, 7}, "0 1 2 5 6 7 10 11 12 15 16 17 8 3 18 19",
                    {"0v3 1v2 5v8 6v7 15v19 16v17 10v18 11v12", "1v3 5v7 15v16 10v11", "7v3 15v10", "15v3"}}),
    [](const ::testing::TestParamInfo<BracketCase>& info) { return std::string(info.param.name); });

// Short leagues: every format builds what it can with open places and never reads past a list's end.
struct ShortCase
{
    const char* name;
    int32_t type;
    Routine routine;
    uint16_t firstRound;
};

std::ostream& operator<<(std::ostream& out, const ShortCase& c)
{
    return out << c.name;
}

class ShortLeagueTest : public ::testing::TestWithParam<ShortCase>
{
};

TEST_P(ShortLeagueTest, ThreeClubsGiveAPartialBracket)
{
    const ShortCase& c = GetParam();
    // One conference slot and one division slot: three clubs ranked 1 0 2.
    PlayoffWorld world(c.type, c.firstRound, {{0, 0, {50, 60, 40}}});
    const std::vector<std::string> rounds = playBracket(*world.tournament, c.routine, {});
    ASSERT_EQ(rounds.size(), size_t(c.firstRound) + 1);
    EXPECT_LE(world.tournament->m_lParticipants.size(), 3);
    EXPECT_FALSE(world.tournament->m_lParticipants.isEmpty());
    EXPECT_FALSE(rounds.front().empty());
    EXPECT_EQ(world.tournament->m_lRound0.size(), 1);
}

TEST_P(ShortLeagueTest, NoGroupsOrNoLeagueBuildNothing)
{
    const ShortCase& c = GetParam();
    {
        PlayoffWorld noGroups(c.type, c.firstRound, {{-1, -1, {50, 60, 40, 30, 20, 10}}});
        (noGroups.tournament->*c.routine)();
        EXPECT_TRUE(noGroups.tournament->m_lParticipants.isEmpty());
        EXPECT_TRUE(noGroups.tournament->GetRoundSeries(c.firstRound)->isEmpty());
    }
    PlayoffWorld noLeague(c.type, c.firstRound, {{0, 0, {50, 60, 40}}});
    noLeague.tournament->m_iLeagueId = 7;
    (noLeague.tournament->*c.routine)();
    EXPECT_TRUE(noLeague.tournament->m_lParticipants.isEmpty());
    EXPECT_TRUE(noLeague.tournament->GetRoundSeries(c.firstRound)->isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryFormat, ShortLeagueTest,
    ::testing::Values(
        ShortCase{"ConferenceFour", 72, &CTournament::CalculateParticipants_ConferenceFour, 1},
        ShortCase{"DivisionSixByes", 12, &CTournament::CalculateParticipants_DivisionSixByes, 2},
        ShortCase{"DivisionSix", 79, &CTournament::CalculateParticipants_DivisionSix, 2},
        ShortCase{"DivisionEightInner", 7, &CTournament::CalculateParticipants_DivisionEightInner, 2},
        ShortCase{"DivisionEightReseeded", 90, &CTournament::CalculateParticipants_DivisionEightReseeded, 2},
        ShortCase{"DivisionEightCross", 6, &CTournament::CalculateParticipants_DivisionEightCross, 2},
        ShortCase{"ConferenceEightCross", 91, &CTournament::CalculateParticipants_ConferenceEightCross, 2},
        ShortCase{"ConferenceSixteen", 19, &CTournament::CalculateParticipants_ConferenceSixteen, 3},
        ShortCase{"ConferenceSixteenReseeded", 1, &CTournament::CalculateParticipants_ConferenceSixteenReseeded, 3},
        ShortCase{"DivisionSixteen", 2, &CTournament::CalculateParticipants_DivisionSixteen, 3},
        ShortCase{"WildCardSixteen", 0, &CTournament::CalculateParticipants_WildCardSixteen, 3}),
    [](const ::testing::TestParamInfo<ShortCase>& info) { return std::string(info.param.name); });

TEST(DivisionPlayoffTest, ShortDivisionLeavesPlacesOpenInTheFirstRound)
{
    PlayoffWorld world(7, 2, {{0, 0, {50, 60, 40}}});
    world.tournament->CalculateParticipants_DivisionEightInner();
    EXPECT_EQ(participantsText(world.tournament->m_lParticipants), "1 0 2");
    EXPECT_EQ(roundText(&world.tournament->m_lRound2), "1v- 0v2 -v- -v-");
}

TEST(DivisionPlayoffTest, ByeTeamsReachTheSemiFinalsWhateverTheirSeriesSays)
{
    PlayoffWorld world(79, 2, kSixTeamDivisions);
    world.tournament->CalculateParticipants_DivisionSix();
    for (TournamentSeries& series : world.tournament->m_lRound2)
        series.m_iWins1 = 4;  // also on the bye series, whose team 1 is none
    world.tournament->m_iCurrentRound = 1;
    world.tournament->CalculateParticipants_DivisionSix();
    EXPECT_EQ(roundText(&world.tournament->m_lRound1), "3v1 5v4");
}

TEST(DivisionPlayoffTest, FourDivisionsShareAnEightTeamBracketTwoEach)
{
    // Quota two: each division's winner then meets the other division's runner-up of its half.
    PlayoffWorld world(7, 2, {{0, 0, {10, 20, 30}}, {0, 1, {11, 21, 31}}, {0, 2, {12, 22}}, {0, 3, {13, 23}}});
    world.tournament->CalculateParticipants_DivisionEightInner();
    EXPECT_EQ(participantsText(world.tournament->m_lParticipants), "2 1 5 4 7 6 9 8");
    EXPECT_EQ(roundText(&world.tournament->m_lRound2), "2v4 1v5 7v8 6v9");
}

TEST(DivisionPlayoffTest, EqualWinsSendTeamTwoOn)
{
    PlayoffWorld world(7, 2, kTwoDivisions);
    world.tournament->CalculateParticipants_DivisionEightInner();
    for (TournamentSeries& series : world.tournament->m_lRound2)
        series.m_iWins1 = series.m_iWins2 = 2;
    world.tournament->m_iCurrentRound = 1;
    world.tournament->CalculateParticipants_DivisionEightInner();
    EXPECT_EQ(roundText(&world.tournament->m_lRound1), "0v2 5v7");
}

TEST(DivisionPlayoffTest, RoundsOutsideTheFormatBuildNothing)
{
    PlayoffWorld world(7, 2, kTwoDivisions);
    for (uint16_t round : {3, 4, 5, 6, 7, 9}) {
        world.tournament->m_iCurrentRound = round;
        world.tournament->CalculateParticipants_DivisionEightInner();
    }
    EXPECT_TRUE(world.tournament->m_lParticipants.isEmpty());
    for (uint16_t round = 0; round <= 7; ++round)
        EXPECT_TRUE(world.tournament->GetRoundSeries(round)->isEmpty()) << round;
}

// Club 2 (4th of division 0), run by a human, knocks out club 1 (2nd). The upset achievement (slot 37) comes
// with the series wins that the format checks: the eight-team quarter-finals do, the four-team semi-finals
// (whose winners go to the final) do not.
bool upsetEarned(int32_t type, Routine routine, uint16_t firstRound, const std::vector<Block>& blocks)
{
    PlayoffWorld world(type, firstRound, blocks);
    world.world.makeHumanManaged(g_TeamList.at(2));
    playBracket(*world.tournament, routine, {2});
    return rkv_test::BracketWorld::upsetEarned();
}

TEST(UpsetCheckTest, EightTeamQuarterFinalsCheckTheUpset)
{
    EXPECT_TRUE(upsetEarned(7, &CTournament::CalculateParticipants_DivisionEightInner, 2, kTwoDivisions));
}

TEST(UpsetCheckTest, FourTeamSemiFinalsNeverEarnTheUpset)
{
    // Conference 0 ranks 1 0 2 ... with club 2 moved up to second it meets club 1 in semi-final 0.
    EXPECT_FALSE(upsetEarned(72, &CTournament::CalculateParticipants_ConferenceFour, 1,
                             {{0, 0, {50, 60, 55, 10}}, {1, 4, {55, 65, 45}}}));
}

// --- Historical challenge milestones

// A historical game with one active challenge for club 0 (abbreviation key "HCT"); the world of each test
// brings the built-in achievements.
class ChallengeMilestoneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_CompletedChallengeQueue.clear();
        challenge.team_abbreviation = QStringLiteral("HCT");
        challenge.last_season = 2019;
        m_previousSettings = g_GameSettings;
        g_GameSettings = &settings;
        settings.hist_challenge = &challenge;
    }
    void TearDown() override
    {
        g_GameSettings = m_previousSettings;
        g_CompletedChallengeQueue.clear();
    }

    // Plays the bracket with the challenge club among the giant killers when it should go deep; returns, per
    // round built (first round first), the completed count after that round.
    std::vector<int> completionsByRound(PlayoffWorld& world, Routine routine, uint16_t gameMode,
                                        const std::set<int>& giantKillers)
    {
        world.world.state.game_mode = gameMode;
        world.world.state.current_year = 2019;
        g_TeamList.at(0)->abbreviationKey = QStringLiteral("HCT");
        std::vector<int> counts;
        CTournament& tournament = *world.tournament;
        for (int round = tournament.m_iFirstRound; round >= 0; --round) {
            tournament.m_iCurrentRound = uint16_t(round);
            (tournament.*routine)();
            counts.push_back(challenge.completed_count);
            decideTournamentDivisionPlayoffs(tournament.GetRoundSeries(uint16_t(round)), giantKillers);
        }
        return counts;
    }

    GameSettings settings;
    CHistChallenges challenge;

private:
    GameSettings* m_previousSettings = nullptr;
};

struct MilestoneCase
{
    const char* name;
    int32_t type;
    int32_t challengeId;
    std::vector<int> expectedCounts;  // completed count after each round, first round first
    int32_t achievementSlot;          // -1: none earned
};

std::ostream& operator<<(std::ostream& out, const MilestoneCase& c)
{
    return out << c.name;
}

class MilestoneTableTest : public ChallengeMilestoneTest, public ::testing::WithParamInterface<MilestoneCase>
{
};

// Club 0 leads conference 0 and wins every series of the bracket it can.
TEST_P(MilestoneTableTest, CompletesInTheRoundOfItsGoalOnly)
{
    const MilestoneCase& c = GetParam();
    challenge.id = c.challengeId;
    const bool conferenceFormat = c.type == 1 || c.type == 18 || c.type == 19;
    PlayoffWorld world(c.type, 3, conferenceFormat ? kSixteenConferences : kFourDivisions);
    g_TeamList.at(0)->currentStatLine.points = conferenceFormat ? 200 : 79;  // club 0 tops its group
    const Routine routine = c.type == 19   ? &CTournament::CalculateParticipants_ConferenceSixteen
                            : conferenceFormat ? &CTournament::CalculateParticipants_ConferenceSixteenReseeded
                                               : &CTournament::CalculateParticipants_DivisionSixteen;
    EXPECT_EQ(completionsByRound(world, routine, 2, {}), c.expectedCounts);
    const int completions = c.expectedCounts.back();
    EXPECT_EQ(g_CompletedChallengeQueue, QList<int32_t>(completions > 0 ? QList<int32_t>{c.challengeId} : QList<int32_t>{}));
    if (c.achievementSlot >= 0) {
        EXPECT_TRUE(AchievementAt(c.achievementSlot)->achieved);
        EXPECT_EQ(g_NewAchievementQueue, QList<int32_t>{c.achievementSlot});
    } else {
        EXPECT_TRUE(g_NewAchievementQueue.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    PlayoffGoals, MilestoneTableTest,
    ::testing::Values(MilestoneCase{"ColumbusReachesThePlayoffs", 1, 8, {1, 1, 1, 1}, 64},
                      MilestoneCase{"WinnipegReachesThePlayoffs", 18, 29, {1, 1, 1, 1}, 85},
                      MilestoneCase{"ArizonaWinsARound", 1, 1, {0, 1, 1, 1}, 57},
                      MilestoneCase{"NashvilleWinsARound", 18, 16, {0, 1, 1, 1}, 72},
                      MilestoneCase{"MinnesotaReachesTheSemiFinals", 1, 14, {0, 0, 1, 1}, 70},
                      MilestoneCase{"FloridaReachesTheFinal", 1, 12, {0, 0, 0, 1}, 68},
                      MilestoneCase{"SanJoseReachesTheFinal", 18, 23, {0, 0, 0, 1}, 79},
                      MilestoneCase{"WashingtonReachesTheFinal", 2, 28, {0, 0, 0, 1}, 84},
                      MilestoneCase{"VancouverWith79Points", 3, 27, {0, 0, 0, 1}, 83},
                      // A division-format goal in the conference format and the other way round.
                      MilestoneCase{"WashingtonGoalInConferenceFormat", 1, 28, {0, 0, 0, 0}, -1},
                      MilestoneCase{"FloridaGoalInDivisionFormat", 2, 12, {0, 0, 0, 0}, -1},
                      // The fixed conference bracket has no milestones.
                      MilestoneCase{"FixedConferenceBracket", 19, 8, {0, 0, 0, 0}, -1}),
    [](const ::testing::TestParamInfo<MilestoneCase>& info) { return std::string(info.param.name); });

TEST_F(ChallengeMilestoneTest, VancouverWithEightyPointsCompletesNothing)
{
    challenge.id = 27;
    PlayoffWorld world(2, 3, kFourDivisions);
    g_TeamList.at(0)->currentStatLine.points = 80;
    EXPECT_EQ(completionsByRound(world, &CTournament::CalculateParticipants_DivisionSixteen, 2, {}),
              (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(AchievementAt(83)->achieved);
}

TEST_F(ChallengeMilestoneTest, LastSeasonCountsTheYearAfterDoesNot)
{
    challenge.id = 8;
    for (int32_t year : {2019, 2020}) {
        PlayoffWorld world(1, 3, kSixteenConferences);
        g_TeamList.at(0)->abbreviationKey = QStringLiteral("HCT");
        world.world.state.game_mode = 2;
        world.world.state.current_year = year;
        world.tournament->CalculateParticipants_ConferenceSixteenReseeded();
    }
    EXPECT_EQ(challenge.completed_count, 1);
}

TEST_F(ChallengeMilestoneTest, OnlyInAHistoricalGame)
{
    challenge.id = 8;
    PlayoffWorld world(1, 3, kSixteenConferences);
    EXPECT_EQ(completionsByRound(world, &CTournament::CalculateParticipants_ConferenceSixteenReseeded, 0, {}),
              (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(g_CompletedChallengeQueue.isEmpty());
    EXPECT_FALSE(AchievementAt(64)->achieved);
}

TEST_F(ChallengeMilestoneTest, ClubOutOfTheRoundCompletesNothing)
{
    challenge.id = 1;  // must win a first-round series
    PlayoffWorld world(1, 3, kSixteenConferences);
    // Club 7 (8th of conference 0) knocks club 0 out in the first round.
    EXPECT_EQ(completionsByRound(world, &CTournament::CalculateParticipants_ConferenceSixteenReseeded, 2, {7}),
              (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(ChallengeMilestoneTest, AchievementIsEarnedOnceButTheChallengeAgain)
{
    challenge.id = 8;
    PlayoffWorld world(1, 3, kSixteenConferences);
    g_TeamList.at(0)->abbreviationKey = QStringLiteral("HCT");
    world.world.state.game_mode = 2;
    world.tournament->CalculateParticipants_ConferenceSixteenReseeded();
    world.tournament->m_bArchived = true;
    CTournament* nextEdition = world.world.addPlayoff(1, 3, world.league->m_iId);
    nextEdition->CalculateParticipants_ConferenceSixteenReseeded();
    EXPECT_EQ(challenge.completed_count, 2);
    EXPECT_EQ(g_CompletedChallengeQueue, (QList<int32_t>{8, 8}));
    EXPECT_EQ(g_NewAchievementQueue, QList<int32_t>{64});
}

TEST_F(ChallengeMilestoneTest, NoClubWithTheChallengeCodeCompletesNothing)
{
    challenge.id = 8;
    challenge.team_abbreviation = QStringLiteral("XYZ");
    PlayoffWorld world(1, 3, kSixteenConferences);
    EXPECT_EQ(completionsByRound(world, &CTournament::CalculateParticipants_ConferenceSixteenReseeded, 2, {}),
              (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
