// The staff who left each club in the current year or season, kept as their job histories change.
#pragma once

#include <QtCore/QVector>
#include <cstdint>

class CPersonal;

// The places in g_PersonalList, in list order, of the staff with a job-history row for `teamId` whose end date is
// complete and falls in `year` or `season` (a job ended this calendar year or in this season's year), and of some
// who had one when the list was taken: a caller reads each person afresh. Taken in one walk over the staff when
// the year, the season, the staff list's length or a history changed otherwise than by a job's end; a job's end
// (CPersonal::CloseJobHistoryEntry) adds its person in place.
QVector<int32_t> staffPlacesLeftClub(int32_t teamId, int year, int season);

// Called where a job history changes otherwise than by a job's end (histories read or replaced, team ids
// renumbered, a staff member removed): the lists are taken again when next asked. The day changes histories only
// by a job's start and end; a row rewritten in place (CPersonal::SetJobHistoryValue, a fixture's set-up) is
// read when the lists are next taken.
void noteJobHistoriesChanged();

// Called by CloseJobHistoryEntry once the person's latest row has its end date.
void noteJobEnded(const CPersonal& person);
