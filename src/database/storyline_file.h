// The game's storyline file "storylines.dat": the storyline definitions and the per-event start chances.
#pragma once

#include <QtCore/QString>
#include <cstdint>

class QDataStream;
class STORYLINE_ENGINE;

// Versions of the file. 0: written right after the import from the XML files, in import order; loading orders
// the storylines by usage. 1: written by the game's save with the storylines in the order the game uses them
// (their usage counters and dates as they stand); loading keeps that order.
constexpr int32_t kImportedStorylinesVersion = 0;
constexpr int32_t kSavedStorylinesVersion = 1;

// The file's content: the version, the storylines that are not disabled (count and records, in list order)
// and the 120 (event id, chance) pairs.
bool writeStorylines(const STORYLINE_ENGINE& engine, QDataStream& out, int32_t version);

// Writes "storylines.dat" (version 0) into the game folder, whole or not at all. False, with a trace line, without
// a folder or when any of the file cannot be written; a failed write leaves any earlier file as it was.
bool saveStorylinesFile(const STORYLINE_ENGINE& engine, const QString& gameDir);

// Refills the engine's storylines: empties the list and the import errors; with storylines off that is all
// (true). Otherwise reads "storylines.dat" of the game folder when it exists; when it does not, or held no
// chances, the XML files of "storylines" in the custom data folder are imported and the file is written at once.
// A damaged or empty file, or one of a later version, is taken as missing: nothing of it is kept, it is moved to
// "storylines.dat.damaged", the storylines are imported, and the first import error says so. With folderReadOnly
// (a backup opened) the folder is only read: a damaged file stays where it is and nothing is written. Then the
// storylines are checked and, unless the file was written by a save (which keeps the game's order), ordered by
// usage, equal usage in random order. False only without an engine.
bool loadStorylines(STORYLINE_ENGINE* engine, const QString& gameDir, bool storylinesOn, bool folderReadOnly = false);

// After an import of the user's storyline XML folder that met damaged files (the engine's import_errors, each
// naming the file and line): the storylines of the default data's "storylines" folder are imported instead, and
// the errors end with "The program's own copy of the storylines is used." (or with that copy's own errors).
// Nothing happens without errors or without a default-data copy.
void mendStorylinesFromDefaultData(STORYLINE_ENGINE& engine, const QString& folder);
