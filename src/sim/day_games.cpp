// The day's games on their own generator streams and simulation objects, played at once on a pool of threads.
#include "sim/day_games.h"

#include "engine/sim.h"
#include "foundation/deferred_work.h"
#include "foundation/game_threads.h"
#include "foundation/random_generator.h"
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/teams/team.h"

#include <QtCore/QRunnable>
#include <QtCore/QThreadPool>

#include <atomic>
#include <condition_variable>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace {

// The calling thread's CPU time in nanoseconds.
int64_t threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct GamesCpuCounters {
    std::atomic<int64_t> rostersNs{0};
    std::atomic<int64_t> playNs{0};
    std::atomic<int64_t> recordNs{0};
    std::atomic<int64_t> prepareNs{0};
    std::atomic<int64_t> games{0};
    std::atomic<int64_t> steps{0};
};

GamesCpuCounters& gamesCpu()
{
    static GamesCpuCounters counters;
    return counters;
}

// Adds the CPU time the calling thread spends in its scope to a counter.
class CpuSpent
{
public:
    explicit CpuSpent(std::atomic<int64_t>& counter) : m_counter(counter), m_start(threadCpuNs()) {}
    ~CpuSpent() { m_counter.fetch_add(threadCpuNs() - m_start, std::memory_order_relaxed); }
    CpuSpent(const CpuSpent&) = delete;
    CpuSpent& operator=(const CpuSpent&) = delete;

private:
    std::atomic<int64_t>& m_counter;
    int64_t m_start;
};

// One place of a run: its simulation object and generator are kept from day to day (their storage is reused), and
// each game starts them afresh, so a game never depends on the one the place played before. The last game of a
// call is played on the caller's own object instead.
struct GamePlace {
    GamePlace() { own.usesProgramTexts = false; }
    CSim own;
    CSim* sim = &own;
    RandomGenerator stream{0u};
    DeferredWork deferred;  // the letters the game left, written with its result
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

// Where the main thread and the games of a run meet: the run's start, which games have finished and how many.
struct RunMeeting {
    std::mutex lock;
    std::condition_variable allDone;
    int done = 0;
    std::vector<char> finished;  // by place in the run
};

RunMeeting& runMeeting()
{
    static RunMeeting meeting;
    return meeting;
}

// The place in the running run of the game each club plays (-1 without one), for the recording's waits.
std::vector<int>& clubSlots()
{
    static std::vector<int> byClub;
    return byClub;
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

// Whether a run's games may be recorded while its later games are still being played. A league game's recording
// writes its own two clubs, their players and staff, the league's books, tables and news, none of which a game in
// play reads; what reaches further (a dismissal's hirings) waits for the run's games first (awaitGamesInPlay). A
// tournament game's recording moves its series on, which the tournament's other games read as they start.
bool recordsAsGamesEnd(const QVector<DayGame>& games, int first, int end)
{
    for (int i = first; i < end; ++i)
        if (games.at(i).tournament || !games.at(i).league)
            return false;
    return true;
}

// The part of a game that touches only its two clubs and their players.
void playOnPlace(GamePlace& place, bool quiet)
{
    const CpuSpent spent(gamesCpu().playNs);
    const ScopedDeferredWork leftForLater(place.deferred);
    const ScopedRandomStream stream(place.stream);
    const ScopedPlayingSim playing(place.sim);
    {
        const CpuSpent preparing(gamesCpu().prepareNs);
        place.sim->prepareGame();
        place.sim->initGame();
    }
    place.sim->playGameSteps(quiet);
    gamesCpu().steps.fetch_add(place.sim->lastGameSteps, std::memory_order_relaxed);
}

// The part of a game that writes outside its two clubs: the work its play left, then the result.
void recordOnPlace(GamePlace& place, const DayGame& day)
{
    const CpuSpent spent(gamesCpu().recordNs);
    gamesCpu().games.fetch_add(1, std::memory_order_relaxed);
    const ScopedRandomStream stream(place.stream);
    const ScopedPlayingSim playing(place.sim);
    place.sim->textOn = true;
    for (const std::function<void()>& work : place.deferred)
        work();
    place.deferred.clear();
    place.sim->recordGameOnce(false);
    day.game->m_bPlayed = true;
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
        std::optional<CpuSpent> rosters(std::in_place, gamesCpu().rostersNs);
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
        rosters.reset();
        if (threads <= 1 || end - first == 1) {
            for (int i = first; i < end; ++i)
                playOnPlace(*list[size_t(i)], quiet);
            for (int i = first; i < end; ++i)
                recordOnPlace(*list[size_t(i)], games.at(i));
        } else {
            // The games' start and end meet on a lock of the standard library, which the thread checker follows
            // (it cannot see into the pool's own). The main thread holds it while it hands out the games, so each
            // game starts after everything it wrote.
            RunMeeting& meeting = runMeeting();
            const int count = end - first;
            std::unique_lock<std::mutex> waiting(meeting.lock);
            meeting.done = 0;
            meeting.finished.assign(size_t(count), 0);
            for (int i = first; i < end; ++i) {
                GamePlace* place = list[size_t(i)].get();
                const size_t slot = size_t(i - first);
                pool.start(QRunnable::create([place, slot, quiet] {
                    RunMeeting& met = runMeeting();
                    { const std::lock_guard<std::mutex> begin(met.lock); }
                    playOnPlace(*place, quiet);
                    const std::lock_guard<std::mutex> finished(met.lock);
                    met.finished[slot] = 1;
                    ++met.done;
                    met.allDone.notify_one();
                }));
            }
            if (recordsAsGamesEnd(games, first, end)) {
                // Each game is recorded, in the list's order, as soon as it and the games before it have ended,
                // while the later ones are still being played.
                std::vector<int>& slotOfClub = clubSlots();
                if (slotOfClub.size() < size_t(g_TeamList.size()))
                    slotOfClub.resize(size_t(g_TeamList.size()), -1);
                for (int i = first; i < end; ++i)
                    for (const uint16_t club : {games.at(i).game->m_nHomeTeamId, games.at(i).game->m_nAwayTeamId})
                        if (club < slotOfClub.size())
                            slotOfClub[club] = i - first;
                const std::function<void(int32_t)> awaitRun = [&](int32_t clubId) {
                    std::unique_lock<std::mutex> rest(meeting.lock);
                    if (clubId < 0) {
                        meeting.allDone.wait(rest, [&] { return meeting.done == count; });
                        return;
                    }
                    const int slot = size_t(clubId) < slotOfClub.size() ? slotOfClub[size_t(clubId)] : -1;
                    if (slot >= 0)
                        meeting.allDone.wait(rest, [&] { return meeting.finished[size_t(slot)] != 0; });
                };
                {
                    const ScopedGamesInPlay inPlay(awaitRun);
                    for (int i = first; i < end; ++i) {
                        const size_t slot = size_t(i - first);
                        meeting.allDone.wait(waiting, [&] { return meeting.finished[slot] != 0; });
                        waiting.unlock();
                        recordOnPlace(*list[size_t(i)], games.at(i));
                        waiting.lock();
                    }
                }
                meeting.allDone.wait(waiting, [&] { return meeting.done == count; });
                for (int i = first; i < end; ++i)
                    for (const uint16_t club : {games.at(i).game->m_nHomeTeamId, games.at(i).game->m_nAwayTeamId})
                        if (club < slotOfClub.size())
                            slotOfClub[club] = -1;
            } else {
                meeting.allDone.wait(waiting, [&] { return meeting.done == count; });
                waiting.unlock();
                for (int i = first; i < end; ++i)
                    recordOnPlace(*list[size_t(i)], games.at(i));
            }
        }
        first = end;
    }
}

void runOnGameThreads(int count, const std::function<void(int)>& work)
{
    const int threads = g_trace_mode ? 1 : gameThreadCount();
    if (threads <= 1 || count <= 1) {
        for (int i = 0; i < count; ++i)
            work(i);
        return;
    }
    QThreadPool& pool = gamePool();
    if (pool.maxThreadCount() != threads)
        pool.setMaxThreadCount(threads);
    // The same meeting as the games': the parts start after everything this thread wrote, and it reads what they
    // wrote after they have ended.
    RunMeeting& meeting = runMeeting();
    std::unique_lock<std::mutex> waiting(meeting.lock);
    meeting.done = 0;
    for (int i = 0; i < count; ++i)
        pool.start(QRunnable::create([&work, i] {
            RunMeeting& met = runMeeting();
            { const std::lock_guard<std::mutex> begin(met.lock); }
            work(i);
            const std::lock_guard<std::mutex> finished(met.lock);
            ++met.done;
            met.allDone.notify_one();
        }));
    meeting.allDone.wait(waiting, [&] { return meeting.done == count; });
}

DayGamesCpu dayGamesCpu()
{
    const GamesCpuCounters& counters = gamesCpu();
    DayGamesCpu cpu;
    cpu.rostersNs = counters.rostersNs.load(std::memory_order_relaxed);
    cpu.playNs = counters.playNs.load(std::memory_order_relaxed);
    cpu.recordNs = counters.recordNs.load(std::memory_order_relaxed);
    cpu.prepareNs = counters.prepareNs.load(std::memory_order_relaxed);
    cpu.games = counters.games.load(std::memory_order_relaxed);
    cpu.steps = counters.steps.load(std::memory_order_relaxed);
    return cpu;
}

void clearDayGamesCpu()
{
    GamesCpuCounters& counters = gamesCpu();
    counters.rostersNs = 0;
    counters.playNs = 0;
    counters.recordNs = 0;
    counters.prepareNs = 0;
    counters.games = 0;
    counters.steps = 0;
}

void releaseDayGameSims()
{
    for (const std::unique_ptr<GamePlace>& place : places()) {
        place->own.ResetForNewGame();
        place->deferred.clear();
    }
}

void CSim::ResetDayGameSims()
{
    releaseDayGameSims();
}
