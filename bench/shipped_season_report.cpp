// Shipped-season report: the shipped opening world started as a new user starts it (the modern road from
// "OpeningDay.quick", every league the dialog offers, or only the two base leagues), the manager letting the
// computer run his club, then the continue driver day by day to 30 June. Prints the road's time, the time of every
// month and of the season (wall clock and CPU), the day advance's share of the days, the games played, the peak
// memory and the world signature at the end. The machine may be shared: the CPU figures are the ones to compare.
//
//   shipped_season_report [--base] [--days N] [--per-day] [--check-lists] [--seed S] [--threads N]
//
// --threads sets how many threads play a day's games (1 to 8; the machine's cores by default).
// --check-lists tells at the end of every month how many players the clubs' contract lists miss.
#include "process_clock.h"
#include "shipped_data.h"
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/opening_season.h"
#include "../tests/support/shipped_signature.h"
#include "database/database.h"
#include "engine/line_builder.h"
#include "foundation/game_threads.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "sim/continue_driver.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/resource.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

// A span of days: their time, the day advance's part of it, the games played.
struct Span {
    int days = 0;
    int games = 0;
    Clock total;
    Clock advance;
    void add(const Span& o)
    {
        days += o.days;
        games += o.games;
        total += o.total;
        advance += o.advance;
    }
};

// The driver's hooks: the stops as the user meets them, and each day's times split at the end of its games.
class TimedStops : public rkv_test::StopsTold
{
public:
    void dayGamesPlayed() override { m_gamesEnd = Clock::now(); }
    void dayDone(const QDate& newDate) override
    {
        const Clock end = Clock::now();
        Span day;
        day.days = 1;
        day.total = end - m_dayStart;
        day.advance = end - m_gamesEnd;
        const int played = rkv_test::playedGameCount();
        day.games = played - m_played;
        m_played = played;
        const QDate date = newDate.addDays(-1);
        if (perDay)
            std::printf("  %s  %4d games  %8.1f ms  (CPU %8.1f, day advance %6.1f)\n",
                        qPrintable(date.toString(Qt::ISODate)), day.games, day.total.wall, day.total.cpu,
                        day.advance.cpu);
        if (month.days > 0 && date.month() != monthDate.month())
            closeMonth();
        if (month.days == 0)
            monthDate = date;
        month.add(day);
        season.add(day);
        m_dayStart = Clock::now();
    }
    void start()
    {
        m_played = rkv_test::playedGameCount();
        m_dayStart = Clock::now();
    }
    void closeMonth()
    {
        if (month.days == 0)
            return;
        if (checkLists) {
            const QStringList gaps = rkv_test::contractListGaps();
            std::printf("  %d players off the contract lists%s%s\n", int(gaps.size()), gaps.isEmpty() ? "" : ", first: ",
                        gaps.isEmpty() ? "" : qPrintable(gaps.first()));
        }
        std::printf("  %s  %3d days %5d games  %9.0f ms  (CPU %9.0f, %6.1f ms a day, day advance %4.1f %%)\n",
                    qPrintable(monthDate.toString(QStringLiteral("yyyy-MM"))), month.days, month.games,
                    month.total.wall, month.total.cpu, month.total.cpu / month.days,
                    month.total.cpu > 0 ? 100.0 * month.advance.cpu / month.total.cpu : 0.0);
        month = Span();
    }

    bool perDay = false;
    bool checkLists = false;
    Span month;
    QDate monthDate;
    Span season;

private:
    Clock m_dayStart;
    Clock m_gamesEnd;
    int m_played = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    bool baseOnly = false;
    bool perDay = false;
    bool checkLists = false;
    int days = 0;
    uint32_t seed = 20170815;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--base") == 0)
            baseOnly = true;
        else if (std::strcmp(argv[i], "--per-day") == 0)
            perDay = true;
        else if (std::strcmp(argv[i], "--check-lists") == 0)
            checkLists = true;
        else if (std::strcmp(argv[i], "--days") == 0 && i + 1 < argc)
            days = std::max(0, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc)
            seed = uint32_t(std::strtoul(argv[++i], nullptr, 10));
        else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            setGameThreadCount(std::atoi(argv[++i]));
    }
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);

    rkv_test::NewGameWorkplace workplace;
    if (!QFile::link(QStringLiteral(RKV_OPENING_DAY_DIR), rkv_test::NewGameWorkplace::quickStartFolder())) {
        std::fprintf(stderr, "the opening world cannot be placed as the quick start\n");
        return 1;
    }
    // The shipped storylines and texts, as the program's first start installs them: the news of the world played
    // here then has its texts and the storylines run, as in a player's game.
    if (!rkv_bench::installShippedStorylinesAndTexts())
        return 1;
    g_Random.seed(seed);
    const Clock roadStart = Clock::now();
    const rkv_test::OpeningGame game = rkv_test::startOpeningGame(nullProgressSink(), nullUserMessages(), baseOnly);
    const Clock road = Clock::now() - roadStart;
    if (!game.club) {
        std::fprintf(stderr, "the road failed: %s\n", qPrintable(game.error));
        return 1;
    }
    workplace.gameSettings.day_by_day = true;
    workplace.gameSettings.autosave_frequency = 4;  // never
    if (CPersonal* manager = CPersonal::get(g_CurrentManagerIndex)) {
        // The user who presses "simulate to the end of the season": the computer runs his club.
        manager->coachGames = false;
        manager->aiLineups = manager->aiRosterMoves = manager->aiTransactions = manager->aiTrades = true;
        manager->aiTactics = manager->aiDraft = manager->aiScouting = manager->aiTraining = true;
        manager->doNotDisturb = true;
    }
    const QDate first = workplace.state.current_date;
    const QDate seasonEnd(first.month() >= 7 ? first.year() + 1 : first.year(), 6, 30);
    const QDate until = days > 0 ? std::min(first.addDays(days), seasonEnd) : seasonEnd;
    std::printf("%d game threads; ", gameThreadCount());
    std::printf("%s, from %s to %s; the road took %.0f ms (CPU %.0f)\n",
                baseOnly ? "the base leagues" : "every league of the dialog's default",
                qPrintable(first.toString(Qt::ISODate)), qPrintable(until.toString(Qt::ISODate)), road.wall,
                road.cpu);

    TimedStops hooks;
    hooks.perDay = perDay;
    hooks.checkLists = checkLists;
    hooks.start();
    int stuck = 0;
    while (workplace.state.current_date < until) {
        hooks.told.clear();
        const ContinueRun run = progressWorld(PROGRESS_CONTINUE, hooks);
        if (run.daysSimulated > 0) {
            stuck = 0;
            continue;
        }
        if (++stuck >= 6) {
            std::fprintf(stderr, "the driver does not move on from %s: %s\n",
                         qPrintable(workplace.state.current_date.toString(Qt::ISODate)),
                         qPrintable(hooks.told.join(QStringLiteral("; "))));
            return 1;
        }
        for (const QString& told : qAsConst(hooks.told))
            rkv_test::answerClubStop(game.club, told);
        hooks.start();
    }
    hooks.closeMonth();

    const Span& s = hooks.season;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("season: %d days, %d games in %.0f ms (CPU %.0f ms, %.1f ms a day, %.3f ms a game); "
                "day advance %.1f %% of the CPU time; peak memory %ld MiB\n",
                s.days, s.games, s.total.wall, s.total.cpu, s.days ? s.total.cpu / s.days : 0.0,
                s.games ? s.total.cpu / s.games : 0.0, s.total.cpu > 0 ? 100.0 * s.advance.cpu / s.total.cpu : 0.0,
                long(usage.ru_maxrss / 1024));
    const LineBuilder::MemoCounts lines = LineBuilder::Counts();
    std::printf("the clubs' lines kept from their last game in %llu of %llu builds (%.1f %%)\n",
                static_cast<unsigned long long>(lines.kept), static_cast<unsigned long long>(lines.builds),
                lines.builds ? 100.0 * double(lines.kept) / double(lines.builds) : 0.0);
    std::printf("world signature %016" PRIx64 "\n", rkv_test::worldSignature());
    return 0;
}
