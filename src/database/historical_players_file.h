// The players file of the historical quick start: its one read, its clubs linked to the world, and the names and
// list slots of the real players who join the world.
#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

class CPlayer;

namespace historical_players {

// Reads "players.dat" of the historical quick start (the custom-data folder's "quickstart_games/Historical.quick")
// into new players owned by the caller. False, with the reason in `error` and the list left as it was, when the
// file is missing, of another version, damaged, short or counts more players than it holds.
bool readFile(QList<CPlayer*>& players, QString* error = nullptr);

// The file names clubs by their historical id: every season line's club becomes the index of the first club of
// the world with that id, or 0xFFFF, no club, when none has it (the id could be another club's index).
void linkSeasonLineClubs(const QList<CPlayer*>& players);

// His names from the world's name table by his indexes, with the defaults for a missing or empty one ("Jim",
// "Unknown", "Smith"); a nickname "NULL" is none. The shared entries of the table are never changed.
void linkNames(CPlayer& player);

// The historical ids of the world's active and retired players; a player the world made up has none.
QSet<QString> historicalIdsInWorld();

// Places players in the player list: each in the first slot whose player is removed and retired (that old record
// is deleted), else at the end; his id is his slot. One placer serves one pass, so the search for a dead slot
// never walks the same part of the list twice.
class SlotPlacer
{
public:
    void place(CPlayer* player);

private:
    int m_next = 0;
};

}  // namespace historical_players
