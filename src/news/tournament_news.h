// The news of a tournament's life: its host club, the national rosters to fill, its champion. The start, the
// end of a qualification and the winner of a national-team tournament are CTournament members (tournament.h).
#pragma once

#include <QtCore/QString>

class CPersonal;
class CTeam;
class CTournament;
class Game;

// The club that will host a club tournament next season ("%1 to host %3").
void PostHostTeamNews(CTeam* host, CTournament* tournament);
// The host city and nation of a national-team tournament's next edition, drawn at the change of season; nothing
// when the host city or its nation is missing.
void PostTournamentHostNews(CTournament* tournament);
// A letter to the manager whose national team has let him go after its relegation.
void PostNationalTeamDismissalNews(CPersonal* manager, CTeam* nationalTeam);
// A letter to the person who runs a human-run national team: fill the roster for the coming tournament.
void PostNationalRosterNews(CTournament* tournament, CTeam* team);
// The champion of a knockout competition (text categories 211 and 210); result is the final series' "%1 - %2"
// and game the deciding game, whose other side is the beaten finalist.
void PostChampionNews(CTournament* tournament, const QString& result, CTeam* champion, Game* game);
