// CSim: the match state of the one game being played, as far as the players' in-game routines read it.
#pragma once

#include "engine/tactic.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <cstdint>

class CLeague;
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

public:
    // ---- Game lines: the running game's copy of both teams' lines, goalies, zone charts and ice-time
    // targets, and the positioning of the units on the rink (game_lines.cpp).
    static constexpr int kGameTargetCount = 84;
    // Game states in which no step is played.
    static bool IsIdleGameState(int32_t state) { return state == 6 || state == 8 || state == 9; }

    // Empties every on-ice slot of both sides that holds the player; the goalies are not touched.
    void removeFromIce(const CPlayer* player);
    // Whether the player stands in any on-ice slot of either side; false for none.
    bool isOnIce(const CPlayer* player) const;
    // The 0-based unit of the side's unit kind in the situation that lists the player (the highest when
    // several do); -1 when none does. At even strength the lines are searched before the pairs.
    int findUnitOfPlayer(int side, int32_t situation, const CPlayer* player) const;
    // Sets the side's six slot zones for the puck zone from the charts of its units on the ice.
    void placeUnit(int side, bool withPuck, int32_t zone);
    // The positioning step of every game step.
    void putUnitsOnIce();
    // Recomputes the side's 42 entries of gameIceTimeTargets from its game lines.
    void iceTimeTargets(bool home);
    // Index in gameIceTimeTargets of a club target position (IceTimeTargetPosition order) for a side.
    static int gameTargetIndex(int side, int clubPosition);

    Game* game = nullptr;
    CLeague* league = nullptr;
    CTeam* homeTeam = nullptr;
    CTeam* awayTeam = nullptr;
    int32_t gameState = 0;
    uint8_t possessionSide = SIDE_HOME;  // the side that has the puck
    int32_t currentZone = 11;            // puck zone 1..24, seen from the side in possession
    int32_t previousZone = 11;           // currentZone and possessionSide when the action began
    int32_t stepPossession = SIDE_HOME;
    uint16_t playerZones[2][kOnIceSlots] = {};  // [side][slot]: rink zone of the slot, 0 none
    CPlayer* homeGoalie = nullptr;
    CPlayer* awayGoalie = nullptr;
    CPlayer* homeBackupGoalie = nullptr;
    CPlayer* awayBackupGoalie = nullptr;
    CPlayer* extraAttackers[2][2] = {};    // [side][first, second]
    CPlayer* shootoutShooters[2][5] = {};  // [side][shooting order]
    const CTactic* gameTactics[2][4] = {};  // [side][offence, defence, power play, penalty kill]
    ZoneChart zoneCharts[2 * CHART_COUNT];  // the home team's 42 charts, then the away team's
    uint16_t gameIceTimeTargets[kGameTargetCount] = {};
    bool forwardChangeRequest[2] = {};  // [side]
    bool defenceChangeRequest[2] = {};
    bool fullChangeDue = false;
    bool penaltyCalled = false;
    bool goaliePulled[2] = {};
    bool pullPending[2] = {};
    CPlayer* pulledGoalie = nullptr;
    bool goalieReturnDue = false;
    uint16_t pullGoalieTime[4] = {60, 90, 60, 90};  // home one goal, home two goals, away one, away two
    bool liveGameShown = false;

public:
    // ---- Line changes during play: the worker that sends a new unit, the change driver, the bench decisions
    // with the extra attacker, the in-game line edits and the lineup check (line_changes.cpp, unit_choice.cpp,
    // line_change_driver.cpp, bench_decisions.cpp, game_line_edits.cpp, lineup_check.cpp).
    // Puts the player into on-ice slot 0..4 of the side and starts his shift; true when he came out of the
    // side's extra-attacker slot, which is then empty. False and no shift when the slot already holds him.
    bool placeOnIce(int side, int slot, CPlayer* player);
    // Fills on-ice slot 5 of the side from its extra attackers, else from its freshest free forward.
    void refillExtraAttacker(int side);
    // Sends a new forward unit (forwards true) or defence unit of the side for the strength situation.
    // forcedForwardUnit and forcedDefenceUnit: -1, or the unit (1 upwards) asked for by the manager.
    void changeUnit(int side, bool forwards, bool freshStart, int32_t forcedForwardUnit, int32_t forcedDefenceUnit);
    // The side's best free player for position 1..5 (1 LD, 2 RD, 3 LW, 4 C, 5 RW) who is none of the four
    // excluded players; null when nobody qualifies.
    CPlayer* pickReplacement(int side, int position, const CPlayer* excluded1, const CPlayer* excluded2,
                             const CPlayer* excluded3, const CPlayer* excluded4);
    // Keeps, completes or replaces the side's forward group and then its defence group.
    void changeLines(int side, bool forced, bool change0, bool change1, bool change2, bool change3, bool change4,
                     bool penaltyFlag, int32_t requestedLine, int32_t requestedPair);
    // The bench decision of each side; the only text ever returned is the extra attacker's line.
    QStringList manageBenchAway(bool skipStoppageChange);
    QStringList manageBenchHome(bool skipStoppageChange);
    QStringList manageBench(int side, bool skipStoppageChange);  // the two decisions' one algorithm

    // In-game line edits on the game's copy of the lines; players by their index in g_PlayerList.
    void RemoveFromGameLines(int32_t player);
    void SwapInGameLines(int32_t playerA, int32_t playerB);
    void SetGameGoalie(int32_t player, bool backup, bool home, bool beforeStart);
    void SetGameForwardSlot(int32_t player, uint16_t slot, bool home);
    void SetGameDefenceSlot(int32_t player, uint16_t slot, bool home);
    void SetGamePowerPlay5on4Slot(int32_t player, uint16_t slot, bool home);
    void SetGamePowerPlay5on3Slot(int32_t player, uint16_t slot, bool home);
    void SetGamePenaltyKill4on5Slot(int32_t player, uint16_t slot, bool home);
    void SetGamePenaltyKill3on5Slot(int32_t player, uint16_t slot, bool home);
    void SetGame4on4Slot(int32_t player, uint16_t slot, bool home);
    void SetGame3on3Slot(int32_t player, uint16_t slot, bool home);
    void SetGamePowerPlay4on3Slot(int32_t player, uint16_t slot, bool home);
    void SetGamePenaltyKill3on4Slot(int32_t player, uint16_t slot, bool home);
    void SetGameExtraAttackerSlot(int32_t player, uint16_t slot, bool home);
    void SetGameShootoutSlot(int32_t player, uint16_t slot, bool home);

    // The faults of the side's lineup as one text for a message dialog; empty when it may be played.
    QString validateLineup(int side) const;

    // Line deployment per side, copied from the clubs at game preparation: rank 1..4 of forward line 1..4 for
    // offensive- and defensive-zone faceoffs, the opponent's line 1..4 that each line is sent against, and the
    // offensive risk 0 (very low) .. 4 (very high).
    uint16_t offZoneFaceoffRank[2][4] = {{1, 2, 3, 4}, {1, 2, 3, 4}};
    uint16_t defZoneFaceoffRank[2][4] = {{1, 2, 3, 4}, {1, 2, 3, 4}};
    uint16_t lineMatching[2][4] = {{1, 2, 3, 4}, {1, 2, 3, 4}};
    uint16_t offRisk[2] = {2, 2};
    int32_t periodIndex = 0;          // 0-2 regulation, 3 overtime, 4 shoot-out
    int32_t clockSeconds = 0;         // seconds left in the period
    CPlayer* puckCarrier = nullptr;   // none on a loose puck and at stoppages
};

// The program's single simulation object; null until the program has made it.
extern CSim* g_CSim;
