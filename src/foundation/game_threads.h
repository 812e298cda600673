// How many threads play a day's games: the program's setting, the RKV_THREADS override and the machine's default.
#pragma once

class QString;

// The machine's cores, at most kMaxGameThreads (at least 1).
int defaultGameThreadCount();
// The count in force: the last one set, else RKV_THREADS when it holds a number from 1 up, else the default.
// Always 1 to kMaxGameThreads.
int gameThreadCount();
// Sets the count (clamped to 1 to kMaxGameThreads); 0 or less goes back to RKV_THREADS or the default.
void setGameThreadCount(int count);

constexpr int kMaxGameThreads = 8;

// The installation's setting: the key "game_threads" of "app.cfg" in the preferences folder, a count from 1 to 8
// (larger counts are taken as 8); without it, or with anything else there, the count stays as it is. True when a
// count was taken.
bool applyGameThreadSetting(const QString& preferencesFolder);
