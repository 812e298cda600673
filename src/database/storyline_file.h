// The game's storyline file "storylines.dat": the storyline definitions and the per-event start chances.
#pragma once

#include <QtCore/QString>

class STORYLINE_ENGINE;

// Writes "storylines.dat" into the game folder: version 0, the storylines that are not disabled (count
// and records) and the 120 (event id, chance) pairs. False without a folder or when the file cannot be
// written; a failed write leaves any earlier file as it was.
bool saveStorylinesFile(const STORYLINE_ENGINE& engine, const QString& gameDir);

// Refills the engine's storylines: empties the list; with storylines off that is all (true). Otherwise
// reads "storylines.dat" of the game folder when it exists; when it does not, or held no chances, the
// XML files of "storylines" in the custom data folder are imported and the file is written at once.
// Then the storylines are checked and ordered by usage, equal usage in random order. A damaged or empty
// file gives false with a trace line, and nothing of it is kept.
bool loadStorylines(STORYLINE_ENGINE* engine, const QString& gameDir, bool storylinesOn);

// After an import of the user's storyline XML folder that met damaged files (the engine's import_errors, each
// naming the file and line): the storylines of the default data's "storylines" folder are imported instead, and
// the errors end with "The program's own copy of the storylines is used." (or with that copy's own errors).
// Nothing happens without errors or without a default-data copy.
void mendStorylinesFromDefaultData(STORYLINE_ENGINE& engine, const QString& folder);
