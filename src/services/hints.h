// The tips for the player that the progress dialog shows, and the ticker that moves to the next one once the
// current one has been on view long enough to be read.
#pragma once

#include <QtCore/QString>
#include <cstdint>
#include <functional>

extern int32_t g_HintIndex;    // the next tip to show
extern int64_t g_HintShownAt;  // when g_CurrentHint last changed, milliseconds since the epoch

// The clock of the ticker, milliseconds since the epoch; the system clock unless a test sets another.
using HintClock = std::function<int64_t()>;
void setHintClock(HintClock clock);

// Reads one tip per non-empty line of the file into g_HintList, shuffles them with the C library's generator
// and puts the first one on view. A missing file leaves the list empty.
void loadHints(const QString& path);
// Moves to the next tip (round the list) once the current one has been shown 90 ms per character.
void advanceHint();
// Empties the tips and puts the ticker back to its start.
void clearHints();
