// News and letters about a player's moves between the clubs of an organisation.
#pragma once

class CPlayer;
class CTeam;

// The player has been sent down to the club he joins: a letter to that club's human manager from the
// player's organisation; nothing when the club has no human manager.
void PostSendDownNews(CPlayer* player, CTeam* joined);
// The player has been called up from the farm club he leaves by his organisation: a letter to that club's human
// manager; nothing when the club has no human manager.
void PostCallUpNews(CPlayer* player, CTeam* left);
