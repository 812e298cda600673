// The change of season for the staff: the season's games booked into their records are scored, reputations
// follow the scores and ratings grow, never past 20.
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "sim/day_advance.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

uint16_t CPersonal::*const kRatings[16] = {
    &CPersonal::negotiating,      &CPersonal::playerManagement, &CPersonal::evaluateAbilities,
    &CPersonal::evaluatePotential, &CPersonal::coachingForwards, &CPersonal::coachingDefense,
    &CPersonal::coachingGoalies,  &CPersonal::coachingProspects, &CPersonal::defensiveSkills,
    &CPersonal::offensiveSkills,  &CPersonal::physicalTraining, &CPersonal::discipline,
    &CPersonal::selfPreservation, &CPersonal::tactics,          &CPersonal::ingameTactics,
    &CPersonal::motivation};

int ratingSum(const CPersonal& person)
{
    int sum = 0;
    for (auto field : kRatings)
        sum += person.*field;
    return sum;
}

class StaffSeasonEndTest : public ::testing::Test
{
protected:
    StaffSeasonEndTest()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousCalendar(leagueEventCalendar())
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        settings.autosave_frequency = 4;
        setLeagueEventCalendar(&events);
        world.league->m_bPlayable = true;
        season = g_WorldState->current_year;
        game.m_nType = GAME_REGULAR_SEASON;
        game.m_iLeagueId = world.league->m_iId;
        game.m_iTournamentId = -1;
    }
    ~StaffSeasonEndTest() override
    {
        // The change of season scheduled the next season and dated its events.
        for (CLeague* league : g_LeagueList) {
            qDeleteAll(league->m_lGames);
            league->m_lGames.clear();
            qDeleteAll(league->m_lAllStarGames);
            league->m_lAllStarGames.clear();
        }
        for (CTournament* tournament : g_TournamentList)
            qDeleteAll(tournament->m_lGames);
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(events);
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = -1;
        setLeagueEventCalendar(m_previousCalendar);
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    CPersonal* addStaff(int job, int teamIndex, uint16_t rating, uint16_t reputation)
    {
        auto* person = new CPersonal;
        person->job = job;
        person->teamId = world.teams.at(teamIndex)->id;
        person->contractYears = 3;
        person->reputation = reputation;
        person->active = true;
        person->birthDate = g_WorldState->current_date.addYears(-45);  // far from any retirement age
        for (auto field : kRatings)
            person->*field = rating;
        g_PersonalList.append(person);
        return person;
    }

    // Books the club's season, game by game as the game recorder does, for each of its staff given.
    void playSeason(const QList<CPersonal*>& staff, int teamIndex, int wins, int losses)
    {
        CTeam* team = world.teams.at(teamIndex);
        team->currentStatLine.points = uint16_t(2 * wins);
        for (int i = 0; i < wins + losses; ++i) {
            StaffSeasonRecord result;
            result.teamId = uint16_t(team->id);
            result.gamesPlayed = 1;
            result.wins = i < wins ? 1 : 0;
            result.losses = i < wins ? 0 : 1;
            result.points = i < wins ? 2 : 0;
            for (CPersonal* person : staff)
                person->AddGameToSeasonRecord(result, game);
        }
    }

    static void addLastSeason(CTeam& team, int year, uint16_t position)
    {
        auto* record = new TeamSeasonRecord(team.id);
        record->seasonYear = year;
        record->leagueId = team.leagueId;
        record->standingsPosition = position;
        team.seasonRecords.append(record);
    }

    StaffSeasonRecord* seasonRecordOf(const CPersonal& person) const
    {
        return person.FindSeasonRecord(world.league->m_iId, -1, person.teamId, season, 1);
    }

    FixtureWorld world;
    CSim sim;
    GameSettings settings;
    QList<LeagueEvent*> events;
    Game game;
    int season = 0;

private:
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    QList<LeagueEvent*>* m_previousCalendar;
};

TEST_F(StaffSeasonEndTest, TheChangeOfSeasonScoresTheSeasonMovesReputationsAndGrowsRatings)
{
    g_Random.seed(4242);
    g_Random.reload();
    // Club 0 ran away with the league (and topped it last season); club 3 finished last again.
    addLastSeason(*world.teams.at(0), season - 1, 1);
    addLastSeason(*world.teams.at(3), season - 1, 4);
    world.teams.at(0)->ownersGoal = 3;
    world.teams.at(3)->ownersGoal = 0;
    CPersonal* winner = addStaff(JOB_GM_HEAD_COACH, 0, 10, 0);
    CPersonal* scout = addStaff(JOB_SCOUT, 0, 19, 0);
    CPersonal* loser = addStaff(JOB_GM_HEAD_COACH, 3, 10, 30);
    CPersonal* master = addStaff(JOB_GM_HEAD_COACH, 1, 20, 0);
    CPersonal* human = addStaff(JOB_GM_HEAD_COACH, 2, 10, 0);
    human->humanManager = true;
    playSeason({winner, scout}, 0, 30, 10);
    playSeason({loser}, 3, 5, 35);
    playSeason({master}, 1, 25, 15);
    playSeason({human}, 2, 20, 20);
    ASSERT_NE(seasonRecordOf(*winner), nullptr);
    EXPECT_EQ(seasonRecordOf(*winner)->wins, 30);
    EXPECT_EQ(seasonRecordOf(*winner)->gamesPlayed, 40);

    world.league->m_FreeAgencyDate = g_WorldState->current_date;
    AdvanceWorldDate();
    ASSERT_EQ(g_WorldState->current_year, season + 1) << "the change of season ran";

    // 10 + winning record 3 + .750 4 + first place 5 + the owner's rebuild goal from the second fifth 5 (first
    // of four is not below a fifth of the table).
    EXPECT_EQ(seasonRecordOf(*winner)->score, 27);
    EXPECT_EQ(seasonRecordOf(*scout)->score, 6);  // a quarter, truncated
    // 10 + losing record -1 + .125 -3 + last place -4; a title goal missed from outside the play-offs gives 0.
    EXPECT_EQ(seasonRecordOf(*loser)->score, 2);
    EXPECT_EQ(seasonRecordOf(*human)->score, 0) << "the human manager's season is not rated by the computer";

    EXPECT_EQ(winner->reputation, 4);  // world score 27
    EXPECT_EQ(scout->reputation, 0);   // world score 6
    EXPECT_EQ(loser->reputation, 30) << "a weak season never lowers a reputation";

    // The winner's 27 points give five steps: one for his manager skills, four for coaching, each a rise.
    EXPECT_EQ(ratingSum(*winner), 16 * 10 + 5);
    EXPECT_EQ(ratingSum(*loser), 16 * 10) << "a score below 6 gives no steps";
    EXPECT_EQ(ratingSum(*master), 16 * 20) << "ratings at 20 stay";
    for (const CPersonal* person : {winner, scout, loser, master, human})
        for (auto field : kRatings)
            EXPECT_LE(person->*field, 20);
    EXPECT_GT(ratingSum(*scout), 16 * 19);
}

}  // namespace
