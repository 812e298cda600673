// CSim: the injury chances per event kind and the injury roll after a step: who is hurt, how badly, and the knocks.
#include "foundation/trace_log.h"
#include "engine/goalie_appearance.h"
#include "foundation/random_generator.h"
#include "engine/sim.h"
#include "world/leagues/game.h"
#include "world/game_settings.h"
#include "world/injury_type.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/stat_lines.h"

#include <algorithm>

namespace {

// Serious from a roll of 100 down, light up to 450, on a scale of a million divided by the chance factor.
constexpr double kSeriousLimit = 100.0;
constexpr double kLightLimit = 450.0;
// An injury type of this level takes the player out of the game.
constexpr uint16_t kOutOfGameLevel = 5;
constexpr int kFullSide = 6;  // skaters a side needs left to lose one

struct EventRow {
    uint16_t code;
    double factor;
    uint16_t previousCarrier;
    uint16_t actionPlayer;
    uint16_t puckSideGoalie;
    uint16_t otherSideGoalie;
    uint16_t puckSide[5];   // LW, C, RW, LD, RD
    uint16_t otherSide[5];  // LW, C, RW, LD, RD
};

// By event kind: shots (goal, blocked, missed, saved), giveaway, takeaway, hit, offside, over the glass, frozen
// puck, icing, two passes, three moves, three dump-ins, four clears, the three loose-puck outcomes, three
// penalty calls (minor, major, additional misconduct) and the fight.
constexpr EventRow kEventRows[] = {
    {1, 1.0, 2, 2, 0, 2, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
    {1, 0.7, 1, 10, 0, 3, {1, 1, 1, 1, 1}, {1, 1, 1, 3, 1}},
    {1, 1.1, 2, 1, 0, 1, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
    {1, 0.95, 2, 2, 0, 5, {1, 1, 1, 1, 1}, {1, 1, 1, 2, 2}},
    {2, 0.7, 6, 3, 0, 0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
    {2, 0.7, 8, 3, 0, 0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
    {3, 0.6, 20, 5, 0, 0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
    {4, 2.0, 1, 1, 0, 0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
    {4, 2.0, 1, 1, 0, 0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
    {2, 0.9, 5, 5, 1, 0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
    {2, 1.2, 1, 1, 0, 1, {1, 1, 1, 1, 1}, {1, 1, 1, 3, 3}},
    {4, 1.1, 1, 1, 0, 0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
    {4, 1.0, 1, 2, 0, 0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
    {2, 0.9, 6, 3, 0, 0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
    {2, 1.0, 2, 2, 0, 0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
    {2, 1.1, 2, 2, 0, 0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
    {4, 1.0, 2, 2, 0, 0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
    {2, 0.95, 2, 2, 0, 0, {1, 1, 1, 1, 1}, {2, 2, 2, 1, 1}},
    {2, 0.9, 2, 2, 0, 1, {1, 1, 1, 1, 1}, {1, 1, 1, 2, 2}},
    {4, 1.1, 6, 4, 1, 0, {2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}},
    {2, 1.2, 1, 1, 0, 1, {1, 1, 1, 1, 1}, {1, 1, 1, 3, 3}},
    {4, 1.1, 4, 6, 1, 0, {2, 2, 2, 2, 2}, {4, 4, 4, 2, 2}},
    {4, 1.1, 4, 6, 1, 0, {2, 2, 2, 2, 2}, {2, 2, 2, 4, 4}},
    {2, 0.9, 4, 2, 0, 0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
    {2, 0.9, 2, 4, 0, 0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
    {2, 0.95, 3, 3, 0, 0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
    {3, 0.5, 2, 20, 1, 2, {3, 3, 3, 3, 3}, {8, 8, 8, 8, 8}},
    {3, 0.05, 2, 20, 1, 2, {3, 3, 3, 3, 3}, {8, 8, 8, 8, 8}},
    {3, 0.01, 2, 20, 1, 2, {3, 3, 3, 3, 3}, {8, 8, 8, 8, 8}},
    {5, 0.01, 4, 20, 1, 1, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
};
static_assert(sizeof(kEventRows) / sizeof(kEventRows[0]) == 30, "one row per injury event kind");

// The entry's weights are held goalie, LD, RD, LW, centre, RW; on-ice slots are LW, C, RW, LD, RD, extra attacker
// (who counts as a centre).
constexpr int kSlotWeight[CSim::kOnIceSlots] = {3, 4, 5, 1, 2, 4};

// The candidates of one roll: every heading enters a player with a weight; a player under several headings
// has several entries. Never more than the previous carrier, two sides of six slots, two goalies and the
// action player.
struct Candidates {
    static constexpr int kMax = 1 + 2 * CSim::kOnIceSlots + 2 + 1;
    CPlayer* players[kMax];
    int weights[kMax];
    int count = 0;
    int total = 0;

    void add(CPlayer* player, int weight)
    {
        if (!player || weight <= 0 || count == kMax)
            return;
        players[count] = player;
        weights[count] = weight;
        ++count;
        total += weight;
    }

    // The player at place `index` of the list in which every candidate stands as often as his weight.
    CPlayer* at(int index) const
    {
        for (int i = 0; i < count; ++i) {
            if (index < weights[i])
                return players[i];
            index -= weights[i];
        }
        return count ? players[count - 1] : nullptr;
    }
};

bool injuriesOn()
{
    return !g_GameSettings || g_GameSettings->enable_injuries;
}

}  // namespace

void CSim::initInjuryEventTable()
{
    injuryEventTable.clear();
    int32_t kind = 0;
    for (const EventRow& row : kEventRows) {
        InjuryEventEntry entry;
        entry.id = kind++;
        entry.eventCode = row.code;
        entry.chanceFactor = row.factor;
        entry.previousCarrierWeight = row.previousCarrier;
        entry.actionPlayerWeight = row.actionPlayer;
        // Held goalie, LD, RD, LW, centre, RW.
        const uint16_t puck[6] = {row.puckSideGoalie, row.puckSide[3], row.puckSide[4],
                                  row.puckSide[0], row.puckSide[1], row.puckSide[2]};
        const uint16_t other[6] = {row.otherSideGoalie, row.otherSide[3], row.otherSide[4],
                                   row.otherSide[0], row.otherSide[1], row.otherSide[2]};
        std::copy(puck, puck + 6, entry.puckSideWeights);
        std::copy(other, other + 6, entry.otherSideWeights);
        injuryEventTable.append(entry);
    }
}

CPlayer* CSim::chooseInjuredPlayer(const InjuryEventEntry& entry)
{
    const int puckSide = stepPossession == SIDE_HOME ? SIDE_HOME : SIDE_AWAY;
    const int otherSide = 1 - puckSide;
    Candidates candidates;
    candidates.add(previousPuckCarrier, entry.previousCarrierWeight);
    for (int slot = 0; slot < kOnIceSlots; ++slot)
        candidates.add(playersOnIce[puckSide][slot], entry.puckSideWeights[kSlotWeight[slot]]);
    candidates.add(goalieOf(puckSide), entry.puckSideWeights[0]);
    candidates.add(goalieOf(otherSide), entry.otherSideWeights[0]);
    for (int slot = 0; slot < kOnIceSlots; ++slot)
        candidates.add(playersOnIce[otherSide][slot], entry.otherSideWeights[kSlotWeight[slot]]);
    if (actionPlayer && !actionPlayer->outOfGame && actionPlayer->penaltySecondsLeft() == -1 &&
        actionPlayer->misconductSecondsLeft() == -1)
        candidates.add(actionPlayer, entry.actionPlayerWeight);

    if (candidates.total == 0) {
        if (g_trace_mode)
            writeTraceLine(QString(), QStringLiteral("Match Engine - injury list is empty!"));
        return nullptr;
    }
    const int index = int(double(candidates.total) * g_Random.rand());
    return candidates.at(index);
}

bool CSim::canSpareInjuredPlayer(bool homeSide, bool skater) const
{
    if (!skater) {
        return homeSide ? homeGoalie && homeBackupGoalie : awayGoalie && awayBackupGoalie;
    }
    if (!game)
        return false;
    int available = 0;
    for (const CPlayer* player : game->m_lPlayers)
        if (player && player->IsSkater() && bool(player->GameIsHome) == homeSide && !player->outOfGame)
            ++available;
    return available >= kFullSide;
}

void CSim::rollStepInjury(bool noInjuries)
{
    if (!injuriesOn() || noInjuries || injuryEventKind == -1 || (game && game->GetType() == GAME_ALL_STAR))
        return;
    // Kinds below -1 are as far outside the table as those beyond it.
    if (injuryEventKind < 0 || injuryEventKind >= injuryEventTable.size()) {
        if (g_trace_mode)
            writeTraceLine(QString(), QStringLiteral("Match Engine - injury event not in range!"));
        return;
    }
    const InjuryEventEntry& entry = injuryEventTable.at(injuryEventKind);

    bool serious = (g_Random.rand() * 1000000.0 + 1.0) * entry.chanceFactor <= kSeriousLimit;
    if (!serious && (g_Random.rand() * 1000000.0 + 1.0) * entry.chanceFactor > kLightLimit)
        return;
    injureAfterRoll(entry, serious);
}

void CSim::injureAfterRoll(const InjuryEventEntry& entry, bool serious)
{
    CPlayer* player = chooseInjuredPlayer(entry);
    if (!player || !canSpareInjuredPlayer(player->GameIsHome != 0, player->IsSkater()))
        return;
    settleBenchRestOf(player);

    bool prone = player->RollInjuryProneness();
    if (!prone && serious)
        prone = 20.0 * g_Random.rand() + 1.0 <= double(player->InjuryProneness);

    if (!InjuryType::get(player->InjuryId) && !prone) {
        giveKnock(player);
        return;
    }
    if (!player->Injure(entry.eventCode, game, !serious))
        return;
    const InjuryType* type = InjuryType::get(player->InjuryId);
    if (!type)
        return;
    lastInjuredPlayer = player;
    // An injury he could not be dressed with takes him out of the game as well: the live game says he leaves,
    // and he takes part in nothing more of it.
    if (type->injury_class >= kOutOfGameLevel || !player->IsGameAvailable()) {
        takeInjuredPlayerOut(player);
        return;
    }
    // A slight injury he may play with: he plays on hurt, spent.
    if (player->GameEnergy > 0)
        player->GameEnergy = 0;
    applyInjuryToGameSheet(player, *type);
}

void CSim::takeInjuredPlayerOut(CPlayer* player)
{
    player->outOfGame = true;
    player->Fitness = 0;
    if (player == homeGoalie) {
        homeGoalie = homeBackupGoalie;
        homeBackupGoalie = nullptr;
        countFirstAppearance(homeGoalie);
    } else if (player == awayGoalie) {
        awayGoalie = awayBackupGoalie;
        awayBackupGoalie = nullptr;
        countFirstAppearance(awayGoalie);
    }
    if (player->IsSkater()) {
        fullChangeDue = true;
        removeFromIce(player);
        takeOutOfGameLines(player);
        computeTeamRatings();
        computeRatingDifferences();
    }
    gameState = GAME_STATE_FACEOFF;
}

void CSim::giveKnock(CPlayer* player)
{
    static constexpr int kGoalieValues[] = {GAME_G_POSITIONING, GAME_G_PASSING,      GAME_G_POKECHECK, GAME_BLOCKER,
                                            GAME_GLOVE,         GAME_REBOUND,        GAME_RECOVERY,
                                            GAME_G_PUCKHANDLING, GAME_LOW_SHOTS,     GAME_G_SKATING,   GAME_REFLEXES};
    int first = -1;
    int second = -1;
    if (player->IsSkater()) {
        const double u = g_Random.rand();
        if (u <= 0.33) {
            first = GAME_SPEED;
            second = GAME_ACCELERATION;
        } else if (u <= 0.66) {
            first = GAME_BALANCE;
            second = GAME_AGILITY;
        } else {
            first = GAME_STRENGTH;
            second = GAME_FIGHTING;
        }
    }
    markGameSheetChanged();
    for (QVector<int32_t>& row : gameSheet) {
        if (row.isEmpty() || row.first() != player->GetId())
            continue;
        if (player->IsSkater()) {
            lowerSheetValue(row, gameSheetIndex(first), 2);
            lowerSheetValue(row, gameSheetIndex(second), 2);
        } else {
            for (int value : kGoalieValues)
                lowerSheetValue(row, gameSheetIndex(value), 1);
        }
    }
}
