// Replacing the open game: saving and closing it, reading a saved game in its place, starting a new game from a quick start over it, and the nation whose leagues the league menu lists afterwards.
#pragma once

#include "app/start/modern_game_start.h"

#include <QtCore/QDate>
#include <QtCore/QString>
#include <cstdint>

class ProgressSink;
class UserMessages;

// Saves the open game (a run of 15 steps) and closes it (a run of `closeSteps`: every world list cleared, its
// text engine deleted), then drops it: g_DATABASE null, the top-bar band back at 235. With no game open nothing
// happens and true comes back. When the save fails the user is told, nothing is closed, the game stays open and
// false comes back, with the message in `error` when given.
bool saveAndCloseOpenGame(ProgressSink& progress, UserMessages& messages, int closeSteps, QString* error = nullptr);
// The same for a world the program builds next (a custom or historical game, the quick-start builder's import):
// once the open game is closed, the world state and the Hall of Fame, which the program keeps for its whole run,
// go back to a new program's, only the date and year staying. A world built after another game would otherwise
// be written with that game's mode, start year, season scores, signing queue and jersey pools, and its Hall of
// Fame's name, criteria and induction date; a load replaces them whole, a build does not.
bool closeOpenGameForNewWorld(ProgressSink& progress, UserMessages& messages, int closeSteps,
                              QString* error = nullptr);

enum class GameLoadOutcome
{
    Loaded,        // the game is open, its loaded flag set
    SaveFailed,    // the open game could not be saved: it is still open, nothing was read
    ReadFailed,    // the open game (if any) was saved and closed; the folder could not be read: no game is open
    BackupOffered  // as ReadFailed, but a rolling backup of the folder loads: nothing was told, the offer says it
};

// A rolling backup of a game folder that loads where the folder itself does not.
struct BackupOffer
{
    QString folderName;  // the game folder, "<name>.lg"
    QString slot;        // "rs_one" or "rs_two"
    QDate date;          // the game date of the backup
    // "The saved game <name> is damaged: <what is wrong> Open the backup of <dd/MM/yyyy> instead?"
    QString question;
    bool valid() const { return !slot.isEmpty(); }
};

// The newest backup slot of the folder (by the time its world file was written) that loads, found by loading it
// and closing it again, with the question for the user built from the folder's failure `reason`. Invalid when no
// slot loads. Nothing of the folder or its slots is changed beyond what a load does (an interrupted backup
// refresh finished or rolled back).
BackupOffer findLoadableBackup(const QString& folderName, const QString& reason);

// Reads the saved game "<saved games>/<folderName>" as the open game: saves and closes the open one (15 and 17
// steps), then one run of 62 steps that stays open on success (the caller closes it when the game is on view):
// the back/next history reset, a new text engine, a new DATABASE for the folder (its progress and messages
// reported here), the folder tree, the load. The folder becomes the settings' last game. A failed read closes
// the run and tells the user "Invalid Database Version!" when the game names another data version, and that the
// game could not be read (with the reason) for any other failure.
// With an offer to fill, a folder that cannot be read but whose rolling backup loads comes back as BackupOffered,
// the offer filled and nothing told; the caller asks the user.
GameLoadOutcome loadSavedGame(const QString& folderName, ProgressSink& progress, UserMessages& messages,
                              BackupOffer* offer = nullptr);

// The same road reading the backup slot of the folder instead of its own files. The damaged files of the folder
// stay as they are until the game is saved again; that save leaves the backup slots as they are.
GameLoadOutcome loadSavedGameBackup(const QString& folderName, const QString& slot, ProgressSink& progress,
                                    UserMessages& messages);

// Starts a new game from a quick start over the open game: a refused name is told before anything is saved;
// then the open game is saved and closed (15 and 15 steps; a failed save stops here with the game kept), the
// back/next history reset, and the game made by startModernGame.
ModernGameStarted startModernGameOverOpenGame(const ModernGameStart& start, ProgressSink& progress,
                                              UserMessages& messages);

// The nation whose leagues the league menu lists after a load: that of the human manager's club's league; for a
// manager without a club that of "The United States". 0xFFFF when neither is found.
uint16_t loadedGameNationIndex();
// The same when a game is entered: the league of the human manager's club, else the world's top league.
uint16_t enteredGameNationIndex();
