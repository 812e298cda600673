// The complex popup's league, team and play panels without widgets: the leagues and clubs they offer, which entries
// show or are enabled, and where the play panel's rows stand.
#pragma once

#include "app/navigation/sim_menu_entries.h"
#include "app/navigation/team_league_menu_entries.h"

#include <QtCore/QList>
#include <QtCore/QString>

class CLeague;
class CTeam;
class Nation;

// Whether the league's rules let its clubs trade today: trading allowed and, under a deadline, up to its day.
// False without a league or rules.
bool popupTradingOpen(const CLeague* league);

// --- The team panel

struct TeamPanelState
{
    QList<CTeam*> clubs;    // the active clubs of the selected league by full name
    int current = -1;       // the row of the club the panel is about; -1 when it is in another league
    CTeam* team = nullptr;  // the club the panel is about: the selected one, else the first active club
    bool tradingBlock = false;
    bool trade = false;       // only for the manager's own club
    bool freeAgents = false;  // only for the manager's own club
    bool edit = false;        // commissioner mode
};
TeamPanelState teamPanelState();

// --- The league panel

struct LeaguePanelNation
{
    const Nation* nation = nullptr;
    QList<CLeague*> playable;  // in league list order
    QList<CLeague*> others;
};
// The nations that have an active league, by name without a leading "The ", each with its active leagues.
QList<LeaguePanelNation> leaguePanelNations();
// The active generic leagues, in league list order ("Other Leagues").
QList<CLeague*> leaguePanelGenericLeagues();

struct LeaguePanelState
{
    CLeague* league = nullptr;  // the selected league; null when the selection names none
    DraftLogColumn logs;        // a null slot is a hidden entry
    TodaysEventView events;     // today's draft, protection and release entries
    bool tradingBlock = false;
    bool settings = false;  // commissioner mode
    bool edit = false;      // commissioner mode in the league's off-season
};
LeaguePanelState leaguePanelState();

// --- The play panel

struct PlayPanelLayout
{
    SimMenuContents contents;  // the PLAY panel's contents: today's game and the events
    QString playText;          // empty: the play entry is hidden
    int untilY = 99;           // the "AUTO-PLAY UNTIL..." header
    bool nextGameShown = false;
    int nextGameY = 0;
    int dateY = 0;  // then week, month and year, 21 apart
    bool dateShown = true;
    bool monthShown = true;
    bool yearShown = true;
    int eventHeaderY = 0;
    QList<SimMenuEvent> events;  // only the events with a command, placed at x 20 one 21-pixel row apart
    int height = 0;              // the panel's height: it ends below its last entry
};
PlayPanelLayout playPanelLayout();
