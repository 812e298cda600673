// Game texts: the scoring summary of a played game, a player's game line and win-loss record texts.
#pragma once

#include <QtCore/QString>
#include <cstdint>

class CLeague;
class LeagueRules;
class CPlayer;
class Game;

// The scoring summary as HTML: headline, then each period's goals with assistants. Resets and advances the
// running goal and assist numbers of the game's players.
QString buildGameSummaryText(const Game& game);
// One player's skater or goalie line for the game; empty when he has no stat line for it.
QString buildPlayerGameLine(const Game& game, const CPlayer& player);
// "W-L-O" with the columns the league's standings points call for; empty (and a trace line) without a league.
QString ConvertHomeAwayRecordToString(const CLeague* league, uint16_t wins, uint16_t losses, uint16_t overtimeLosses,
                                      uint16_t ties);
// The same text shaped by a rules record (a tournament's own); no rules count as no points for either loss.
QString homeAwayRecordText(const LeagueRules* rules, uint16_t wins, uint16_t losses, uint16_t overtimeLosses,
                           uint16_t ties);
