// The drafts on the calendar: the entry drafts' order on the eve and the computer's picks on the day, the
// expansion and initial drafts, and the dating and classes of next season's drafts at the change of season.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>

class CLeague;
class Draft;
struct DayContext;

// The first two active leagues after `league` in list order (other than it) that use the draft as their first
// or second draft.
QList<CLeague*> otherLeaguesOfDraft(const CLeague& league, int32_t draftId);

// The playable leagues' entry drafts held today that have no order (the game began on the draft day and never saw
// its eve) get the order the eve builds, by the same rule: the lowest league id among a draft's leagues builds it.
// True when an order was built. The draft day's run does the same for its league; the continue driver calls this
// before it asks for the manager's picks, so that he has picks to make.
bool orderEntryDraftsHeldToday(const QDate& today);

// The league's draft steps of the day, in its pass of the day advance: its entry drafts (playable leagues),
// its expansion draft and its initial draft.
void runLeagueDraftDays(CLeague& league, const DayContext& day);

// At the change of season, before the leagues change their seasons: each playable league's own drafts move a
// year on (annual ones), lose their pool and pick state, and date their calendar event anew.
void dateNextSeasonDrafts(const DayContext& day);
// After the new season year: every draft of an active league whose pool is empty gets its class (not in
// historical games).
void prepareNextSeasonDraftClasses(const DayContext& day);
