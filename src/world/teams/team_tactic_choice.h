// The computer's choice of a club's tactics of every kind at once, as the change of season makes it.
#pragma once

#include <cstdint>

class CTeam;

// CTeam::KiChooseTactic of each kind (offence, defence, power play, penalty kill), into `chosen` by kind, from one
// reading of the club's skaters: the four choices read nothing any of them changes, and a skater's fits and
// ratings in a role are the same whatever the kind.
void chooseTacticsOfEveryKind(const CTeam& team, int32_t (&chosen)[4]);
