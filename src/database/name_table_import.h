// Building the world's name table from the name files of the custom data folder.
#pragma once

#include <QtCore/QString>

// Rebuilds g_NameTable and the per-kind lists from "first_names.txt" and "names.txt" (lines "name,
// weight, kind") and the optional "nick_names.txt" (one nickname a line) in the folder "database" of the
// custom data folder. False when one of the first two files cannot be opened; what was read before
// stays. Entry ids are their table positions: first names, then last names, then nicknames.
bool ImportNameTable();
// The same over the name files of the given folder.
bool importNameTableFrom(const QString& folder);
