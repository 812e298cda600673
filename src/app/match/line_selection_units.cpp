// The line selection panel's check boxes, their unit numbers and the side shown.
#include "app/match/line_selection_units.h"

#include "app/matchday/live_game_setup.h"
#include "world/personal.h"
#include "world/teams/team.h"

namespace {

LineSelectionBox box(const char* prefix, int row)
{
    if (row < 1 || row > kLineSelectionUnits)
        return {};
    return {QString::fromLatin1(prefix) + QString::number(row), row};
}

}  // namespace

LineSelectionBox forwardLineBox(int row)
{
    return box("off_line_", row);
}

LineSelectionBox defencePairBox(int row)
{
    return box("def_line_", row);
}

int lineSelectionChoice(int checkedRow)
{
    return checkedRow >= 1 && checkedRow <= kLineSelectionUnits ? checkedRow : -1;
}

bool lineSelectionShowsHomeSide(int managerTeamId, const CTeam* awayTeam)
{
    return !(awayTeam && managerTeamId >= 0 && managerTeamId == int(awayTeam->GetId()));
}

bool lineSelectionShowsHomeSide(const CPersonal* manager, const CTeam* home, const CTeam* away)
{
    // A national team's index and a club's id are numbers of two lists: the club's id may name the other side.
    if (home && home->teamType == TEAM_TYPE_NATIONAL)
        return !liveGameCoaching(manager, home, away).awayCoached;
    return lineSelectionShowsHomeSide(manager ? manager->GetTeamId() : -1, away);
}
