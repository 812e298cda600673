// CSim: the match state of the one game being played, as far as the players' in-game routines read it.
#pragma once

#include <QtCore/QVector>
#include <cstdint>

class CPlayer;
class CTeam;
class Game;
class PlayerRole;

// Sides of the match state; per-side arrays hold the away side in element 0 and the home side in element 1.
enum GameSide : int {
    SIDE_AWAY = 0,
    SIDE_HOME = 1
};

// The strength situation, from the home team's point of view.
enum StrengthSituation : int32_t {
    STRENGTH_5_ON_5 = 0,
    STRENGTH_4_ON_4 = 1,
    STRENGTH_3_ON_3 = 2,
    STRENGTH_5_ON_4 = 3,
    STRENGTH_5_ON_3 = 4,
    STRENGTH_4_ON_5 = 5,
    STRENGTH_3_ON_5 = 6,
    STRENGTH_4_ON_3 = 7,
    STRENGTH_3_ON_4 = 8
};

inline bool isEvenStrength(int32_t situation)
{
    return situation >= STRENGTH_5_ON_5 && situation <= STRENGTH_3_ON_3;
}

// The tactical-role lists of a side's units, one role per unit slot. Even strength, 4-on-4 and 3-on-3 keep a
// role under the offensive and one under the defensive tactic; special-teams units keep a single role.
enum UnitRoleList : int {
    ROLES_FORWARDS_OFFENSIVE = 0,  // 12 slots: four lines of left wing, centre, right wing
    ROLES_FORWARDS_DEFENSIVE,
    ROLES_DEFENCE_OFFENSIVE,  // 8 slots: four pairs of left and right defender
    ROLES_DEFENCE_DEFENSIVE,
    ROLES_4_ON_4_OFFENSIVE,
    ROLES_4_ON_4_DEFENSIVE,
    ROLES_3_ON_3_OFFENSIVE,
    ROLES_3_ON_3_DEFENSIVE,
    ROLES_POWER_PLAY_5_ON_4,
    ROLES_POWER_PLAY_5_ON_3,
    ROLES_POWER_PLAY_4_ON_3,
    ROLES_PENALTY_KILL_4_ON_5,
    ROLES_PENALTY_KILL_3_ON_5,
    ROLES_PENALTY_KILL_3_ON_4,
    UNIT_ROLE_LIST_COUNT
};

// The player lists of a side's units, slot for slot beside the role lists.
enum UnitPlayerList : int {
    PLAYERS_FORWARDS = 0,
    PLAYERS_DEFENCE,
    PLAYERS_4_ON_4,
    PLAYERS_3_ON_3,
    PLAYERS_POWER_PLAY_5_ON_4,
    PLAYERS_POWER_PLAY_5_ON_3,
    PLAYERS_POWER_PLAY_4_ON_3,
    PLAYERS_PENALTY_KILL_4_ON_5,
    PLAYERS_PENALTY_KILL_3_ON_5,
    PLAYERS_PENALTY_KILL_3_ON_4,
    UNIT_PLAYER_LIST_COUNT
};

// Positions of a side's four unit codes.
enum UnitCodeIndex : int {
    UNIT_CODE_EVEN_FORWARDS = 0,
    UNIT_CODE_EVEN_DEFENCE = 1,
    UNIT_CODE_SPECIAL_FORWARDS = 2,
    UNIT_CODE_SPECIAL_DEFENCE = 3
};

class CSim
{
public:
    static constexpr int kOnIceSlots = 6;  // 0 LW, 1 C, 2 RW, 3 LD, 4 RD, 5 extra attacker

    CSim();
    CSim(const CSim&) = delete;
    CSim& operator=(const CSim&) = delete;

    // The slot 0..5 of the side's on-ice list that holds a player with this player's id; 0 when none does.
    uint16_t slotOfPlayerOnIce(const CPlayer* player, int side) const;
    // The tactical role of on-ice slot 0..4 of the side in the unit the strength situation puts on the ice,
    // under the offensive or the defensive tactic (special teams have one role for both); null when the
    // unit, its code or the role is missing.
    const PlayerRole* roleOfSlot(int side, bool offensive, int slot) const;

    int32_t strengthSituation;
    CPlayer* playersOnIce[2][kOnIceSlots];   // [side][slot]; an empty slot holds null
    int32_t homeUnitCodes[4];                // indexed by UnitCodeIndex
    int32_t awayUnitCodes[4];
    QVector<PlayerRole*> unitRoles[2][UNIT_ROLE_LIST_COUNT];    // [side][list]; an entry may be null
    QVector<CPlayer*> unitPlayers[2][UNIT_PLAYER_LIST_COUNT];   // [side][list]; an entry may be null

    // Tuning the pre-game preparation reads: a fight tuning of 0.04 or less lowers the players' Fighting copy;
    // each setting below 13 raises the offensive, defensive or Stamina copies by the difference.
    double fightTuning = 0.05;
    uint16_t offenceSetting = 13;
    uint16_t defenceSetting = 13;
    uint16_t staminaSetting = 13;

    // The running game as its play-by-play lines name it: the game, its home team (side 1) and away team (side 0),
    // set when the game is prepared, and the home goalie in net (null while the net is empty).
    Game* game = nullptr;
    CTeam* homeTeam = nullptr;
    CTeam* awayTeam = nullptr;
    CPlayer* homeGoalie = nullptr;
};

// The program's single simulation object; null until the program has made it.
extern CSim* g_CSim;
