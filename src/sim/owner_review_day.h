// When the day advance lets a club's owner review his general manager.
#pragma once

#include <QtCore/QDate>

class CPersonal;

// True for a team owner who is not the human manager, whose club plays in a playable league in its regular
// season, on the first of a month from 15 days after that league's regular-season start (a start still to come
// never qualifies). A missing club or league never qualifies.
bool ownerReviewDue(const CPersonal& person, const QDate& today);
