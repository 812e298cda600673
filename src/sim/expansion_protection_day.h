// The day a club names its expansion-draft protected list.
#pragma once

#include <QtCore/QDate>

class CLeague;
class CTeam;
class Draft;

// The league's expansion draft held tomorrow: the first expansion draft of g_DraftList for this league dated the
// day after today; null when none.
Draft* expansionDraftTomorrow(const CLeague& league, const QDate& today);

// On the day of the league's protection-list deadline the computer builds the club's protected list for the
// expansion draft of tomorrow (a full build). Nothing on another day, without such a draft or without a calendar.
// deadlineDay: protectionDeadlineDay(league, today), answered once for the day's pass over the clubs.
void protectBeforeExpansionDraft(CTeam& club, const CLeague& league, const QDate& today, bool deadlineDay);

// Whether today is the league's protection-list deadline in the league calendar; false without a calendar.
bool protectionDeadlineDay(const CLeague& league, const QDate& today);
