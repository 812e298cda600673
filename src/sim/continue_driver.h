// The continue driver: works out a run's target from its mode and repeats the day until the target, the mode's
// calendar event or a stop; the top bar reaches the window through ContinueDriverHooks.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>

class CLeague;
class CPersonal;
class CTeam;

// Modes of the continue driver (the argument of its slot); league event types 2-72 are modes as well.
enum ProgressWorldMode : int {
    PROGRESS_CONTINUE = -1,  // tomorrow with "Always sim day-by-day", else 1 January of next year
    PROGRESS_WEEK = -2,      // the next Monday
    PROGRESS_MONTH = -3,     // the first of next month
    PROGRESS_YEAR = -4,      // 1 January of next year
    PROGRESS_TO_DATE = -5,   // the date stored in the world state
    PROGRESS_TO_GAME = -6,   // until the next own game
    PROGRESS_DAY = 0,        // no date: only a stop ends the run
    PROGRESS_SEASON = 1
};

// What the driver asks of the window. Every hook does nothing by default, so the driver runs without one.
class ContinueDriverHooks
{
public:
    virtual ~ContinueDriverHooks() = default;

    virtual void setTopBarEnabled(bool) {}
    virtual void closeDropDown() {}
    virtual void openSimScreen() {}
    virtual void reloadSimMenu() {}
    virtual void reloadTeamLeagueMenu() {}
    virtual void refreshNewsIcon() {}
    virtual void updateUpperArea() {}
    virtual void openCreateManagerDialog() {}
    virtual void openHomeScreen() {}
    virtual void updateMainScreen() {}
    virtual void openManagerNews() {}
    // The inbox on the letter that waits for the manager's answer, its answer links in view.
    virtual void openLetter(int32_t /*messageId*/) { openManagerNews(); }
    virtual void openAchievementDialog(bool /*histChallenge*/) {}
    virtual void openEndOfSeasonDialog(int /*leagueId*/) {}
    virtual void showMessage(const QString& /*title*/, const QString& /*text*/, const QString& /*ok*/) {}
    // The screens and dialogs the stop checks open for the manager to act on.
    virtual void showLongMessage(const QString& /*title*/, const QString& /*text*/, const QString& /*ok*/) {}
    virtual void openEndOfCareerDialog() {}
    virtual void openLineupScreen() {}
    // roster: the roster screen's list (-1 the active roster, -3 the injury list).
    virtual void openRosterScreen(int /*roster*/) {}
    virtual void openPossibleFreeAgentsScreen() {}
    // The roster-move question of answer for the player last selected (selectPlayer).
    virtual void openRosterLimitDialog(int /*answer*/, int /*team*/) {}
    virtual void openProtectPlayersScreen() {}
    virtual void openRemovePlayersScreen() {}
    virtual void openDraftScreen() {}
    // What the run puts on view for the screen or dialog it opens next: the window makes it its selection.
    virtual void selectClub(int32_t /*teamId*/) {}
    virtual void selectPlayer(int32_t /*playerId*/) {}
    virtual void selectDraft(int32_t /*draftId*/) {}
    // Called once the run's screen is open, before its first day: the date it starts on and its target (invalid
    // when only its event or a stop ends it).
    virtual void runStarted(const QDate& /*from*/, const QDate& /*target*/) {}
    // Called after each day's games, before the day advance.
    virtual void dayGamesPlayed() {}
    // Called after each simulated day with the date the world has moved to.
    virtual void dayDone(const QDate& /*newDate*/) {}
    // Called at the end of a run with the program-data notices its days raised (a data file the change of season
    // or an expansion read was missing), each once. Without a window they wait for the next road that tells them.
    virtual void tellProgramDataNotices(const QStringList& notices);
};

// The state of one run of the driver.
struct ContinueRun
{
    int mode = PROGRESS_CONTINUE;
    CPersonal* manager = nullptr;
    CTeam* team = nullptr;
    CLeague* league = nullptr;  // the manager's team's league, else the first league
    QDate target;
    QDate lastSimulated;  // the date of the day simulated last
    bool stop = false;
    bool ownGameStop = false;
    bool openedOwnScreen = false;  // a stop opened a screen or dialog of its own
    bool screenShown = false;      // a stop already opened the screen to show
    bool firstDay = true;          // the mail check's first day
    int daysSimulated = 0;
};

// The target date of a mode from today; an invalid date for the modes without one. storedTarget is the date of
// the sim-to-date dialog.
QDate continueTargetDate(int mode, const QDate& today, bool dayByDay, const QDate& storedTarget);
// Whether the calendar event of the mode falls on the new date for the run's league (and, for the draft modes,
// on the date of the league's draft record when the computer drafts for the manager).
bool continueEventReached(const ContinueRun& run, const QDate& newDate);
// The stop checks before each day, in their order: the user's stop request, his draft day while a pick of his
// club is still to be made (ahead of the mail: the day ends on the draft screen), the manager's mail (and his unread
// count), his club's game today, the end of his career on 1 July, his national team's game today, the checks of
// the clubs of the human managers (club_stop_checks.h), the end of the season on 30 June, another human manager's
// summary of the season still to be shown on that day and a failed historical challenge on 29 June. They set
// run.stop and the screen flags when one holds and open, through the hooks, the screen the manager needs.
void checkContinueStops(ContinueRun& run, ContinueDriverHooks& hooks);
// Sorts the career and season leaderboards by value, highest first (category 13 lowest first).
void sortRecordBoards();

// Whether a run of the driver is in progress. A run pumps the event loop, so keys, menus and dialogs reach the
// window during it: they ask this before starting a second run, loading, starting or quitting a game.
bool continueRunActive();
// The user asks the run in progress to stop before its next day (the stop button, the Escape key): sets the human
// manager's stop request. Does nothing without a human manager.
void requestContinueStop();

// One run of the driver: the day loop from today until its target, its event or a stop, then the end of the run.
// A run ends after 366 days at the latest. Returns the run's final state.
ContinueRun progressWorld(int mode, ContinueDriverHooks& hooks);
