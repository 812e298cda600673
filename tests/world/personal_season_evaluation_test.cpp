// A staff member's season evaluation: score events, season rating, the scores built from his records, his
// reputation and the yearly growth of his ratings.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// Pointers to members let one loop reach every rating of any person. setRatings, ratingSum and the
// cap checks all walk this table, so a rating left out of it is neither set, summed nor checked.
// The size 16 is also used as a plain number in the last test (16 * 19).
uint16_t CPersonal::*const kRatings[16] = {
    &CPersonal::negotiating,      &CPersonal::playerManagement, &CPersonal::evaluateAbilities,
    &CPersonal::evaluatePotential, &CPersonal::coachingForwards, &CPersonal::coachingDefense,
    &CPersonal::coachingGoalies,  &CPersonal::coachingProspects, &CPersonal::defensiveSkills,
    &CPersonal::offensiveSkills,  &CPersonal::physicalTraining, &CPersonal::discipline,
    &CPersonal::selfPreservation, &CPersonal::tactics,          &CPersonal::ingameTactics,
    &CPersonal::motivation};

// Puts all the ratings on one level, so the sum before a growth step is known: 16 ratings of 10
// give 160.
void setRatings(CPersonal& person, uint16_t value)
{
    for (auto field : kRatings)
        person.*field = value;
}

// Random draws decide which rating grows, so the tests compare sums instead of single ratings.
// Five steps from 160 must give 165, whichever ratings were picked.
int ratingSum(const CPersonal& person)
{
    int sum = 0;
    for (auto field : kRatings)
        sum += person.*field;
    return sum;
}

// Keeps a small world and the staff created in it. Each person stands in two lists:
// g_PersonalList, where the program finds him, and `people`, through which the fixture owns and
// deletes him.
class SeasonEvaluationTest : public ::testing::Test
{
protected:
    // The body runs after the members are built, so the year is read with the FixtureWorld already
    // in place.
    SeasonEvaluationTest() { season = g_WorldState->current_year; }
    ~SeasonEvaluationTest() override
    {
        // The persons leave the global list before they are deleted, so it never holds dangling
        // pointers. Both steps run in the destructor body, while `world` still exists, because
        // members are destroyed after it.
        for (CPersonal* person : people)
            g_PersonalList.removeOne(person);
        qDeleteAll(people);
    }

    // `teamIndex` is a position in world.teams, not a club id; a negative one makes a person
    // without a club (teamId -1). The fixture keeps ownership of the returned person.
    CPersonal* addStaff(int job, int teamIndex)
    {
        auto* person = new CPersonal;
        person->job = job;
        person->teamId = teamIndex < 0 ? -1 : world.teams.at(teamIndex)->id;
        g_PersonalList.append(person);
        people.append(person);
        return person;
    }

    // Appends a season to the person's own list, so the order of calls is the order of the
    // records. The job is copied at the time of the call, and games played is wins plus losses; a
    // test that needs ties has to set them itself. The returned pointer serves for changing the
    // record later.
    static StaffSeasonRecord* addRecord(CPersonal& person, int year, int leagueId, int teamId, uint16_t wins,
                                        uint16_t losses, uint16_t score = 0)
    {
        auto* record = new StaffSeasonRecord;
        record->year = uint16_t(year);
        record->leagueId = uint16_t(leagueId);
        record->teamId = uint16_t(teamId);
        record->wins = wins;
        record->losses = losses;
        record->gamesPlayed = uint16_t(wins + losses);
        record->score = score;
        record->job = uint16_t(person.job);
        person.seasonRecords.append(record);
        return record;
    }

    // The club's own history, which recalculated staff scores consult for past seasons. The league
    // is taken from the club, so it must be set before the call.
    static void addTeamRecord(CTeam& team, int year, uint16_t position, bool playoffs)
    {
        auto* record = new TeamSeasonRecord(team.id);
        record->seasonYear = year;
        record->leagueId = team.leagueId;
        record->standingsPosition = position;
        record->playoffParticipant = playoffs;
        team.seasonRecords.append(record);
    }

    // Declared before `season` and `people`, so it is built first and destroyed last.
    FixtureWorld world;
    QList<CPersonal*> people;
    int season = 0;
};

TEST(GmScoreTable, SumsMapToTheTableValuesAtTheirThresholds)
{
    // Thresholds are paired with a sum just below them, which fixes the side the limit belongs to:
    // 10.99 still gives 0, while 11 gives 1. Sums outside the table stay within 0 and 100.
    const struct {
        double sum;
        int value;
    } cases[] = {{0, 0},   {10.99, 0}, {11, 1},   {19.9, 1},  {20, 4},     {40, 6},   {89, 9},
                 {90, 11}, {219, 39},  {220, 45}, {449, 91},  {450, 95},   {549, 95}, {550, 99},
                 {599.99, 99}, {600, 100}, {65535, 100}, {-5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CPersonal::GmScoreForSum(c.sum), c.value) << c.sum;
}

TEST_F(SeasonEvaluationTest, WithoutRecordsEveryScoreIsZeroAndTheReputationStays)
{
    CPersonal* person = addStaff(JOB_GENERAL_MANAGER, 0);
    person->reputation = 37;
    person->seasonRecords.append(nullptr);  // an empty entry is skipped everywhere
    EXPECT_EQ(person->GetCareerScore(), 0);
    EXPECT_EQ(person->GetGmScore(world.league->m_iId), 0);
    EXPECT_EQ(person->GetWorldScore(), 0);
    // The world score of 0 would map to a reputation of 0, but the update may only raise the
    // value, so 37 remains.
    person->UpdateReputationFromRecords();
    EXPECT_EQ(person->reputation, 37);
}

TEST_F(SeasonEvaluationTest, LeagueSumsOfElevenAndSixHundredGiveOneAndAHundred)
{
    CPersonal* person = addStaff(JOB_GENERAL_MANAGER, 0);
    const int league = world.league->m_iId;
    // 5 + 6 = 11 reaches the first threshold exactly. If the 500 of the 9999 record were added,
    // the sum of 511 would give 95 instead of 1.
    addRecord(*person, season - 1, league, 0, 0, 0, 5);
    addRecord(*person, season, league, 0, 0, 0, 6);
    addRecord(*person, season, 9999, 0, 0, 0, 500);  // a play-off record counts for no league
    EXPECT_EQ(person->GetGmScore(league), 1);
    // With the 6 of the second record the sum is 600, the first one worth 100; 593 below makes it
    // 599, which is still 99.
    person->seasonRecords.first()->score = 594;
    EXPECT_EQ(person->GetGmScore(league), 100);
    person->seasonRecords.first()->score = 593;
    EXPECT_EQ(person->GetGmScore(league), 99);
}

// A world score of 10.99 (a score of 11 in a league just below the top level) is below the first threshold.
TEST_F(SeasonEvaluationTest, ReputationFollowsTheWorldScoreAndNeverFalls)
{
    CPersonal* person = addStaff(JOB_GENERAL_MANAGER, 0);
    // The league level scales the score: 11 * 0.999 = 10.989. GetWorldScore cuts this to 10;
    // rounding it would give 11 and wrongly earn a reputation of 1.
    world.league->m_dLevel = 0.999;
    addRecord(*person, season, world.league->m_iId, 0, 0, 0, 11);
    EXPECT_EQ(person->GetWorldScore(), 10);
    person->UpdateReputationFromRecords();
    EXPECT_EQ(person->reputation, 0);

    world.league->m_dLevel = 1.0;
    person->UpdateReputationFromRecords();
    EXPECT_EQ(person->reputation, 1);

    person->seasonRecords.first()->score = 300;
    person->UpdateReputationFromRecords();
    EXPECT_EQ(person->reputation, 70);
    // A world score of 20 alone is worth 4, so an unchanged 70 shows that a worse record does not
    // take reputation away.
    person->seasonRecords.first()->score = 20;
    person->UpdateReputationFromRecords();
    EXPECT_EQ(person->reputation, 70);
}

TEST_F(SeasonEvaluationTest, CareerAndWorldScoresStayAtTheStoredMaximumInsteadOfWrapping)
{
    CPersonal* person = addStaff(JOB_GENERAL_MANAGER, 0);
    // The two scores add up to 80000, more than a 16-bit field holds. Without the limit the sum
    // would wrap to 14464.
    addRecord(*person, season - 1, world.league->m_iId, 0, 0, 0, 40000);
    addRecord(*person, season, world.league->m_iId, 0, 0, 0, 40000);
    addRecord(*person, season, 12345, 0, 0, 0, 7);  // no such league: left out of the world score only
    EXPECT_EQ(person->GetCareerScore(), 65535);
    EXPECT_EQ(person->GetWorldScore(), 65535);
    EXPECT_EQ(person->GetGmScore(world.league->m_iId), 100);
}

TEST_F(SeasonEvaluationTest, BookedGamesKeepTheirCountersAtTheMaximum)
{
    CPersonal* person = addStaff(JOB_HEAD_COACH, 0);
    Game game;
    game.m_nType = GAME_REGULAR_SEASON;
    game.m_iLeagueId = world.league->m_iId;
    game.m_iTournamentId = -1;
    StaffSeasonRecord result;
    result.teamId = 0;
    result.gamesPlayed = 1;
    result.wins = 1;
    result.points = 2;
    // The first booking creates the record, and the second must land in the same one: `record` is
    // kept across both calls and read afterwards.
    person->AddGameToSeasonRecord(result, game);
    ASSERT_EQ(person->seasonRecords.size(), 1);
    StaffSeasonRecord* record = person->seasonRecords.first();
    record->wins = 65535;
    record->points = 65534;
    // Each counter stops on its own: wins 65535 + 1 and points 65534 + 2 both end at 65535, while
    // games played counts on normally from 1 to 2.
    person->AddGameToSeasonRecord(result, game);
    EXPECT_EQ(record->wins, 65535);
    EXPECT_EQ(record->points, 65535);
    EXPECT_EQ(record->gamesPlayed, 2);
}

TEST_F(SeasonEvaluationTest, APlayoffGameStartsARecordOfTheCompetition)
{
    CPersonal* person = addStaff(JOB_HEAD_COACH, 0);
    Game game;
    game.m_nType = GAME_PLAYOFFS;
    game.m_iLeagueId = world.league->m_iId;
    game.m_iTournamentId = 7;
    StaffSeasonRecord result;
    result.teamId = 0;
    result.gamesPlayed = 1;
    result.losses = 1;
    person->AddGameToSeasonRecord(result, game);
    ASSERT_EQ(person->seasonRecords.size(), 1);
    const StaffSeasonRecord* record = person->seasonRecords.first();
    // The game names a real league, yet the record gets 9999 and keeps the tournament's id in
    // competitionId. This keeps play-off results out of the sums and season counts of the league.
    EXPECT_EQ(record->leagueId, 9999);
    EXPECT_EQ(record->competitionId, 7);
    EXPECT_EQ(record->gameKind, 5);
    EXPECT_EQ(record->stint, 0);
    EXPECT_EQ(record->losses, 1);
}

TEST_F(SeasonEvaluationTest, RecordEventsFollowWinsLossesAndThePointsPercentage)
{
    CPersonal* person = addStaff(JOB_GENERAL_MANAGER, 0);
    // Events 2 and 3 reward a winning and a strong season, 7 and 9 punish a losing and a weak one.
    // The percentage runs to 1000: 30 wins plus half of 20 ties and overtime losses is 40 of 80,
    // or 500. The events add up, so 50-32 earns 3 + 4 = 7 and 32-48 costs 1 + 3 = 4.
    const struct {
        uint16_t wins, losses, ties, overtimeLosses;
        int winning, strong, losing, weak;
    } cases[] = {
        {41, 41, 0, 0, 0, 0, 0, 0},   // even: neither
        {49, 33, 0, 0, 3, 0, 0, 0},   // 597.6: winning, not strong
        {50, 32, 0, 0, 3, 4, 0, 0},   // 609.8
        {30, 30, 10, 10, 0, 0, 0, 0}, // ties and overtime losses count half on both sides
        {32, 48, 0, 0, 0, 0, -1, -3}, // 400 exactly: weak
        {33, 47, 0, 0, 0, 0, -1, 0},  // 412.5
        {0, 0, 0, 0, 0, 0, 0, 0},     // no games: no percentage
    };
    for (const auto& c : cases) {
        StaffSeasonRecord record;
        record.wins = c.wins;
        record.losses = c.losses;
        record.ties = c.ties;
        record.overtimeLosses = c.overtimeLosses;
        // These four events need nothing but the record, so both modes must agree.
        for (bool recalculate : {false, true}) {
            EXPECT_EQ(person->ScoreSeasonEvent(2, &record, recalculate), c.winning) << c.wins << "-" << c.losses;
            EXPECT_EQ(person->ScoreSeasonEvent(3, &record, recalculate), c.strong) << c.wins << "-" << c.losses;
            EXPECT_EQ(person->ScoreSeasonEvent(7, &record, recalculate), c.losing) << c.wins << "-" << c.losses;
            EXPECT_EQ(person->ScoreSeasonEvent(9, &record, recalculate), c.weak) << c.wins << "-" << c.losses;
        }
    }
    // A missing record must give 0 for every event number, not a crash.
    for (int event = 0; event <= 11; ++event)
        EXPECT_EQ(person->ScoreSeasonEvent(event, nullptr, true), 0) << event;
}

TEST_F(SeasonEvaluationTest, AClublessStaffMemberScoresNoClubEvent)
{
    CPersonal* person = addStaff(JOB_GENERAL_MANAGER, -1);
    StaffSeasonRecord record;
    record.teamId = 9999;
    // The events that need a club. The ones left out, such as 2, 3, 7 and 9, can be scored from
    // the record alone.
    for (int event : {1, 4, 5, 8, 10, 11}) {
        EXPECT_EQ(person->ScoreSeasonEvent(event, &record, false), 0) << event;
        EXPECT_EQ(person->ScoreSeasonEvent(event, &record, true), 0) << event;
    }
}

// The owner's goal against the club's place in the standings (no play-offs, no title): fifths of four clubs.
TEST_F(SeasonEvaluationTest, OwnersGoalPointsFollowTheFifthOfTheStandings)
{
    // Distinct points in falling order make the place equal to the list position plus one.
    const uint16_t points[4] = {90, 70, 50, 30};
    for (int i = 0; i < 4; ++i)
        world.teams.at(i)->currentStatLine.points = points[i];
    CPersonal* people4[4];
    for (int i = 0; i < 4; ++i)
        people4[i] = addStaff(JOB_GM_HEAD_COACH, i);
    // Places 1..4 of 4 (a place m is in fifth 1 only when m < 0.2 n): fifths 2, 3, 4, 5.
    const struct {
        // Place 1 of 4 is not below 0.2 * 4 = 0.8, so even the leader is only in the second fifth.
        // With goal 3 the places give 5, 4, 2 and 0; the unknown goal 9 gives nothing.
        uint16_t goal;
        int byPlace[4];
    } cases[] = {
        {0, {0, 0, 0, 0}}, {1, {0, 0, 0, 0}}, {2, {1, 0, 0, 0}}, {3, {5, 4, 2, 0}}, {4, {5, 4, 2, 0}}, {9, {0, 0, 0, 0}},
    };
    StaffSeasonRecord record;
    for (const auto& c : cases) {
        for (int i = 0; i < 4; ++i) {
            world.teams.at(i)->ownersGoal = c.goal;
            EXPECT_EQ(people4[i]->ScoreSeasonEvent(11, &record, false), c.byPlace[i]) << c.goal << " place " << i + 1;
            // The goal and the standings are set on the live club and describe the present, so a
            // recalculation gives no points for them.
            EXPECT_EQ(people4[i]->ScoreSeasonEvent(11, &record, true), 0);
        }
    }
    // The club in last place earned 0 for every goal above, so the points here come from the title
    // alone. They rise as the goal gets more modest, from 4 to 8.
    record.champion = true;
    const int championPoints[] = {4, 6, 7, 8, 8};
    for (uint16_t goal = 0; goal < 5; ++goal) {
        world.teams.at(3)->ownersGoal = goal;
        EXPECT_EQ(people4[3]->ScoreSeasonEvent(11, &record, false), championPoints[goal]) << goal;
    }
}

TEST_F(SeasonEvaluationTest, RecalculatingScoresEverySeasonFromTheClubsOwnRecords)
{
    CTeam& team = *world.teams.at(1);
    // Only two past years get a club record; the year season - 3 has none, so play-offs can
    // neither add to nor reduce its score.
    addTeamRecord(team, season - 1, 2, true);
    addTeamRecord(team, season - 2, 6, false);
    const struct {
        // The job sets the share of the full score: coaches and managers get all of it, an
        // assistant half, a scout a quarter, a trainer nothing. Fractions are dropped: a quarter
        // of 26 is 6.5 and is stored as 6.
        int job;
        int strong;  // the score of the season with G = 20
        int plain;   // the score of the season with no points from events
    } cases[] = {{JOB_GM_HEAD_COACH, 26, 12}, {JOB_HEAD_COACH, 26, 12}, {JOB_SCOUT, 6, 3},
                 {JOB_ASSISTANT_COACH, 13, 6}, {JOB_TRAINER, 0, 0}};
    for (const auto& c : cases) {
        CPersonal* person = addStaff(c.job, 1);
        // 10 + GM of the year 1 + play-offs 2 + winning 3 + strong 4 = 20.
        StaffSeasonRecord* strong = addRecord(*person, season - 1, world.league->m_iId, 1, 50, 30, 999);
        strong->managerOfYear = true;
        // 10 + missed the play-offs -2 = 8: below 10, so no bonus.
        StaffSeasonRecord* missed = addRecord(*person, season - 2, world.league->m_iId, 1, 40, 40, 999);
        // A season of another club with no record of that year: 10 + 2 = 12.
        StaffSeasonRecord* plain = addRecord(*person, season - 3, world.league->m_iId, 2, 40, 40, 999);
        person->RateSeason(true);
        EXPECT_EQ(strong->score, c.strong) << c.job;
        EXPECT_EQ(plain->score, c.plain) << c.job;
        // The same shares applied to 8: a quarter is 2 and half is 4.
        const int missedScore = c.job == JOB_SCOUT ? 2 : c.job == JOB_ASSISTANT_COACH ? 4 : c.job == JOB_TRAINER ? 0 : 8;
        EXPECT_EQ(missed->score, missedScore) << c.job;
    }
}

TEST_F(SeasonEvaluationTest, SeasonsCountOnceForRecordsOfOneYearInARow)
{
    CPersonal* person = addStaff(JOB_GENERAL_MANAGER, 0);
    const int league = world.league->m_iId;
    // The records are added in year order, because a year counts once only for records that follow
    // each other. Club 1 has two records of 2018, in the league and the play-offs, and still gets
    // 4 seasons: 2018 to 2021.
    addRecord(*person, 2018, league, 0, 0, 0);
    addRecord(*person, 2018, league, 1, 0, 0);  // same year, another club: one season
    StaffSeasonRecord* playoffs = addRecord(*person, 2018, 9999, 1, 0, 0);
    playoffs->competitionId = 3;
    addRecord(*person, 2019, league, 1, 0, 0);
    addRecord(*person, 2020, 5, 1, 0, 0);  // another league
    addRecord(*person, 2021, league, 1, 0, 0);
    EXPECT_EQ(person->CountSeasonsInLeague(league), 3);
    EXPECT_EQ(person->CountSeasonsInLeague(5), 1);
    EXPECT_EQ(person->CountSeasonsWithTeam(1), 4);
    EXPECT_EQ(person->CountSeasonsWithTeam(0), 1);
    EXPECT_EQ(person->CountSeasonsWithTeam(3), 0);

    QList<StaffSeasonRecord*> found;
    person->CollectSeasonRecords(found, league, 1, 0, -1);
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found.first()->year, 2021);  // newest first
    EXPECT_EQ(found.last()->year, 2018);
    // A -1 leaves the league, club or competition open, so competition 3 alone selects the
    // play-off record. The list is filled anew: the three records found before are gone.
    person->CollectSeasonRecords(found, -1, -1, 0, 3);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first(), playoffs);
}

TEST_F(SeasonEvaluationTest, RatingsGrowByTheStepsOfTheSeasonAndNeverPassTwenty)
{
    const struct {
        int job;
        uint16_t score;
        uint16_t start;
        // A range is needed for scouts and assistants, who grow by 1 or 2 even with a score of 0.
        // For the other jobs both limits are equal, since their growth is fixed here by job and
        // score.
        int minGrowth, maxGrowth;
    } cases[] = {
        {JOB_GM_HEAD_COACH, 28, 10, 5, 5},  // 28 / 5 = 5 steps, every pick grows a rating
        {JOB_GENERAL_MANAGER, 15, 10, 3, 3},
        {JOB_HEAD_COACH, 12, 10, 2, 2},
        {JOB_HEAD_COACH, 5, 10, 0, 0},       // below 6: no steps
        {JOB_GM_HEAD_COACH, 100, 20, 0, 0},  // all at 20: the draws change nothing
        {JOB_SCOUT, 0, 10, 1, 2},
        {JOB_ASSISTANT_COACH, 0, 10, 1, 2},
        {JOB_TRAINER, 0, 10, 0, 0},
        {JOB_TEAM_OWNER, 0, 10, 0, 0},
    };
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        for (const auto& c : cases) {
            // Seeding again before each case makes its draws independent of how many values the
            // earlier cases used.
            g_Random.seed(seed);
            g_Random.reload();
            // A new person for each case, so growth and records from one case do not carry over
            // into the next.
            CPersonal* person = addStaff(c.job, 0);
            setRatings(*person, c.start);
            addRecord(*person, season, world.league->m_iId, 0, 10, 10, c.score)->gameKind = 1;
            const int before = ratingSum(*person);
            person->DevelopRatings();
            const int growth = ratingSum(*person) - before;
            EXPECT_GE(growth, c.minGrowth) << c.job << " " << c.score << " seed " << seed;
            EXPECT_LE(growth, c.maxGrowth) << c.job << " " << c.score << " seed " << seed;
            // The cap is checked on each rating, since a sum could hide a 21 behind lower values.
            for (auto field : kRatings)
                EXPECT_LE(person->*field, 20);
        }
    }
}

// Nineteen everywhere: many steps may each lift a rating to 20 once, never beyond.
TEST_F(SeasonEvaluationTest, RatingsAtNineteenStopAtTwenty)
{
    for (uint32_t seed = 10; seed < 20; ++seed) {
        g_Random.seed(seed);
        g_Random.reload();
        CPersonal* person = addStaff(JOB_GM_HEAD_COACH, 0);
        setRatings(*person, 19);
        // At 5 points a step, a score of 400 means 80 steps for 16 ratings that can each rise only
        // once, so many picks must hit a rating already at 20.
        addRecord(*person, season, world.league->m_iId, 0, 60, 10, 400);
        person->DevelopRatings();
        for (auto field : kRatings)
            EXPECT_LE(person->*field, 20) << seed;
        // The start is 16 * 19 = 304; a larger sum proves that the cap did not block growth
        // altogether.
        EXPECT_GT(ratingSum(*person), 16 * 19);
    }
}

}  // namespace
