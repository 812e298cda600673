// What the person code reads of the open game and asks of the face system: hooks the owners fill.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <cstdint>

class CPerson;
class QDir;
class QImage;

// The open game's calendar, settings, clubs and folders as the person code sees them. The world state,
// game settings, database, simulation and club objects install these; a hook left null reads as the
// state of a program without an open game (the defaults noted beside each).
struct PersonWorldServices {
    QDate (*currentDate)() = nullptr;          // the world's current date; 15 August 2017
    uint16_t (*gameMode)() = nullptr;          // 0 standard, 2 historical; 0
    bool (*gameOpen)() = nullptr;              // a game is open; false
    bool (*simulationExists)() = nullptr;      // the simulation object exists; false
    uint16_t (*noBeardPercent)() = nullptr;    // game setting "No beard %"; 95
    bool (*allowBeards)() = nullptr;           // game setting allow_beards; true
    // The club with this id: 1 when it allows beards, 0 when not, -1 when there is no such club.
    int (*teamBeardFlag)(int32_t teamId) = nullptr;
    // The home and away jersey ids of the club; false when there is no such club.
    bool (*teamJerseyIds)(int32_t teamId, int32_t* home, int32_t* away) = nullptr;
    // The game's picture folders: player or staff pictures, the shared photofit and photo folders.
    QString (*pictureFolder)(bool player) = nullptr;
    QString (*photofitFolder)() = nullptr;
    QString (*photoFolder)() = nullptr;
    bool (*loadGlobalPhotos)() = nullptr;     // false
    bool (*loadPhotofitFiles)() = nullptr;    // false
    // The default portrait of a goalie or of a skater, for a player with neither a face nor a jersey picture;
    // null when none is loaded.
    const QImage* (*defaultPlayerPicture)(bool goalie) = nullptr;
};

// The face system lives with the user interface; these are the only things the person code asks of it.
struct FaceSystemServices {
    // True when the face system exists, a game with faces enabled is open, the simulation object exists
    // and the game setting use_facegen is on.
    bool (*isAvailable)() = nullptr;
    // Renders the person's picture (kind 1 for a goalie, 0 for another player, 2 for staff, decided by the
    // face system from the person) into the person's picture folder and returns its file name.
    QString (*renderPersonPicture)(CPerson* person, bool player) = nullptr;
    // Loads a photofit file of the folder into the person's face; false when it is not there or fails.
    bool (*loadPhotofitFile)(CPerson* person, const QDir& folder, const QString& fileName) = nullptr;
    // The face system's own folder, where imported pictures and face files go; installed with the face
    // system, so a null hook means there is none.
    QString (*faceFolder)() = nullptr;
};

extern PersonWorldServices g_PersonWorldServices;
extern FaceSystemServices g_FaceSystemServices;

// Readers with the defaults applied.
QDate worldCurrentDate();
// worldCurrentDate().year(), worked out once per date: ages are asked for player after player on the same day.
int worldCurrentYear();
uint16_t worldGameMode();
bool isGameOpen();
bool simulationExists();
uint16_t gameNoBeardPercent();
bool gameAllowsBeards();
bool is_facegen_available();
// Whether the face system exists in this run of the program (its hooks are installed while it does).
bool faceSystemExists();

// The names of the face system's lists (translated): facial types, hair and eye colours; any other value gives the
// empty text.
QString getFacialTypeText(int type);
QString getHairColorText(int colour);
QString getEyeColorText(int colour);
