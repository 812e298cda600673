// Who takes part in a game: the players its initialisation dresses, side by side.
#include "sim/game_participants.h"

#include "foundation/globals.h"
#include "world/club_members.h"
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
    // The two clubs' players in the order of the player list, from the lists by club.
    const ClubPlaces home = homeTeam ? playerPlacesOfClub(homeTeam->id) : ClubPlaces();
    const ClubPlaces away = awayTeam ? playerPlacesOfClub(awayTeam->id) : ClubPlaces();
    for (int h = 0, a = 0; h < home.size() || a < away.size();) {
        const bool fromHome = a >= away.size() || (h < home.size() && home.at(h) < away.at(a));
        const int32_t place = fromHome ? home.at(h) : away.at(a);
        if (fromHome)
            ++h;
        else
            ++a;
        if (!fromHome && h < home.size() && home.at(h) == place)
            ++h;  // a club playing itself
        CPlayer* player = g_PlayerList.at(place);
        if (!player || player->InRetiredList || player->RosterStatus != 0 || !player->Dressed)
            continue;
        if (homeTeam && player->GetTeamId() == homeTeam->id)
            participants.append({player, true});
        else if (awayTeam && player->GetTeamId() == awayTeam->id)
            participants.append({player, false});
    }
    return participants;
}
