// CSim: the match state of the one game being played, as far as the players' in-game routines read it.
#pragma once

#include "engine/line_builder.h"
#include "engine/match_state.h"
#include "engine/tactic.h"
#include "world/stat_lines.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <cstdint>

class CLeague;
struct TextMatchState;
class CTournament;
class LeagueRules;
class PenaltyType;
class CPlayer;
class CTeam;
class Game;
class PlayerRole;
class InjuryType;
class GameRecordEntry;
class InjuryType;
class CPersonal;
class GameRecordEntry;
class RecordBoardEntry;
class RecordBoardEntry2;
struct PbpLine;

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

class CSim : public QObject
{
    Q_OBJECT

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
    // The slot's offensive role, and its defensive one when asked for, as roleOfSlot gives each (with its traces
    // in the same order), from one look-up of the slot's unit entry.
    const PlayerRole* rolesOfSlot(int side, int slot, const PlayerRole** defensive) const;
    // The player's slot (slotOfPlayerOnIce) and, when it is one of 0..4, its roles as rolesOfSlot gives them (the
    // defensive one only when asked for), in one call: what a game rating asks for at every event.
    uint16_t slotRolesOfPlayer(const CPlayer* player, int side, const PlayerRole** offensive,
                               const PlayerRole** defensive) const;
    // slotRolesOfPlayer written in place (engine/slot_roles_in_place.h), for the callers that ask at every event:
    // the roles are returned rather than written through pointers, so that they stay in registers. They are null
    // when the slot is not one of 0..4, and the defensive one is null when it is not asked for.
    struct SlotRoles {
        uint16_t slot;
        const PlayerRole* offensive;
        const PlayerRole* defensive;
    };
    inline SlotRoles slotRolesOfPlayerInPlace(const CPlayer* player, int side, bool withDefensive) const;

    int32_t strengthSituation;
    CPlayer* playersOnIce[2][kOnIceSlots];   // [side][slot]; an empty slot holds null
    int32_t homeUnitCodes[4];                // indexed by UnitCodeIndex
    int32_t awayUnitCodes[4];
    QVector<PlayerRole*> unitRoles[2][UNIT_ROLE_LIST_COUNT];    // [side][list]; an entry may be null
    QVector<CPlayer*> unitPlayers[2][UNIT_PLAYER_LIST_COUNT];   // [side][list]; an entry may be null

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

    // The running game, its league and teams, set when the game is prepared; a goalie is null while his net
    // is empty.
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
    // ---- The game plans (game_plan.cpp): a side whose team has a plan takes, at each period start, at the
    // third period's half and at each change of its score situation, the 31 tactic values of the plan's template
    // for the situation (the team's own where the plan names none). Sides without a plan are left alone.
    bool gamePlanActive[2] = {};          // [side]
    int8_t gamePlanSituation[2] = {-1, -1};  // [side]: the entry last followed, -1 none yet
    void startGamePlans();
    void followGamePlans();
    void applyGamePlanValues(int side, const uint16_t* values);
    bool liveGameShown = false;

public:
    // ---- Match state: the game step, the period flow, the clock texts, the rink zones and the puck
    // recovery pickers (game_step.cpp, period_flow.cpp, period_clock.cpp, rink_zones.cpp,
    // puck_recovery.cpp). The line-change flags, goalie-pull state, goalies, tactics, zones, slots and unit
    // lists are the game lines' fields above; the flags are fullChangeDue (lines must change at the next
    // step), forwardChangeRequest and defenceChangeRequest (per side), goaliePulled and pullPending (per side),
    // pulledGoalie (the goalie on the bench for an extra attacker) and goalieReturnDue.
    static constexpr int kZoneCount = 24;
    static constexpr int kCentreIceZone = 11;
    static constexpr int kActionCandidates = 20;
    static constexpr int kGameSheetValues = 33;

    // -- Step scratch and game context
    CPlayer* penalizedPlayer = nullptr;             // offender of this step's penalty call
    const PenaltyType* stepPenaltyType = nullptr;   // type of this step's penalty call
    CPlayer* lastInjuredPlayer = nullptr;           // the live game screen reads and clears it
    const LeagueRules* leagueRules = nullptr;       // period length, overtime, shoot-out, sudden death
    const CTournament* tournament = nullptr;
    bool firstLegOfTotalGoals = false;
    int32_t homeAggregateGoals = -1;  // -1 outside the second leg of a total-goals round
    int32_t awayAggregateGoals = -1;

    // -- Ratings; per-side arrays by side (away 0, home 1)
    int32_t homeCoachEdge = 0;
    int32_t awayCoachEdge = 0;
    int32_t homeAttackDiff = 0;
    int32_t homeDefendDiff = 0;
    int32_t homePowerPlayDiff = 0;
    int32_t homePenaltyKillDiff = 0;
    int32_t awayAttackDiff = 0;
    int32_t awayDefendDiff = 0;
    int32_t awayPowerPlayDiff = 0;
    int32_t awayPenaltyKillDiff = 0;
    int32_t evOffensiveOffence[2] = {};
    int32_t evDefensiveOffence[2] = {};
    int32_t powerPlayOffence[2] = {};
    int32_t penaltyKillOffence[2] = {};
    int32_t evCounterOffensive[2] = {};
    int32_t evCounterDefensive[2] = {};
    int32_t penaltyKillCounter[2] = {};
    int32_t powerPlayCounter[2] = {};
    int32_t coachEdgeSide = 1;         // -1 when the away coach value is higher
    int32_t periodShotDifference = 0;  // home minus away shots on goal in the period

    // -- Injuries, penalties and the puck
    QVector<InjuryEventEntry> injuryEventTable;  // by event kind, built once
    int32_t injuryEventKind = -1;
    QList<PenaltyType*> penaltyTypes;  // the game league's types (not owned); a type's id is its index
    CPlayer* puckCarrier = nullptr;
    CPlayer* lastPasser = nullptr;
    CPlayer* secondLastPasser = nullptr;
    int32_t decidedClock = -1;  // time left when a sudden-death goal ended the game

    // -- League levels (the Fighting, offence, defence and Stamina copies of the game preparation read them)
    uint16_t leagueOffenceLevel = 13;
    uint16_t leagueDefenceLevel = 13;
    uint16_t leagueGoalieLevel = 13;
    uint16_t leaguePhysicalLevel = 13;
    uint16_t leagueMentalLevel = 13;
    uint16_t forwardRangeLevel = 0;
    uint16_t defenceRangeLevel = 0;

    // -- Tuning values: the constructor's values stand until the first game; closing a world restores them.
    double saveWeightClose = 14.17;
    double saveWeightMedium = 16.6;
    double saveWeightLong = 22.5;
    double goalWeightClose = 2.7;
    double goalWeightMedium = 1.47;
    double goalWeightLong = 0.8;
    double missWeightClose = 5.25;
    double missWeightMedium = 7.58;
    double missWeightLong = 10.17;
    double blockWeightClose = 9.43;
    double blockWeightMedium = 9.43;
    double blockWeightLong = 9.43;
    double reboundSaveWeight = 0.9;
    double reboundGoalWeight = 0.36;
    double reboundMissWeight = 0.15;
    double shotTuning = 109.52;
    double fightsPerGame = 0.4;
    double giveawayTuning = 15.5;
    double takeawayTuning = 13.74;
    double hitTuning = 45.5;
    double stoppageTuning = 21.7;
    double penaltiesPerGame = 7.09;
    // The constructor's tuning values.
    void resetTuningValues();
    // The fixed tuning of an All-Star game, whatever its league's own settings.
    void setAllStarTuningValues();

    // -- Period, scratch records and results
    int32_t periodIndex = 0;  // 0-2 regulation, 3 every overtime period, 4 shoot-out
    bool homeWonFaceoff = false;
    SkaterGameLine statDelta;
    GoalieGameLine goalieStatDelta;
    GameEvent eventScratch;
    int32_t overtimeCount = 0;
    CPlayer* winningGoalie = nullptr;
    CPlayer* losingGoalie = nullptr;
    CPlayer* tieGoalieHome = nullptr;
    CPlayer* tieGoalieAway = nullptr;
    CPlayer* shootoutLossGoalie = nullptr;
    CPlayer* winningGoalScorer = nullptr;
    int32_t homeShootoutGoals = 0;
    int32_t awayShootoutGoals = 0;
    int32_t homeShootoutAttempts = 0;
    int32_t awayShootoutAttempts = 0;
    bool homeShootsNext = true;
    int32_t overtimeSkaters = 5;
    uint16_t faceoffResult = 0;  // 0 undecided, 1 home won, 2 away won
    int32_t homeMinorsInBox = 0;
    int32_t awayMinorsInBox = 0;
    int32_t homeMajorsInBox = 0;
    int32_t awayMajorsInBox = 0;
    QVector<PendingPenalty> homePenalties;
    QVector<PendingPenalty> awayPenalties;
    int32_t homePeriodGoalsAgainst = 0;
    int32_t homeEarlyGoalsAgainst = 0;
    int32_t homeLateGoalsAgainst = 0;
    int32_t awayPeriodGoalsAgainst = 0;
    int32_t awayEarlyGoalsAgainst = 0;
    int32_t awayLateGoalsAgainst = 0;
    uint16_t shotPhase = SHOT_PHASE_FIRST;
    int32_t shotType = -1;
    int32_t shotOutcome = SHOT_NONE;
    bool homePenaltyRelease = false;
    bool awayPenaltyRelease = false;
    bool homeGoalieChangeRequested = false;
    bool awayGoalieChangeRequested = false;

    // -- Strategy of the side in possession and the strategy factors, reset every play step
    int32_t passEntryBonus = 0;
    int32_t carryEntryBonus = 0;
    int32_t shotPassPreference = 0;
    double tempoFactor = 1.0;
    double checkTurnoverFactor = 1.0;
    double checkTakeawayFactor = 1.0;
    double checkShotFactor = 1.0;
    double riskTurnoverFactor = 1.0;
    double riskTakeawayFactor = 1.0;
    double riskShotFactor = 1.0;
    double checkingFactor = 1.0;  // 1.0 or 0.7

    // -- Play
    int32_t lastActionKind = -1;
    uint16_t homeShotTargeting = 0;  // 0 to 3
    uint16_t awayShotTargeting = 0;
    uint16_t homeGoalieHookGoals = 5;
    uint16_t awayGoalieHookGoals = 5;
    uint16_t homeStrategyValues[6] = {};  // zone entry, checking effort, shoot/pass, physical, risk, tempo
    uint16_t awayStrategyValues[6] = {};
    bool loosePuck = false;
    QVector<QVector<int32_t>> gameSheet;  // per dressed player: id and the game values
    OnIceList stepOnIce[2];               // the on-ice players of each side, rebuilt every play step
    // The action player's candidate table, kActionCandidates entries, kept as its runs in table order (a run of
    // nobody included): at most one run each for the mirror, the puck's zone, the zone next to it and the reader.
    struct ActionCandidateRun {
        CPlayer* player = nullptr;
        int count = 0;
    };
    ActionCandidateRun actionCandidateRuns[4] = {};
    int actionCandidateRunCount = 0;
    CPlayer* actionCandidate(int entry) const;  // the table's entry; nobody past the last run
    int32_t currentActionKind = -1;  // -1 at a period start, 6 at a faceoff
    int32_t playDetail = 0;          // detail codes of the step for the live game screen
    int32_t playDetail2 = 0;
    QVector<PairTime> homePairTimes;
    QVector<PairTime> awayPairTimes;
    bool textOn = true;  // the play-by-play texts of the text templates are asked for only when set
    QVector<CPlayer*> misconductPlayers;
    QVector<CPlayer*> gameMisconductPlayers;
    int32_t clockSeconds = 0;   // left in the period; 0 time is up; -1 the game is over
    int32_t periodSeconds = 0;  // length of the running period
    int32_t stepSeconds = 0;    // seconds the current step takes
    CPlayer* homeFaceoffTaker = nullptr;
    CPlayer* awayFaceoffTaker = nullptr;
    CPlayer* previousPuckCarrier = nullptr;
    CPlayer* actionPlayer = nullptr;  // the acting defender; the blocker after a block, the taker after a takeaway
    int32_t faceoffWinnerSide = SIDE_HOME;
    // The save resolution's flag the texts read (condition 52): cleared as each save is resolved, set when the
    // frozen puck's roll is above 50.
    bool saveRollAboveHalf = false;
    bool homeCentreWavedOut = false;
    bool awayCentreWavedOut = false;
    bool wentToShootout = false;

    // -- The game step (game_step.cpp). Returns the step's lines; the list is kept by the simulation object and
    // stays valid until the next step, so a step without texts allocates nothing.
    const QStringList& gameStep();
    // The play step of gameState 11 and the loose-puck contest; both append to the step's lines.
    void playStep();
    void loosePuckContest();
    // Calls the resolver of an action kind; kinds without a resolver do nothing.
    void playAction(int32_t kind);
    // Takes the step's seconds off the clock (or off decidedClock after a sudden-death goal); never below 0.
    void advanceClock();
    // Hands stepText back as lines, split at "#" (written over the list's lines from its first).
    void splitStepText();
    // The step's text is written straight into its lines as it comes, each "#" opening the next line, rather than
    // gathered whole and split afterwards: appendStepText adds to it (nothing while the lines are dropped),
    // finishStepLines settles stepLines on the lines written (one null line for a step without text).
    void appendStepText(const QString& text) { appendStepChars(text.constData(), text.size()); }
    void appendStepChars(const QChar* text, int size);
    // "#", and "#" unless the step's text is still empty.
    void breakStepLine();
    void breakStepLineUnlessEmpty()
    {
        if (stepLineCount > 0)
            breakStepLine();
    }
    void finishStepLines()
    {
        stepLinesOpen = false;
        // Most steps write as many lines as the last one did: the list stands as it is.
        if (keepLines && (stepLineCount == 0 || stepLines.size() != stepLineCount))
            settleStepLines();
    }
    // The rest of finishStepLines: the null line of a step without text, the last step's lines beyond this one's
    // let go of.
    void settleStepLines();
    // Whether the resolvers write their texts straight into the running step's lines (StepText) rather than into
    // texts of their own: from the start of a play or faceoff step whose lines are kept to finishStepLines.
    bool stepLinesOpen = false;
    // Writes a line asked for straight into the step's open line: its variant chosen and its tokens filled there,
    // a '#' in what was written opening the next line.
    void writeStepLine(const PbpLine& line);
    // A fixed phrase of the play-by-play as tr() translates it, translated once per game rather than at every line
    // that says it: kept by the address of its source text, which is a string literal (or lives as long).
    const QString& phrase(const char* source) const;
    // The injury event kind a play step records after an action of this kind and shot outcome; -1 none.
    static int32_t injuryEventKindForAction(int32_t kind, int32_t outcome);
    // Whether the resolver of the kind records the injury event kind itself.
    static bool resolverSetsInjuryEventKind(int32_t kind);
    // The engine's name of an action kind ("SHOT" ...; "LOOSE PUCK" for a kind below 0), translated.
    static QString actionKindName(int32_t kind);
    QString stepText;        // a whole step text for splitStepText; "#" separates lines
    QStringList stepLines;   // the lines handed back by gameStep
    // A faceoff or play step writes its lines in the list's own strings: once a reader has let go of the last
    // step's (nobody else kept a copy), each keeps its storage, so a read game's lines are written without an
    // allocation each. A line still held by a reader is shared and is given a string of its own instead.
    int stepLineCount = 0;  // the lines the running step's text has opened
    QVector<QString> stepLineSpares;  // strings of lines the list let go of, their room kept for later steps
    // The next line of the step, empty: the list's string at its place where it is the list's own, emptied with
    // its room kept (a string of its own always has room for its terminating zero), else another one.
    void openStepLine()
    {
        const int line = stepLineCount++;
        if (line >= stepLines.size() || !emptyStepLineInPlace(line))
            openStepLineElsewhere(line);
    }
    bool emptyStepLineInPlace(int line)
    {
        QString& kept = stepLines[line];
        if (!kept.isDetached())
            return false;
        QString::DataPtr& data = kept.data_ptr();
        data->size = 0;
        data->data()[0] = 0;
        return true;
    }
    void openStepLineElsewhere(int line);

    // -- Period, overtime and shoot-out flow (period_flow.cpp); each appends to stepLines.
    void periodStart();
    void clockOut();
    void shootoutAttempt();
    void beginOvertime(uint16_t minutes);
    void announceShootout();
    void startShootout();
    void endGame();
    // Whether the game follows the playoff rule set (overtime, ties, shoot-out test); false for the regular set.
    bool usesPlayoffRules() const;
    // Rounds of the shoot-out before it turns to sudden death; 0 for an All-Star game.
    int shootoutRounds() const;
    // Whether the shoot-out is decided after an attempt: within the rounds once the trailing side cannot draw
    // level with the attempts it has left, after them at the end of a pair with different results.
    static bool shootoutDecided(int homeGoals, int awayGoals, int homeAttempts, int awayAttempts, int rounds,
                                bool homeShootsNext);
    CPlayer* pickShootoutShooter(int side) const;
    static bool shootoutChoosesShot(const CPlayer* shooter, const CPlayer* goalie);
    // The goalie in net of a side.
    CPlayer* goalieOf(int side) const { return side == SIDE_HOME ? homeGoalie : awayGoalie; }
    CTeam* teamOf(int side) const { return side == SIDE_HOME ? homeTeam : awayTeam; }

    // -- Period clock and scoreboard texts (period_clock.cpp)
    // Seconds played in the period (1-3 regulation, 4 overtime) when the clock shows the given seconds left.
    int elapsedPeriodSeconds(int clock, int periodNumber) const;
    QString periodLabel() const;
    QString clockText() const;
    // tr (translation in the context "CSim") comes with the object's meta-object.

    // -- Rink zones (rink_zones.cpp): 8 rows of 3 lanes, seen from the side in possession.
    static int zoneLane(int zone) { return (zone - 1) % 3; }  // 0 left, 1 centre, 2 right
    static bool isAdjacent(int a, int b);
    static int zoneDistance(int a, int b);  // -1 for different zones when either is off the grid
    void mirrorZone();
    bool isRightSide();
    int slotOfPlayer(const CPlayer* player) const;  // home slots first; -1 on neither side
    int zoneOfSlot(int side, int slot) const;
    void slotsInZone(int side, int zone, SlotList& result) const;
    int firstSlotInZone(int side, int zone) const;
    SlotList zonesOfSkaters(int side) const;
    CPlayer* playerInSlot(int side, int slot) const;
    CPlayer* nearestPlayer(int side, int zone) const;
    void playersInAndAround(int side, int zone, OnIceList& inZone, OnIceList& around) const;
    int nextPassZone(const CPlayer* player, int side, int puckZone) const;
    // Lane changes of the puck between previousZone and currentZone (text conditions 51, 50 and 49).
    bool laneChangedToCentre() const;
    bool laneChangedToLeft() const;
    bool laneChangedToRight() const;

    // -- Puck recovery pickers (puck_recovery.cpp)
    static CPlayer* chooseRecoveringPlayer(const OnIceList& zonePlayers, const OnIceList& nearPlayers,
                                           bool forKeepingSide);
    CPlayer* chooseLastPasser(int side);

    // -- Resolvers and the other step work that the game step calls. Their bodies live beside their concerns.
    QStringList penaltySituation();
    QStringList afterStep(bool noInjuries);
    void perStepAdjustments();  // rebuilds stepOnIce and shapes the players' values for the step
    void copyGameSheetBack();
    // The copy at the end of a play step: the step moves only the game values of the players on the ice and of
    // the goalies in net away from the sheet, so only their rows go back, unless the sheet itself was built or
    // changed since the last copy (gameSheetChanged), when every row goes.
    void copyGameSheetBackAfterStep();
    bool gameSheetChanged = true;
    // Where a player stood in the dressed list when his row was last copied back: the same players come back to
    // the ice step after step. A place is trusted only while the dressed list still holds him there.
    struct DressedPlace
    {
        const CPlayer* player = nullptr;
        int place = -1;
    };
    static constexpr int kDressedPlaces = 256;
    DressedPlace dressedPlaces[kDressedPlaces];
    // The entry of a player in a 256-entry table kept by player: players are large records laid out at even
    // distances, so the address is mixed by a multiplication before its top bits pick the entry. The tables are
    // several times larger than a game's dressed list, so two players of a game seldom share an entry.
    static int playerTableEntry(const CPlayer* player)
    {
        return int((uint64_t(reinterpret_cast<uintptr_t>(player)) * 0x9E3779B97F4A7C15ull) >> 56);
    }
    // The first rows of the sheet as their copy back gives them, each with the place its values were read from.
    // A kept copy of the row holds those values' block, and a block two copies share is never written in place
    // (a write to either gets a block of its own), so while the row's values still lie where the image read
    // them they are the same values, whoever may have written the sheet in between. The game's own writers of the
    // sheet let the kept copies go first (markGameSheetChanged), so that their writes need no new block.
    // Laid out at a power-of-two distance (two cache lines), so the step's copy finds an image by one shift.
    struct alignas(64) SheetImage
    {
        uint16_t run[32];  // Screening to Fighting
        const int32_t* source = nullptr;
        int32_t id = 0;
        uint16_t bravery = 0;
    };
    static constexpr int kSheetImages = 64;
    SheetImage sheetImages[kSheetImages];
    QVector<int32_t> sheetImageRows[kSheetImages];
    // Sets gameSheetChanged and lets the images go: called before the game writes its sheet.
    void markGameSheetChanged();
    // The image of a full row of the sheet, from the player's game values just copied from it.
    void keepSheetImage(int place, const QVector<int32_t>& row, const CPlayer* player);
    // The step's copy of one player's row by the whole rule: his first place in the dressed list unless his
    // entry (known, his entry of dressedPlaces) or its neighbour still holds him, the image there while its row
    // stands, else his row (searched for if need be). A search that takes an entry from another player moves
    // that player to the neighbour.
    [[gnu::noinline]] void restoreByTheRule(CPlayer* player, DressedPlace& known);
    void computeRatingDifferences();
    void computeCoachEdges(bool withShots);
    void applyInGameAdjustments(int side);
    void applyRoleEffects();  // with the roles of the units on the ice as they stand
    void applyTeamStrategy(int side);
    CPlayer* chooseActionPlayer(int side);
    int32_t chooseActionKind(int side, CPlayer* carrier, CPlayer* defender);
    // The second stage of chooseActionKind: pass, move, dump-in or clear, from its second draw.
    int32_t chooseMovementKind(int side, double second) const;
    QString resolveFaceoff();
    QString resolveShot(int side, bool rebound);
    QString resolvePenalty(int side);
    QString resolveFight();
    QString resolveGiveaway();
    QString resolveTakeaway();
    QString resolveHit(int side);
    QString resolveOffside();
    QString resolveFrozenPuck();
    QString resolvePuckOverGlass();
    QString resolvePass(int side);
    QString resolveMove(int side);
    QString resolveDumpIn(int side);
    QString resolveClear(int side);
    QString resolveIcing();

public:
    // ---- Ratings, roles and choice (team_ratings.cpp, rating_differences.cpp, roles_on_ice.cpp,
    // strategy_modifiers.cpp, action_choice.cpp). The step work they do is declared with the game step above.
    // Zeroes the sixteen ratings and eight differences, then rates both teams' units.
    void computeTeamRatings();
    // The sum of the role fits of a unit (unitKind 0 even strength, 1 power play, 2 penalty kill; side 1 home);
    // offensiveVariant picks the offensive or the defensive tactic and roles at even strength.
    double unitOffenceRating(int side, int unitKind, bool offensiveVariant) const;
    // How many of the side's roles the opponent's tactic (the game's copy) names ideal or suitable, weighted.
    int unitCounterRating(int side, int unitKind, bool offensiveVariant) const;
    // Home minus away shots on goal in the running period.
    int32_t computePeriodShotDifference() const;
    // The possessing side's unit difference minus the one it plays against (unitKind as above, from the
    // possessing side: 1 it is on the power play, 2 it kills a penalty).
    int32_t matchupDifference(int possessingSide, int unitKind) const;
    // Shots on goal and goals of a team in a period number (1-3, 4 overtime, 5 shoot-out); 0 without a game.
    int periodShots(bool home, int periodNumber) const;
    int periodGoals(bool home, int periodNumber) const;
    // Running counts of the game's shots and goals per side and period, brought up to date from the events
    // appended since they were last read (events are only ever appended while a game runs), so that reading
    // them each step does not go through the whole game again.
    struct EventTally {
        static constexpr int kPeriods = 16;
        const Game* game = nullptr;
        const GameEvent* first = nullptr;  // the game's first event when counting began
        int counted = 0;
        uint16_t teams[2] = {};  // [home?]: the team ids the counts were made for
        int shots[2][kPeriods] = {};
        int goals[2][kPeriods] = {};
        // The home side's momentum as last worked out from these counts, for the period index named: dropped
        // whenever the counts start again or one of them moves.
        bool momentumKnown = false;
        int momentumPeriod = 0;
        double homeMomentum = 0.0;
    };
    const EventTally& eventTally() const;
    mutable EventTally tally;
    // The score momentum of a side over the running and the previous period, before rounding.
    double momentum(int side) const;

public:
    // ---- Shots: the shot driver and the resolvers of its outcomes (shot_driver.cpp, shot_missed.cpp,
    // shot_blocked.cpp, shot_contest.cpp, shot_save.cpp, shot_goal.cpp, shot_location.cpp). resolveShot is declared
    // with the game step's resolvers above. Each resolver returns its play-by-play text, empty while textOn is clear.
    struct ShotPoint {
        int x = 0;
        int y = 0;
    };
    // The point of a saved shot or goal on the rink diagram, from previousZone (the slot on a breakaway).
    ShotPoint pickShotLocation(int shotType, bool breakaway);
    QString resolveMissedShot(int side);
    QString resolveBlockedShot(int side);
    QString resolveSave(int side, uint16_t shotType, bool breakaway, bool deke);
    // What the texts asked for now read of the game: the zones of the action, the last faceoff and the save.
    TextMatchState textMatchState() const;
    QString resolveGoal(int side, uint16_t shotType, bool breakaway, bool deke);
    // The highest acceleration among the side's skaters; sorts the side's stepOnIce by it.
    double bestAccelerationOnIce(int side);
    CPlayer* chooseAssistCandidate(int side);
    CPlayer* chooseShotBlocker(int side, const CPlayer* favoured);
    CPlayer* chooseDeflector(int side);
    // Whether the player stands in a forward slot (or extra attacker); true for a player on neither side's ice.
    bool isForwardSlot(const CPlayer* player) const;
    // The attacker screening the goalie in front of the net (zone 20) and, through screened, the defender he is up
    // against; null when either is missing.
    CPlayer* findScreen(int side, const CPlayer* shooter, const CPlayer* defender, CPlayer*& screened);
    // The first two of the side's players in front of the net in a stable order by the value, highest first; null
    // where there are fewer.
    void bestTwoInFrontOfNet(int side, int attribute, CPlayer* (&best)[2]) const;

    // The race or battle for a puck sent into currentZone by a missed or blocked shot.
    enum ContestFamily { CONTEST_BOARD, CONTEST_SLOT_AGILITY, CONTEST_SLOT_ACCELERATION };
    using PbpPairText = PbpLine (*)(const Game*, const CPlayer*, const CPlayer*);
    struct PuckContest {
        int shootingSide = SIDE_HOME;
        bool race = false;
        int family = CONTEST_BOARD;
        double base = 0.0;        // the race's keep base, or the battle's keep base
        double weight = 0.0;      // weight of acceleration in a race
        double pairFactor = 0.0;  // scales the battle's gain share by the defencemen's chemistry
        int secondsAfterKeep = 0;
        int secondsAfterGain = 0;
        int secondsAfterLoose = 0;
        bool rateOwnRecovery = false;  // the shooter who takes his own puck back is rated too
        PbpPairText opening = nullptr;
        const CPlayer* openingFirst = nullptr;
        const CPlayer* openingSecond = nullptr;
        PbpPairText keep = nullptr;
        PbpPairText gain = nullptr;
        PbpPairText loose = nullptr;
    };
    QString runPuckContest(const PuckContest& contest);

private:
    void startShotEvent(uint16_t kind, int teamSide);
    void appendShotEvent();
    // Adds one on-ice (or off-ice) shot counter, and its goal twin when given, to the side's skaters on (off) the
    // ice; the counters are places of the shots block in the skater line.
    void creditIceCounter(int side, bool onIce, int counter, int goalCounter = -1);
    void creditShotForAndAgainst(int shootingSide, int forCounter, int againstCounter, int goalFor = -1,
                                 int goalAgainst = -1);
    // Inside playGameSteps' loop (holdIceSeconds): each side's skaters by their places in the dressed list, in its
    // order, so that a shot's off-ice credit walks only them. Nothing inside the loop changes the dressed list,
    // a player's side (set when he is dressed) or his position; the places are kept only for the game, game id
    // and dressed list they were taken from, and forgotten when the loop ends (releaseIceSeconds).
    struct SideSkaterPlaces
    {
        static constexpr int kPlaces = 128;
        const Game* game = nullptr;
        int32_t gameId = -1;
        const void* dressedData = nullptr;
        int dressedCount = -1;
        int count[2] = {};
        int16_t places[2][kPlaces] = {};
        // The two running lines each kept skater had at his last credit, taken where the bench records held for
        // him (null until then): while he still points at both, a credit goes straight to them.
        const CPlayer* players[2][kPlaces] = {};
        SkaterGameLine* lines[2][kPlaces] = {};
        SkaterSeasonLine* seasons[2][kPlaces] = {};
        // Inside playGameSteps' own loop (benchRestHeld too) the off-ice counts of a kept skater are held: each side
        // counts its off-ice credits (tally, the counters SHOTS_FOR + kOffIce onwards, wrapping at 16 bits as the
        // counters do), and a held skater (held bits) owes the counts since his reading (since) while he is off the
        // ice. He is given them when he is next found on the ice, and every held count is given when the loop
        // ends, when the dressed list is taken again, and before a credit that cannot be held. No one reads those
        // counters inside the loop, and his lines cannot change there (see creditIceCounter).
        static constexpr int kHeldCounters = 8;
        uint16_t tally[2][kHeldCounters] = {};
        uint16_t since[2][kPlaces][kHeldCounters] = {};
        uint64_t held[2][kPlaces / 64] = {};
        uint64_t onIce[2][kPlaces / 64] = {};  // the kept skaters on the ice at the side's last off-ice credit
        // The kept index of each skater's id (open addressing, -1 for none); only a side whose skaters' ids are
        // all different holds counts.
        static constexpr int kIdSlots = 256;
        int16_t indexOfId[2][kIdSlots] = {};
        int32_t ids[2][kPlaces] = {};
        bool idsDistinct[2] = {};
    };
    SideSkaterPlaces sideSkaterPlaces;
    // Gives the held off-ice counts of the side (or both sides, -1) to the skaters' lines.
    void settleOffIceCounts(int side = -1);
    PbpLine saveLine(const CPlayer* goalie, bool breakaway, bool deke) const;
    QString goalTexts(int side, const CPlayer* scorer, const CPlayer* goalie, bool breakaway, bool deke) const;
    void changeGoalieForm(CPlayer* goalie);
    QString considerGoalieHook(int defendingSide, CPlayer* goalie);
    void settleGoaliesOfRecord(int scoringSide, CPlayer* beaten);
    void endGameOnGoal(int scoringSide, CPlayer* beaten);
    double deflectionChance(const CPlayer* shooter, int side) const;

public:
    // The room an even-strength situation leaves a shooter against five skaters a side: 1 at five on five, 5/4 at
    // four on four, 5/3 at three on three; 1 for a man advantage, whose factors are its own. A shot's block weight
    // is divided by it and its goal weight multiplied.
    static double openIceRoom(int32_t situation);
    // Whether the side plays a man more for its pulled goalie: its goalie is out and the other side's is not.
    bool hasExtraAttacker(int side) const
    {
        return side >= 0 && side <= 1 && goaliePulled[side] && !goaliePulled[1 - side];
    }

private:
    QString shotOpeningLine(bool isRebound, const CPlayer* shooter, const CPlayer* goalie, bool oneTimer) const;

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
    // changeLines' last findings of whether a side's forward (group 0) or defence group (group 1) on the ice
    // stands in more than one unit, kept with everything findUnitOfPlayer read for them: the situation, the unit
    // lists searched (copied) and each group's players. A finding is a function of these alone, so it is reused
    // while all of them are equal; the lists are compared entry by entry, as they are written in place.
    static constexpr int kGroupCheckListed = 24;
    struct GroupUnitCheck
    {
        int32_t situation = -1;  // -1: no lists kept
        int listSize[2] = {-1, -1};
        CPlayer* listed[2][kGroupCheckListed] = {};
        // Copies of the two lists as last found equal to the kept entries. Qt's vectors are shared until written,
        // and every write to a shared one gives it a block of its own first: while a copy still shares the list's
        // block, nothing has written the list since, and the entries need no compare. The copy holds the block, so
        // the game's own writers in place let the copies go first (releaseGroupListCopies), or they would allocate.
        QVector<CPlayer*> shared[2];
        struct Group
        {
            bool known = false;
            bool mixed = false;
            int count = 0;
            const CPlayer* onIce[3] = {};
            int unit[3] = {};  // findUnitOfPlayer of each player, read by the same key: the realign asks it again
        };
        Group groups[2];
    };
    GroupUnitCheck groupUnitChecks[2];  // [side]
    // Whether the count players from onIce stand in more than one unit of the side in the situation. listsKept:
    // true once the kept lists were found to be the side's lists; a change sets it for its second group, as
    // nothing in a change writes the lists. units: findUnitOfPlayer of each of the players.
    bool groupIsMixed(int side, int group, int32_t situation, CPlayer* const* onIce, int count, bool& listsKept,
                      int* units);
    // Whether changeLines(side, forced, ..., penaltyFlag) would keep both groups and draw nothing, answered from
    // the group checks' kept findings alone: both lists still share the copies' blocks, each group of two or more
    // is the kept one and found in one unit, and no group needs a new unit by its energies. False whenever any of
    // that is unknown (changeLines then runs and keeps the findings anew); the change flags matter only to a
    // realign, which a group in one unit never does.
    bool changeLinesKeepsAll(int side, bool forced, bool penaltyFlag) const;
    // Lets go of the group checks' copies of the lists (the next check compares the entries): before the lists are
    // written in place in a game, and when the step loop ends.
    void releaseGroupListCopies();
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

public:
    // ---- Faceoff, after-step bookkeeping and per-step player adjustments (faceoff.cpp, after_step.cpp,
    // per_step_adjustments.cpp). resolveFaceoff, afterStep and perStepAdjustments are declared with the game step.
    // Who takes the side's faceoff instead of its centre: the better faceoff man of two wings (the left wing on
    // equal values), else the one wing there is, else the left and then the right defender; null when none.
    CPlayer* faceoffReplacement(int side) const;
    // A uniformly drawn player of the side's six on-ice slots (drawn again until a slot holds one); null, and no
    // draw, when every slot is empty.
    CPlayer* randomSkaterOnIce(int side);
    // The type of the player's last record in the side's penalty list; null when he has none or the id is bad.
    const PenaltyType* servedPenaltyType(bool homeSide, int32_t playerId) const;
    // Removes the player's records that are being served from the side's penalty list; waiting ones stay.
    void removePenaltyEntries(bool homeSide, int32_t playerId);
    // Puts a player whose penalty ended during play back into an on-ice slot chosen by the strength situation.
    void returnFromPenaltyBox(CPlayer* player, bool homeSide);
    // Adds the seconds to the pair time of two team-mates of the side, appending a record for a new pair.
    void addPairTime(int side, CPlayer* a, CPlayer* b, int32_t seconds);
    // The same for the players of two on-ice places of the side (kOnIceSlots standing for the goalie): where
    // the pair of those places was found last is remembered, and as the lines on the ice stay together for many
    // steps, the pair list is searched only when a place has a new player.
    void addPairTimeOfPlaces(int side, int first, int second, CPlayer* a, CPlayer* b, int32_t seconds);
    int pairPlaceCache[2][kOnIceSlots + 1][kOnIceSlots + 1] = {};
    // Every pair of the side's list by a hash of the two players, probed slot after slot (-1 ends a probe): lines
    // come back together after other lines have had the ice, and a pair is found, or known to be new, without a
    // search of the list. The table stands for the list only while the list has the data and size it had at its
    // last write here; otherwise it is built again from the list.
    static constexpr int kPairPlacesByPlayers = 1024;
    struct PairIndex
    {
        int places[kPairPlacesByPlayers];
        const PairTime* data = nullptr;
        int size = -1;
    };
    PairIndex pairIndex[2];
    // Where the pair of two players was found last, by their places in the dressed list ([side][first][second]):
    // a line change brings back pairs that stood together before, in other slots or beside other players, and
    // they are found without a probe of the table above. Trusted only while that table stands for the list
    // (every place in it was then found by the table or appended), and emptied whenever the table is built again.
    static constexpr int kPairDressedPlaces = 64;
    int16_t pairPlaceByPlayers[2][kPairDressedPlaces][kPairDressedPlaces] = {};
    // Adds the step's seconds to the pair times of every two of the side's players on the ice and its goalie when
    // the side's places have changed since the last credit (creditOnIce holds them otherwise): each pair's record
    // is found anew.
    void creditNewPairPlaces(int side, int32_t seconds);
    // The side's places (on-ice slots and goalie) of the last credit and where each of their pairs stands in the
    // list: a unit stays on the ice for several steps, and while the places hold the same players and the list
    // has neither grown nor shrunk, the step's seconds go straight to those records. The lists only grow during
    // a game; whoever empties them forgets these places (forgetPairStepPlaces).
    struct PairStepPlaces
    {
        CPlayer* places[kOnIceSlots + 1] = {};
        int records[(kOnIceSlots + 1) * kOnIceSlots / 2] = {};
        int recordCount = 0;  // the pairs of the places: the records in use
        int listSize = -1;
        // The seconds of the steps since these places were last written to their records: a unit's pair
        // times are settled once per shift, when the places change or a reader asks for them.
        uint32_t pendingSeconds = 0;
    };
    PairStepPlaces pairStepPlaces[2];
    // Inside the step loop (holdIceSeconds): the side's sets of places (on-ice slots and goalie) seen on the ice in
    // this loop, each with where its pairs stand in the list and the seconds it held for them since it last left
    // the ice. Units come back together: a set seen before takes the ice again without its pairs being looked up,
    // and its seconds reach its records in one 32-bit, wrapping sum per record, which the order of the adds does
    // not change. The list only grows inside the loop, so a record stays where it was found; the sets stand for the
    // list as the last write here left it (its data and size), and a list written from elsewhere first takes every
    // set's seconds at each record that still holds its pair. Settled when the loop ends, before a reader of the
    // pair times, and forgotten with the pair places.
    struct PairShiftSet
    {
        CPlayer* places[kOnIceSlots + 1] = {};
        int records[(kOnIceSlots + 1) * kOnIceSlots / 2] = {};
        int recordCount = 0;
        uint32_t heldSeconds = 0;
    };
    struct PairShiftSets
    {
        static constexpr int kSets = 64;
        static constexpr int kSlots = 128;  // sets by a hash of their places; 0 empty, else the set's index + 1
        PairShiftSet sets[kSets];
        uint8_t setAt[kSlots] = {};
        int count = 0;
        int current = -1;  // the set the side's pair places stand for; -1 none
        const PairTime* data = nullptr;
        int size = -1;
    };
    PairShiftSets pairShiftSets[2];
    // Gives the side's held set seconds to their records and forgets the sets.
    void settlePairShiftSets(int side);
    // The set of these places inside the loop, or -1.
    int findPairShiftSet(int side, CPlayer* const* places) const;
    // By side, moves whenever the side's pair places are written anew (a change of places, or forgetting them): a
    // held ice shift that started at the same count stands on the pair places of its skaters.
    uint64_t pairPlacesWrites[2] = {};
    void forgetPairStepPlaces();
    // Writes the side's pending shift seconds, and those its sets hold, to its pair records.
    void settlePairTimes(int side);
    void settleCurrentPairTimes(int side);  // the pending shift seconds alone
    // The pair time of two team-mates of the side, in either order; 0 when they have none.
    int32_t pairTime(int side, const CPlayer* a, const CPlayer* b) const;

private:
    void runPenaltyClocks(int32_t seconds);
    // Inside playGameSteps' loop (benchRestHeld): the dressed places whose penalty or misconduct clock ran on
    // after the last step, so that a step runs only those. Every write inside the loop that sets a clock running
    // (a penalty called, a misconduct's ten minutes starting) marks it stale: the next step walks every dressed
    // player again and lists them anew. Outside the loop every step walks them all.
    struct ClockWalk
    {
        static constexpr int kPlaces = 128;
        bool fresh = false;
        const Game* game = nullptr;
        int32_t gameId = -1;
        const void* dressedData = nullptr;
        int dressedCount = -1;
        int count = 0;
        int16_t places[kPlaces] = {};
    };
    ClockWalk clockWalk;
    // A clock starts running: the walk lists its players anew at the next step.
    void clocksStarted() { clockWalk.fresh = false; }
    void restOffIce(int32_t seconds);
    void creditOnIce(int32_t seconds);
    // A step of one kind of seconds (a CPlayer::SkaterSeconds) credited to each of the side's skaters on the ice,
    // after the side's held shift is settled; a new shift starts when the seconds are held (hold).
    void creditIceStep(int side, int kind, int32_t seconds, bool hold);
    // Adds a skater's step seconds of one kind (a CPlayer::SkaterSeconds) to his running game and season lines.
    // Once his lines run for the game, the two lines are remembered: the check that they run (his key against
    // the game's) is then made once per player and game instead of at every step. An entry is trusted only while
    // the player still points at the same two lines in the same game; otherwise the player's own routine adds the
    // seconds, opening the lines where needed.
    void addSkaterStepSeconds(CPlayer* player, int kind, int32_t seconds);
    struct RunningSkaterLines
    {
        const CPlayer* player = nullptr;
        const Game* game = nullptr;
        int32_t gameId = -1;
        SkaterGameLine* line = nullptr;
        SkaterSeasonLine* season = nullptr;
    };
    static constexpr int kRunningSkaterLines = 256;
    RunningSkaterLines runningSkaterLines[kRunningSkaterLines];
    // The same records for the bench seconds, kept by the skater's place in the dressed list: restOffIce walks
    // that list every step, so a bench skater's lines are found at his place without a look-up. Trusted on the
    // same terms as the table above; places beyond the last entry use the table.
    static constexpr int kBenchLinePlaces = 64;
    RunningSkaterLines benchLines[kBenchLinePlaces];
    // The lines of the skater in each on-ice slot ([side][slot]), on the same terms: creditOnIce reads them first.
    RunningSkaterLines iceLines[2][kOnIceSlots];
    // The goalie's running lines of each side, kept after his step seconds went through his own routine: while
    // the same goalie of the same game still points at both lines and at the club, national team and team of the
    // game his key was read from, the routine would find them running and add the seconds to them alone.
    struct RunningGoalieLines
    {
        const CPlayer* player = nullptr;
        const Game* game = nullptr;
        int32_t gameId = -1;
        int32_t teamId = -1;
        int32_t nationalTeam = -1;
        const CTeam* gameTeam = nullptr;
        GoalieGameLine* line = nullptr;
        GoalieSeasonLine* season = nullptr;
    };
    RunningGoalieLines goalieLines[2];
    // Adds a step's seconds to the side's goalie's game and season lines, as CPlayer::AddGoalieGameSeconds does.
    void addGoalieStepSeconds(int side, CPlayer* goalie, int32_t seconds);
public:
    // The ice seconds of each side's shift, held instead of added at every step: while the side keeps the same
    // skaters in the same slots, each on the same two running lines, and the same kind of seconds, a step only
    // adds to `seconds`. The line sums wrap at 32 bits and the seconds at a position not his own saturate at 16,
    // so one sum added when the shift ends equals the steps' adds. Held seconds live only inside playGameSteps'
    // loop (holdIceSeconds): they are settled when the side's shift ends, before any reader of a skater's ice
    // seconds in the loop, and when the loop ends. A step run from outside the loop holds nothing, unless it is a
    // live game's held tick (holdLiveStep).
    struct IceShift
    {
        CPlayer* players[kOnIceSlots] = {};
        SkaterGameLine* lines[kOnIceSlots] = {};
        SkaterSeasonLine* seasons[kOnIceSlots] = {};
        int8_t positionIndex[kOnIceSlots] = {-1, -1, -1, -1, -1, -1};  // where the seconds at the slot's position go
        int32_t kind = -1;              // the CPlayer::SkaterSeconds of the shift; -1 when there is none
        uint32_t seconds = 0;           // the 32-bit, wrapping sum of the held steps
        uint32_t positionSeconds = 0;   // the same seconds at a position, kept at most 0xFFFF
        uint64_t pairPlacesWrite = ~uint64_t(0);  // pairPlacesWrites when the shift started
    };
    IceShift iceShifts[2];               // by side
    const Game* iceShiftGame = nullptr;  // the game the shifts were started in
    int32_t iceShiftGameId = -1;
    bool holdIceSeconds = false;         // set by playGameSteps while its loop runs, and by a live game's hold
    // Adds both sides' held seconds to the lines and position seconds and ends the shifts.
    void settleIceSeconds();
    // Adds the held seconds of the shift the player stands in; the shift goes on. Every reader of a skater's
    // ice seconds inside the step loop calls it first.
    void settleIceSecondsOf(const CPlayer* player);
    void settleIceShift(IceShift& shift);
    // Starts the side's shift after a step credited skater by skater.
    void startIceShift(int side, int kind);
    // The end of the step loop: settles every shift and holds no more.
    void releaseIceSeconds();
    // The watched game's steps held as the loop holds its steps (the live game's step tick), from its first
    // holdLiveStep, before the work after a step, until settleLiveStep: the ice seconds, the bench rest, the
    // off-ice counts and the pair times run on held from tick to tick, as in playGameSteps' loop, since nothing
    // but the ticks' own engine routines touches the game while it runs. Whatever reads or writes the players
    // from outside the ticks settles first: settleLiveStep gives everything held and ends the hold (a paused or
    // finished game, a page or card opened, the game left); settleLiveReads gives only what the match screen's
    // refresh reads, and the hold goes on. The first holdLiveStep of a hold finds the place of each skater's
    // position seconds anew, as a writer who settled may have changed his position.
    void holdLiveStep();
    void settleLiveStep();
    // What the live panels read at a refresh: the ice seconds of iceSide's skaters (the player statistics' time on
    // ice) and the energies of benchSide's bench skaters (the line choice's fatigue bars); -1: none. The off-ice
    // counts, the pair times and the other sides' ice seconds and bench rest stay held.
    void settleLiveReads(int iceSide, int benchSide);
    // A pause of the watched game, play waiting for the user on the match screen: gives what the paused screen's
    // panels read (every skater's time on ice and the bench rest), and the hold goes on with what its walks and
    // kept places stand on noted (the dressed list, each dressed player's side, position and running lines).
    // resumeLiveHold, before the next tick's engine work, keeps the hold when none of that changed and ends it
    // first otherwise; every other reader or writer from outside (a page, card or dialog opened, the game left)
    // calls settleLiveStep first, as while play runs.
    void pauseLiveHold();
    void resumeLiveHold();
    bool liveStepsHeld() const { return liveHold; }
    // The seconds on the ice the live game holds for the skater and has not yet added to his running game line
    // (its time on ice, on the power play or shorthanded): what settling would add to the sum of the three. A
    // reader of that sum while play runs adds them instead of settling (the player statistics at every refresh).
    uint32_t heldIceSecondsOf(const CPlayer* player) const;

private:
    // The dressed skaters restOffIce rests, sorted once per change of the players on the ice instead of at every
    // step: by dressed place, the bench skaters and the skaters on the ice (of their own side) as bits of their
    // places, so that a pass over the bits goes in dressed order. Trusted only while the game, its dressed list
    // and the on-ice slots are the ones it was sorted from.
    static constexpr int kBenchWalkPlaces = 128;
    struct BenchWalk
    {
        const Game* game = nullptr;
        int32_t gameId = -1;
        const void* dressedData = nullptr;
        int dressedCount = -1;
        const CPlayer* onIce[2][kOnIceSlots] = {};
        uint64_t bench[kBenchWalkPlaces / 64] = {};
        uint64_t ice[kBenchWalkPlaces / 64] = {};
        // The places of home skaters, taken with the players at the sort (a side does not change while the walk
        // stands): a settle of one side's bench walks only its places.
        uint64_t home[kBenchWalkPlaces / 64] = {};
        CPlayer* player[kBenchWalkPlaces] = {};  // the dressed player of each place on the bench or the ice
        // The place of each of those players, found by his address (open addressing, kNoPlace for none); only a
        // walk whose players are each dressed once is patched.
        static constexpr uint8_t kNoPlace = 0xFF;
        uint8_t placeOf[2 * kBenchWalkPlaces] = {};
        // Each bench skater's running lines once his place's entry was found to hold them: the walk already
        // stands for this game, so the player still pointing at both lines is all that is left to check.
        SkaterGameLine* benchLine[kBenchWalkPlaces] = {};
        SkaterSeasonLine* benchSeason[kBenchWalkPlaces] = {};
        // Sorted inside the step loop, where no skater's position or side and no dressed place changes: a change of
        // the ice moves only the skaters who joined or left it (patchBenchWalk). Cleared when a loop starts or ends.
        bool patchable = false;
        // Inside the step loop (benchRestHeld): the bench places whose rest is held, from the clock reading in
        // heldSince; the other bench places are still rested step by step, in walk order.
        uint64_t held[kBenchWalkPlaces / 64] = {};
        struct RestClock
        {
            int64_t rest = 0;       // the rest of the steps, step and stoppage seconds, every one zero or more
            uint32_t seconds = 0;   // the steps' seconds as the 32-bit, wrapping bench sums add them
            uint32_t steps = 0;
        };
        RestClock heldSince[kBenchWalkPlaces] = {};
        // The player's place in the walk, or -1 when he has none (not dressed, or a goalie).
        int placeOfPlayer(const CPlayer* player) const;
    };
    BenchWalk benchWalk;
    // Sorts the dressed list into benchWalk unless it still holds; false when the list is too long for it.
    bool sortBenchWalk();
    bool benchWalkHolds() const;  // the walk needs no sort: restOffIce asks before it calls for one
    // Moves the skaters who joined or left their side's ice since the walk was sorted between its bench and its ice,
    // keeping the bench in dressed order: the walk a sort would give.
    void patchBenchWalk();
    // A place joining the walk's bench: inside the step loop held at once when his place's record holds his
    // running lines, as a sort holds him; else rested step by step until they run.
    void openBenchPlace(int place, CPlayer* player, int32_t gameId);
    // Whether the remembered lines are still the player's running lines of the running game.
    bool runningLinesHold(const RunningSkaterLines& known, const CPlayer* player) const;
    // The bench rest held for a shift. A bench skater's step is min(e + rest, cap) on his energy and + seconds on
    // his bench line; with every rest zero or more and the cap unmoved, any run of such steps is one
    // min(e + sum, cap), and the wrapping seconds add up in any order. So inside playGameSteps' loop the steps are
    // summed on benchRestClock and each held skater is settled from his heldSince reading at once. Settled
    // (settleBenchRest) before anything in the loop reads a bench skater's energy, puts a skater on the ice or
    // writes what his cap reads, and when the loop ends: a caller outside the loop never sees held rest.
    BenchWalk::RestClock benchRestClock;
    bool benchRestHeld = false;     // set while playGameSteps' loop runs, and by a live game's hold
    bool benchRestPending = false;  // a held skater has steps not yet settled
    void settleHeldBenchRest();
    void settleHeldPlace(int place);
    void settleHeldRestOf(const CPlayer* player);
    // The step of the bench skaters not held yet, in walk order; the clock already counts it (before: without).
    void restLooseBench(int32_t s, int amount, const BenchWalk::RestClock& before);

public:
    // Gives every held bench skater his held steps; nothing when none are held.
    void settleBenchRest()
    {
        if (benchRestPending)
            settleHeldBenchRest();
    }
    // The same, before a write to the player's energy or cap when he may be one of them (not on the ice).
    void settleBenchRestOf(const CPlayer* player)
    {
        if (benchRestPending && !isOnIce(player))
            settleHeldBenchRest();
    }
    // The same for one player about to be read or put on the ice: only his held steps are given (the walk finds
    // his place at once), everyone else's stay held. A reader of several bench skaters calls it for each.
    void settleOwnBenchRest(const CPlayer* player)
    {
        if (benchRestPending && player)
            settleHeldRestOf(player);
    }
    // Holds the bench rest while it lives: playGameSteps' loop. Settles everything and holds no more at its end.
    class BenchRestFrame
    {
    public:
        explicit BenchRestFrame(CSim& sim);
        ~BenchRestFrame();
        BenchRestFrame(const BenchRestFrame&) = delete;
        BenchRestFrame& operator=(const BenchRestFrame&) = delete;

    private:
        CSim& m_sim;
    };

private:
    // The start and the end of a span whose bench rest is held: a BenchRestFrame's, or a watched game's hold.
    void beginBenchRestHold();
    void endBenchRestHold();
    // Gives the held steps of the bench skaters of one side; the other side's stay held.
    void settleHeldBenchRestOfSide(int side);
    // Set from the live game's first held tick until settleLiveStep; the loop's own frame never sets it.
    bool liveHold = false;
    // Set by pauseLiveHold until the hold resumes or ends, with what the hold stood on at the pause.
    bool liveHoldPaused = false;
    struct LivePauseMark
    {
        struct Place
        {
            const CPlayer* player = nullptr;
            const SkaterGameLine* line = nullptr;
            const SkaterSeasonLine* season = nullptr;
            int32_t position = -1;
            bool home = false;
        };
        const Game* game = nullptr;
        int32_t gameId = -1;
        const void* dressedData = nullptr;
        int dressedCount = -1;
        Place places[kBenchWalkPlaces];
    };
    LivePauseMark livePauseMark;
    // The mark was noted or found holding since the hold began, so it still holds: the engine's own routines write
    // none of what it notes, and every writer from outside ends the hold or is found at the resume.
    bool livePauseMarkCurrent = false;
    bool livePauseMarkHolds() const;
    void releaseOnPowerPlayGoal(bool homeSide);
    bool expirePenalties(bool homeSide);
    void changeRequestedGoalie(bool homeSide);
    void applyPositionFitAndShooting();  // the fit of each slot's player and his shooting out of position
    void refreshStrategyValues();
    void applyStepRolePressure();  // the step's four passes of role pressure in their order
    // What the four passes of role pressure found to do, kept with all that the finding reads: the step's roles
    // (their version) and their ids (the count of role changes), which slots hold a player (the players on the
    // ice) and whether the play is even. While those stand the passes do the same things in the same order.
    struct RolePressurePlan
    {
        bool known = false;
        bool even = false;
        uint32_t stepRoles = 0;
        uint64_t roleChanges = 0;
        CPlayer* players[2][kOnIceSlots] = {};
        int8_t count[4] = {};     // by pass: home offensive, home defensive, away offensive, away defensive
        int8_t kind[4][5] = {};   // what the pass's n-th pressing slot does
        int8_t slot[4][5] = {};
        // The two passes of a side at once, when no player stands on both sides (see applyStepRolePressure).
        bool bySide = false;
        struct SidePress
        {
            int8_t pressers = 0;       // enforcers and unbeaten fighters, of both passes
            int8_t presserSlot[10] = {};
            uint16_t fighters = 0;     // bit n: presser n presses only while he has won every fight
            int8_t agitators = 0;
            bool goalie = false;
            bool netFront = false;
            // For the pressers of the bits in `active` (0xFFFF: none worked out yet): how many press and how often
            // each slot's player is raised (every presser but himself).
            uint16_t active = 0xFFFF;
            int8_t pressing = 0;
            int8_t rises[kOnIceSlots] = {};
        } side[2];                     // by SIDE_AWAY, SIDE_HOME
        bool sidePresses[2] = {};      // whether the side has any press at all
        CPlayer* opponents[2][kOnIceSlots] = {};  // by the pressing side: the other side's players, in slot order
        int8_t opponentCount[2] = {};
        // Bravery and hitting of all twelve slots pressed at once, a side's six in the lanes of one vector (see
        // applyStepRolePressure): while some side has a presser of them and every player stands in one slot alone.
        // The values each slot's lanes read and write (an empty slot's go to scratch) follow from the players the
        // plan was made with; the lanes' steps follow from both sides' pressers and rises, and are made again
        // whenever a side's `active` moves or the plan is remade.
        bool pressAtOnce = false;
        bool lanesKnown = false;
        bool lanesPress = false;       // some lane moves at all
        uint16_t* slotValues[2][kOnIceSlots] = {};
        uint16_t scratchValues[64] = {};
        uint16_t lanePre[2][8] = {};   // by side and slot: added before the lower
        uint16_t laneSub[2][8] = {};   // the lower's step plus its floor (0: no lower)
        uint16_t laneAdd[2][8] = {};   // the floor, plus what is added after the lower
    };
    RolePressurePlan rolePressurePlan;
    // The roles of the on-ice slots (roleOfSlot) for a play step, read once when it starts: nothing in the step
    // before the role effects changes the units on the ice or their roles.
    const PlayerRole* stepRoles[2][2][5] = {};  // [side][offensive][slot]
    uint32_t stepRolesVersion = 0;  // moves whenever readStepRoles finds another role in one of those places
    void readStepRoles();
    [[gnu::noinline]] void rereadStepRoles();      // readStepRoles when an entry or a list may have moved
    [[gnu::noinline]] void traceMissingStepRoles() const;
    // Where each on-ice slot's roles stand in the unit lists, as readStepRoles last found them: they follow from
    // the strength situation and the unit codes alone, so they are found again only when one of those moves.
    struct StepRoleEntries
    {
        bool known = false;
        int32_t situation = -1;
        int32_t codes[2][4] = {};
        // The unitRoles list each place of stepRoles is read from (the same list for both tactics of special
        // teams; an empty list when the slot has no entry) and the entry's index there.
        const QVector<PlayerRole*>* lists[2][2][5] = {};
        int16_t index[2][5] = {};
        bool listed[2][5] = {};
        int8_t players[2][5] = {};
        // The lists a side's places read (at most four: the forwards' and the defence's under each tactic; the
        // rest are the empty list of a slot without an entry, which is never written), each with a copy taken when
        // the side's roles were last read. Qt's vectors are copy-on-write: while the copy is kept, every writing
        // access to the list gives the list a block of its own first, and the kept copy holds the old block alive
        // so that its address is not used again. So while each list still shares its copy's block, no list was
        // written and the side's roles read from them stand.
        const QVector<PlayerRole*>* heldList[2][4] = {};
        QVector<PlayerRole*> heldCopy[2][4];
        bool held[2] = {};      // the side's copies were taken at its last read
        bool holdable[2] = {};  // the side's places read no more than four lists
    };
    StepRoleEntries stepRoleEntries;
    // One side's entries as rereadStepRoles works them out, kept by the strength situation and the two unit codes
    // of the side that the situation reads (sideRoleEntriesOf): the entries follow from those alone (the lists
    // they name are this game's own, which never moves), so a kept one is the one that would be worked out
    // again. A unit coming back onto the ice then finds its entries by a compare of three numbers; another key
    // of the same place makes the place anew.
    struct SideRoleEntries
    {
        bool made = false;
        int32_t situation = -1;
        int32_t forwards = 0;
        int32_t defence = 0;
        int16_t index[5] = {};
        bool listed[5] = {};
        int8_t players[5] = {};
        bool holdable = false;
        const QVector<PlayerRole*>* lists[2][5] = {};  // [offensive][slot]
        const QVector<PlayerRole*>* heldList[4] = {};
    };
    static constexpr int kSideRoleEntryPlaces = 32;
    SideRoleEntries sideRoleEntries[2][kSideRoleEntryPlaces];
    const SideRoleEntries& sideRoleEntriesOf(int side);
    // Lets the kept copies of the role lists go, so that the game's own writes of the lists need no new block:
    // called before the game writes them (its line building and its reset).
    void releaseStepRoleLists();
    // rolesOfSlot from the kept entries; false when they do not hold for the situation and codes as they stand.
    // Written in place (engine/slot_roles_in_place.h).
    inline bool keptRolesOfSlot(int side, int slot, const PlayerRole** offensive,
                                const PlayerRole** defensive) const;
    void applyStepRoleEffects();  // applyRoleEffects with the roles read at the step's start
    // applyStepRoleEffects when its plan does not stand: makes the changes and the plan again, from the count of
    // role-table changes as it stands.
    [[gnu::noinline]] void remakeRoleEffectPlan(uint64_t tables);
    // What a step's role effects did, change by change in its order, kept with the step's roles (their version),
    // the players on the ice and the count of role changes: while those stand the same amounts go to the same
    // values.
    struct RoleEffectPlan
    {
        static constexpr int kMaxChanges = 2 * 5 * 2 * 39;  // two roles of ten slots, 39 effects each
        bool known = false;
        uint64_t tables = 0;
        uint32_t stepRoles = 0;
        CPlayer* players[2][kOnIceSlots] = {};
        int count = 0;
        uint16_t* value[kMaxChanges] = {};
        int32_t amount[kMaxChanges] = {};  // each held within +-0x10000, which clamps the same as a larger one
        // Whether the four changes of each group of four, counted from the first change, reach four different
        // values, so that the group can be made again four at a time; set whenever the plan is made.
        bool distinctGroup[kMaxChanges / 4] = {};
        // The away side's changes come first, the home side's from homeStart; each side's were made from its
        // players in slots 0..4 and its step roles kept here, so that a change of one side's unit keeps the
        // other side's changes.
        int homeStart = 0;
        CPlayer* sidePlayers[2][5] = {};
        const PlayerRole* sideRoles[2][2][5] = {};
    };
    RoleEffectPlan roleEffectPlan;
    void applyHandedness();
    void applyLeadership(int side);

public:
    // ---- Penalties, fights and hits: the penalty box and the strength situation, the penalty call, the fight
    // and the hit (penalty_box.cpp, penalty_call.cpp, fight.cpp, hit.cpp). penaltySituation, resolvePenalty,
    // resolveFight and resolveHit are declared with the game step's resolvers above.
    static constexpr int32_t kNoPenaltyType = 9999;  // what findPenaltyType gives when no type fits

    // Appends a waiting penalty to the team's list; deferredMisconductPlayerId is -1 unless a team-mate serves.
    void addPendingPenalty(bool homeSide, int32_t servingPlayerId, int32_t penaltyTypeId,
                           int32_t deferredMisconductPlayerId);
    // Starts the player's penalty clock with the type's minutes; an unknown type changes nothing.
    void startPenaltyClock(CPlayer* player, int32_t penaltyTypeId);
    // Empties the side's extra-attacker slot.
    void removeExtraAttacker(bool homeSide);
    // The strength situation for the counted penalties each team serves (home, away) in a period (0-2
    // regulation, 3 overtime) with the overtime skaters; `current` where the rules give none.
    static int32_t situationForPenalties(int32_t period, int32_t skatersInOvertime, int homeInBox, int awayInBox,
                                         int32_t current);
    // The league's penalty type with this id (its index); null for an id outside the list.
    const PenaltyType* penaltyTypeAt(int32_t id) const;
    // Kinds 1-6: the last type of the kind; 100: the last "Roughing"; any other kind: a weighted draw among its
    // types by the column's weight (0 even strength, 1 short-handed, else power play). kNoPenaltyType when none.
    int32_t findPenaltyType(int kind, int column);
    // The pickers of the penalty call; each sorts the side's stepOnIce list in place.
    CPlayer* lowestTemperamentOnIce(int side);
    CPlayer* pickAttackingOffender(int side);
    CPlayer* pickDefendingOffender(int side, CPlayer* defender);
    CPlayer* pickPenaltySubstitute(int side, CPlayer* penalised);
    // One home and one away fighter from the players on the ice; false when a side has nobody.
    bool pairFighters(CPlayer*& homeFighter, CPlayer*& awayFighter);
    // The hitter of the side: the given player is favoured; null when the side has nobody on the ice.
    CPlayer* pickHitter(int side, const CPlayer* player);

private:
    void putPenaltiesInBox(int side);
    void penaltyPowerPlayStarts(int shortHandedSide, int32_t situationBefore);
    // Moves currentZone to the faceoff spot of a penalty; neutralDraw splits the centre faceoffs of zones 11 and
    // 14 by a coin flip instead of sending them to one side.
    void moveToPenaltyFaceoff(bool neutralDraw);
    // A kind-3 game event of the side's penalty of the type, in the current zone.
    void recordPenaltyEvent(int side, int32_t typeId, const CPlayer* first, const CPlayer* second);
    // Credits the penalty minutes and counters of the type to the player (misconducts and game misconducts also
    // join the lists the after-step work handles).
    void creditPenaltyStats(CPlayer* player, const PenaltyType* type);
    // Roughing minors for both fighters; the text is returned only for the home fighter when withText is set.
    QString roughingMinors(CPlayer* homeFighter, CPlayer* awayFighter, bool withText);
    void creditFightMajor(CPlayer* fighter, int side, int32_t typeId, bool won);
    void lowerSheetFighting(const CPlayer* fighter);
    QString stoppageWithoutPenalty();

public:
    // ---- Moves, passes, dump-ins, clears, stoppages and turnovers (move.cpp, pass.cpp, dump_in.cpp,
    // stoppages.cpp, takeaway.cpp). Their resolvers are declared with the game step above. Each returns its
    // play-by-play text, empty while textOn is clear (apart from the lines said to be written always).
    // The puck's zone moves on the grid, seen from the side in possession; a zone off the grid stays put.
    void moveForward();
    void moveBack();
    void moveDiagonalForward();   // a centre-lane zone goes left or right by a coin
    void moveDiagonalBack();      // from the first row it moves forward instead
    void moveSideways(bool towardRight);
    // The distance class of the next shot from the zone, drawn where the zone allows two classes.
    static int32_t drawShotType(int zone);
    // The receiver lottery of a pass: each team-mate of the carrier on the side's ice holds as many tickets as his
    // weight, numbered in slot order. The draw picks a ticket number; its holder is found from the counts, so the
    // tickets themselves are never written out.
    struct PassTargets {
        CPlayer* players[kOnIceSlots] = {};
        int tickets[kOnIceSlots] = {};
        int count = 0;  // team-mates listed
        int total = 0;  // tickets of all of them
        bool isEmpty() const { return total == 0; }
        int size() const { return total; }
        CPlayer* holderOf(int ticket) const;  // ticket in 0 .. total - 1
        int ticketsOf(const CPlayer* player) const;
    };
    PassTargets buildPassTargets(int side, bool weighByDistance) const;
    // The side's player who takes the puck off the carrier; the favoured player's stickchecking counts more.
    // Sorts the side's stepOnIce; null when it is empty.
    CPlayer* chooseTakeawayPlayer(int side, const CPlayer* favoured);

private:
    QString breakaway(int side, int passKind, CPlayer* passer, CPlayer* receiver);
    PbpLine passCompletionText(int passKind, const CPlayer* passer, const CPlayer* receiver) const;
    void shiftAssistChain(CPlayer* passer, CPlayer* receiver);
    void puckGoesLoose();
    void stopPlay();
    void recordTurnover(CPlayer* first, CPlayer* second, const CPlayer* gainer);
    void changePossessionTo(CPlayer* gainer);

public:
    // ---- Game values, the game sheet and in-game injuries (game_values.cpp, in_game_injuries.cpp).
    // A sheet row is the player id followed by the 33 game values that hold for the rest of the game: the 32 from
    // Screening to Fighting in GameAttributes order, then Bravery. copyGameSheetBack (declared with the step work
    // above) writes them back into the players at the end of every play step.
    static constexpr int kGameSheetRowSize = kGameSheetValues + 1;
    // Sheet index (1 to 33) of a GameAttributes index; -1 for a game value the sheet does not hold.
    static int gameSheetIndex(int gameAttribute);
    // The GameAttributes index kept at a sheet index (1 to 33); -1 outside.
    static int gameAttributeOfSheetIndex(int sheetIndex);
    // The value at the sheet index becomes max(1, value - amount); an index outside the row changes nothing.
    static void lowerSheetValue(QVector<int32_t>& row, int index, int amount);
    // One row per dressed player of the game, from his game values, then the effect of the injury each one
    // already carries. Called once at game start, after the game values are set.
    void buildGameSheet();
    // The player's first sheet row; null when he has none.
    QVector<int32_t>* gameSheetRowOf(const CPlayer* player);
    // Lowers, in every row of the player, the values the injury type's body region hurts by his injury level.
    void applyInjuryToGameSheet(const CPlayer* player, const InjuryType& injuryType);

    // The 30 entries of injuryEventTable, rebuilt in kind order; the constructor calls it.
    void initInjuryEventTable();
    // The injury roll after a step: does nothing with injuries off in the game settings, in an All-Star game,
    // with noInjuries set or without an injury event kind in this step.
    void rollStepInjury(bool noInjuries);
    // One player drawn by the entry's weights from the step's players; null (and a trace line) when nobody has
    // a weight.
    CPlayer* chooseInjuredPlayer(const InjuryEventEntry& entry);
    bool canSpareInjuredPlayer(bool homeSide, bool skater) const;
    // Rebuilds one side's game lines from its available players (fromGameRoster: from the game's dressed list).
    void createLines(bool home, bool fromGameRoster);
    // A skater gone for the rest of the game (hurt, or ejected) leaves his side's game lines. Lines that are the
    // manager's keep every other choice he made: the player's places are emptied, for the line changes to fill as
    // they fill any empty place, and a second extra attacker behind him moves up. A computer-coached side is lined
    // up again from the players it has left (createLines).
    void takeOutOfGameLines(CPlayer* player);
    // Whether the side's game lines are its human manager's: a club whose line-ups he keeps in his own hands (his
    // club, or a farm club of his), or his side of the game he watches live, whose lines he may change as it runs.
    bool linesAreManagers(int side) const;

private:
    CPlayer* gameSheetPlayer(int rowIndex, int32_t playerId) const;
    // The rest of the roll once its draws call for an injury (serious or light): kept out of the step's own path,
    // which nearly always ends at the draws.
    [[gnu::noinline]] void injureAfterRoll(const InjuryEventEntry& entry, bool serious);
    void takeInjuredPlayerOut(CPlayer* player);
    void giveKnock(CPlayer* player);

public:
    // ---- Setting up a game: the preparation with the starting goalies, the initialisation with the dressed
    // players and the opening line-up, tactic familiarity and game-day form (pre_game.cpp, starting_goalie.cpp,
    // game_init.cpp, dressed_players.cpp, tactic_familiarity.cpp, game_day_form.cpp). The caller stores game,
    // league, leagueRules and tournament first; prepareGame and initGame then always run back to back.
    // Wipes the previous game, fixes the computer's rosters and line-ups, copies lines, roles, tactics and
    // instructions into the engine, picks the starting goalies, draws the coach advantage and rates both teams.
    // Returns the home team's even-strength attack difference, which callers may ignore.
    int32_t prepareGame();
    // The roster moves of prepareGame made beforehand, for a game of the day's loop: they may reach other clubs
    // (the farm, free agents), so the loop makes them one game after the other before the games are played at
    // once. The next prepareGame then makes none.
    void prepareRosters();
    // Clear for the simulation objects of the day's games played at once: their games without texts leave the
    // program's text engine and play-by-play log alone.
    bool usesProgramTexts = true;
    // Loads the competition's values, dresses the players and puts the opening line-up on the ice.
    void initGame();
    // Picks the starter and the other goalie of one side (homeGoalie / homeBackupGoalie or the away pair).
    void chooseStartingGoalie(bool home);
    // The off day a dressed player may have: lowers his game-day copies only.
    void applyGameDayForm(CPlayer* player);
    // A human-managed team learns the tactics it plays; a new tactic may upset the roster first.
    void updateTacticFamiliarity(CTeam* team);
    // The player half of initGame: dressing, rows, form, zone charts, position experience, opening line-up,
    // fighting limits, scaling and playing hurt.
    void setUpGamePlayers();
    // The fighting limits of a fight value: the cap of every skater and the cap of all but two per side.
    static int firstFightingLimit(int fightValue);
    static int secondFightingLimit(int fightValue);

    uint8_t humanCoachesGame = 1;       // a human manager who coaches plays in this game
    int32_t coachAdvantageCache = 0;    // kept between two preparations of one game; initGame clears it
    int32_t crowdLevel = 50;
    uint16_t fightValue = 0;            // the competition's fight value (sets the fighting limits)
    uint16_t defencePairCount = 3;      // defence pairs the competition plays
    uint16_t marking[2] = {};           // [side]: the marking chosen on the lines screen
    double extraTuningValues[3] = {};   // the competition's engine targets 22-24

public:
    // ---- Recording a finished game: standings, streaks and staff records, the post-game pass with the
    // decisions, statistics and record books, the three stars and the line chemistry (game_result.cpp,
    // post_game.cpp, record_books.cpp, three_stars.cpp, line_chemistry.cpp). The engine's outcome arrives in
    // overtimeCount (overtime periods played), wentToShootout (decided by a shoot-out), the goalies of record
    // (winningGoalie, losingGoalie, tieGoalieHome, tieGoalieAway, shootoutLossGoalie for the overtime or
    // shoot-out loss), winningGoalScorer, the pair times and the players' game lines.
    void recordGameResult(bool fromGameScreen);
    // The one road by which a finished game is recorded: records the current game (recordGameResult) and sets its
    // played flag, unless it is played already; false then, and for no game, and nothing changes. The day
    // simulation and the windows' roads into it (sim/game_recording.h: the live game's finish, SIM GAME) all
    // record through it, so whichever of them comes second finds the game recorded.
    bool recordGameOnce(bool fromGameScreen);
    // The live game's "Game Stoppages" switch: pause at every stoppage while set.
    void changeBreaks(int state) { stopAtStoppages = state != 0; }
    bool stopAtStoppages = false;
    void postGameAchievements();
    void selectThreeStars();
    // The post-game chemistry step of one player of the game.
    void updateLineChemistry(CPlayer* player);
    // The partners of each player in his side's pair list, in the list's order: the game's end asks every dressed
    // player for his, and one walk over a side's list serves them all. Used only between keepPairPartners and
    // forgetPairPartners, around that walk, in which nothing but the first step of each side writes the lists (it
    // settles the side's pair times): a side's partners are found right after that settle.
    struct PairPartners
    {
        static constexpr int kSlots = 256;     // a side's players by their addresses (open addressing)
        static constexpr int kEntries = 1024;  // a side's partners, two a pair; a longer list is walked per player
        struct Entry
        {
            CPlayer* partner = nullptr;
            int32_t seconds = 0;
            int16_t next = -1;  // the player's next partner, -1 after his last
        };
        bool kept = false;
        bool tried[2] = {};
        bool ready[2] = {};
        const CPlayer* player[2][kSlots] = {};
        int16_t head[2][kSlots] = {};
        int16_t tail[2][kSlots] = {};
        int used[2] = {};
        Entry entries[2 * kEntries];
        // Fills the side's partners from its list; false when they do not fit.
        bool build(const QVector<PairTime>& pairs, int side);
    };
    PairPartners pairPartners;
    void keepPairPartners();
    void forgetPairPartners();
    void checkSingleGameRecords(CPlayer* player);
    void checkCareerLeaderboards(CPlayer* player);
    void checkSeasonLeaderboards(CPlayer* player);
    // Where a leaderboard's totals are summed: the game's league, the player's club, the game's tournament, or
    // the club within the tournament.
    enum RecordScope { SCOPE_LEAGUE = 0, SCOPE_CLUB = 1, SCOPE_TOURNAMENT = 2, SCOPE_CLUB_IN_TOURNAMENT = 3 };
    void updateSingleGameRecord(GameRecordEntry* record, CPlayer* player);
    void updateCareerLeaderboard(RecordBoardEntry* board, CPlayer* player, int scope);
    void updateSeasonLeaderboard(RecordBoardEntry2* board, CPlayer* player, int scope);

    // The record-book entries of the game's competition and clubs, as game initialisation collects them from
    // g_RecordLists: slots 1-6 single-game records, 7-9 career and 10-12 season leaderboards (slot n of the
    // record books at records[n - 1], careerBoards[n - 7], seasonBoards[n - 10]).
    struct GameRecordBooks {
        QList<GameRecordEntry*> records[6];
        QList<RecordBoardEntry*> careerBoards[3];
        QList<RecordBoardEntry2*> seasonBoards[3];
        void clear();
    };
    GameRecordBooks gameLists;
    StaffSeasonRecord staffResult;               // filled per team, added to its general manager and head coach
    TeamStatLine homeStatTotals;                 // one group-stage game's result per side
    TeamStatLine awayStatTotals;
    CPersonal* gameCoaches[2][3] = {};           // [side][goalie, defence, offence coach] of the game

private:
    void recordStaffResult(CTeam* team, uint16_t kind, int32_t leagueId, int32_t competitionId, int wins,
                           int losses, int ties, int overtimeLosses, uint16_t points);
    bool creditShutout(int side);
    // A player's totals for a leaderboard scope, summed once per scope and player and reused.
    void sumForScope(CPlayer* player, int scope, bool career);
    CPlayer* summedPlayer = nullptr;
    int summedScope = -1;
    bool summedCareer = false;
    bool shutoutCredited[2] = {};  // [side]

public:
    // ---- The day driver: simulating a day, playing one game and reporting progress (sim_day.cpp); the reset of a
    // closed game (sim.cpp). The game's context is kept in game, league, leagueRules and tournament above, the
    // play-by-play switch in textOn and the clock in clockSeconds (-1 once the game is over).

    // Plays every unplayed game of today in every active league and running tournament, starting tournaments
    // on their start date and moving a tournament on after its last game. Quiet emits nothing (new-game set-up).
    void simulateDay(bool quiet);
    // Plays one whole game. league may be null for a tournament game; tournament is null for a league game.
    // With skipPrepareAndRecord the caller has prepared the game and records it itself.
    void playGame(CLeague* league, Game* game, CTournament* tournament, bool skipPrepareAndRecord, bool quiet);
    // Stores the game to be played with its competition, as playGame does before the preparation: a tournament
    // game without a league takes its tournament's league (a club tournament's: its first sub-tournament's), and
    // the rules are that league's, else the tournament's. The match day stores its game the same way.
    void setGameContext(CLeague* league, Game* game, CTournament* tournament);
    // Keeps the window alive during a day: refreshes the simulation screen or the progress bar at a limited
    // rate (force skips the limit) and lets the event loop run.
    void updateDayProgress(int league, bool start, bool force, bool standings);
    // Puts the per-game state back to its construction values when a game is closed.
    void resetSim();

    // The most steps one game may take. A game that has not ended by then is ended where it stands, so a
    // fault in the step work can never hang the day.
    static constexpr int kMaxGameSteps = 20000;
    // The steps the last playGameSteps took, the last one (which ends the game) among them: what a measurement of
    // the step divides by.
    int32_t lastGameSteps = 0;

    bool daySimActive = false;  // a day simulation has opened the progress bar
    QElapsedTimer progressBarTimer;  // rate of the progress-bar refreshes (200 ms)
    QElapsedTimer simScreenTimer;    // rate of the simulation-screen refreshes (100 ms)
    int simScreenRefreshCount = 0;   // 0..3; the event loop runs on every fourth screen refresh

public:
    // ---- The roster check before the human manager's game (roster_check.cpp).
    // Stores the game's context (game, league, rules, tournament), then checks the roster of the human
    // manager's team in the game against the rules: the active-roster limit (not in the preseason), the
    // foreigner limit, the prospects, no injured player dressed and enough dressed players. A computer that
    // handles the team's line-ups first redresses it for the last two. The first broken rule raises its message
    // dialog and gives false; otherwise the game is prepared (prepareGame) and the result is true. Without a
    // game the result is false and nothing is shown.
    bool validateActiveRoster(CLeague* gameLeague, Game* gameToCheck, CTournament* gameTournament);

public:
    // ---- Rebuilding one side's lines in the running game (game_line_builder.cpp); createLines is declared with
    // the in-game injuries. The candidates and the draft stay with the simulation object and the builder is the
    // shared one (LineBuilder::Shared), so a rebuild during play allocates nothing.
    LineCandidates gameLineCandidates;
    LineupDraft gameLineDraft;

    // The step loop of a whole game, from the initialised game to its end (clockSeconds -1); the play-by-play
    // lines are dropped. playGame runs it between initGame and recording the result.
    void playGameSteps(bool noInjuries);
    // Whether anybody reads the lines the steps hand back. playGameSteps clears it while it runs: the flow,
    // loose-puck, shoot-out and extra-attacker lines that are written whatever textOn says are then not built, so
    // that a step allocates nothing; the template texts textOn asks for are chosen, with their draws, but not
    // written (play_by_play_texts.cpp).
    bool keepLines = true;

    // Makes room for the records a game adds while it runs (events, pair times, penalties) and readies spare
    // event records; initGame calls it last (game_event_records.cpp).
    void reserveGameRoom();
    // Gives back the room reserveGameRoom made that the ended game left empty; recordGameOnce calls it last.
    // Unless the game was watched, its events then move into one block of the game's (their places change).
    void releaseGameRoom(bool eventsMayMove);
    // Appends eventScratch to the running game's events, in a spare record when one is left.
    void recordEvent();
    ~CSim() override;
    QVector<GameEvent*> spareEvents;  // owned; handed over to the game one by one

signals:
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    void UpdateSimScreen(int league, bool standings = false, bool start = false, bool do_animation_only = false);
    void UpdateUpperArea();
    void UpdateUpperAreaInfo(int, int, int, int, int);
    // The screens are to show this league (its index) instead of the one on view, which is gone.
    void ShowLeague(int league);
    // A refusal or a failure the user is to be told of (the window shows it as a message box).
    void messageForUser(QString title, QString displayText, QString ok_button, QString cancel_button,
                        QString help_button);

private:
    // The computer's roster moves for both teams; beforeLineups adds those a team short of players needs before
    // it is dressed (prepareRosters).
    void fixComputerRosters(bool beforeLineups);
    bool rostersPrepared = false;  // prepareRosters made the roster moves of the next prepareGame
    // The program's texts and play-by-play log start again for a game that uses them (prepareGame, or
    // prepareRosters beforehand).
    void resetProgramTexts();
    bool textsPrepared = false;  // prepareRosters reset the texts of the next prepareGame

    // The phrases translated for the running game (phrase), found by the address of their source text; a new game
    // and a new world start the table anew. Never full in practice (the engine has fewer phrases than half its
    // places): a phrase that finds no place is translated each time, into one of a few strings taken in turn.
    struct PhraseTable
    {
        static constexpr int kPlaces = 128;
        static constexpr int kSpares = 4;
        const Game* game = nullptr;
        int used = 0;
        const char* sources[kPlaces] = {};
        QString texts[kPlaces];
        QString spares[kSpares];
        int nextSpare = 0;
    };
    mutable PhraseTable phrases;

public:
    // Puts the whole simulation object back to the state it was made in, so that the next game starts from
    // nothing of a closed world (sim.cpp). The step lists keep their storage.
    void ResetForNewGame();
    // Resets the simulation objects the day's games played at once kept (releaseDayGameSims of sim/day_games.h),
    // so that none points into a closed world.
    static void ResetDayGameSims();
};

// The program's single simulation object; null until the program has made it.
extern CSim* g_CSim;

namespace sim_threads {
// The simulation object of the game this thread plays in the day's loop; null outside it.
inline thread_local CSim* t_playing = nullptr;
}  // namespace sim_threads

// The simulation object of the running game: the one this thread plays in the day's loop, else the program's.
inline CSim* playingSim()
{
    CSim* sim = sim_threads::t_playing;
    return sim ? sim : g_CSim;
}

// While it lives, this thread's running game is the one of `sim`.
class ScopedPlayingSim
{
public:
    explicit ScopedPlayingSim(CSim* sim) : previous(sim_threads::t_playing) { sim_threads::t_playing = sim; }
    ~ScopedPlayingSim() { sim_threads::t_playing = previous; }
    ScopedPlayingSim(const ScopedPlayingSim&) = delete;
    ScopedPlayingSim& operator=(const ScopedPlayingSim&) = delete;

private:
    CSim* previous;
};

// Set by the continue driver while the simulation screen is shown; the day's progress goes there instead of to
// a progress bar.
extern bool g_SimScreenShown;

