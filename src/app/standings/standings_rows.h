// The standings screen's rules without widgets: its pages, column widths and the league tables' blocks and rows.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#include <cstdint>

#include "foundation/screen_id.h"
#include "world/leagues/standings_columns.h"

class CLeague;
class CPersonal;
class CTeam;
class LeagueRules;
class TeamStatLine;

// The page of the standings screen; the standings strip and BaseScreen's opener use the same numbers.
enum StandingsMode : int
{
    kStandingsDivision = 0,
    kStandingsConference = 1,
    kStandingsLeague = 2,
    kStandingsPlayoffs = 3,
    kStandingsPrePlayoffs = 4,
    kStandingsRelegation = 5,
    kStandingsTournament = 6,
    kStandingsRelegationUp = 7,
    kStandingsPreRelegation = 8,
    kStandingsSelectedTournament = 9,
};

// Columns past the shown ones that every row carries for the row click: the team id (-1 on header rows) and the
// team kind (TeamType).
constexpr int kStandingsTeamIdColumn = 17;
constexpr int kStandingsTeamKindColumn = 18;

bool isStandingsPage(int mode);
// The page a league shows for a requested one: without conferences and divisions the league table stands in for
// the first three pages, without divisions the conference page for the division page, without conferences the
// division page for the conference page. The tournament pages stay.
int correctedStandingsMode(int mode, int conferences, int divisions);
// The page BaseScreen gives the screen: on a screen just built only the pages the menus request (0, 1, 2, 3 and
// 9) are taken, on the screen on view every page; -1 keeps the screen's page.
int standingsModeToSet(int requested, bool screenOnView);

// Column widths for a header list of that many texts: the position, logo and fixed number columns around a
// stretching name column (a width below 1 stretches). Every count gets widths; counts above the table's
// seventeen get 55 pixels for each further column.
QList<int> standingsColumnWidths(int headerCount);

// One cell: the text shown, the value stored (an int for numbers, the text otherwise), bold or not.
struct StandingsCell
{
    QString text;
    QVariant value;
    bool bold = false;
};

// The cells of the standings and group tables: a number stored as integer data, a text as text.
StandingsCell standingsNumberCell(int value, bool bold = false);
StandingsCell standingsTextCell(const QString& value, bool bold = false);
// A part taken from a total that should hold it; a record whose parts outgrew the total shows 0, not a wrap.
uint16_t standingsRemainder(int total, int part);

// One team row of a block.
struct StandingsRow
{
    int position = 0;            // from 1 within the block
    CTeam* team = nullptr;       // not owned; its logo goes into column 1
    int32_t teamId = -1;
    uint16_t teamKind = 0;       // TeamType
    bool userTeam = false;       // the human manager's club (or national team in a national tournament)
    bool separator = false;      // a line is drawn under the row
    QVector<StandingsCell> cells;  // one per header
};

// One block of the table: its header row's texts, what each of those columns shows, and its team rows.
struct StandingsBlock
{
    QStringList headers;
    QVector<StandingsColumn> columns;
    QVector<StandingsRow> rows;
    bool centred = false;  // group tables centre every column; league tables align the numbers right
};

// Whether a header row's cell is left-aligned: the position, logo and name columns of a league table.
bool standingsCellLeftAligned(const StandingsBlock& block, int column);

// The team the human manager's rows mark: his club's id for club tables, his national team's for national ones;
// -1 without a manager.
int32_t markedTeamId(const CPersonal* manager, bool nationalTeams);

// How a table counts the results that have no column of their own.
enum class StandingsCounting
{
    // A league table shows every result once: a shootout loss without its column goes with the overtime losses
    // when both earn the same points, else with the losses; an overtime loss without its column with the losses;
    // the wins split into "W" and "W O/S" where both are shown. Games played are the record's games.
    League,
    // A group table shows each counter under its own column only; games played are the wins and losses.
    Group,
};

// The one builder of the cells of a team's row in a standings or group table: a cell for each column, from the
// team's counters `line`, in the row at `position`. The rules may be missing (no points for anything).
QVector<StandingsCell> standingsCells(const CTeam& team, const TeamStatLine& line, int position,
                                      const QVector<StandingsColumn>& columns, const LeagueRules* rules,
                                      StandingsCounting counting);

// A team's row of a block at `position`, its cells from `line` under the block's columns; marked as the human
// manager's when the team is `userTeamId`.
StandingsRow standingsRow(CTeam& team, const TeamStatLine& line, int position, const StandingsBlock& block,
                          const LeagueRules* rules, StandingsCounting counting, int32_t userTeamId = -1);

// The position in a conference table under which the playoff line lies: half the first round of the league's
// playoffs when they are grouped by conference (and are not a plain table playoff of a league with conferences);
// -1 otherwise.
int conferenceSeparatorPosition(const CLeague& league);
// The positions in the whole league table under which lines lie: the playoff, pre-playoff and relegation lines
// (those that apply, from 1 up).
QVector<int> leagueSeparatorPositions(const CLeague& league);

// The blocks of a league standings page (mode 0, 1 or 2; any other mode gives none): one per named division,
// one per named conference, or one for the whole league, in the league's standings order, with the separator
// rows and the human manager's club marked. A missing league gives none.
QVector<StandingsBlock> leagueStandingsBlocks(CLeague* league, int mode, const CPersonal* manager);
