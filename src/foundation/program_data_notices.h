// The notices about damaged or missing program data (the settings file, the style sheet, the data files of the
// user-data folder): collected where the damage is found, shown to the user once the start screen or the game
// is up.
#pragma once

#include <QtCore/QStringList>

// Adds a notice for the user; one text is kept once.
void addProgramDataNotice(const QString& text);
// A user's file the program could not read (damaged, or of a later build), which the program is about to write
// anew: it is kept as "<name>.damaged" beside it, and a notice names it and `what` it held.
void keepUnreadUserFile(const QString& path, const QString& what);
// The notices not yet shown, in the order found; the list is empty afterwards, so each is told once.
QStringList takeProgramDataNotices();

// The user-data copy of a program data file, given relative to the user-data folder ("database/penalties.csv").
// When that copy is missing, the program's own copy in its default data, with a notice naming the file; when
// there is none either, the user-data path (where the reader finds nothing) with a notice naming the file.
// Without a user-data folder, the relative path as it stands.
QString programDataFile(const QString& relativePath);
