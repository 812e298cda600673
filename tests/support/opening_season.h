// OpeningSeason: the shipped world's top league played as a new user plays it, and its figures per team-game.
#pragma once

#include "world/stat_lines.h"

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

#include "app/sim/window_continue_hooks.h"
#include "sim/continue_driver.h"

#include <QtCore/QStringList>

class CLeague;
class CSim;
class CTeam;
class ProgressSink;
class UserMessages;

namespace rkv_test {

class NewGameWorkplace;

// What the top league's clubs and players did over the regular-season days played, summed over runs.
struct LeagueFigures {
    long games = 0;
    long teamGames = 0;
    long goals = 0;
    long shots = 0;
    long shotsAgainst = 0;  // faced by goalies
    long goalsAgainst = 0;  // allowed by goalies
    long powerPlayChances = 0;
    long powerPlayGoals = 0;
    long penaltyMinutes = 0;
    long minors = 0;
    long majors = 0;
    long misconducts = 0;
    long fights = 0;
    long emptyNetGoals = 0;
    long overtimeGames = 0;  // decided in overtime or the shoot-out
    long shootoutGames = 0;
    long homeWins = 0;
    double bestPoints = 0.0;   // the best club's share of the points it could have won; the highest of the runs
    double worstPoints = 1.0;  // the worst club's; the lowest of the runs
    double topScorerPoints = 0.0;  // points over 82 games of his club; the highest of the runs
    QString topScorer;

    // Adds a run's figures.
    void add(const LeagueFigures& run);
};

// The league's clubs with their counters as they stand, by club id.
QHash<int32_t, TeamStatLine> leagueClubLines(const CLeague* league);
// Adds what the league's clubs and players did since `before` (their regular-season lines of the running season).
void collectLeagueFigures(const CLeague* league, const QHash<int32_t, TeamStatLine>& before, LeagueFigures& figures);

// One line of the table: a figure, the range real hockey asks of it, whether it lies inside.
struct FigureRow {
    const char* name;
    double value;
    double low, high;
    int decimals;
    bool inside() const { return value >= low && value <= high; }
};

// The rows of the report in their order, with the ranges of a season; `widen` widens every range by that share
// of its width on either side (a short run scatters more).
QVector<FigureRow> figureRows(const LeagueFigures& figures, double widen = 0.0);
// The rows as a table, a line each.
QString figureTable(const QVector<FigureRow>& rows);

// The opening world, placed as the quick start "OpeningDay.quick", started as a new user starts it: the modern road
// with the leagues the dialog offers, the manager Ada Lindqvist on the first club of the top league, the game
// initialised and saved, and g_CurrentManagerIndex set to him. `club` is null, with `error` set, when a step fails.
// With `baseLeaguesOnly` the user presses "DESELECT ALL" in the leagues dialog first: only the two base leagues
// are played.
struct OpeningGame {
    CTeam* club = nullptr;
    QString folderName;  // the saved game's folder
    QString error;
};
OpeningGame startOpeningGame(ProgressSink& progress, UserMessages& messages, bool baseLeaguesOnly = false);

// The manager dialog's OK on a loaded new game: the manager Ada Lindqvist takes the club with the dialog's
// choices, the game is initialised and saved, and g_CurrentManagerIndex is set to him. False, with `error` set,
// when the initialisation fails.
bool enterAsManagerOf(int32_t clubId, ProgressSink& progress, UserMessages& messages, QString& error);

// The first active club of the top league, or -1.
int32_t firstTopLeagueClub();

// The driver's hooks as the user meets them: what each stop told him (messages and the roster-limit dialog), kept
// until the caller clears `told`.
class StopsTold : public WindowContinueHooks
{
public:
    void showMessage(const QString& title, const QString& text, const QString& ok) override;
    void showLongMessage(const QString& title, const QString& text, const QString& ok) override;
    void openRosterLimitDialog(int answer, int team) override;
    void openEndOfCareerDialog() override;
    QStringList told;
};

// What the user does about a stop of the club checks, from its message (`told` of StopsTold): the lines editor's
// AI LINES for the lineup, the roster screen's moves to the reserve list for a long active roster, the roster check
// for the league's other roster rules, the captains, the release of a player who cleared waivers. The news the
// checks tell him needs nothing but reading. `managerClub` is his own club; the stop's club is the one in focus.
void answerClubStop(CTeam* managerClub, const QString& told);

// The manager's own game of today, played as SIM GAME plays it from the match day: when the check refuses his
// lineup, AI LINES; then his players called back from the reserve list and AI LINES again; then players called
// up from his farm clubs for the positions a lineup is short of, the active roster trimmed and AI LINES once more.
// False when he has no game today or it cannot be played; `refusal` gets the match day's last message.
bool playOwnGameOfToday(CSim& sim, CTeam* managerClub, QString* refusal = nullptr);

// Runs the continue driver on the open game until the world's date reaches `until`, the manager's own games (when he
// coaches them) simulated from the match day. False with `error` set when a day cannot be played or the driver
// does not move on.
bool continueOpeningGame(NewGameWorkplace& workplace, CTeam* club, const QDate& until, QString& error);

// Plays the opening world from `quickStartDir` as a new user does: the modern road with the leagues the dialog
// offers, the manager on the first club of the top league, then the continue driver day by day from the top
// league's first regular-season day for `days` days (0: until its last regular-season day), the manager's own
// games simulated from the match day; the figures of those days are added to `figures`. The run has private
// program folders and world objects of its own (a NewGameWorkplace). False with `error` set when the road or a
// day fails.
bool playOpeningSeason(const QString& quickStartDir, uint32_t seed, int days, LeagueFigures& figures, QString& error);

}  // namespace rkv_test
