// Reading the base world of a quick-start folder (geography, templates, tactics, roles, injuries, date and names) into empty world lists, as a fictional world starts from it.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class ProgressSink;

// The files of a quick start that a fictional world is built on, in the order they are read.
const QStringList& baseWorldFiles();

struct BaseWorldImport
{
    bool ok = false;
    QString error;             // the user's message when not ok
    QStringList missingFiles;  // every base file the folder lacks
};

// Runs in a world that holds no game (nothing may refer to the records it deletes). Empties the base lists
// (continents, cities, states, nations, regions, player templates, tactic templates,
// tactics, player roles, injury types and the name table), then reads them from the folder and sets the
// world date to 15 August of the year of the folder's "world.dat". Nothing is read unless every base file is
// there and "continents.dat" carries the program's data version; a file that cannot be read stops the import.
// On failure the lists are left empty and the error names the file(s): "Invalid Database Version!", "The
// base world is incomplete: <files> missing.", "The base world is damaged: <file> could not be read.".
// Progress: 18 steps, the texts of the files read ("Copy Files ...", "Load Continents ...", ...).
BaseWorldImport importBaseWorld(const QString& quickStartFolder, ProgressSink& progress);

// "<custom data>/quickstart_games/OpeningDay.quick": the quick start a fictional world is built on.
QString openingDayQuickStartFolder();
// "<custom data>/quickstart_games/Historical.quick": the quick start of the historical worlds and their yearly
// imports; every reader of the historical data files takes them from here.
QString historicalQuickStartFolder();
// True for the folder name of the historical database ("Historical.quick"): it holds every season at once and is
// read only by the historical starts, so no modern start may copy it as a ready world.
bool isHistoricalDatabaseFolder(const QString& folderName);
