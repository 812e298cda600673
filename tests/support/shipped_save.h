// The run's shared save of the shipped world: the new game the new-game road makes from the opening world, made once
// per test run and loaded by every test that needs that world instead of playing the road again.
#pragma once

#include "support/opening_season.h"

#include <QtCore/QString>

class ProgressSink;
class UserMessages;

namespace rkv_test {

// The name of the saved game the road leaves ("Opening.lg") and that tests get in their saved games.
QString shippedSaveName();

// The folder that holds the run's save: under the test command the one RKV_SHIPPED_SAVE names, made by the entry
// "shipped_world_save" before any test that needs it. A binary run by hand has no such variable: the save is then
// made once in a temporary folder of the process, at the first call. Empty, with `error` set, when it cannot be made.
QString shippedSaveFolder(QString* error = nullptr);

// Plays the new-game road on the opening world in a workplace of its own (private program folders and world
// objects, the generator seeded with `seed`), the manager Ada Lindqvist on the first club of the top league, and
// copies the saved game into `folder` (made afresh). Empty on success, else what failed. (Players develop and age
// on the way to the start date; the default seed's draws leave the manager both his goalies for his first game.)
QString makeShippedSave(const QString& folder, uint32_t seed = 20170816);

// Copies the run's save into the program's saved games as shippedSaveName() and returns that folder name; empty,
// with `error` set, on failure. A test then opens it by the load road it checks (the load dialog, loadSavedGame).
QString placeShippedSave(QString* error = nullptr);

// placeShippedSave, then the load road (loadSavedGame): the game is open, g_CurrentManagerIndex names the human
// manager and `club` is his club, as startOpeningGame leaves them. `club` is null, with `error` set, on failure.
OpeningGame openShippedSave(ProgressSink& progress, UserMessages& messages);

}  // namespace rkv_test
