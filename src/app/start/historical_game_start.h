// The core of starting a historical game: the name check, the new game folder, the historical database loaded and turned into the chosen season's world.
#pragma once

#include <QtCore/QString>
#include <cstdint>

class CHistChallenges;
class ProgressSink;
class UserMessages;

// The choices of a historical start: a season with its options, or a challenge, which fixes the season (its
// first) and the options (every rookie, expansion and development choice on, the game in challenge mode).
struct HistoricalGameStart
{
    QString typedName;
    uint16_t season = 1917;
    bool draftRookies = false;  // "Draft Rookies / Generate Rookies at Age 17"
    bool holdExpansionDraft = true;
    bool autoExpand = false;
    uint16_t developmentMode = 0;  // 0 ratings recalculated before each season, 1 the development engine
    bool initialDraft = false;     // "Set Initial Rosters by Draft"
    bool careerMode = false;
    CHistChallenges* challenge = nullptr;
};

struct HistoricalGameStarted
{
    bool ok = false;
    QString error;       // the message the user was shown when not ok
    QString folderName;  // "<name>.lg", the folder the game takes with its first save
    QString gameFolder;  // absolute path of the working folder the new game is built in until its first save
};

// The seasons a historical game may start in.
constexpr uint16_t kFirstHistoricalSeason = 1917;
constexpr uint16_t kLastHistoricalSeason = 2016;

// Writes the start's choices into the game settings and the world calendar (7 October of the season, the
// historical game mode), checks the name and creates the game's working folder (GameFolder::createGameWorkFolder;
// it becomes "<saved games>/<name>.lg" with the game's first save), replaces the open DATABASE by a new one for the
// game (the caller has saved and closed an open game), loads the historical quick start and builds the season's
// world in it. On any failure the user gets one error message, no database is left open and
// no game folder of this run is left behind; a refused name changes nothing but the settings.
HistoricalGameStarted startHistoricalGame(const HistoricalGameStart& start, ProgressSink& progress,
                                          UserMessages& messages);
