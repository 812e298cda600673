// Damaged-save report: loads thousands of damaged copies of a saved game folder and prints how many failed
// cleanly, how many loaded and saved again, and every case where neither held.
//
//   damaged_saves_report [--games N] [--seed N] [--draws N]
//
// --games is the number of damaged folders to try (all the cases the seed gives when larger), --draws the
// flipped-bit and huge-count cases made for each world file.
#include "database/database.h"
#include "platform/durable_files.h"
#include "support/save_damage.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int argument(int argc, char** argv, const char* name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    return fallback;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The report is about what loads, not about the disk: its thousands of saves do not wait for syncs.
    platform::setDiskSyncsWait(false);
    const int wanted = argument(argc, argv, "--games", 5000);
    const uint32_t seed = uint32_t(argument(argc, argv, "--seed", 1));
    const int draws = argument(argc, argv, "--draws", 80);

    rkv_test::SavedGameFolder g;
    if (!g.db->SaveGame()) {
        std::printf("the fixture could not be saved: %s\n", qPrintable(g.db->LastError()));
        return 1;
    }
    const rkv_test::FolderFiles saved = rkv_test::folderFiles(g.gameDir());
    QList<rkv_test::DamageCase> cases = rkv_test::damageCases(saved, seed, draws);
    if (cases.size() > wanted) {
        // An even spread over the files rather than the first files only.
        QList<rkv_test::DamageCase> spread;
        for (int i = 0; i < wanted; ++i)
            spread.append(cases.at(int(int64_t(i) * cases.size() / wanted)));
        cases = spread;
    }

    int failedCleanly = 0;
    int loaded = 0;
    int problems = 0;
    for (const rkv_test::DamageCase& c : cases) {
        rkv_test::applyDamage(g.gameDir(), saved, c);
        const QString problem = rkv_test::checkDamagedLoad(g, c);
        if (!problem.isEmpty()) {
            ++problems;
            std::printf("PROBLEM %s: %s\n", c.describe().c_str(), qPrintable(problem));
        } else if (g_PlayerList.isEmpty()) {
            ++failedCleanly;
        } else {
            ++loaded;
        }
    }
    std::printf("damaged folders: %d (seed %u)\n", int(cases.size()), seed);
    std::printf("failed cleanly, naming the file: %d\n", failedCleanly);
    std::printf("loaded, saved and loaded again to the same world: %d\n", loaded);
    std::printf("problems: %d\n", problems);
    return problems == 0 ? 0 : 1;
}
