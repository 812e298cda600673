// A new game's first save stopped at one file step after another, as a killed program would stop it, for the tests
// of the new-game roads: what the saved games showed at each stop.
#pragma once

#include "database/database.h"
#include "database/game_folder.h"
#include "foundation/file_utils.h"
#include "foundation/globals.h"
#include "platform/durable_files.h"
#include "world/save_slot_index.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

namespace rkv_test {

// The games the load list shows for the saved-games folder.
inline QStringList loadListGames(const QString& savedGames)
{
    SaveSlotIndex index;
    index.Scan(savedGames);
    QStringList names;
    for (const SaveSlotEntry* entry : qAsConst(index.entries))
        if (entry && !entry->deleted)
            names << entry->game_name;
    return names;
}

// Saves the open new game `name` again and again, stopping the save at the file steps `stopsAt` in turn until a save
// takes fewer steps and ends whole. Empty when at every step, stopped or not, the saved games held a folder of the
// game's name only when it held the whole game and no working folder, the load list showed the game only then, and a
// stopped save left the name free; else a line for each fault. `whole` tells whether the last save ended whole.
inline QString firstSaveStops(const QString& name, const QList<int>& stopsAt, bool* whole)
{
    const QDir saved(baseFolder(DUDA_SAVEDGAMES));
    const QString game = saved.filePath(name + QStringLiteral(".lg"));
    const QString work = saved.filePath(GameFolder::gameWorkFolderName(name));
    QStringList faults;
    *whole = false;
    for (int stopAt : stopsAt) {
        int steps = 0;
        int namedWhileHalf = 0;
        platform::setFileStepSeam([&](platform::FileStep, const QString&) {
            // Once the game's folder has its name it holds the whole game, and the working folder is gone.
            if (QFileInfo::exists(game) &&
                (QFileInfo::exists(work) || !QFileInfo(QDir(game).filePath(QStringLiteral("teams.dat"))).isFile()))
                ++namedWhileHalf;
            return ++steps == stopAt ? platform::FileStepOutcome::Stop : platform::FileStepOutcome::Proceed;
        });
        const bool savedWhole = g_DATABASE && g_DATABASE->SaveGame();
        platform::setFileStepSeam(nullptr);
        if (namedWhileHalf > 0)
            faults << QStringLiteral("stop at %1: the game's name on a half game").arg(stopAt);
        if (steps < stopAt) {
            *whole = savedWhole;
            if (!savedWhole)
                faults << QStringLiteral("the save of %1 steps failed: %2").arg(steps).arg(g_DATABASE->LastError());
            break;
        }
        if (savedWhole)
            faults << QStringLiteral("stop at %1: the save reported success").arg(stopAt);
        if (QFileInfo::exists(game))
            faults << QStringLiteral("stop at %1: the name is taken").arg(stopAt);
        if (!loadListGames(saved.path()).isEmpty())
            faults << QStringLiteral("stop at %1: the load list shows %2").arg(stopAt).arg(loadListGames(saved.path()).join(", "));
    }
    if (*whole) {
        if (QFileInfo::exists(work))
            faults << QStringLiteral("the working folder is left");
        if (loadListGames(saved.path()) != QStringList{name})
            faults << QStringLiteral("the load list shows %1").arg(loadListGames(saved.path()).join(", "));
    }
    return faults.join(QLatin1Char('\n'));
}

}  // namespace rkv_test
