// What a manager's own stored lines leave open, and the assistant's mending of it that keeps what he set.
#pragma once

#include <QtCore/QStringList>

class CTeam;

// What the club's stored lines leave open, one line of text each ("- Forward line 3 has an empty place", "- Ann Lee
// (Forward line 1 C) has no offensive role", the ice time of the first two lines, the goalies); empty when nothing
// the match uses is open.
QStringList lineupFaults(const CTeam& team);

// The assistant mends the manager's lines without touching what he set: every place the match uses that is empty
// or names a player who cannot play today gets the best fit player of its group (dressed for it when needed), every
// role left open the role the assistant's own lines would give, and a first or second line's ice time of 0 the
// assistant's.
void completeLineup(CTeam& team);

// The roles of the places that hold a player and have none (a change of tactic cleared them): each gets the role
// the assistant's own lines would give that player, or that place; a first or second line's ice time of 0 the
// assistant's. The players and the roles set stay as they are.
void fillOpenRoles(CTeam& team);
