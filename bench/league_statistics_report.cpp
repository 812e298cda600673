// League statistics report: the shipped world's top league over its regular season, played as a new user plays
// it (the new-game road, then the continue driver day by day), once per seed, and its figures per team-game
// beside the ranges of real professional hockey.
//
//   league_statistics_report [--days N] [--threads N] SEED [SEED...]
#include "support/opening_season.h"

#include "foundation/game_threads.h"
#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int days = 0;
    std::vector<uint32_t> seeds;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--days") == 0 && i + 1 < argc)
            days = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            setGameThreadCount(std::atoi(argv[++i]));  // how many threads play a day's games
        else
            seeds.push_back(uint32_t(std::strtoul(argv[i], nullptr, 10)));
    }
    if (seeds.empty())
        seeds.push_back(20170815);

    rkv_test::LeagueFigures all;
    for (const uint32_t seed : seeds) {
        rkv_test::LeagueFigures run;
        QString error;
        if (!rkv_test::playOpeningSeason(QStringLiteral(RKV_OPENING_DAY_DIR), seed, days, run, error)) {
            std::fprintf(stderr, "seed %u: %s\n", seed, qPrintable(error));
            return 1;
        }
        std::printf("seed %u: %ld regular-season games, top scorer %s\n", seed, run.games, qPrintable(run.topScorer));
        std::fflush(stdout);
        all.add(run);
    }
    std::printf("%ld regular-season games of the top league over %zu seeds:\n", all.games, seeds.size());
    std::printf("%s", qPrintable(rkv_test::figureTable(rkv_test::figureRows(all))));
    std::printf("  (minors %.2f, majors %.3f, misconducts %.3f per team-game; %.1f %% of overtimes to the shoot-out)\n",
                all.teamGames ? double(all.minors) / all.teamGames : 0.0,
                all.teamGames ? double(all.majors) / all.teamGames : 0.0,
                all.teamGames ? double(all.misconducts) / all.teamGames : 0.0,
                all.overtimeGames ? 100.0 * all.shootoutGames / all.overtimeGames : 0.0);
    return 0;
}
