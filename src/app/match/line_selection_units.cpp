// The line selection panel's check boxes, their unit numbers, the side shown and its notice away from five on five.
#include "app/match/line_selection_units.h"

#include "app/matchday/live_game_setup.h"
#include "engine/sim.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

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

QString lineSelectionNotice(int situation, bool showsHomeSide)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("SelectLinesBox", text); };
    switch (situation) {
    case STRENGTH_5_ON_5: return QString();
    case STRENGTH_4_ON_4: return tr("4 on 4: the line and pair you tick go on when play is back at five on five.");
    case STRENGTH_3_ON_3: return tr("3 on 3: the line and pair you tick go on when play is back at five on five.");
    case STRENGTH_5_ON_4:
    case STRENGTH_5_ON_3:
    case STRENGTH_4_ON_3:
    case STRENGTH_4_ON_5:
    case STRENGTH_3_ON_5:
    case STRENGTH_3_ON_4: {
        // The situation is the home team's: its power plays are the away team's penalty kills.
        const bool homePowerPlay =
            situation == STRENGTH_5_ON_4 || situation == STRENGTH_5_ON_3 || situation == STRENGTH_4_ON_3;
        return homePowerPlay == showsHomeSide
                   ? tr("Power play: the line and pair you tick go on when play is back at five on five.")
                   : tr("Penalty kill: the line and pair you tick go on when play is back at five on five.");
    }
    default: return QString();
    }
}
