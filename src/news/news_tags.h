// Tags that the news generators put on their messages: a player with his clubs and, when he is worth it, the
// league.
#pragma once

class CLeague;
class CPlayer;
class CTeam;
class Message;

// Whether the player is newsworthy in the league: his ability as the league sees it is 6.0 or more.
bool isLeagueNewsworthy(const CPlayer& player, const CLeague* league);
// Tags the player, the club he plays for (when given) and his organisation when it is another club.
void tagPlayerWithClubs(Message& message, const CPlayer* player, const CTeam* team);
