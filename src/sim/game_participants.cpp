// Who takes part in a game: the players its initialisation dresses, side by side.
#include "sim/game_participants.h"

#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/players/player.h"
#include "world/teams/team.h"

QList<GameParticipant> gameParticipants(uint16_t gameType, const CTeam* homeTeam, const CTeam* awayTeam)
{
    QList<GameParticipant> participants;
    if (gameType == GAME_ALL_STAR || gameType == GAME_NATIONAL_TOURNAMENT) {
        for (bool home : {true, false})
            if (const CTeam* team = home ? homeTeam : awayTeam)
                for (CPlayer* player : team->nationalRoster)
                    if (player && player->IsGameAvailable())
                        participants.append({player, home});
        return participants;
    }
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->InRetiredList || player->RosterStatus != 0 || !player->Dressed)
            continue;
        if (homeTeam && player->GetTeamId() == homeTeam->id)
            participants.append({player, true});
        else if (awayTeam && player->GetTeamId() == awayTeam->id)
            participants.append({player, false});
    }
    return participants;
}
