// News of the clubs' contract year: a star's contract runs out, a renewed offer, a national player injured.
#pragma once

class CPlayer;
class CTeam;
class CTournament;

// League news: a good player's contract with the club runs out without an extension.
void PostExpiringStarNews(CTeam* club, CPlayer* player);
// To the club's general manager: the club's offer to the player is open again.
void PostOfferRenewedNews(CTeam* club, CPlayer* player);
// To the human manager of the national team: the player is injured and can no longer take part in the
// running tournament; a replacement must be chosen.
void PostNationalPlayerInjuredNews(CTournament* tournament, CTeam* nationalTeam, CPlayer* player);
