// What the scouting files of CPersonal share: the order in which an assignment scouts its candidates.
#pragma once

#include <QtCore/QList>

class CPersonal;
class CPlayer;

namespace scouting {

// By the potential or the ability players show without a report (the assignment's order), best first, equal
// values by last name; quantity scouting then puts the players the scout's club knows least first, equal
// levels by overall rating, best first.
void orderCandidates(const CPersonal& scout, QList<CPlayer*>& players);

}  // namespace scouting
