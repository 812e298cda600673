// Tests of the owner's monthly and season-end review of his club's general manager.
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/message.h"
#include "world/leagues/game.h"
#include "world/leagues/league_test_helpers.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include "support/test_environment.h"
#include "support/world_date_hook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kClubs = 10;

// The random step of a monthly review from this seed: what it adds to the confidence (-2 to 2).
double monthlyStep(uint32_t seed)
{
    g_Random.seed(seed);
    g_Random.reload();
    const double r = double(g_Random.randInt()) / 4294967296.0;
    const double r2 = double(g_Random.randInt()) / 4294967296.0;
    g_Random.seed(seed);
    g_Random.reload();
    return r < 0.5 ? 2.0 * r2 : -2.0 * r2;
}

// Ten clubs of one league (15 January 2020), ranked by points in list order: club i has 100 - 5i points. The
// reviewed club is `club`, with its owner and a general manager who started in 2018; the regular season
// started on 1 October.
class OwnerReviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previousDatabase = g_DATABASE;
        g_DATABASE = &db;
        previousManager = g_CurrentManagerIndex;
        g_CurrentManagerIndex = -1;  // the user plays none of the staff here
        league = world.addLeague();
        league->m_bPlayable = true;
        for (int i = 0; i < kClubs; ++i) {
            CTeam* team = world.addTeam(league->m_iId);
            team->currentStatLine.points = uint16_t(100 - 5 * i);
        }
        addGame(QDate(2019, 10, 1), 8, 9, 2, 1, false);
        placeClub(4);
    }
    void TearDown() override
    {
        g_DATABASE = previousDatabase;
        qDeleteAll(games);
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_TournamentList.clear();
        g_CurrentManagerIndex = previousManager;
    }

    // Staff of the club at list position `index`: its owner (patience 20, confidence 50) and general manager.
    void placeClub(int index)
    {
        club = g_TeamList.at(index);
        if (!owner) {
            owner = addStaff(JOB_TEAM_OWNER);
            manager = addStaff(JOB_GENERAL_MANAGER);
            manager->AddJobHistoryEntry(index, 100000, 2018, 7, 1);
        }
        owner->teamId = club->id;
        manager->teamId = club->id;
        owner->patience = 20;
        owner->confidence = 50;
        club->generalManagerId = manager->id;
    }
    CPersonal* addStaff(int32_t job)
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        person->job = job;
        g_PersonalList.append(person);
        return person;
    }
    // A played regular-season game; overtime puts its one event into period 4.
    Game* addGame(const QDate& date, int home, int away, int homeGoals, int awayGoals, bool overtime)
    {
        auto* game = new Game;
        game->m_Date = date;
        game->m_nType = GAME_REGULAR_SEASON;
        game->m_nHomeTeamId = uint16_t(home);
        game->m_nAwayTeamId = uint16_t(away);
        game->m_nHomeGoals = uint16_t(homeGoals);
        game->m_nAwayGoals = uint16_t(awayGoals);
        game->m_bPlayed = true;
        if (overtime) {
            auto* event = new GameEvent;
            event->m_nPeriod = 4;
            game->m_lEvents.append(event);
        }
        game->m_iId = league->m_lGames.size();
        league->m_lGames.append(game);
        games.append(game);
        return game;
    }
    // A running playoff tournament of the league whose final the club won (round 0) or that it missed (-1).
    void runPlayoffs(int round)
    {
        playoffs.m_iType = 0;
        playoffs.m_iLeagueId = league->m_iId;
        playoffs.m_lRound0.clear();
        playoffs.m_lRound2.clear();
        TournamentSeries series;
        // A missed bracket is played by the first two clubs, which no season case reviews.
        series.m_pTeam1 = round >= 0 ? club : g_TeamList.at(0);
        series.m_pTeam2 = g_TeamList.at(1);
        series.m_iWins1 = 4;
        (round <= 1 ? playoffs.m_lRound0 : playoffs.m_lRound2).append(series);
        if (!g_TournamentList.contains(&playoffs))
            g_TournamentList.append(&playoffs);
    }
    void reseed(uint32_t seed)
    {
        g_Random.seed(seed);
        g_Random.reload();
    }
    QList<Message*> letters() const
    {
        QList<Message*> found;
        for (Message* m : db.m_lMessages)
            if (m && m->GetTitle() == QStringLiteral("Board Confidence Update"))
                found.append(m);
        return found;
    }

    rkv_test::ScopedProgramFolders folders;
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook dateHook;
    DATABASE db{QStringLiteral("Review.lg")};
    DATABASE* previousDatabase = nullptr;
    int32_t previousManager = -1;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
    CPersonal* owner = nullptr;
    CPersonal* manager = nullptr;
    QList<Game*> games;
    CTournament playoffs;
};

// Each row: the club's place (1-10), the owner's goal, patience and confidence, and what the month adds before
// the random step.
struct MonthRow
{
    const char* name;
    int place;
    uint16_t goal;
    uint16_t patience;
    uint16_t confidence;
    int change;
};

TEST_F(OwnerReviewTest, MonthlyReviewMovesTheConfidenceByGradeGoalAndPatience)
{
    const std::vector<MonthRow> rows = {
        {"middle fifth, title goal, patient owner", 5, 0, 20, 50, 3},
        {"middle fifth, title goal, impatient owner", 5, 0, 2, 50, -3},
        {"second fifth, playoffs goal", 3, 1, 20, 50, 8},
        {"fourth fifth, playoff race, patience 11", 7, 2, 11, 50, -3},
        {"last fifth, rebuild, patience 8", 9, 3, 8, 50, -4},
        {"best fifth, stay up", 1, 4, 5, 50, 15},
        {"patience above 20 counts as 20", 3, 1, 25, 50, 8},
        {"best fifth from 95 stops at 100", 1, 4, 20, 95, 15},
        {"last place from 5 stops at 0", 10, 0, 1, 5, -11},
        {"a season-end 135 comes back to 100", 5, 2, 20, 135, 5},
    };
    for (const MonthRow& row : rows) {
        placeClub(row.place - 1);
        club->ownersGoal = row.goal;
        owner->patience = row.patience;
        owner->confidence = row.confidence;
        const uint32_t seed = uint32_t(row.place * 31 + row.goal);
        const double step = monthlyStep(seed);
        const int expected = int(std::clamp(std::trunc(row.confidence + row.change + step), 0.0, 100.0));
        owner->ReviewGeneralManager(false);
        EXPECT_EQ(owner->confidence, expected) << row.name << " step " << step;
        EXPECT_LE(owner->confidence, 100) << row.name;
    }
}

TEST_F(OwnerReviewTest, NoReviewInTheGeneralManagersFirstThirtyDays)
{
    struct Row {
        QDate started;
        bool reviewed;
    };
    const std::vector<Row> rows = {
        {QDate(2019, 12, 17), false},  // 29 days ago
        {QDate(2019, 12, 16), true},   // 30 days ago
        {QDate(2020, 1, 15), false},   // today
    };
    for (const Row& row : rows) {
        manager->jobHistory.clear();
        manager->AddJobHistoryEntry(club->id, 1000, row.started.year(), row.started.month(), row.started.day());
        owner->confidence = 50;
        reseed(77);
        const uint32_t next = [] {
            const uint32_t value = g_Random.randInt();
            g_Random.seed(77);
            g_Random.reload();
            return value;
        }();
        owner->ReviewGeneralManager(false);
        if (row.reviewed) {
            EXPECT_NE(g_Random.randInt(), next) << row.started.toString().toStdString();  // the month drew its two values
        } else {
            EXPECT_EQ(owner->confidence, 50) << row.started.toString().toStdString();
            EXPECT_EQ(g_Random.randInt(), next) << row.started.toString().toStdString();
        }
    }
}

TEST_F(OwnerReviewTest, NothingIsReviewedWithoutAClubItsManagerOrForTheHumanOwner)
{
    owner->confidence = 50;
    g_CurrentManagerIndex = owner->id;  // the user plays the owner
    owner->ReviewGeneralManager(false);
    EXPECT_EQ(owner->confidence, 50);
    g_CurrentManagerIndex = -1;

    club->generalManagerId = -1;  // nobody runs the club
    manager->teamId = -1;
    owner->ReviewGeneralManager(false);
    EXPECT_EQ(owner->confidence, 50);
    club->generalManagerId = manager->id;
    manager->teamId = club->id;

    owner->teamId = 77;  // a club that does not exist
    owner->ReviewGeneralManager(true);
    EXPECT_EQ(owner->confidence, 50);
    owner->teamId = club->id;

    club->leagueId = 9;  // a league that does not exist
    owner->ReviewGeneralManager(true);
    EXPECT_EQ(owner->confidence, 50);
}

TEST_F(OwnerReviewTest, TheRaceForThePlayoffPlacesMovesTheGrade)
{
    // Second of ten is the second fifth (5 with goal 0); on the line of a final-only bracket (two places) the
    // title goal reads it as the fourth fifth (-3).
    placeClub(1);
    club->ownersGoal = 0;
    const double step = monthlyStep(5);
    owner->ReviewGeneralManager(false);
    EXPECT_EQ(owner->confidence, int(std::trunc(50 + 5 + step)));

    runPlayoffs(-1);
    owner->confidence = 50;
    reseed(5);
    owner->ReviewGeneralManager(false);
    EXPECT_EQ(owner->confidence, int(std::trunc(50 - 3 + step)));

    // Tied on every key, the ninth club in list order stands on the line in points: the playoffs goal counts
    // it in the third fifth (+4) instead of the last (-4).
    for (CTeam* team : g_TeamList)
        team->currentStatLine.points = 40;
    placeClub(8);
    club->ownersGoal = 1;
    reseed(5);
    owner->ReviewGeneralManager(false);
    EXPECT_EQ(owner->confidence, int(std::trunc(50 + 4 + step)));
}

// Each row: the goal, whether the playoffs ran and how far the club got (-1 missed), the owner's patience, the
// club's place and the factor of the season.
struct SeasonRow
{
    const char* name;
    uint16_t goal;
    bool playoffs;
    int round;
    uint16_t patience;
    int place;
    uint16_t confidence;
    int expected;
};

TEST_F(OwnerReviewTest, SeasonEndMultipliesTheConfidenceWithoutALimit)
{
    const std::vector<SeasonRow> rows = {
        {"rebuild and champion: 1.5", 3, true, 0, 10, 5, 90, 135},
        {"title goal, missed, patience 16: 0.9", 0, true, -1, 16, 5, 50, 45},
        {"title goal, missed, patience 5: 0.75", 0, true, -1, 5, 5, 50, 37},
        {"playoff race, out in the quarter-finals: 1.1", 2, true, 3, 10, 5, 40, 44},
        {"stay up, missed, last fifth: 0.92", 4, true, -1, 10, 10, 50, 46},
        {"playoffs goal, no playoffs, second fifth: 1.075", 1, false, -1, 10, 3, 80, 86},
        {"title goal, no playoffs, last fifth: 0.8", 0, false, -1, 10, 10, 50, 40},
    };
    for (const SeasonRow& row : rows) {
        g_TournamentList.clear();
        placeClub(row.place - 1);
        if (row.playoffs)
            runPlayoffs(row.round);
        club->ownersGoal = row.goal;
        owner->patience = row.patience;
        owner->confidence = row.confidence;
        owner->ReviewGeneralManager(true);
        EXPECT_EQ(owner->confidence, row.expected) << row.name;
    }

    // The next monthly review limits what the season end raised.
    g_TournamentList.clear();
    placeClub(0);
    club->ownersGoal = 4;
    owner->confidence = 135;
    owner->ReviewGeneralManager(false);
    EXPECT_EQ(owner->confidence, 100);
}

TEST_F(OwnerReviewTest, HumanClubHearsFromTheBoardAfterFourGamesOfTheMonth)
{
    club->humanTeam = true;
    manager->humanManager = true;
    club->ownersGoal = 1;
    // Three games in the last 30 days: a win, a loss in regulation, a loss in overtime; one older game.
    addGame(QDate(2019, 12, 10), club->id, 0, 3, 1, false);
    addGame(QDate(2019, 12, 20), club->id, 0, 3, 1, false);
    addGame(QDate(2020, 1, 2), 0, club->id, 4, 2, false);
    addGame(QDate(2020, 1, 9), club->id, 1, 2, 3, true);
    owner->ReviewGeneralManager(false);
    EXPECT_TRUE(letters().isEmpty());
    EXPECT_NE(owner->confidence, 50);  // the confidence moved all the same

    addGame(QDate(2020, 1, 15), 2, club->id, 1, 1, false);  // a tie today: the fourth game
    owner->confidence = 50;
    owner->ReviewGeneralManager(false);
    const QList<Message*> sent = letters();
    ASSERT_EQ(sent.size(), 1);
    const Message* letter = sent.first();
    EXPECT_EQ(letter->recipientId, manager->id);
    EXPECT_EQ(letter->senderKind, SenderTeam);
    EXPECT_EQ(letter->senderId, club->id);
    EXPECT_EQ(letter->delivery, DeliverToRecipient);
    // Fifth of ten is the third fifth, short of the playoffs goal; a month of 1 win and 1 regulation loss is
    // the fourth grade for that goal (more wins than 0.55 of the losses, not more than the losses).
    const QString body = letter->GetBody();
    EXPECT_TRUE(body.contains(QStringLiteral(
        "thinks that this season has progressed decently so far, but the team needs to improve in order to "
        "achieve our goal.<br><br>However, the team has not been successful in the last few weeks, the "
        "performance needs to improve significantly. Your record in the last month is only 1-1-2.<br><br>")))
        << body.toStdString();
    EXPECT_TRUE(body.startsWith(owner->GetLinkHtml(LINK_FULL_NAME))) << body.toStdString();
}

TEST_F(OwnerReviewTest, EarlyInTheSeasonTheMonthIsGradedByTheStandings)
{
    club->humanTeam = true;
    manager->humanManager = true;
    club->ownersGoal = 3;
    league->m_lGames.first()->m_Date = QDate(2019, 12, 20);  // the season is 26 days old
    for (int day = 21; day <= 24; ++day)
        addGame(QDate(2019, 12, day), club->id, 0, 5, 0, false);  // four wins: a first-grade month otherwise
    owner->ReviewGeneralManager(false);
    const QList<Message*> sent = letters();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first()->GetBody().contains(QStringLiteral("confirms this impression")));
    EXPECT_TRUE(sent.first()->GetBody().contains(QStringLiteral("4-0-0")));
}

}  // namespace
