// The user's commands on the lines screens: a player placed in a slot or a slot emptied (the club's stored lines
// or a running game's), a player replaced in or removed from a running game's lines, an ice-time target set, the
// lines cleared or built by the assistant, the organisation or the engine, the in-game lines rated, the injury
// warning answered, the goalies' rotation locked.
#pragma once

#include "commands/command_result.h"

#include <cstdint>

class CSim;
class CTeam;
class GameSettings;

namespace commands {

// The refusals' codes of a placement: a skater on a goalie slot ("Not possible to assign a skater."), no slot.
constexpr int kSkaterInGoal = 1;
constexpr int kNoSlot = 2;
// The refusals' codes of the in-game lines commands: too few players for the engine's lines, no side of the user's.
constexpr int kNotEnoughPlayers = 3;
constexpr int kNoGameSide = 4;
// The game's result is recorded: its lines take no more changes ("The game is over.").
constexpr int kGameOver = 5;
// A goalie for the net while the side's goalie is pulled for an extra attacker.
constexpr int kGoaliePulled = 6;
// The starting goalie's place emptied during the game: the net would stand empty without counting as empty.
constexpr int kNetLeftEmpty = 7;
// A player injured or ejected: he has left the game and takes no place in its lines.
constexpr int kOutOfGame = 8;
// An id that names no player.
constexpr int kNoPlayer = 9;

// Places the player in slot n of the family (LineUnitFamily) of the club's stored lines.
CommandResult placeInLineSlot(CTeam& club, int family, int slot, int32_t playerId);
// Empties that slot; refused for a slot outside the club's list.
CommandResult clearLineSlot(CTeam& club, int family, int slot);
// The same on one side of the running game (`pregame`: the game has not begun); refused once the game is recorded
// (code kGameOver, nothing changed).
CommandResult placeInGameSlot(CSim& sim, int family, bool home, int slot, int32_t playerId, bool pregame);
// Once the game has begun the goalie in net is replaced, never taken away (code kNetLeftEmpty, nothing changed).
CommandResult clearGameSlot(CSim& sim, int family, bool home, int slot, bool pregame);
// "Replace With..." of the in-game player menu: the replacement takes every place of the selected player in his
// side's units of the running game and gives him his own (the goalie places are not touched). Refused, nothing
// changed, for an id that names nobody (kNoPlayer), once the game is recorded (kGameOver), and once the game has
// begun for a replacement who has left it injured or ejected (kOutOfGame): the engine would never put him on.
CommandResult replaceInGameLines(CSim& sim, int32_t selected, int32_t replacement, bool pregame);
// "Remove From Lines": the player leaves every unit of his side of the running game (the goalie places are not
// touched); refused for an id that names nobody (kNoPlayer) and once the game is recorded (kGameOver).
CommandResult removeFromGameLines(CSim& sim, int32_t player);
// A target of the club's ice-time box (0-41) set, its group rebalanced to the game length (the lines and pairs) or
// to 100 (the special units' shares); refused for a box outside 0-41 (code kNoSlot, nothing changed).
CommandResult setClubIceTimeTarget(CTeam& club, int box, int value, int gameLength);
// The same on one side of the running game's copy.
CommandResult setGameIceTimeTarget(CSim& sim, bool home, int box, int value, int gameLength);

// The pre-game lines' CONTINUE: the tactical roles set on the pre-game screen stay on the club's stored lines, for
// every place whose player is the club lines' player of that place (the roles of places the pre-game screen filled
// otherwise belong to this game alone). Refused without a side of the user's (code kNoGameSide).
CommandResult keepPregameRoles(const CSim& sim, CTeam* userTeam);

// AI LINES of the in-game editor: the engine builds the game lines of the user's side; refused with "Not enough
// players to create lineup!" (code kNotEnoughPlayers) when the team lacks them, and without a side of the user's
// (code kNoGameSide), nothing changed.
CommandResult buildGameLines(CSim& sim, CTeam* userTeam);
// CLEAR LINES of the in-game editor: the side's skater units, extra attackers and roles emptied; refused without a
// side of the user's (code kNoGameSide).
CommandResult clearGameLines(CSim& sim, const CTeam* userTeam);
// RETURN TO GAME: the changed lines rated for the next step; refused without a side of the user's (kNoGameSide).
CommandResult rateGameLines(CSim& sim, const CTeam* userTeam);

// Empties the club's lines.
CommandResult clearLineup(CTeam& club);
// The assistant coach builds the club's lines; refused with his message (code: the AssistantLineup) when he
// cannot, and for an All-Star team, which he is not asked about (nothing changed).
CommandResult letAssistantBuildLineup(CTeam& club);
// The organisation places its returning players and prepares the club's lines.
CommandResult letOrganisationBuildLineup(CTeam& club);

// Opening the lines answers the continue driver's warning of an injured player in them.
CommandResult answerInjuryWarning(CTeam& club);
// Locks or frees the club's goalie rotation settings.
CommandResult setGoalieRotationLock(CTeam& club, bool locked);
// Whether the goalie start settings are used: a setting of the whole game.
CommandResult setUseGoalieStartSettings(GameSettings& settings, bool use);

}  // namespace commands
