// The roster screen's rules without widgets: which players a view lists, whose shortlist it may show, and the
// state the screen keeps in the back/next history.
#pragma once

#include "foundation/screen_id.h"

#include <QtCore/QList>
#include <QtCore/QVariant>

class CPlayer;
class CTeam;
struct ScreenHistoryEntry;

// The view codes of the roster screen; a code of 0 or more is the id of a farm team.
enum RosterView : int {
    ROSTER_VIEW_ACTIVE = -1,
    ROSTER_VIEW_CONTRACTS = -2,
    ROSTER_VIEW_INJURED = -3,
    ROSTER_VIEW_WAIVERS = -4,
    ROSTER_VIEW_FREE_AGENTS = -5,
    ROSTER_VIEW_WITHOUT_TEAM = -6,
    ROSTER_VIEW_TRADING_BLOCK = -8,
    ROSTER_VIEW_RESERVE = -9,
    ROSTER_VIEW_PROTECTED = -11,
    ROSTER_VIEW_OFFER_SHEETS = -12,
    ROSTER_VIEW_SHORTLIST = -15,
    ROSTER_VIEW_NATIONAL_CANDIDATES = -19
};

// The team on view, g_CurrentTeam: a national team while the national-teams view is on (g_NationalTeamsView),
// else a club; null when the id names none.
CTeam* rosterCurrentTeam();

// The club of the human manager at g_CurrentManagerIndex, null without manager or club.
CTeam* rosterManagerTeam();

// The view the screen shows for a team: shortlists belong to the manager's own club, so another team's shortlist
// view shows its active roster.
int rosterEffectiveView(const CTeam* team, int view);

// The shortlist index the shortlist view uses: -1 (none chosen) becomes 0, then it is held below `count`
// (a manager without shortlists keeps -1).
int rosterShortlistIndex(int index, int count);

// The players a view lists, in the order of their lists, each passing the player-list filter:
//   All-Star and national teams: view -19 the national-team candidates, every other view the team's own roster;
//   clubs: -4 the waiver list of the team's league (entries with a player id), -8 the league's trading block of
//   the team's organisation, another negative view its player list (roster status 5 admitted; the shortlist at
//   the index for -15), a farm team's id its active roster.
// Empty without team.
QList<CPlayer*> rosterViewPlayers(const CTeam* team, int view, int shortlistIndex);

// The table mode of a view: 2 (the injured-list days in column 0) for the injury list, else 0 (the dressed icon).
int rosterTableMode(int view);

// The column set the roster opens with for a view when it is already on view: contract for the contracts, health
// for the injury list, info otherwise.
int rosterColumnSetForView(int view);

// What the screen keeps in its history entry, in the order of the entry's eleven values.
struct RosterHistoryState
{
    int teamId = -1;
    int reserved1 = -1;
    int reserved2 = 0;
    int view = ROSTER_VIEW_ACTIVE;
    int columnSet = 0;
    int sortColumn = 1;
    int reserved3 = 0;
    int gameType = 1;
    bool sortAscending = true;
    int row = 0;
    int teamType = 0;
};

QList<QVariant> rosterHistoryValues(const RosterHistoryState& state);
// Missing or damaged values take the defaults above.
RosterHistoryState rosterHistoryState(const ScreenHistoryEntry& entry);
// The team of a history entry: the club, All-Star or national team of the type at the id; null when the id or the
// type names none.
CTeam* rosterHistoryTeam(const RosterHistoryState& state);
