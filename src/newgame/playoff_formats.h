// The playoff formats the rules page of a fictional level offers for a league's team count, conferences and divisions.
#pragma once

#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

// The tournament type codes that fit a league, in the page's order: 76 from 2 teams; 9 and 77 from 4, then 72
// with 2 conferences; 89 from 6; 26 from 8, then 7 and 90 with 2 divisions, then 91 with 2 conferences; 19 from
// 16, then 18 with 2 conferences, then 2 with 4 divisions. `divisions` counts the league's divisions over all its
// conferences. Fewer than 2 teams offer nothing.
QVector<int32_t> availablePlayoffFormats(uint16_t teams, uint16_t conferences, uint16_t divisions);
// The item text of a format code ("16 Teams, 4 per Div"); empty for a code the page never offers.
QString playoffFormatName(int32_t code);
