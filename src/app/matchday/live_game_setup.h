// What the live game screen takes from the world when it is built: who coaches the game, its sound files and arena
// picture, and the speeds and watch mode kept in the program settings.
#pragma once

#include <QtCore/QString>

class CPersonal;
class CTeam;
class QDir;

// Whether the user coaches the watched game, and which side is his.
struct LiveGameCoaching {
    bool watchOnly = true;  // he only watches: no STRATEGY button, no line choice at breaks
    bool homeCoached = false;
    bool awayCoached = false;
};

// A national-team game (the home team is a national team) is coached by a manager whose national team plays in it;
// a club game by a manager who is both general manager and head coach of one of its clubs. No manager, or none of
// the two teams, watches only.
LiveGameCoaching liveGameCoaching(const CPersonal* manager, const CTeam* home, const CTeam* away);
// The same for the human manager of the open world (g_CurrentManagerIndex) and the simulation object's teams.
LiveGameCoaching currentLiveGameCoaching();

// The sound files of the open game's "sounds" folder; empty when no game folder is open.
QString crowdSoundPath();
QString booSoundPath();
// The home club's own horn ("<logo file name>.wav" in "goal_horns"), else "default.wav" there; empty without a home
// team or an open game folder.
QString goalHornPath(const CTeam* home);
// The same below a given goal-horn folder.
QString goalHornPathIn(const QDir& goalHorns, const CTeam* home);


// The live game's speeds and watch mode as the program settings hold them (defaults 2, 2 and 4 without settings).
struct LiveGameSpeeds {
    int clockLevel = 2;
    int playByPlayLevel = 2;
    int watchMode = 4;
};
LiveGameSpeeds storedLiveGameSpeeds();
// Each stores its value in the program settings and writes the settings file; a speed level outside 0-4 is stored
// as it is (the screen keeps its interval), a watch mode outside 0-5 is not stored.
void storeClockSpeed(int level);
void storePlayByPlaySpeed(int level);
void storeWatchMode(int mode);
// The live game's "Game Stoppages" switch as the user last left it in this run of the program (on at first): each
// new game starts with it, rather than switched back on.
bool liveGameStoppages();
void storeLiveGameStoppages(bool on);
