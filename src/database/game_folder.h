// The one check of a typed game name and the creation and filling of a new game's folder.
#pragma once

#include <QtCore/QString>

#include <memory>

namespace platform {
class FolderLock;
}

namespace GameFolder
{
// The typed name trimmed, inner runs of white space made one blank; without the ".lg" extension.
QString normaliseGameName(const QString& typed);

// The longest new game name: the name becomes a folder name with ".lg" appended.
constexpr int kMaxGameNameLength = 131;

// Empty when the normalised name can name a game folder, else the reason, each saying what is wrong:
// "Invalid Game Name!" for an empty name; "Invalid Game Name! A game name may not contain / \ .. or control
// characters."; "Invalid Game Name! " and the reason of the rule of typed names (nameDisplayProblem) for a name
// that would show as another; "... may not contain a colon (:)."; "... may not end in a dot or a blank."; "... may
// not begin with a dot." (the folder would be hidden); "Invalid Game Name! A game name may have at most 131
// characters." for a longer one; "Invalid Game Name! This game name may have at most N characters." when
// "<name>.lg" holds more than 255 bytes, N counted for this name's letters. Every name it takes gives a folder name
// that isSafeFolderName takes. The one rule of every road that names a game (a new game, Save As); a game saved
// under a longer name before still loads, the load asking only isSafeFolderName.
QString checkGameName(const QString& normalised);

// The same rule for a quick start's name and its folder "<name>.quick", in the words "Invalid Quickstart Name!"
// and "A quickstart name ...".
QString checkQuickStartName(const QString& normalised);

// The folders beside "<name>.quick" a quick start's save works in: the new quick start is made whole in the
// staging folder and renamed into place last; a folder that stood at the place without a world waits in the aside
// folder while the new one takes its name. Both begin with a dot, which no quick start's name does: the lists of
// quick starts never show them (isQuickStartWorkFolder). Neither holds more bytes than "<name>.quick".
QString quickStartStagingFolderName(const QString& name);
QString quickStartAsideFolderName(const QString& name);
// True for a folder of quickstart_games that is such a working folder, not a quick start.
bool isQuickStartWorkFolder(const QString& folderName);

// The check of a name for a new game: checkGameName.
QString checkNewGameName(const QString& normalised);

struct CreateResult
{
    bool ok = false;
    QString name;    // normalised, with ".lg"
    QString folder;  // absolute path of the new folder
    QString error;   // the user's message when not ok
    // A working folder's lock (the game lock's file inside it), held while the copy fills it: another running copy
    // of the program then tells it from one a crashed copy left. Let go by finishGameWorkFolder, or with the last
    // copy of the result.
    std::shared_ptr<platform::FolderLock> lock;
};

// Checks the name (checkNewGameName) and creates "<savedGamesFolder>/<name>.lg", in the order of the name's
// reasons, "This game name already exists!", "Could not create game folder!".
CreateResult createGameFolder(const QString& typed, const QString& savedGamesFolder);

// A game folder filled by a copy (Save As, a new game from a quick start) is filled under a working name beside the
// saved games and takes the game's name once the copy is whole: a copy stopped half-way (a crash, a full disk, a
// file that cannot be read) never shows in the list of saved games nor blocks the name. The working name for a game
// name: it begins with a dot (hidden, as no game name does), does not end in ".lg" and fits a folder name whatever
// the name's length.
QString gameWorkFolderName(const QString& name);

// Checks the name as createGameFolder does and makes the copy's working folder, held by its lock, first removing one
// that a copy of the same name stopped half-way left, and every other working folder a crashed copy left
// (removeStaleGameWorkFolders). "This game name already exists!" when a running copy of the program fills a working
// folder of that name. `name` is the final "<name>.lg", `folder` the working folder.
CreateResult createGameWorkFolder(const QString& typed, const QString& savedGamesFolder);

// Removes the working folders below the saved games whose lock names a program that has ended (a copy or a new game
// that crashed or was killed): the lock tells them as it tells a game's stale lock. A working folder without a lock
// file is left, since a copy that has just made it may not hold it yet; so is one a running program holds. The number
// removed.
int removeStaleGameWorkFolders(const QString& savedGamesFolder);

// Lets go of the working folder's lock, syncs the filled folder's files and folders to the disk and gives it its
// game name. False with "This game
// name already exists!" when a folder of that name appeared meanwhile (it is never replaced), "The copied game could
// not be written to the disk!" when a sync fails, or "Could not create game folder!" when the rename fails; the
// working folder stays for the caller to remove.
bool finishGameWorkFolder(const CreateResult& work, const QString& savedGamesFolder, QString* gameFolder,
                          QString* error);

// Copies every file and sub-folder of the quick start into the game folder. False with "Could not open game
// folder!" when either folder is missing or a file cannot be copied.
bool copyQuickStart(const QString& quickStartFolder, const QString& gameFolder, QString* error);

// Removes a game folder this run created, after a later step failed (only below the saved-games folder).
void removeGameFolder(const QString& gameFolder, const QString& savedGamesFolder);

// Whether the folder name is that of a new game's working folder (gameWorkFolderName).
bool isGameWorkFolder(const QString& folderName);
// Whether a game folder holds anything a save writes: a file of its own beside its lock file (a world file, a staged
// file, a commit record), or a file in any of its sub-folders but the pictures and sounds a new game is made with.
bool holdsAnythingSaved(const QString& gameFolder);
}
