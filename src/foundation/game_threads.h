// How many threads play a day's games: the program's setting, the RKV_THREADS override and the machine's default.
#pragma once

// The machine's cores, at most kMaxGameThreads (at least 1).
int defaultGameThreadCount();
// The count in force: the last one set, else RKV_THREADS when it holds a number from 1 up, else the default.
// Always 1 to kMaxGameThreads.
int gameThreadCount();
// Sets the count (clamped to 1 to kMaxGameThreads); 0 or less goes back to RKV_THREADS or the default.
void setGameThreadCount(int count);

constexpr int kMaxGameThreads = 8;
