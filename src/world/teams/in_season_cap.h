// The club's daily in-season cap step, for a caller that has its league's regular-season dates at hand.
#pragma once

#include <QtCore/QDate>

class CTeam;

// CTeam::UpdateInSeasonCap with the dates of the club's league's regular season given: they must be the values
// its league's GetRegularSeasonStart and GetRegularSeasonEnd answer now.
void updateInSeasonCap(CTeam& club, const QDate& seasonStart, const QDate& seasonEnd);
