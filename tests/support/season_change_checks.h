// What a change of season must leave behind, as the two-season report and its short run in the tests check it.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QStringList>

namespace rkv_test {

// The faults of the change of season that ran on `changeDay` and ended the season of `endedSeason` (July of that
// year to June of the next): a free staff pool short of 50 general managers, 50 head coaches, 75 assistants or 75
// scouts; an active club without an owner; a club or national-team competition played in that season without a
// later edition. Empty when all holds.
QStringList changeOfSeasonFaults(int endedSeason, const QDate& changeDay);

}  // namespace rkv_test
