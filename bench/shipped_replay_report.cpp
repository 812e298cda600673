// Shipped-replay report: the shipped opening world started as a new user starts it (every league the dialog
// offers, or only the two base leagues), the manager letting the computer run his club, played N days straight by
// the continue driver and, from the same start, saved, closed and loaded through the load road after every day.
// Prints whether the two saves at the end hold the same bytes (and which files differ where, when not), the first
// day whose load changed the number of players, and the times of both runs. Exits with 1 when the saves differ.
//
// --from FOLDER starts both runs from a game saved there (a copy of a game folder, e.g. one --keep wrote) instead of
// the opening day; --keep FOLDER copies the game as the straight run left it into FOLDER (and, when the saves
// differ, the reloaded run's into FOLDER_reloaded); --straight plays the straight run only; --daily saves the
// straight run after every day too and names the first day on which the reloaded run's save differs from it, and
// which files differ then (the days after it are still played and compared).
//
//   shipped_replay_report [--base] [--days N] [--seed S] [--threads N] [--from FOLDER] [--keep FOLDER] [--straight]
//                         [--daily]
#include "shipped_data.h"
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/opening_season.h"
#include "../tests/support/save_replay.h"
#include "app/start/game_loading.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include "foundation/game_threads.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif
#ifndef RKV_DATA_DIR
#error "RKV_DATA_DIR names the checkout's data folder (its default data)"
#endif

namespace {

// A save's files by name with a digest of their bytes: what the daily comparison keeps of each day.
using FileDigests = QMap<QString, QByteArray>;

FileDigests digestsOf(const rkv_test::FolderFiles& files)
{
    FileDigests digests;
    for (auto it = files.begin(); it != files.end(); ++it)
        digests.insert(it.key(), QCryptographicHash::hash(it.value(), QCryptographicHash::Sha1));
    return digests;
}

// The names of the files that one of the two lacks or whose bytes differ, comma separated.
QString differingFiles(const FileDigests& played, const FileDigests& reloaded)
{
    QStringList names;
    for (auto it = played.begin(); it != played.end(); ++it)
        if (reloaded.value(it.key()) != it.value())
            names.append(it.key());
    for (auto it = reloaded.begin(); it != reloaded.end(); ++it)
        if (!played.contains(it.key()))
            names.append(it.key());
    return names.join(QStringLiteral(", "));
}

}  // namespace

int main(int argc, char** argv)
{
    bool baseOnly = false;
    int days = 60;
    uint32_t seed = 20170815;
    QString from;
    QString keep;
    bool straightOnly = false;
    bool daily = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--base") == 0)
            baseOnly = true;
        else if (std::strcmp(argv[i], "--days") == 0 && i + 1 < argc)
            days = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc)
            seed = uint32_t(std::strtoul(argv[++i], nullptr, 10));
        else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            setGameThreadCount(std::atoi(argv[++i]));  // how many threads play a day's games
        else if (std::strcmp(argv[i], "--from") == 0 && i + 1 < argc)
            from = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--keep") == 0 && i + 1 < argc)
            keep = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--straight") == 0)
            straightOnly = true;
        else if (std::strcmp(argv[i], "--daily") == 0)
            daily = true;
    }
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);

    rkv_test::NewGameWorkplace workplace;
    if (!QFile::link(QStringLiteral(RKV_OPENING_DAY_DIR), rkv_test::NewGameWorkplace::quickStartFolder())) {
        std::fprintf(stderr, "the opening world cannot be placed as the quick start\n");
        return 1;
    }
    // The shipped storylines and texts in the user-data folder, as the first start installs them.
    if (!rkv_bench::installShippedStorylinesAndTexts())
        return 1;
    g_Random.seed(seed);
    QElapsedTimer clock;
    clock.start();
    const rkv_test::OpeningGame game = rkv_test::startOpeningGame(nullProgressSink(), nullUserMessages(), baseOnly);
    if (!game.club) {
        std::fprintf(stderr, "the road failed: %s\n", qPrintable(game.error));
        return 1;
    }
    const qint64 road = clock.restart();
    workplace.gameSettings.day_by_day = true;
    workplace.gameSettings.autosave_frequency = 4;  // never: the runs save by themselves
    if (CPersonal* manager = CPersonal::get(g_CurrentManagerIndex)) {
        manager->coachGames = false;
        manager->aiLineups = manager->aiRosterMoves = manager->aiTransactions = manager->aiTrades = true;
        manager->aiTactics = manager->aiDraft = manager->aiScouting = manager->aiTraining = true;
        manager->doNotDisturb = true;
    }
    if (!g_DATABASE->SaveGame()) {
        std::fprintf(stderr, "the start cannot be saved: %s\n", qPrintable(g_DATABASE->LastError()));
        return 1;
    }
    const QDir folder(*g_DATABASE->m_pGameDir);
    UserMessages& messages = nullUserMessages();
    if (!from.isEmpty()) {
        // The game saved in the folder named, loaded through the load road in place of the opening day.
        const rkv_test::FolderFiles saved = rkv_test::savedGameFiles(QDir(from));
        if (saved.isEmpty()) {
            std::fprintf(stderr, "%s holds no saved game\n", qPrintable(from));
            return 1;
        }
        g_DATABASE->CloseGame(false);
        delete g_DATABASE;
        g_DATABASE = nullptr;
        rkv_test::restoreFolderFiles(folder, saved);
        if (loadSavedGame(game.folderName, nullProgressSink(), messages) != GameLoadOutcome::Loaded) {
            std::fprintf(stderr, "the game of %s does not load\n", qPrintable(from));
            return 1;
        }
    }
    const rkv_test::FolderFiles start = rkv_test::savedGameFiles(folder);
    const int32_t clubId = game.club->id;
    const QDate first = g_WorldState ? g_WorldState->current_date : workplace.state.current_date;
    const QDate last = first.addDays(days);
    std::printf("%s, from %s to %s; the road took %lld ms\n",
                baseOnly ? "the base leagues" : "every league of the dialog's default",
                qPrintable(first.toString(Qt::ISODate)), qPrintable(last.toString(Qt::ISODate)), road);

    QString error;
    QVector<FileDigests> straightDays;  // the straight run's save after each day, with --daily
    if (daily) {
        for (QDate day = first; day < last; day = day.addDays(1)) {
            if (!rkv_test::continueOpeningGame(workplace, CTeam::get(clubId), day.addDays(1), error) ||
                !g_DATABASE->SaveGame()) {
                std::fprintf(stderr, "the straight run failed on %s: %s %s\n", qPrintable(day.toString(Qt::ISODate)),
                             qPrintable(error), qPrintable(g_DATABASE->LastError()));
                return 1;
            }
            straightDays.append(digestsOf(rkv_test::savedGameFiles(folder)));
        }
    } else if (!rkv_test::continueOpeningGame(workplace, CTeam::get(clubId), last, error) ||
               !g_DATABASE->SaveGame()) {
        std::fprintf(stderr, "the straight run failed: %s %s\n", qPrintable(error),
                     qPrintable(g_DATABASE->LastError()));
        return 1;
    }
    const rkv_test::FolderFiles played = rkv_test::savedGameFiles(folder);
    const qint64 straight = clock.restart();
    const int playersPlayed = g_PlayerList.size();
    if (!keep.isEmpty()) {
        QDir().mkpath(keep);
        rkv_test::restoreFolderFiles(QDir(keep), played);
    }
    if (straightOnly) {
        std::printf("straight: %d days in %lld ms (%.1f ms a day), %d players at the end\n", days, straight,
                    double(straight) / days, playersPlayed);
        return 0;
    }
    g_DATABASE->CloseGame(false);
    delete g_DATABASE;
    g_DATABASE = nullptr;
    rkv_test::restoreFolderFiles(folder, start);
    if (loadSavedGame(game.folderName, nullProgressSink(), messages) != GameLoadOutcome::Loaded) {
        std::fprintf(stderr, "the start does not load\n");
        return 1;
    }
    QDate changedOn;
    int before = 0;
    int after = 0;
    QDate differsOn;
    int differingDays = 0;
    int dayIndex = 0;
    for (QDate day = first; day < last; day = day.addDays(1), ++dayIndex) {
        if (!rkv_test::continueOpeningGame(workplace, CTeam::get(clubId), day.addDays(1), error)) {
            std::fprintf(stderr, "the reloaded run failed on %s: %s\n", qPrintable(day.toString(Qt::ISODate)),
                         qPrintable(error));
            return 1;
        }
        const int players = g_PlayerList.size();
        if (loadSavedGame(game.folderName, nullProgressSink(), messages) != GameLoadOutcome::Loaded) {
            std::fprintf(stderr, "the save of %s does not load\n", qPrintable(day.addDays(1).toString(Qt::ISODate)));
            return 1;
        }
        if (daily && dayIndex < straightDays.size()) {
            // The load road saved the day's game before it read it back: the folder holds that day's save.
            const QString files = differingFiles(straightDays.at(dayIndex), digestsOf(rkv_test::savedGameFiles(folder)));
            if (!files.isEmpty()) {
                ++differingDays;
                if (!differsOn.isValid())
                    differsOn = day.addDays(1);
                if (differingDays <= 5)
                    std::printf("the save of %s (day %d) differs: %s\n", qPrintable(day.addDays(1).toString(Qt::ISODate)),
                                dayIndex + 1, qPrintable(files));
                std::fflush(stdout);
            }
        }
        if (!changedOn.isValid() && g_PlayerList.size() != players) {
            changedOn = day.addDays(1);
            before = players;
            after = g_PlayerList.size();
        }
    }
    if (!g_DATABASE->SaveGame()) {
        std::fprintf(stderr, "the reloaded run cannot be saved: %s\n", qPrintable(g_DATABASE->LastError()));
        return 1;
    }
    const rkv_test::FolderFiles reloaded = rkv_test::savedGameFiles(folder);
    const qint64 reloading = clock.restart();

    std::printf("straight: %d days in %lld ms (%.1f ms a day), %d players at the end\n", days, straight,
                double(straight) / days, playersPlayed);
    std::printf("saved, closed and loaded every day: %lld ms (%.1f ms a day)\n", reloading,
                double(reloading) / days);
    if (daily) {
        if (differsOn.isValid())
            std::printf("the daily saves differ first on %s, on %d of %d days\n",
                        qPrintable(differsOn.toString(Qt::ISODate)), differingDays, days);
        else
            std::printf("every day's save of the reloaded run holds the straight run's bytes (%d days)\n", days);
    }
    if (changedOn.isValid())
        std::printf("the load of %s changed the world: %d players saved, %d loaded\n",
                    qPrintable(changedOn.toString(Qt::ISODate)), before, after);
    else
        std::printf("no load changed the number of players\n");
    const QString differences = rkv_test::folderDifferences(played, reloaded);
    if (differences.isEmpty()) {
        std::printf("the two saves hold the same bytes (%d files)\n", played.size());
        return 0;
    }
    std::printf("the two saves differ:\n%s", qPrintable(differences));
    if (!keep.isEmpty()) {
        // The reloaded game's save beside the straight one, for a closer look.
        const QDir reloadedCopy(keep + QStringLiteral("_reloaded"));
        QDir().mkpath(reloadedCopy.absolutePath());
        rkv_test::restoreFolderFiles(reloadedCopy, reloaded);
    }
    // The texts of the messages that differ, as the two runs wrote them.
    for (auto it = played.begin(); it != played.end(); ++it)
        if (it.key().endsWith(QStringLiteral(".txt")) && reloaded.value(it.key()) != it.value())
            std::printf("%s played on:\n%s\n%s reloaded:\n%s\n", qPrintable(it.key()), it.value().constData(),
                        qPrintable(it.key()), reloaded.value(it.key()).constData());
    return 1;
}
