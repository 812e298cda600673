// The lists of the club's signing pages without a window: its upcoming free agents (an expiring contract and no
// extension yet) and its unsigned draftees (rights held, never played for it, not in its organisation), and the
// column set and sort column a list restores from its history entry.
#pragma once

#include <QtCore/QList>
#include <cstdint>
#include <functional>

class CPlayer;
class CTeam;

using PlayerListFilter = std::function<bool(const CPlayer&)>;

// The club's organisation players whose current contract has one year left and who have no next contract, in the
// order of the player list; a filter, when given, must pass too.
QList<CPlayer*> upcomingFreeAgents(const CTeam& club, const PlayerListFilter& filter = PlayerListFilter());
// The players whose rights in the club's league the club holds, who are outside its organisation, not retired and
// have no season line with it; empty for a club without a league.
QList<CPlayer*> unsignedDraftees(const CTeam& club, const PlayerListFilter& filter = PlayerListFilter());

// The column set a list restores: with hidden ratings ("Fog of War") a detailed-ratings set (6 to 10) kept in the
// history falls back to "Info" (0), so a hidden rating never drives the table.
uint16_t restoredColumnSet(int stored, bool ratingsHidden);
// The sort column kept in a history entry as a signed value: -1 (no column) stays -1 instead of 65535.
int restoredSortColumn(int stored);
