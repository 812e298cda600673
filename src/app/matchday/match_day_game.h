// The match day's game: the entry that selects and prepares the game the match-day screens show, the selection of
// the game the simulation has just played, which the box score reads after the final score, and whether the
// watched game still keeps the window open.
#pragma once

class CLeague;
class CSim;
class CTournament;
class Game;

// A game of today as the roads into the match day find it: the tournament that holds it (none for a league game)
// and the league whose rules the roster check applies (none for national teams and the international club
// tournament).
struct MatchDayGame
{
    Game* game = nullptr;
    CLeague* league = nullptr;
    CTournament* tournament = nullptr;
};

// The place of a game in the list that holds it: the tournament's games, else the league's games or its All-Star
// games; the game's own id when no list holds it.
int matchDayGameIndex(const Game& game, const CLeague* league, const CTournament* tournament);

// The entry of the match day, for the manager's own game (PLAY GAME) and for another game of today that he only
// watches (VIEW): selects the game for the game screens (g_CurrentGameIndex, g_CurrentTournamentIndex), runs the
// roster check (which raises its own message when it refuses and prepares the game when it passes), then stores
// the game with its competition in `sim` the way the day simulation stores it, with the play-by-play texts on.
// The lines editor, the preview and the live game then read the game's teams from `sim`. False, and nothing may
// open, without a game, for a game already played or for a roster the check refuses.
bool prepareMatchDayGame(CSim& sim, const MatchDayGame& match);

// After the final score: selects the game `sim` holds for its box score (g_CurrentGameIndex,
// g_CurrentTournamentIndex, and for a league game g_CurrentLeagueId). False, with the selection left alone, when
// `sim` holds no game.
bool selectSimGame(const CSim& sim);

// Whether the watched game keeps the program from closing: while `sim` holds a game that is not recorded yet (still
// being played, or over and waiting for its end to be recorded), quitting would lose it. A recorded game (the
// final score on view, or the live game after its final whistle) no longer does: the window closes with its usual
// question. No game, nothing to lose.
bool liveGameHoldsTheWindow(const CSim* sim);
