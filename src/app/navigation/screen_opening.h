// What the screen openers read from the selection state: the ten values they fill the top bar with, and whether
// the tactic template menu may be used for the team on view.
#pragma once

#include "app/navigation/screen_request.h"
#include "app/navigation/screen_table.h"

class CTeam;

// The ten values of the top bar's UpdateUpperAreaInfo; the team as an id (the caller looks the team up).
struct TopBarInfo
{
    int nation = -1;
    int league = -1;
    int team = -1;
    bool nationalTeam = false;  // `team` indexes the national-team list (the national-teams view is on)
    int player = -1;
    int personal = -1;
    int gameMenu = -1;
    bool retired = false;
    bool hnn = false;
    int year = -1;
    int tournament = -1;

    bool operator==(const TopBarInfo& o) const;
};

// The values for a top bar kind from the selection globals; false when the kind fills nothing (own, none,
// special). `year` goes with the team and league kinds of the rows that carry a year.
bool topBarInfoFor(TopBarKind kind, int year, bool retired, TopBarInfo& info);
// The team the values name: a national team while they come from the national-teams view, else a club; null
// when the id names none.
CTeam* topBarTeam(const TopBarInfo& info);

// The tactic template menu serves the human manager's own team and the teams it is a parent team of:
// true when the manager, his team and the club on view (g_CurrentTeam; none in the national view) exist and are so
// related.
bool tacticTemplateMenuEnabled();

// The request a screen of `row` is on view for: `request` (the one the navigator is opening, or the slot's on the
// history road) off the history road and without a strip, its subject the selection the screen is shown for by
// the row's top bar kind (the club of a club's page, the league of a league's page, the player of a player's
// page; none for the others), which Back and Next select again.
ScreenRequest requestAsShown(ScreenRequest request, const ScreenTableRow& row);
