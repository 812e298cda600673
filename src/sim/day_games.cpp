// The day's games on their own generator streams and simulation objects, played at once on a pool of threads.
#include "sim/day_games.h"

#include "engine/sim.h"
#include "foundation/game_threads.h"
#include "foundation/random_generator.h"
#include "foundation/trace_log.h"
#include "news/injury_news.h"
#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/teams/team.h"

#include <QtCore/QRunnable>
#include <QtCore/QThreadPool>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// One place of a run: its simulation object and generator are kept from day to day (their storage is reused), and
// each game starts them afresh, so a game never depends on the one the place played before. The last game of a
// call is played on the caller's own object instead.
struct GamePlace {
    GamePlace() { own.usesProgramTexts = false; }
    CSim own;
    CSim* sim = &own;
    RandomGenerator stream{0u};
    // The game's injury news, posted once the run's games are played.
    QVector<HeldInjuryNews> injuryNews;
};

std::vector<std::unique_ptr<GamePlace>>& places()
{
    static std::vector<std::unique_ptr<GamePlace>> list;
    return list;
}

QThreadPool& gamePool()
{
    static QThreadPool pool;
    return pool;
}

// Where the main thread and the games of a run meet: the run's start and the count of games finished.
struct RunMeeting {
    std::mutex lock;
    std::condition_variable allDone;
    int done = 0;
};

RunMeeting& runMeeting()
{
    static RunMeeting meeting;
    return meeting;
}

bool playsAlone(const Game& game)
{
    const uint16_t type = game.GetType();
    return type == GAME_NATIONAL_TOURNAMENT || type == GAME_ALL_STAR;
}

// The club and its parent clubs: two clubs whose families meet share players (a farm club dresses players of its
// parent's organisation), so their games are never played at once.
void addFamily(int32_t clubId, QVector<int32_t>& family)
{
    family.append(clubId);
    if (const CTeam* club = clubId >= 0 && clubId < g_TeamList.size() ? g_TeamList.at(clubId) : nullptr)
        for (const int32_t parent : club->parentTeams)
            if (parent >= 0)
                family.append(parent);
}

// One past the last game of the run that starts at `first`: consecutive club games whose clubs' families do not meet.
int runEnd(const QVector<DayGame>& games, int first)
{
    if (playsAlone(*games.at(first).game))
        return first + 1;
    QVector<int32_t> inRun;
    QVector<int32_t> families;
    int end = first;
    for (; end < games.size(); ++end) {
        const Game& game = *games.at(end).game;
        if (playsAlone(game))
            break;
        families.clear();
        addFamily(game.GetHomeTeamId(), families);
        addFamily(game.GetAwayTeamId(), families);
        bool meets = false;
        for (const int32_t id : qAsConst(families))
            meets = meets || inRun.contains(id);
        if (meets && end > first)
            break;
        inRun += families;
    }
    return end;
}

// The part of a game that touches only its two clubs and their players.
void playOnPlace(GamePlace& place, bool quiet)
{
    const ScopedRandomStream stream(place.stream);
    const ScopedPlayingSim playing(place.sim);
    const ScopedInjuryNewsHold held(place.injuryNews);
    place.sim->prepareGame();
    place.sim->initGame();
    place.sim->playGameSteps(quiet);
}

}  // namespace

void playDayGames(CSim& caller, const QVector<DayGame>& games, bool quiet)
{
    if (games.isEmpty())
        return;
    std::vector<std::unique_ptr<GamePlace>>& list = places();
    while (list.size() < size_t(games.size()))
        list.push_back(std::make_unique<GamePlace>());
    // The caller plays the last game itself, so that afterwards it holds that game as it did when it played them
    // all.
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->sim = i + 1 == size_t(games.size()) ? &caller : &list[i]->own;
    // Every game's seed first, in the schedule's order: the world's later draws never depend on a game's.
    for (int i = 0; i < games.size(); ++i)
        list[size_t(i)]->stream.seed(g_Random.randInt());

    // The trace log is written as the games go, so with it on they are played one after the other.
    const int threads = g_trace_mode ? 1 : gameThreadCount();
    QThreadPool& pool = gamePool();
    if (pool.maxThreadCount() != threads)
        pool.setMaxThreadCount(threads);

    for (int first = 0; first < games.size();) {
        const int end = runEnd(games, first);
        for (int i = first; i < end; ++i) {
            GamePlace& place = *list[size_t(i)];
            const DayGame& day = games.at(i);
            const ScopedRandomStream stream(place.stream);
            const ScopedPlayingSim playing(place.sim);
            if (place.sim == &place.own)
                place.own.ResetForNewGame();
            place.sim->setGameContext(day.league, day.game, day.tournament);
            place.sim->textOn = g_trace_mode;
            place.sim->prepareRosters();
        }
        if (threads <= 1 || end - first == 1) {
            for (int i = first; i < end; ++i)
                playOnPlace(*list[size_t(i)], quiet);
        } else {
            // The games' start and end meet on a lock of the standard library, which the thread checker follows
            // (it cannot see into the pool's own). The main thread holds it while it hands out the games, so each
            // game starts after everything it wrote.
            RunMeeting& meeting = runMeeting();
            std::unique_lock<std::mutex> waiting(meeting.lock);
            meeting.done = 0;
            for (int i = first; i < end; ++i) {
                GamePlace* place = list[size_t(i)].get();
                pool.start(QRunnable::create([place, quiet] {
                    RunMeeting& met = runMeeting();
                    { const std::lock_guard<std::mutex> begin(met.lock); }
                    playOnPlace(*place, quiet);
                    const std::lock_guard<std::mutex> finished(met.lock);
                    ++met.done;
                    met.allDone.notify_one();
                }));
            }
            meeting.allDone.wait(waiting, [&] { return meeting.done == end - first; });
        }
        for (int i = first; i < end; ++i) {
            GamePlace& place = *list[size_t(i)];
            const ScopedRandomStream stream(place.stream);
            const ScopedPlayingSim playing(place.sim);
            PostHeldInjuryNews(place.injuryNews);
            place.sim->textOn = true;
            place.sim->recordGameOnce(false);
            games.at(i).game->m_bPlayed = true;
        }
        first = end;
    }
}

void releaseDayGameSims()
{
    for (const std::unique_ptr<GamePlace>& place : places())
        place->own.ResetForNewGame();
}

void CSim::ResetDayGameSims()
{
    releaseDayGameSims();
}
