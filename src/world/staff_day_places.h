// The kept places of the staff members the day reads: the human managers, and every member who still may work.
#pragma once

#include <QtCore/QVector>
#include <cstdint>

class CPersonal;

// The staff list keeps every man who ever worked, retired ones too, and its retired part grows season by season
// while the working part stays near its size. The day's walks that can only concern human managers (the letters'
// delivery) or members who hold or may take a post (the staff pass, the hiring searches) read these places, in
// list order, instead of every record.
//
// A member is retired for good when he has retired from the staff, holds no club and is no human manager: no
// search of the computer's hires him again (they pass over retired staff), so the kept places of the members who
// may work leave him out. They are taken again whenever the staff list's members change, a human manager's flag
// changes, or noteMayWork is called: by a staff record read from a file, and by noteClubGiven, which every hire
// calls and which counts a retired member given a club (an editor's or a command's doing). A list that has only
// grown at its end has just its new members read.
namespace staff_day_places {

// Called wherever a member may be given a club or a post outside the computer's searches, and when a staff record
// is read from a file.
void noteMayWork();
// Called by every new staff record (of a new world, perhaps in the storage and at the length of the last): the kept
// places are taken again, unless he is appended and noted by noteAppended.
void noteMemberMade();
// Called wherever a member is given a club: notes it when he is a retired member.
void noteClubGiven(const CPersonal& staff);
// Called right after a member made from scratch was appended to the staff list and filled (a hire of a new man, a
// retired man's replacement, a retired player's second career): kept places that were fresh just before he was made
// take him in as a walk of the grown list would, without walking the whole list again. The change of season
// appends a replacement for each man who retires, each before the next post is filled from the places.
void noteAppended();
// Called once the change of season has retired its men: the places of the members who may work are taken again
// without them (a list that only grew since keeps naming those who retired meanwhile).
void noteRetirements();

// True when the member is retired for good (see above): a retired member without a club who is no human manager.
bool retiredForGood(const CPersonal& staff);

// The places in g_PersonalList, in list order, of every human manager. Exact.
QVector<int> humanManagerPlaces();
// The same by a walk over every staff member now.
QVector<int> humanManagerPlacesNow();

// The places in g_PersonalList, in list order, of every member not retired for good. It may name more: a member
// who retired since the places were taken (the caller reads each member as before).
QVector<int> mayWorkPlaces();
// The places of the members not retired for good, by a walk over every staff member now.
QVector<int> mayWorkPlacesNow();

}  // namespace staff_day_places
