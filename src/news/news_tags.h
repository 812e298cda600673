// Tags that the news generators put on their messages: a player with his clubs and, when he is worth it, the
// league.
#pragma once

class CLeague;
class CPlayer;
class CTeam;
class Message;

// Whether the player is newsworthy in the league: his ability as the league sees it is 6.0 or more.
bool isLeagueNewsworthy(const CPlayer& player, const CLeague* league);
// Tags the player (see tagPlayer), the club he plays for (when given) and his organisation when it is another
// club.
void tagPlayerWithClubs(Message& message, const CPlayer* player, const CTeam* team);
// Tags the league when the player is newsworthy in it.
void tagLeagueIfNewsworthy(Message& message, const CPlayer* player, const CLeague* league);
// Tags the player: one of the retired list in the retired form, -2 minus his index there, so the inbox finds
// him and not the active player with that index; any other player by his id.
void tagPlayer(Message& message, const CPlayer* player);
