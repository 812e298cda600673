// The owners' reaction to recorded games: confidence by season goal, patience and draw, kept within 0-100, and
// the general manager put on notice, taken off it and dismissed through the game recorder.
#include "support/fixture_world.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/message.h"
#include "engine/sim.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/person.h"
#include "world/personal.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using rkv_test::FixtureWorld;

// Each test starts from a small league with the clubs' owners at confidence 50 and patience 0,
// puts results in the schedule with scheduleGame or pastResults, fixes the draws with reseed, then
// passes a game to record and reads the owner, the manager's post and the notice flag. Staff,
// teams, the database and the generator are globals, so a test changes state that the destructor
// or the test itself has to put back.
class OwnerReaction : public ::testing::Test
{
protected:
    // m_previousManager is filled in the initializer list, before the body overwrites
    // g_CurrentManagerIndex with -1; saving it later would lose the value the destructor restores.
    OwnerReaction() : world(4), db(QStringLiteral("Owners.lg")), m_previousManager(g_CurrentManagerIndex)
    {
        previousDatabase = g_DATABASE;
        g_DATABASE = &db;
        g_CurrentManagerIndex = -1;
        world.league->m_nSeasonPhase = SEASON_REGULAR;
        world.rules->RegSeasonGames = 40;
        world.league->m_iFinancialValueA = 100000;
        world.league->m_iFinancialValueB = 100000;
        home = world.teams.at(0);
        away = world.teams.at(1);
        // addStaff gives an owner no post id on the team, so owner() finds him through GetOwner.
        // Without this loop that lookup would have nobody to return.
        for (CTeam* team : world.teams) {
            CPersonal* owner = addStaff(JOB_TEAM_OWNER, team);
            owner->confidence = 50;
            owner->patience = 0;  // no loss of patience unless a case asks for it
            team->staffBudget = 5000000;
        }
    }
    ~OwnerReaction() override
    {
        // The league's list holds plain pointers to games that the games vector owns. Members are
        // destroyed in reverse order, so the games go before the world; emptying the list first
        // keeps the league from holding pointers to freed games.
        world.league->m_lGames.clear();
        // qDeleteAll frees the people but leaves their pointers in the list, so the clear has to
        // follow it. Everybody made by addStaff is released here, whether he has a club or not.
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_DATABASE = previousDatabase;
        g_CurrentManagerIndex = m_previousManager;
    }

    // Makes a person and, given a team, puts him in his post there with a job history entry from
    // 2015. A null team makes an unemployed person with team -1, no salary and no history. A
    // second general manager or head coach for the same club takes over the post id, while the
    // earlier one stays in the staff list.
    CPersonal* addStaff(int32_t job, CTeam* team, uint16_t reputation = 50)
    {
        auto* person = new CPersonal;
        // The id is the person's position in g_PersonalList, which is why tests can look up a post
        // with g_PersonalList.at(id). People may be removed from the end of the list, but taking
        // one from the middle would break this for all after him.
        person->id = g_PersonalList.size();
        person->job = job;
        person->reputation = reputation;
        person->birthDate = FixtureWorld::kToday.addYears(-45);
        person->nation = CTeam::kNoNation;
        person->teamId = team ? team->id : -1;
        person->salary = team ? 200000 : 0;
        person->contractYears = 1;
        g_PersonalList.append(person);
        if (team) {
            if (job == JOB_GENERAL_MANAGER)
                team->generalManagerId = person->id;
            if (job == JOB_HEAD_COACH)
                team->headCoachId = person->id;
            person->AddJobHistoryEntry(team->id, person->salary, 2015, 7, 1);
        }
        return person;
    }
    CPersonal* owner(const CTeam* team) { return g_PersonalList.at(team->GetOwner()); }

    // A game of the league's schedule between the two clubs, played (a past result) or about to be recorded.
    Game* scheduleGame(CTeam* h, CTeam* a, int homeGoals, int awayGoals, bool played, uint16_t type)
    {
        // The vector may move its unique_ptrs as it grows, but the games themselves stay where
        // they are, so the pointers in the schedule and in the caller's hands remain good until
        // the fixture ends.
        games.push_back(std::make_unique<Game>());
        Game* game = games.back().get();
        game->m_nType = type;
        game->m_nHomeTeamId = uint16_t(h->id);
        game->m_nAwayTeamId = uint16_t(a->id);
        game->m_nHomeGoals = uint16_t(homeGoals);
        game->m_nAwayGoals = uint16_t(awayGoals);
        game->m_iLeagueId = world.league->m_iId;
        game->m_iTournamentId = -1;
        // The id is the position in the schedule and also sets the date: game 0 falls 60 days
        // before kToday, game 120 falls 60 days after it. Games added in order are therefore also
        // in date order, and clearing the schedule starts both again from 0.
        game->m_iId = world.league->m_lGames.size();
        game->m_Date = FixtureWorld::kToday.addDays(-60 + game->m_iId);
        game->m_bPlayed = played;
        world.league->m_lGames.append(game);
        return game;
    }
    // Past results of the home club against the away club: +1 a win, -1 a loss, oldest first.
    void pastResults(const QList<int>& results)
    {
        // The home club is at home in all of these: a positive entry becomes a 3-1 win, anything
        // else a 1-3 loss, so 0 would count as a loss and not as a tie.
        for (int r : results)
            scheduleGame(home, away, r > 0 ? 3 : 1, r > 0 ? 1 : 3, true, GAME_REGULAR_SEASON);
    }
    // Records the game through the recorder, as the day simulation does.
    void record(Game* game)
    {
        // The same sim serves all the games of a test, so the fields a previous game could have
        // left behind are set again before recording.
        sim.game = game;
        sim.league = world.league;
        sim.homeTeam = teamAt(g_TeamList, game->m_nHomeTeamId);
        sim.awayTeam = teamAt(g_TeamList, game->m_nAwayTeamId);
        sim.overtimeCount = 0;
        sim.wentToShootout = false;
        sim.tournament = nullptr;
        sim.winningGoalie = sim.losingGoalie = sim.tieGoalieHome = sim.tieGoalieAway = nullptr;
        sim.shootoutLossGoalie = sim.winningGoalScorer = nullptr;
        sim.homeGoalie = sim.awayGoalie = nullptr;
        // A fatal assertion inside a helper leaves the helper and not the test: if the recorder
        // refuses the game, the test is marked failed but its remaining checks still run.
        ASSERT_TRUE(sim.recordGameOnce(false));
    }
    static void reseed(uint32_t seed)
    {
        g_Random.seed(seed);
        g_Random.reload();
    }
    // A seed whose draws up to firstLimit and then up to 10 give `second` as the second draw.
    static uint32_t seedForSecondDraw(int firstLimit, int second)
    {
        // Tries seeds 1 to 4999 in turn. The first draw is thrown away but must be made with the
        // same limit as in the real run, so that the second is reached in the same way. The search
        // leaves the generator used up to that point, so the caller has to reseed with the result
        // before recording.
        for (uint32_t seed = 1; seed < 5000; ++seed) {
            reseed(seed);
            (void)g_Random.randScaled(firstLimit);
            if (int(g_Random.randScaled(10)) == second)
                return seed;
        }
        // The failure is not fatal: the test is marked failed and goes on with seed 1.
        ADD_FAILURE() << "no seed for draw " << second;
        return 1;
    }
    // Counts by sender id, so tests compare the count before and after a game and need not know
    // what else is in the database. Null entries are passed over.
    int messagesAbout(const CTeam* team) const
    {
        int n = 0;
        for (const Message* m : db.m_lMessages)
            if (m && m->senderId == team->id)
                ++n;
        return n;
    }

    FixtureWorld world;
    DATABASE db;
    DATABASE* previousDatabase = nullptr;
    int32_t m_previousManager;
    CSim sim;
    CTeam* home = nullptr;
    CTeam* away = nullptr;
    // Owns the games; the league's schedule only points to them. Games taken out of the schedule
    // by a clear between cases live on here until the fixture is destroyed.
    std::vector<std::unique_ptr<Game>> games;
};

TEST_F(OwnerReaction, ConfidenceMovesByGoalDrawAndGameType)
{
    struct Case {
        const char* name;
        bool homeWins;
        uint16_t type;
        uint16_t winnerGoal, loserGoal;
        int winnerDraw;  // the winner's draw up to 10 (-1: any)
        int winnerChange, loserChange;
    };
    // The regular-season rows sit on both sides of a threshold: with goal 3 a home winner gains
    // nothing at draw 5 and 1 at draw 6, while an away winner already gains 1 at draw 5. The
    // playoff rows expect the winner to gain his goal plus one, so goal 2 gives 3 and goal 4 gives
    // 5, and the loser to lose more the lower his goal.
    const Case cases[] = {
        {"home winner goal 3, draw 5", true, GAME_REGULAR_SEASON, 3, 2, 5, 0, 0},
        {"home winner goal 3, draw 6", true, GAME_REGULAR_SEASON, 3, 2, 6, 1, 0},
        {"away winner goal 3, draw 4", false, GAME_REGULAR_SEASON, 3, 2, 4, 0, 0},
        {"away winner goal 3, draw 5", false, GAME_REGULAR_SEASON, 3, 2, 5, 1, 0},
        {"away winner goal 4, draw 0", false, GAME_REGULAR_SEASON, 4, 2, 0, 1, 0},
        {"away winner goal 4, draw 9", false, GAME_REGULAR_SEASON, 4, 2, 9, 1, 0},
        {"pre-season home winner goal 0, draw 8", true, GAME_PRESEASON, 0, 2, 8, 1, 0},
        {"playoff loss goal 0", true, GAME_PLAYOFFS, 2, 0, -1, 3, -4},
        {"playoff loss goal 1", false, GAME_PLAYOFFS, 4, 1, -1, 5, -2},
        {"playoff loss goal 2", true, GAME_PLAYOFFS, 0, 2, -1, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTeam* winner = c.homeWins ? home : away;
        CTeam* loser = c.homeWins ? away : home;
        winner->ownersGoal = c.winnerGoal;
        loser->ownersGoal = c.loserGoal;
        // Both owners go back to 50, so a row's change is measured from there and not from where
        // the row before it ended.
        owner(home)->confidence = owner(away)->confidence = 50;
        Game* game = scheduleGame(home, away, c.homeWins ? 4 : 2, c.homeWins ? 2 : 4, false, c.type);
        // The limit of the loser's draw, indexed by his goal, with goals above 4 sharing the last
        // entry. The rows that fix a winner's draw all have a loser's goal of 2, so their first
        // draw is up to 18 and the winner's draw up to 10 comes second.
        const int limits[] = {14, 16, 18, 20, 22};
        reseed(c.winnerDraw >= 0 ? seedForSecondDraw(limits[qMin<int>(c.loserGoal, 4)], c.winnerDraw) : 99);
        record(game);
        EXPECT_EQ(owner(winner)->confidence, 50 + c.winnerChange);
        EXPECT_EQ(owner(loser)->confidence, 50 + c.loserChange);
    }
}

TEST_F(OwnerReaction, ConfidenceStaysWithinZeroAndHundred)
{
    home->ownersGoal = 4;
    away->ownersGoal = 0;
    // Both start close to a bound, so the first game already has to be cut off: by the playoff
    // changes of the previous test, goal 4 adds 5 to 98 and goal 0 takes 4 from 2, which would
    // give 103 and -2.
    owner(home)->confidence = 98;
    owner(away)->confidence = 2;
    for (int i = 0; i < 3; ++i) {
        reseed(uint32_t(10 + i));
        record(scheduleGame(home, away, 5, 1, false, GAME_PLAYOFFS));
        EXPECT_LE(owner(home)->confidence, 100);
    }
    EXPECT_EQ(owner(home)->confidence, 100);
    EXPECT_EQ(owner(away)->confidence, 0) << "a wrapped value would read as full trust";
}

TEST_F(OwnerReaction, LossesPutTheManagerOnNoticeAndFurtherLossesDismissHim)
{
    CPersonal* manager = addStaff(JOB_GENERAL_MANAGER, home, 40);
    // Unemployed, so there is somebody to hire when the post falls vacant.
    CPersonal* candidate = addStaff(JOB_GENERAL_MANAGER, nullptr, 60);
    home->ownersGoal = 0;
    home->currentStatLine.regulationLosses = 120;  // enough results for the owner to judge
    // A run of 120 losses in a 40-game season scores far above any roll.
    QList<int> losses;
    for (int i = 0; i < 120; ++i)
        losses << -1;
    pastResults(losses);
    const int before = messagesAbout(home);

    reseed(7);
    // The first loss puts the manager on notice but leaves him in his post; the notice it sets is
    // the starting point for the second loss below.
    record(scheduleGame(home, away, 1, 4, false, GAME_REGULAR_SEASON));
    EXPECT_TRUE(home->gmOnNotice);
    EXPECT_EQ(home->generalManagerId, manager->id);
    EXPECT_EQ(messagesAbout(home), before + 1) << "the on-notice news";
    EXPECT_EQ(owner(home)->confidence, 10) << "a score above 15";

    // The losing goes on: the owner loses all confidence and dismisses him; the chain fills the post.
    reseed(9);
    record(scheduleGame(home, away, 0, 3, false, GAME_REGULAR_SEASON));
    EXPECT_FALSE(home->gmOnNotice);
    EXPECT_NE(home->generalManagerId, manager->id);
    // This has to stop the test when the post is empty, because the next line uses the id as a
    // list index and -1 is out of range.
    ASSERT_GE(home->generalManagerId, 0) << "the hiring chain fills the post";
    EXPECT_EQ(g_PersonalList.at(home->generalManagerId)->job, JOB_GENERAL_MANAGER);
    EXPECT_NE(manager->teamId, home->id);
    (void)candidate;
}

// A loss's verdict on the general manager weighs who left the club this year: the first general manager or head
// coach found in the staff list with a finished job at the club sets his flag (-30 or -10), later ones no more.
TEST_F(OwnerReaction, TheFirstDepartureFoundWeighsOnTheVerdictAfterALoss)
{
    struct Leaver {
        int32_t job;
        int endYear;   // of his job at the home club
        int endMonth;  // -1 leaves the end date unfinished
    };
    // Taken from the fixture's own date, so the cases of this year and of three years ago keep
    // their meaning whatever day the tests run.
    const int year = FixtureWorld::kToday.year();
    const struct {
        const char* name;
        QList<Leaver> leavers;  // in staff-list order, after the clubs' own staff
        uint16_t confidence;    // the owner's, set by the verdict's score
    } cases[] = {
        {"nobody left", {}, 50},
        {"a general manager left", {{JOB_GENERAL_MANAGER, year, 6}}, 90},
        {"a head coach left", {{JOB_HEAD_COACH, year, 6}}, 70},
        {"a head coach found before a general manager", {{JOB_HEAD_COACH, year, 6}, {JOB_GENERAL_MANAGER, year, 6}}, 70},
        {"a general manager found before a head coach", {{JOB_GENERAL_MANAGER, year, 6}, {JOB_HEAD_COACH, year, 6}}, 90},
        {"two head coaches left", {{JOB_HEAD_COACH, year, 6}, {JOB_HEAD_COACH, year, 5}}, 70},
        {"an assistant left", {{JOB_ASSISTANT_COACH, year, 6}}, 50},
        {"a general manager left years ago", {{JOB_GENERAL_MANAGER, year - 3, 6}}, 50},
        {"an unfinished end date", {{JOB_GENERAL_MANAGER, year, -1}}, 50},
    };
    addStaff(JOB_GENERAL_MANAGER, home, 40);
    addStaff(JOB_HEAD_COACH, home, 40);
    home->ownersGoal = 0;
    home->currentStatLine.regulationLosses = 30;  // enough results to be judged; no past game, no losing run
    const int clubStaff = g_PersonalList.size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The clubs' own staff fill the first clubStaff places, so taking people from the end
        // removes just the leavers of the previous case and leaves the ids of the others
        // unchanged.
        while (g_PersonalList.size() > clubStaff)
            delete g_PersonalList.takeLast();
        for (const Leaver& leaver : c.leavers) {
            // Added without a team, so he has no history yet and the home club's job becomes entry
            // 0, the one whose end the SetJobHistoryValue calls fill in. Added with a team, he
            // would have a 2015 entry in that place.
            CPersonal* person = addStaff(leaver.job, nullptr);
            person->AddJobHistoryEntry(home->id, 100000, year - 5, 7, 1);
            person->SetJobHistoryValue(0, 5, leaver.endYear);
            person->SetJobHistoryValue(0, 6, leaver.endMonth);
            person->SetJobHistoryValue(0, 7, 30);
        }
        home->gmOnNotice = home->coachOnNotice = false;
        reseed(11);
        record(scheduleGame(home, away, 1, 4, false, GAME_REGULAR_SEASON));
        // The owner's confidence is not set back between cases: the verdict puts it at a value of
        // its own, so the assistant's case expects 50 straight after a case that ended at 70.
        EXPECT_EQ(owner(home)->confidence, c.confidence);
        EXPECT_FALSE(home->gmOnNotice) << "no score of a first loss reaches a roll";
        world.league->m_lGames.clear();  // the next case's loss is again the first
    }
}

// Uses the same 120 losses that put the manager on notice after a defeat, so a tie handled like a
// loss would show here. Both starting states are tried, since a tie must neither set the notice
// nor lift it.
TEST_F(OwnerReaction, TiesChangeNoNoticeState)
{
    CPersonal* manager = addStaff(JOB_GENERAL_MANAGER, home, 40);
    home->ownersGoal = 2;
    away->ownersGoal = 2;
    home->currentStatLine.regulationLosses = 120;
    QList<int> losses;
    for (int i = 0; i < 120; ++i)
        losses << -1;
    pastResults(losses);
    for (bool onNotice : {false, true}) {
        SCOPED_TRACE(onNotice ? "on notice" : "not on notice");
        home->gmOnNotice = onNotice;
        reseed(8);
        record(scheduleGame(home, away, 2, 2, false, GAME_REGULAR_SEASON));
        EXPECT_EQ(home->gmOnNotice, onNotice);
        EXPECT_EQ(home->generalManagerId, manager->id);
        EXPECT_EQ(owner(home)->confidence, 50);
    }
}

TEST_F(OwnerReaction, StraightWinsTakeTheManagerOffNotice)
{
    struct Case {
        const char* name;
        QList<int> past;
        bool stillOnNotice;
    };
    // The recorded game is itself a win, so two wins before it make a run of three, which lifts
    // the notice; one win before makes two, and a loss just before makes one, and neither is
    // enough.
    const Case cases[] = {
        {"one win before", {-1, -1, 1}, true},
        {"two wins before", {-1, 1, 1}, false},
        {"a loss last", {1, 1, -1}, true},
    };
    addStaff(JOB_GENERAL_MANAGER, home, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.league->m_lGames.clear();
        pastResults(c.past);
        home->gmOnNotice = true;
        // Starting from 0 tells the two outcomes apart: a manager taken off notice brings the
        // owner to 10, and one still on notice leaves him at 0.
        owner(home)->confidence = 0;
        reseed(3);
        record(scheduleGame(home, away, 4, 1, false, GAME_REGULAR_SEASON));
        EXPECT_EQ(home->gmOnNotice, c.stillOnNotice);
        EXPECT_EQ(owner(home)->confidence, c.stillOnNotice ? 0 : 10);
    }
}

TEST_F(OwnerReaction, NationalTeamGamesLeaveTheOwnersAlone)
{
    const QList<CTeam*> previousNational = g_NationalTeamList;
    g_NationalTeamList = g_TeamList;  // the clubs stand in for national teams of the same ids
    addStaff(JOB_GENERAL_MANAGER, home, 40);
    home->ownersGoal = 0;
    reseed(5);
    record(scheduleGame(home, away, 0, 6, false, GAME_NATIONAL_TOURNAMENT));
    // Taken straight after the recording and compared with the first number after the same seed.
    // They agree if the recorder drew nothing; a single draw would have moved the sequence on.
    const uint32_t next = g_Random.randInt();
    reseed(5);
    g_NationalTeamList = previousNational;
    EXPECT_EQ(next, g_Random.randInt()) << "no draw was made";
    EXPECT_EQ(owner(home)->confidence, 50);
    EXPECT_EQ(owner(away)->confidence, 50);
    EXPECT_FALSE(home->gmOnNotice);
}

TEST_F(OwnerReaction, TheSeasonReviewsFiringChancesFollowTheSeason)
{
    CPersonal* coach = addStaff(JOB_HEAD_COACH, home);
    struct Case {
        const char* name;
        int wins, losses;
        int recordLeague;  // -1: no season record; else the league of the newest one
        uint16_t points;
        int coachSeasons;  // seasons of the head coach's records with the club in its league
        int managerChance, coachChance;
    };
    const int own = world.league->m_iId;
    // The share is wins over games: 18 of 25 is 0.72, 7 of 20 is 0.35. Between rows with another
    // league's record, a share of 0.1 expects 45 for the coach and no game 15, so playing nothing
    // is the mildest case for him and not the worst. Six seasons then bring 15 down to 9, one
    // point a season.
    const Case cases[] = {
        {"no record, a share of 0.72", 18, 7, -1, 0, 0, 0, 0},
        {"no record, no game", 0, 0, -1, 0, 0, 0, 0},
        {"another league's record, a share of 0.1", 1, 9, own + 1, 0, 0, 19, 45},
        {"own league's record with points, a share of 0.35", 7, 13, own, 20, 0, 2, 25},
        {"own league's record without points, a share of 0.55", 11, 9, own, 0, 0, 4, 25},
        {"no game counts as a full share for the coach", 0, 0, own + 1, 0, 0, 9, 15},
        {"a coach of six seasons", 0, 0, own + 1, 0, 6, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        home->currentStatLine.regulationWins = uint16_t(c.wins);
        home->currentStatLine.regulationLosses = uint16_t(c.losses);
        home->currentStatLine.points = c.points;
        // The club holds its records by plain pointer, so the old ones are deleted and the list
        // emptied before the next row adds its single record, which is then also the newest.
        qDeleteAll(home->seasonRecords);
        home->seasonRecords.clear();
        if (c.recordLeague >= 0) {
            auto* record = new TeamSeasonRecord(home->id);
            record->leagueId = c.recordLeague;
            home->seasonRecords.append(record);
        }
        qDeleteAll(coach->seasonRecords);
        coach->seasonRecords.clear();
        for (int season = 0; season < c.coachSeasons; ++season) {
            // Two records are added for the same year, so six seasons make twelve records. The
            // expected drop of 6 holds only if a year is counted once.
            for (uint16_t kind : {uint16_t(1), uint16_t(4)}) {  // a season's regular and pre-season lines
                auto* record = new StaffSeasonRecord;
                record->year = uint16_t(2014 + season);
                record->teamId = uint16_t(home->id);
                record->leagueId = uint16_t(own);
                record->gameKind = kind;
                coach->seasonRecords.append(record);
            }
        }
        // The argument chooses whose chance is asked: false for the general manager, true for the
        // head coach.
        EXPECT_EQ(home->GetManagementFiringChance(false), c.managerChance);
        EXPECT_EQ(home->GetManagementFiringChance(true), c.coachChance);
    }
    qDeleteAll(home->seasonRecords);
    home->seasonRecords.clear();
}

// With a playoff tournament: home won the final over away; club 2 missed the playoffs.
TEST_F(OwnerReaction, APlayoffChampionWithAStrongSeasonIsNeverFired)
{
    auto* playoffs = new CTournament;
    playoffs->m_iId = g_TournamentList.size();
    playoffs->m_iType = 2;
    playoffs->m_iLeagueId = world.league->m_iId;
    // The winner's four wins below reach this number, which is what makes the series decided and
    // home the champion.
    playoffs->m_iSeriesFormat[3] = 4;  // a best-of-seven final
    playoffs->m_lParticipants = {home, away};
    TournamentSeries final;
    final.m_pTeam1 = home;
    final.m_pTeam2 = away;
    final.m_iWins1 = 4;
    final.m_iWins2 = 1;
    playoffs->m_lRound0.append(final);
    g_TournamentList.append(playoffs);
    // These two checks make sure the league finds this tournament and reads home as its champion;
    // otherwise the rows below would be testing a season without playoffs.
    ASSERT_EQ(world.league->GetPlayoffTournament(), playoffs);
    ASSERT_EQ(playoffs->GetChampion(), home->id);
    CTeam* missed = world.teams.at(2);

    struct Case {
        const char* name;
        CTeam* club;
        int wins, losses;
        int recordLeague;  // -1: no season record
        bool recordInPlayoffs;
        uint16_t points;
        int managerChance, coachChance;
    };
    const int own = world.league->m_iId;
    // Without a tournament, the previous test expects 19 and 45 for a share of 0.1 with another
    // league's record. Here the same share gives the champion 0 and 0, the finalist 0 and 25, and
    // the club that missed the playoffs after taking part the season before 29 and 60.
    const Case cases[] = {
        {"the champion, a share of 0.72, no record", home, 18, 7, -1, false, 0, 0, 0},
        {"the champion, a share of 0.72, a record here with points", home, 18, 7, own, true, 40, 0, 0},
        {"the champion, a share of 0.1", home, 1, 9, own + 1, false, 0, 0, 0},
        {"the finalist, a share of 0.1", away, 1, 9, own + 1, false, 0, 0, 25},
        {"out of the playoffs after a playoff season, a share of 0.1", missed, 1, 9, own + 1, true, 0, 29, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTeam* club = c.club;
        club->currentStatLine.regulationWins = uint16_t(c.wins);
        club->currentStatLine.regulationLosses = uint16_t(c.losses);
        club->currentStatLine.points = c.points;
        qDeleteAll(club->seasonRecords);
        club->seasonRecords.clear();
        if (c.recordLeague >= 0) {
            auto* record = new TeamSeasonRecord(club->id);
            record->leagueId = c.recordLeague;
            record->playoffParticipant = c.recordInPlayoffs;
            club->seasonRecords.append(record);
        }
        // Puts a new head coach without season records in the post, so no years of service lower
        // the chance. Those from earlier rows stay in the staff list.
        addStaff(JOB_HEAD_COACH, club);
        EXPECT_EQ(club->GetManagementFiringChance(false), c.managerChance);
        EXPECT_EQ(club->GetManagementFiringChance(true), c.coachChance);
    }

    // The champion's review, whatever the draws: his general manager and head coach stay.
    home->currentStatLine.regulationWins = 18;
    home->currentStatLine.regulationLosses = 7;
    qDeleteAll(home->seasonRecords);
    home->seasonRecords.clear();
    // These two take over the posts, so the coach checked below is this one and not one left by
    // the rows above.
    CPersonal* manager = addStaff(JOB_GENERAL_MANAGER, home);
    CPersonal* coach = addStaff(JOB_HEAD_COACH, home);
    addStaff(JOB_GENERAL_MANAGER, nullptr);  // free to be hired, were anybody fired
    addStaff(JOB_HEAD_COACH, nullptr);
    // The review draws at random, so forty seeds are tried from the same state, and the first one
    // that changes either post ends the test and names itself.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        reseed(seed);
        home->KiReviewManagement();
        ASSERT_EQ(home->generalManagerId, manager->id) << "seed " << seed;
        ASSERT_EQ(home->headCoachId, coach->id) << "seed " << seed;
    }

    for (CTeam* club : world.teams) {
        qDeleteAll(club->seasonRecords);
        club->seasonRecords.clear();
    }
    // The tournament is taken out of the global list before it is deleted, so the list does not
    // keep a pointer to freed memory for later tests.
    g_TournamentList.removeOne(playoffs);
    delete playoffs;
}

TEST_F(OwnerReaction, OnlyComputerClubsReviewTheirHeadCoach)
{
    // The same poor season is reviewed under a human manager and then with the post empty, so what
    // differs is who runs the club.
    for (bool human : {true, false}) {
        SCOPED_TRACE(human ? "a human-run club" : "a computer club");
        CPersonal* manager = addStaff(JOB_GENERAL_MANAGER, home);
        manager->humanManager = human;
        manager->mayBeDismissed = false;  // the manager himself stays either way
        if (!human)
            home->generalManagerId = -1;  // nobody reviews a missing manager
        CPersonal* coach = addStaff(JOB_HEAD_COACH, home);
        addStaff(JOB_HEAD_COACH, nullptr);  // free to be hired
        home->currentStatLine.regulationWins = 1;
        home->currentStatLine.regulationLosses = 9;  // a coach's chance of 45
        int fired = 0;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            reseed(seed);
            // A review that fires the coach changes the post and may change his team, so both are
            // put back before each seed and the twenty reviews all begin with him in place.
            home->headCoachId = coach->id;
            coach->teamId = home->id;
            home->KiReviewManagement();
            fired += home->headCoachId != coach->id ? 1 : 0;
        }
        // A firing depends on the draw, so for the computer club one in twenty reviews is enough,
        // while for a human-run club not a single one may happen.
        if (human)
            EXPECT_EQ(fired, 0);
        else
            EXPECT_GT(fired, 0);
        EXPECT_EQ(home->generalManagerId, human ? manager->id : home->generalManagerId);
    }
}

}  // namespace
