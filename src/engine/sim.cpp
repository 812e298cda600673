// CSim: construction of the match state, its tuning values and resets, and the program's single simulation object.
#include "engine/sim.h"

#include <algorithm>
#include <iterator>

// Sets up the simulation object and takes it back to a starting state in nested steps: the full
// reset runs the per-game reset, which in turn restores the default tuning, as the constructor
// also does. The All-Star tuning overwrites the same fields and therefore lasts only until the
// next reset. The resets drop pointers without deleting what they point at.
CSim* g_CSim = nullptr;

// The strength situation, on-ice slots and unit codes have no initialisers in the class, so they
// must be set here; a unit code of -1 stands for no unit.
CSim::CSim()
    : strengthSituation(STRENGTH_5_ON_5)
    , playersOnIce{}
    // First line and first pair at even strength, no special-teams units.
    , homeUnitCodes{0, 21, -1, -1}
    , awayUnitCodes{0, 21, -1, -1}
{
    resetTuningValues();
    // The step's own lists are kept for the whole program, so steps do not allocate them.
    stepText.reserve(1024);
    stepLines.reserve(16);
    misconductPlayers.reserve(8);
    gameMisconductPlayers.reserve(8);
    initInjuryEventTable();
}

// These numbers repeat the member initialisers in the header. The constructor calls this, so a
// default changed only in the header would be overwritten.
void CSim::resetTuningValues()
{
    saveWeightClose = 14.17;
    saveWeightMedium = 16.6;
    saveWeightLong = 22.5;
    goalWeightClose = 2.7;
    goalWeightMedium = 1.47;
    goalWeightLong = 0.8;
    missWeightClose = 5.25;
    missWeightMedium = 7.58;
    missWeightLong = 10.17;
    blockWeightClose = 9.43;
    blockWeightMedium = 9.43;
    blockWeightLong = 9.43;
    reboundSaveWeight = 0.9;
    reboundGoalWeight = 0.36;
    reboundMissWeight = 0.15;
    shotTuning = 109.52;
    fightsPerGame = 0.4;
    giveawayTuning = 15.5;
    takeawayTuning = 13.74;
    hitTuning = 45.5;
    stoppageTuning = 21.7;
    penaltiesPerGame = 7.09;
}

// Sets every field that resetTuningValues sets, including the rebound weights and stoppageTuning
// whose numbers equal the defaults, so no value from earlier tuning stays mixed in. For example,
// hitTuning goes from 45.5 to 0.93.
void CSim::setAllStarTuningValues()
{
    saveWeightClose = 22.3;
    saveWeightMedium = 26.12;
    saveWeightLong = 35.41;
    goalWeightClose = 8.71;
    goalWeightMedium = 4.74;
    goalWeightLong = 2.58;
    missWeightClose = 4.91;
    missWeightMedium = 7.1;
    missWeightLong = 9.52;
    blockWeightClose = 3.42;
    blockWeightMedium = 3.42;
    blockWeightLong = 3.42;
    reboundSaveWeight = 0.9;
    reboundGoalWeight = 0.36;
    reboundMissWeight = 0.15;
    shotTuning = 131.65;
    fightsPerGame = 0.01;
    giveawayTuning = 16.13;
    takeawayTuning = 29.27;
    hitTuning = 0.93;
    stoppageTuning = 21.7;
    penaltiesPerGame = 0.67;
}

void CSim::resetSim()
{
    resetTuningValues();
    // The list does not own its types, so clearing it deletes none of them.
    penaltyTypes.clear();
    // fill keeps each list's length: a list of 12 players becomes 12 null entries, not an empty
    // list.
    for (auto& side : unitPlayers)
        for (QVector<CPlayer*>& list : side)
            list.fill(nullptr);
    for (auto& side : playersOnIce)
        for (CPlayer*& slot : side)
            slot = nullptr;
    // Only the even-strength codes are restored here; the special-teams codes and the strength
    // situation are left to ResetForNewGame.
    homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = awayUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 0;
    homeUnitCodes[UNIT_CODE_EVEN_DEFENCE] = awayUnitCodes[UNIT_CODE_EVEN_DEFENCE] = 21;
    leagueOffenceLevel = leagueDefenceLevel = leagueGoalieLevel = leaguePhysicalLevel = leagueMentalLevel = 13;
    forwardRangeLevel = defenceRangeLevel = 0;
    overtimeCount = 0;
    winningGoalie = losingGoalie = tieGoalieHome = tieGoalieAway = shootoutLossGoalie = nullptr;
    wentToShootout = false;
    clockSeconds = periodSeconds = stepSeconds = 0;
    // A closed world's objects are gone: nothing may point into them.
    game = nullptr;
    league = nullptr;
    tournament = nullptr;
    leagueRules = nullptr;
    homeTeam = awayTeam = nullptr;
}

// Runs resetSim first, then covers match state which that leaves alone, such as the goalies,
// possession, zones, tactics and step text.
void CSim::ResetForNewGame()
{
    resetSim();
    strengthSituation = STRENGTH_5_ON_5;
    homeUnitCodes[UNIT_CODE_SPECIAL_FORWARDS] = awayUnitCodes[UNIT_CODE_SPECIAL_FORWARDS] = -1;
    homeUnitCodes[UNIT_CODE_SPECIAL_DEFENCE] = awayUnitCodes[UNIT_CODE_SPECIAL_DEFENCE] = -1;
    gameState = 0;
    possessionSide = SIDE_HOME;
    stepPossession = SIDE_HOME;
    currentZone = previousZone = kCentreIceZone;
    for (auto& side : playerZones)
        for (uint16_t& zone : side)
            zone = 0;
    // Every pointer below names a person, tactic or rule of the closed world.
    homeGoalie = awayGoalie = homeBackupGoalie = awayBackupGoalie = nullptr;
    for (auto& side : extraAttackers)
        for (CPlayer*& player : side)
            player = nullptr;
    for (auto& side : shootoutShooters)
        for (CPlayer*& player : side)
            player = nullptr;
    for (auto& side : gameTactics)
        for (const CTactic*& tactic : side)
            tactic = nullptr;
    pulledGoalie = penalizedPlayer = lastInjuredPlayer = nullptr;
    stepPenaltyType = nullptr;
    misconductPlayers.clear();
    gameMisconductPlayers.clear();
    stepText.resize(0);  // resize and erase keep the reserved storage; clear would free it
    // openStepLine uses this count as the index of the next line, so it returns to 0 together with
    // the emptied list.
    stepLineCount = 0;
    stepLines.erase(stepLines.begin(), stepLines.end());
    for (int side = 0; side < 2; ++side)
        forwardChangeRequest[side] = defenceChangeRequest[side] = goaliePulled[side] = pullPending[side] = false;
    fullChangeDue = penaltyCalled = goalieReturnDue = liveGameShown = false;
    firstLegOfTotalGoals = false;
    // -1 marks a game outside a second leg; 0 would read as a real aggregate score.
    homeAggregateGoals = awayAggregateGoals = -1;
    phrases.game = nullptr;
    phrases.used = 0;
    std::fill(std::begin(phrases.sources), std::end(phrases.sources), nullptr);
}
