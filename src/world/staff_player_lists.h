// Which staff members may hold players in their scouting lists or shortlists, for the walks that take a player out
// of every such list.
#pragma once

#include <QtCore/QVector>
#include <cstdint>

// A retirement takes the player out of every staff member's scouting candidates, scouted players and shortlists. The
// staff list keeps every man who ever worked, retired ones too, and grows season by season, while only scouts and
// the human managers hold such lists: the retirement reads the places of those who may hold one instead of every
// record. The places are taken by a walk over the staff and kept while the lists can only shrink; whatever may give
// a staff member an entry he did not have (or a shortlist) calls noteMayGrow, and a change of the staff list's length
// or storage takes them again too.
namespace staff_player_lists {

// Called wherever a staff member's scouting candidates or scouted players may gain an entry, or his shortlists a
// list, and when a staff record is read from a file.
void noteMayGrow();
// The count of those calls so far.
uint64_t growthCount();

// The places in g_PersonalList, in list order, of every staff member whose scouting candidates, scouted players or
// shortlists are not all empty. It may name more: a member whose lists were emptied since, or a place whose member
// is gone (the caller reads the place again).
QVector<int> placesMayHold();

// The same by a walk over every staff member now; no kept places.
QVector<int> placesHoldingNow();

}  // namespace staff_player_lists
