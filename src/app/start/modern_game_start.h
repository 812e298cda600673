// The core of starting a modern game: the name check, the new game folder, the copy of the quick start and the load of its world as the new game's database.
#pragma once

#include <QtCore/QString>
#include <cstdint>

class ProgressSink;
class UserMessages;

// The quick-start folder a modern start loads: the name when given, else by index 0 "Majors.quick",
// 1 "OpeningDay.quick", 2 "Majors2014.quick"; empty for any other index.
QString modernQuickStartFolderName(const QString& quickStartName, uint16_t quickStartIndex);

struct ModernGameStart
{
    QString typedName;       // the game name as typed
    QString quickStartName;  // a quick-start folder name ("<name>.quick"); empty: the index picks
    uint16_t quickStartIndex = 1;
    bool randomNames = false;  // generated player names: no start offers them yet, and none are given
    bool careerMode = false;   // the game counts achievements (challenge mode)
};

struct ModernGameStarted
{
    bool ok = false;
    QString error;       // the message the user was shown when not ok
    QString folderName;  // "<name>.lg"
    QString gameFolder;  // absolute path of the new game folder
};

// Checks the name and creates "<saved games>/<name>.lg", copies the quick start into it, makes a new text
// engine and a new DATABASE (stored in g_TextEngine and g_DATABASE; the caller saves an open game first, which
// is then closed here), loads the copied world as the new game and applies the quick start's "presets.txt" and, unless the
// world is a historical game that reached the present, "fake.inc". On any failure the user gets one error
// message, no database is left open and no game folder of this run is left behind.
ModernGameStarted startModernGame(const ModernGameStart& start, ProgressSink& progress, UserMessages& messages);
