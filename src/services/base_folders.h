// The six base folders every path starts from: the program's own, its data and preferences folders, and the
// user-data, custom-data and saved-games folders that the override files or the documents folder decide.
#pragma once

#include <QtCore/QString>

// The maker's and the product's folder names under the configuration and documents folders.
extern const char* const kMakerFolderName;    // "Tallgrove"
extern const char* const kProductFolderName;  // "Rinkvale 4"

// The folder the preferences go under: $APPDATA when set, else the desktop's configuration folder.
QString configurationRoot();
// The user's documents folder as the desktop names it.
QString documentsRoot();

// The skin folder the style sheet is read from: the first "data" up from the program's folder, then "skins" and
// "default"; a step that fails leaves the position where it was. Gives the absolute path reached.
QString findStyleSkinFolder(const QString& programFolder);

// Empties the folder list to six empty entries, then sets the program folder and the "data" folder beside it or
// one level up.
void setUpProgramFolders(const QString& programFolder);
// Sets the preferences folder: <configurationRoot>/Tallgrove/Rinkvale 4/config, created when missing.
void setUpPreferencesFolder(const QString& configRoot);

// Settles the user-data, custom-data and saved-games folders: "paths.cfg" (program folder first, then the
// preferences folder), else "custom_folders.ini" in the program folder (both in the data folder), else
// Tallgrove/Rinkvale 4 in the documents folder. "saved_games" is created inside the user-data folder.
void settleUserFolders(const QString& documents);

// Empty unless the "paths.cfg" settleUserFolders reads names a user-data or custom-data folder that does not exist;
// then the text naming each such folder, the key and the file. Without that folder the program would run with none
// (no default data, no trace log, its files resolved against the working folder), and another one in its place
// would split the player's games between two folders: the start ends with this text instead. Needs the program and
// preferences folders set.
QString missingPathsFolders();
