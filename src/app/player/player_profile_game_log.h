// The player profile's game log without widgets: one row per game the player played, newest first, with the link
// to the game, his team, the opponent and his statistics of that game.
#pragma once

#include "app/player/profile_table.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

class CPlayer;
class CTeam;
class Game;

struct GameLogRow {
    const Game* game = nullptr;
    QVector<ProfileTableCell> cells;  // one per column
};

struct GameLog {
    bool goalie = false;
    QList<int> widths;  // a width below 1 stretches its column
    QStringList headers;
    QVector<GameLogRow> rows;
    CTeam* headerTeam = nullptr;  // the club he plays for, whose colours the header takes
};

// Columns 0 to 2 (date, team, opponent) are texts aligned left; every further column is aligned right.
constexpr int kGameLogTextColumns = 3;

// The game log of a skater (his skater game lines) or a goalie (his goalie game lines), walked from the newest
// line to the oldest. A line whose league, tournament or game is gone gives no row. Column 0 links the game
// ("Score" with game id, tournament key, league id (-1 for a tournament game) and game type); columns 1 and 2 link
// the clubs ("team") by their abbreviations for a skater and their full names for a goalie, and show the plain
// abbreviations of all-star and national teams; a team that is gone shows "-". Faceoff percentage "-" without
// faceoffs; save percentage 0 without shots. No player: the skater columns without rows.
GameLog gameLogRows(const CPlayer* player);
