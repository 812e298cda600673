// The continue driver's checks of the clubs run by human managers: a club unfit to play, a broken league rule,
// news the manager asked to hear of, and the calendar days that need him (protection, releases, drafts).
#pragma once

#include <cstdint>

class CPlayer;
class ContinueDriverHooks;
class Draft;
struct ContinueRun;

// The stops that show once a day, so the next run of the same day goes on (ContinueEventStop bits of
// CPersonal::eventStopsShown): the calendar days the manager cannot clear by himself, the lineup of his own
// lines that the assistant mends when he runs on without mending it himself. (A payroll below the salary floor
// shows once a day as well, noted apart: see the floor check.) The draft day is not one of them: it
// waits while the manager has a pick to make.
enum ContinueEventStop : uint8_t {
    EVENT_STOP_PROTECTION = 1,
    EVENT_STOP_RELEASES = 2,
    EVENT_STOP_INITIAL_DRAFT = 4,
    EVENT_STOP_EXPANSION_DRAFT = 8,
    EVENT_STOP_DRAFT_DAY = 16,
    EVENT_STOP_INJURED_DRESSED = 32,
    EVENT_STOP_LINEUP = 64,
    EVENT_STOP_ACTIVE_ROSTER = 128,
};

// Whether the manager's injury filter (0 any injury .. 7 two months or more) asks to hear of the player's injury.
bool injuryStopsAutoPlay(const CPlayer& player, int filter);
// Whether the day-to-day filter (0 any day-to-day injury, 1-4 that level, 5 and 6 never) asks to hear of it.
bool dayToDayStopsAutoPlay(const CPlayer& player, int filter);
// Whether a draft of the manager's league that is not done falls today (a historical game dates the second draft
// a year late).
bool isManagerDraftDay();

// The draft day of the manager's own club while a pick of his is still to be made: stops the run on the draft
// screen ahead of every other check (his mail waits for the next run), so the day he must pick never ends on the
// inbox. True when it stopped the run.
bool checkDraftDayPicks(ContinueRun& run, ContinueDriverHooks& hooks);

// The club checks of one day, for every human manager's club and its farm teams, in order. The waiver claims are
// told even after a stop; every other check runs only while the run is not stopped. initialDraft and
// currentDraft are the initial and the current expansion draft of the manager's league (null when none).
void checkClubStops(ContinueRun& run, ContinueDriverHooks& hooks, const Draft* initialDraft,
                    const Draft* currentDraft);
