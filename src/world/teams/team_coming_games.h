// A team's coming games: the schedule ahead of it in its league and its league's tournaments (national teams: the
// national-team tournaments).
#pragma once

#include <QtCore/QList>

class CTeam;
class Game;

// The games not yet played, today's included, earliest first (on one date in schedule order); at most `limit`
// (all for a negative limit). Empty without a team.
QList<Game*> teamComingGames(const CTeam* team, int limit);
// The first of them; null when none.
Game* teamNextGame(const CTeam* team);
