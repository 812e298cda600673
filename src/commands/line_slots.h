// The slots of the lines and what the lines commands change in them: the slot families and their shapes, the
// club's stored slot and role lists, a side of the running game, and the lines cleared or built.
#pragma once

#include <QtCore/QString>

#include <cstdint>

class CPlayer;
class CSim;
class CTeam;

// The thirteen kinds of line unit on the board, each a family of slots numbered from 0.
enum LineUnitFamily : int {
    FAMILY_OFFENSE_LINE = 0,  // four forward lines: left wing, centre, right wing
    FAMILY_DEFENSE_LINE,      // four defence pairs
    FAMILY_POWERPLAY_ONE,     // power play 5 on 4
    FAMILY_POWERPLAY_TWO,     // power play 5 on 3
    FAMILY_FOUR_ON_THREE,     // power play 4 on 3
    FAMILY_PENALTY_KILLING_ONE,  // penalty kill 4 on 5
    FAMILY_PENALTY_KILLING_TWO,  // penalty kill 3 on 5
    FAMILY_THREE_ON_FOUR,     // penalty kill 3 on 4
    FAMILY_EVEN_STRENGTH,     // 4 on 4
    FAMILY_THREE_ON_THREE,
    FAMILY_GOALIE,
    FAMILY_EXTRA_ATTACKER,
    FAMILY_SHOOTOUT,
    LINE_UNIT_FAMILY_COUNT
};

struct LineUnitShape {
    int units = 0;
    int slotsPerUnit = 0;
    int slotCount() const { return units * slotsPerUnit; }
};

// Units and slots per unit of a family; nothing for a value outside the families.
LineUnitShape lineUnitShape(int family);

// ---- The club's stored lines by slot family (LineUnitFamily) ----
// The team's line list of a family (TeamLineSet::List); -1 outside the families.
int teamLineListOf(int family);

// The outcome of a drop or of a click with a ticked player.
enum class SlotPlacement {
    Placed,        // the placement operation of the family ran
    SkaterInGoal,  // a skater on a goalie slot: nothing changes, the editor says "Not possible to assign a skater."
    NoSlot,        // a family or slot outside the board, or no running game: nothing changes
    // A goalie for the net of a side whose goalie is pulled for an extra attacker: nothing changes (the engine puts
    // the pulled goalie back at the next stoppage; a goalie put in beside the extra attacker would leave the side
    // with six skaters and a goalie, its net still counted empty).
    GoaliePulled
};

// Places the player in slot n through the family's CTeam operation (a swap inside the list; he leaves the lists
// the family's rule names). A skater on a goalie slot changes nothing; an id below 0 (a drop without a player)
// and a slot outside the team's list place none.
SlotPlacement placeInTeamSlot(CTeam& team, int family, int slot, int32_t playerId);
// Empties slot n and nothing else. False for a slot outside the team's list.
bool clearTeamSlot(CTeam& team, int family, int slot);

// ---- Tactical roles under the slots ----
// The role list of a role box: `line` 0 forward lines, 1 defence pairs (under the offensive or the defensive
// tactic), 2-4 the power plays 5 on 4, 5 on 3 and 4 on 3, 5-7 the penalty kills 4 on 5, 3 on 5 and 3 on 4; -1
// for any other line.
int teamRoleListOf(int line, bool offensive);
// Takes the role of one spot away (-1). False for a spot outside the list.
bool clearTeamRole(CTeam& team, int line, int spot, bool offensive);

// ---- The top bar's lineup commands ----
// Empties every slot of the board, goalies and shoot-out included, and the roles under the forward lines, defence
// pairs and special units; the 4-on-4 and 3-on-3 roles stay.
void clearTeamLineup(CTeam& team);
// The assistant coach builds the team's lines: a club after taking the injured players who may not play off its
// dressed list and lines, a national team once its national roster holds 23 players; an All-Star team is left
// alone. What came of it:
enum class AssistantLineup {
    Built,
    NoAssistant,       // "No Assistant Coach available!"
    NotEnoughPlayers,  // "Not enough players to create lineup!"
    NotEnoughDressed,  // "Not enough players dressed!" (the injured are off the lines already)
    RosterUnfinished,  // "Please finish the tournament roster!"
    NotAsked,          // an All-Star team: nothing changes, no message
};
AssistantLineup assistantBuildLineup(CTeam& team);
// The message of a refusal; empty for Built and NotAsked.
QString assistantLineupMessage(AssistantLineup result);
// The national roster the assistant needs before he builds a national team's lines.
inline constexpr int kAssistantNationalRoster = 23;

// ---- A side of the running game ----
// The game side of a team of the running game: 1 home, 0 away, -1 neither.
int gameSideOf(const CSim& sim, const CTeam* team);
// The running game's result is recorded (its final whistle has gone): its lines and tactics take no more changes,
// which would rewrite the game as it ended (a goalie put in now would be rated for a game he never played).
bool gameRecorded(const CSim& sim);
// The player has left the running game, injured or ejected: the engine puts him on the ice no more. Before the game
// begins (`pregame`) his flag still tells how his last game ended, and counts for nothing.
bool outOfRunningGame(const CPlayer& player, bool pregame);

// Places the player (an id of g_PlayerList; an id that names nobody places none) in slot `slot` of `family`
// (LineUnitFamily) on one side of the running game through the family's placement operation; goalie slot 0 is the
// starter, 1 the backup, and `pregame` tells the goalie placement whether the game has begun.
SlotPlacement placeInGameSlot(CSim& sim, int family, bool home, int slot, int32_t playerId, bool pregame);
// Empties one slot of the running game; the player keeps every other place. False for a slot outside the board.
bool clearGameSlot(CSim& sim, int family, bool home, int slot);

// AI LINES: the engine rebuilds every game line of the user's side when the team has enough players
// (2 goalies, 4 defencemen, 10 forwards available). During the game the players come from the game's own list.
enum class GameLinesBuild { NoTeam, Built, NotEnoughPlayers };
GameLinesBuild buildGameLines(CSim& sim, CTeam* userTeam);

// CLEAR LINES: empties the side's skater units and extra attackers and every role of the side; the goalies and
// the shoot-out order stay. False, and nothing changes, without a side of the user's.
bool clearGameLines(CSim& sim, const CTeam* userTeam);

// RETURN TO GAME: both teams' ratings and the rating differences again, so the changed lines count from the next
// step. False, and nothing is computed, without a side of the user's.
bool rateGameLines(CSim& sim, const CTeam* userTeam);
