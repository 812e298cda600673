// The choice of a new world's playable leagues: which leagues can be switched, which follow a switched one, and the preparation of the world for the choice.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>

class CLeague;
class DATABASE;
class Nation;
class ProgressSink;

namespace PlayableLeagues
{
// The leagues with ids 0 and 1 are the world's base leagues: always listed as fixed, never switched here.
constexpr int32_t kFirstSwitchableId = 2;

// Every league of g_LeagueList that is active and playable, by level, highest first (equal levels keep their
// list order). Taken once, when the choice begins: a league switched off later stays in it.
QList<CLeague*> shownLeagues();

// The nation a league belongs to: the nation its nation index names; null for 9999 or an index outside the list.
Nation* leagueNation(const CLeague& league);

// A nation with its heading and the leagues that get a check box under it.

struct NationGroup
{
    Nation* nation = nullptr;
    QList<CLeague*> leagues;  // active, playable, id 2 or more, of this nation; in the order of the shown leagues
};
// The nations that have an active, playable league, sorted by name (a leading "The " not compared); a nation
// whose only playable leagues are the base leagues is listed with no leagues.
QList<NationGroup> nationGroups(const QList<CLeague*>& shown);
// Whether the league has a check box in the groups (only those can be switched one by one).
bool hasCheckBox(const QList<NationGroup>& groups, int32_t leagueId);

// One row of the national ladders: switching a league of `triggers` in the direction `selected` also switches
// the leagues of `follow`.
struct CouplingRow
{
    bool selected = true;
    QStringList triggers;
    QStringList follow;
};

// Which leagues follow a switched one and which boxes cannot be clicked, all by league abbreviation: the
// standard world's table is the default; a world with abbreviations of its own (and tests) supply their own.
struct Couplings
{
    QStringList locked;          // boxes that cannot be clicked; "SELECT ALL" and "DESELECT ALL" still switch them
    QList<QStringList> together; // groups whose leagues always follow each other
    QList<CouplingRow> rows;     // after the groups, only the first matching row applies
};

// The standard table, the shipped world's: "NCHL" and "FHL" locked, the three major-junior leagues together, then
// the junior series that follows its elite series.
const Couplings& defaultCouplings();

// The file in a world's folder that holds its own table; a world without it takes the standard table.
inline constexpr const char* kCouplingsFileName = "league_couplings.txt";
// Reads a table: one rule a line, fields separated by ",", abbreviations of one field by "|"; empty lines and
// lines starting with "#" are skipped. "locked,A,B" boxes that cannot be clicked; "together,A,B,C" a group;
// "on,A|B,C|D" and "off,A|B,C|D" a ladder row (switching A or B on, or off, switches C and D too). A line of
// any other form, or a file that cannot be read, gives false with the file, line and reason in `error`, and
// `out` untouched.
bool readCouplings(const QString& path, Couplings& out, QString& error);
// The table of the world in `folder`: its file when there is one, else the standard table. False (with the
// standard table in `out`) when the file is there but damaged.
bool worldCouplings(const QString& folder, Couplings& out, QString& error);

// Whether the league's box cannot be clicked.
bool isLocked(const CLeague& league, const Couplings& couplings = defaultCouplings());

// The abbreviations that follow a league switched on (selected) or off: the other leagues of its group, then
// those of the first row that matches.
QStringList coupledAbbreviations(const QString& abbreviation, bool selected,
                                 const Couplings& couplings = defaultCouplings());

// The user switched one league: it and the leagues coupled to it get the playable flag `playable` and the
// deselected flag its opposite. Nothing happens unless the league exists and has a check box; the base leagues
// (ids 0 and 1) never follow a coupling. Returns the ids of every league whose flags were set, the switched one
// first, for the boxes to show.
QList<int32_t> changePlayable(const QList<NationGroup>& groups, int32_t leagueId, bool playable,
                              const Couplings& couplings = defaultCouplings());

// "SELECT ALL" / "DESELECT ALL": every shown league that is active and has an id of 2 or more, without coupling.
void setAll(const QList<CLeague*>& shown, bool playable);

// The deselected flag of a league: set when the user switched it off here, cleared when switched on; saved
// with the league.
bool isDeselected(const CLeague& league);
void setDeselected(CLeague& league, bool deselected);

// The OK: disables the tournaments of leagues that are not playable (and unlinks tournaments linked across),
// gives playable leagues their post-season dates and logos, ends the league events and clears the schedules of
// the others, restricts signings from deselected senior leagues to the summer window, loads the logos of clubs
// of playable leagues and empties the rosters of the others. Reports five steps of "Processing" to the sink;
// the open database's league events are finished when `database` is given.
void prepare(const QList<CLeague*>& shown, DATABASE* database, ProgressSink& progress);
}
