// The player dressed or scratched by hand, within his league's dressed maximum and foreigner limit.
#include "world/players/player.h"

#include "world/teams/team.h"
#include "world/teams/roster_moves.h"
#include "world/teams/team_roster_support.h"

int CPlayer::Dress()
{
    // The same count and limits as the player menu's dressing question, which adds the injury test.
    switch (rostermoves::DressingRefusal(*this, false)) {
    case rostermoves::kDressedLimit:
        return 2;
    case rostermoves::kForeignerLimit:
        return 1;
    default:
        break;
    }
    Dressed = true;
    LineupChanged = true;
    return -1;
}

void CPlayer::Scratch()
{
    Dressed = false;
    LineupChanged = true;
    if (CTeam* team = CTeam::get(GetTeamId()))
        team->RemoveFromLines(id);
}
