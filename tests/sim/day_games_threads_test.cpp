// A day's games played at once on several threads: the same world, game for game and record for record, for any
// number of threads, and a day's games each drawing from a stream of its own.
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "foundation/config_file.h"
#include "foundation/game_threads.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "sim/day_advance.h"
#include "sim/day_games.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "news/message.h"
#include "support/shipped_signature.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/save_slot_index.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using rkv_test::FixtureWorld;

// The places a list's block holds, filled or not. Qt 5's list keeps no accessor for them; its one member is the
// pointer to its block.
int listPlaces(const QList<GameEvent*>& list)
{
    // The cast below reads the list object's own bytes as a block pointer, so a Qt whose list held
    // anything more must stop the build here.
    static_assert(sizeof(QList<GameEvent*>) == sizeof(QListData::Data*), "a list is the pointer to its block");
    const QListData::Data* block = *reinterpret_cast<QListData::Data* const*>(&list);
    // `alloc` counts the places made, not those in use. A list that never got a block shares Qt's
    // empty one, whose count is 0, so an empty list shows no room left.
    return block->alloc;
}

constexpr int kClubsPerLeague = 8;
// Each club meets the 7 others twice, so 8 clubs need 14 rounds.
constexpr int kRounds = 2 * (kClubsPerLeague - 1);

// Two leagues' double round robin played day by day as the continue driver plays it, on a given number of threads.
class DayGamesOnThreads : public ::testing::Test
{
protected:
    // Plain values copied out of the world while it lives. The world is gone when playSeason
    // returns, so nothing here may point into it.
    struct Season {
        uint64_t signature = 0;
        int played = 0;
        QStringList letters;  // the inbox in its order (the letters of games played at once too)
        int events = 0;            // the played games' events
        int gamesWithRoomLeft = 0;  // played games whose event list holds more places than events
        int eventsApart = 0;        // played games' events that do not follow the one before in memory
    };

    // A new fixture world each time, built from the same seed, its season played on `threads` threads.
    static Season playSeason(int threads)
    {
        // The thread count is process-wide and outlives the world. It is set before the first day
        // is played and given back with 0 at the end.
        setGameThreadCount(threads);
        Season season;
        {
            // Declared first in the block and so destroyed last: the folders outlast the world and
            // the database that uses them.
            rkv_test::ScopedProgramFolders folders;
            rkv_test::ScopedSettings programSettings;
            programSettings.settings.rolling_saves = 0;
            FixtureWorld world(kClubsPerLeague, 20240101);
            CSim sim;
            GameSettings settings;
            SaveSlotIndex index;
            // The globals are about to point at locals of this block. The old pointers are kept so
            // that they can be put back before those locals die.
            CSim* const previousSim = g_CSim;
            GameSettings* const previousSettings = g_GameSettings;
            SaveSlotIndex* const previousIndex = g_SaveSlotIndex;
            QList<LeagueEvent*>* const previousCalendar = leagueEventCalendar();
            g_CSim = &sim;
            g_GameSettings = &settings;
            g_SaveSlotIndex = &index;
            settings.autosave_frequency = 4;  // never
            g_SimScreenShown = false;
            auto* db = new DATABASE(QStringLiteral("Threads.lg"));
            g_DATABASE = db;
            db->CreateGameFolders();
            setLeagueEventCalendar(&db->m_lLeagueEvents);

            world.addLeague(kClubsPerLeague);
            // The rules must name the number of games the schedule below really gives each club,
            // 14.
            for (LeagueRules* rules : qAsConst(g_RulesList))
                rules->RegSeasonGames = kRounds;
            world.generateRosters(QList<int>{4, 5, 6, 7});
            world.readyForGames();
            scheduleDoubleRoundRobin(*g_LeagueList.at(0));
            scheduleDoubleRoundRobin(*g_LeagueList.at(1));
            // Seeded after the rosters and the schedule are made, so the first day starts from the
            // same draws in each run, however many were used in building the world.
            g_Random.seed(77);
            // The rounds fall on days 0 to 13. The fifteenth pass runs one more day after the last
            // round.
            for (int day = 0; day < kRounds + 1; ++day) {
                sim.simulateDay(false);
                AdvanceWorldDate();
            }
            // The results are gathered before CloseGame, while the leagues, games and messages can
            // still be read.
            season.signature = rkv_test::worldSignature();
            season.played = rkv_test::playedGameCount();
            for (const CLeague* league : qAsConst(g_LeagueList))
                for (const Game* game : league->m_lGames)
                    if (game && game->m_bPlayed) {
                        season.events += game->m_lEvents.size();
                        season.gamesWithRoomLeft += listPlaces(game->m_lEvents) > game->m_lEvents.size() ? 1 : 0;
                        // Starts at 1 because each event is compared with the one before it.
                        // Neighbours in one block are exactly one GameEvent apart, so any other
                        // distance counts as a break.
                        for (int i = 1; i < game->m_lEvents.size(); ++i)
                            season.eventsApart += game->m_lEvents.at(i) == game->m_lEvents.at(i - 1) + 1 ? 0 : 1;
                    }
            // Only these four fields are compared, not the wording. Since the list keeps the inbox
            // order, the same letters in another order also count as a difference.
            for (const Message* message : qAsConst(db->m_lMessages))
                if (message)
                    season.letters << QStringLiteral("%1/%2/%3/%4")
                                          .arg(message->category)
                                          .arg(message->senderId)
                                          .arg(message->recipientId)
                                          .arg(message->action);

            // The teardown runs by hand inside the block because the database is a raw pointer and
            // the globals still refer to `sim`, `settings` and `index`.
            db->CloseGame(false);
            world.relinkWorld();
            delete db;
            g_DATABASE = nullptr;
            setLeagueEventCalendar(previousCalendar);
            g_SaveSlotIndex = previousIndex;
            g_GameSettings = previousSettings;
            g_CSim = previousSim;
        }
        setGameThreadCount(0);
        return season;
    }

    // The circle method, one round a day from the world's first day.
    static void scheduleDoubleRoundRobin(CLeague& league)
    {
        QList<int> ids;
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team->leagueId == league.m_iId)
                ids.append(team->id);
        // The pairing needs an even number of clubs, as an odd one leaves the middle of `order`
        // without an opponent. With no club or just one, the loop runs no round.
        const int n = ids.size();
        for (int round = 0; round < 2 * (n - 1); ++round) {
            const int r = round % (n - 1);
            // The first club stays in place while the others turn by `r`. With 8 clubs at places 0
            // to 7, round 0 pairs 0-7, 1-6, 2-5 and 3-4, and round 1 pairs 0-1, 2-7, 3-6 and 4-5.
            QList<int> order{ids.first()};
            for (int i = 0; i < n - 1; ++i)
                order.append(ids.at(1 + (i + r) % (n - 1)));
            for (int i = 0; i < n / 2; ++i) {
                // Pairs are taken from both ends inwards. From round n - 1 on, the same pairs
                // return with home and away swapped: round 7 is round 0 at the other club's rink.
                int home = order.at(i), away = order.at(n - 1 - i);
                if (round >= n - 1)
                    std::swap(home, away);
                auto* game = new Game;
                // The id is the game's index in the league's list, so it has to be read before the
                // append.
                game->m_iId = league.m_lGames.size();
                game->m_iLeagueId = league.m_iId;
                game->m_iTournamentId = -1;
                game->m_Date = FixtureWorld::kToday.addDays(round);
                game->m_nHomeTeamId = uint16_t(home);
                game->m_nAwayTeamId = uint16_t(away);
                game->m_nType = GAME_REGULAR_SEASON;
                league.m_lGames.append(game);
            }
        }
    }
};

TEST_F(DayGamesOnThreads, TheSeasonIsTheSameForOneTwoAndFourThreads)
{
    const Season one = playSeason(1);
    // 2 leagues x 14 rounds x 4 games = 112.
    EXPECT_EQ(one.played, 2 * kRounds * kClubsPerLeague / 2) << "every game of both leagues is played";
    // The closing 1 repeats the reference run after the threaded ones, so anything they leave
    // behind in the process would show as a difference.
    for (int threads : {2, 4, 1}) {
        const Season other = playSeason(threads);
        EXPECT_EQ(other.played, one.played) << threads << " threads";
        EXPECT_EQ(other.signature, one.signature) << threads << " threads";
        EXPECT_EQ(other.letters, one.letters) << threads << " threads";
    }
}

TEST_F(DayGamesOnThreads, TheGamesCountTheirCpuByPartOnEveryThread)
{
    // The counters add up over all games played in the process. Without this, seasons of earlier
    // tests would break the equality with `played`.
    clearDayGamesCpu();
    const Season season = playSeason(2);
    const DayGamesCpu cpu = dayGamesCpu();
    EXPECT_EQ(cpu.games, season.played) << "every recorded game is counted once";
    EXPECT_GT(cpu.steps, int64_t(100) * season.played) << "a game plays many steps";
    EXPECT_GT(cpu.playNs, 0);
    EXPECT_GT(cpu.prepareNs, 0);
    EXPECT_LE(cpu.prepareNs, cpu.playNs) << "the preparing is part of the play";
    EXPECT_GT(cpu.recordNs, 0);
    EXPECT_GT(cpu.rostersNs, 0);
    clearDayGamesCpu();
    const DayGamesCpu cleared = dayGamesCpu();
    EXPECT_EQ(cleared.games, 0);
    EXPECT_EQ(cleared.steps, 0);
    EXPECT_EQ(cleared.playNs, 0);
    EXPECT_EQ(cleared.recordNs, 0);
}

TEST_F(DayGamesOnThreads, ARecordedGameKeepsItsEventsInOneBlockWithoutTheRoomMadeForThem)
{
    const Season season = playSeason(2);
    // With no game played, the two zero counts below would pass without testing anything.
    ASSERT_GT(season.played, 0);
    EXPECT_GT(season.events, 100 * season.played) << "a game records a few hundred events";
    EXPECT_EQ(season.gamesWithRoomLeft, 0) << "the room for a game's events ends with its recording";
    EXPECT_EQ(season.eventsApart, 0) << "a recorded game holds its events in one block, in their order";
}

TEST(GameThreadCount, ASettingOverridesTheEnvironmentAndStaysWithinOneToEight)
{
    setGameThreadCount(3);
    EXPECT_EQ(gameThreadCount(), 3);
    setGameThreadCount(40);
    EXPECT_EQ(gameThreadCount(), kMaxGameThreads);
    // 0 drops the setting. The count then depends on the environment, so only its range can be
    // tested.
    setGameThreadCount(0);
    EXPECT_GE(gameThreadCount(), 1);
    EXPECT_LE(gameThreadCount(), kMaxGameThreads);
    EXPECT_GE(defaultGameThreadCount(), 1);
    EXPECT_LE(defaultGameThreadCount(), kMaxGameThreads);
}

TEST(GameThreadCount, TheInstallationsSettingIsTakenWhenItHoldsACount)
{
    const rkv_test::ScopedProgramFolders folders;
    const QString preferences = baseFolder(DUDA_PREF_DATA);
    ASSERT_TRUE(writeConfigValue(preferences, QStringLiteral("game_threads"), QStringLiteral("2")));
    EXPECT_TRUE(applyGameThreadSetting(preferences));
    EXPECT_EQ(gameThreadCount(), 2);
    // A refused value returns false and leaves the last accepted count, 2, in force.
    for (const char* bad : {"none", "0", "-3"}) {
        ASSERT_TRUE(writeConfigValue(preferences, QStringLiteral("game_threads"), QString::fromLatin1(bad)));
        EXPECT_FALSE(applyGameThreadSetting(preferences)) << bad;
        EXPECT_EQ(gameThreadCount(), 2) << bad;
    }
    // Too large a number is still a count: it is accepted and cut to the maximum, unlike the
    // refused values above.
    ASSERT_TRUE(writeConfigValue(preferences, QStringLiteral("game_threads"), QStringLiteral("12")));
    EXPECT_TRUE(applyGameThreadSetting(preferences));
    EXPECT_EQ(gameThreadCount(), kMaxGameThreads);
    setGameThreadCount(0);
}

// The day's other work shared out among the game threads: every part runs once, and what each part wrote is there
// when the call returns.
TEST(GameThreadCount, WorkSharedOutRunsEveryPartOnce)
{
    // The pairs include more threads than parts (8 and 1) and no part at all, where the call must
    // simply return.
    for (int threads : {1, 2, 8}) {
        setGameThreadCount(threads);
        for (int count : {0, 1, 5, 40}) {
            // Each part has a slot of its own, so the threads share no element and need no lock. A
            // skipped part would leave 0, a repeated one 2.
            std::vector<int> runs(size_t(count), 0);
            runOnGameThreads(count, [&runs](int part) { ++runs[size_t(part)]; });
            EXPECT_EQ(std::vector<int>(size_t(count), 1), runs) << threads << " threads, " << count << " parts";
        }
    }
    setGameThreadCount(0);
}

}  // namespace
