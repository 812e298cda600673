// News of the clubs' contract year: a national player injured during a tournament.
#pragma once

class CPlayer;
class CTeam;
class CTournament;

// To the human manager of the national team: the player is injured and can no longer take part in the
// running tournament; a replacement must be chosen.
void PostNationalPlayerInjuredNews(CTournament* tournament, CTeam* nationalTeam, CPlayer* player);
