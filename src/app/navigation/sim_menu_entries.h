// The PLAY panel's contents for the open world, without widgets: its targets and their modes, the calendar events
// it lists, the column places and today's game.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QString>

class CLeague;
class CPersonal;
class CTeam;
class CTournament;
class Game;
class LeagueEvent;
class LeagueRules;

// The fixed targets of the "AUTO-PLAY UNTIL..." column, in the order they are made.
enum class SimTarget
{
    NextGame,
    SpecificDate,
    NextWeek,
    NextMonth,
    NextYear
};

struct SimTargetEntry
{
    SimTarget target;
    const char* text;  // untranslated
    // The continue mode the entry passes; the date entry opens the sim-to-date dialog, which runs with -5.
    int mode;
    bool visible;
    int y;  // x 5, 135 wide, one 15-pixel row high
    bool enabled = true;  // false: shown in its row but cannot act now
};

// The five targets for the manager's club (`hasTeam`), whether today's play button shows and challenge mode. The
// rows do not move from day to day: on a game day "Next Game" stays in its row, disabled.
QList<SimTargetEntry> simMenuTargets(bool hasTeam, bool playShown, bool challenge);

// The mode an event entry passes for an event of the type; false for types the panel lists without a target.
bool simEventMode(int type, int* mode);

// Whom and what the panel is about: the human manager, his club, its league (the first league for a manager
// without a club) and that league's rules.
struct SimMenuContext
{
    CPersonal* manager = nullptr;
    CTeam* team = nullptr;
    CLeague* league = nullptr;
    LeagueRules* rules = nullptr;
};
SimMenuContext simMenuContext();

// The club-tournament event of the league: the type-71 event of the first tournament of type 81 that starts
// after today and in which the league takes part; null when there is none.
LeagueEvent* championsLeagueEvent(const CLeague* league, const QList<LeagueEvent*>& calendar, const QDate& today);

struct SimMenuEvent
{
    const LeagueEvent* event = nullptr;
    QString text;     // "<short date>: <event text>"
    bool hasMode = false;
    int mode = 0;     // the event's type, the mode its entry passes
    QPoint place;     // the entry's top left; kSimMenuEventWidth wide, one row high
};

// The width of an event's entry: room for a long date and a draft's or a tournament's full name.
constexpr int kSimMenuEventWidth = 275;

// The step from one event column to the next in a panel of the width: the full entry and its gap where the panel
// holds both columns and a whole today column beside them, less (down to 245) on a narrow window. It depends on
// the window alone, never on the day.
int simMenuColumnStep(int panelWidth);
// The x of a place made with the full step (simMenuEvents, simMenuTodayColumn) in a panel of that column step.
int simMenuPlaceX(int fullStepX, int columnStep);

// The upcoming events of the league that the panel lists, earliest first, at most ten: not done, after today,
// not after the league's season end (the date of its free-agent filing event), no type 10, a trading deadline
// only with a trading rule, a transfer deadline only with the transfer-deadline rule; in challenge mode only
// while the league is in its off-season and before its first regular-season day. `qualifying` receives how many
// events pass, the ones beyond ten included. Nothing without a league or rules.
QList<SimMenuEvent> simMenuEvents(const CLeague* league, const LeagueRules* rules, const QList<LeagueEvent*>& calendar,
                                  const LeagueEvent* championsEvent, const QDate& today, bool challenge,
                                  int* qualifying = nullptr);

// The x of the "TODAY'S GAME" column: beside the second event column, however many events qualify (the count is
// kept for the callers).
int simMenuTodayColumn(int qualifyingEvents);

// The manager's club's unplayed game of today: the league's, else its playoff, relegation (upper and lower
// league) and club tournaments' in that order. Both null when there is none.
struct SimMenuGame
{
    Game* game = nullptr;
    CTournament* tournament = nullptr;
};
SimMenuGame simMenuTodaysGame(const CLeague* league, int teamId);

// The play button's text: "Play Game vs <away>" at home, else "Play Game at <home>", each club by its nickname or
// else its full name.
QString playGameText(const Game& game, int teamId);

// Everything the panel shows for the open world, from the globals.
struct SimMenuContents
{
    SimMenuContext context;
    QList<SimTargetEntry> targets;
    QList<SimMenuEvent> events;
    bool listsEvents = false;  // false without rules: the event entries are left as they are
    int qualifyingEvents = 0;
    int todayX = 395;
    SimMenuGame today;
    QString playText;  // empty: the play button is hidden
};
SimMenuContents simMenuContents();

// Prepares the manager's unplayed game of today for play, looked up afresh (the world may have moved since a panel
// was filled): false outside a continue run's reach, without a club or game, or when the roster check refuses it
// (the check tells the user why itself). A club-tournament game of type 81 is played without a league.
bool prepareTodaysOwnGame();
