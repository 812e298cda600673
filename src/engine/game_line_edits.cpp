// CSim: the human manager's edits of his side's game lines during a game; the teams' stored lines stay as they were.
#include "engine/sim.h"
#include "foundation/globals.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/line_slot_rule.h"

namespace {

CPlayer* playerAt(int32_t index)
{
    return index >= 0 && index < g_PlayerList.size() ? g_PlayerList.at(index) : nullptr;
}

template <typename Visit>
void forEachGameList(CSim& sim, int side, Visit visit)
{
    for (QVector<CPlayer*>& list : sim.unitPlayers[side])
        for (CPlayer*& slot : list)
            visit(slot);
    for (CPlayer*& slot : sim.extraAttackers[side])
        visit(slot);
    for (CPlayer*& slot : sim.shootoutShooters[side])
        visit(slot);
}

// The list of a setter: one of the unit lists, or the extra attackers or shoot-out shooters as fixed arrays.
struct ListRef
{
    CPlayer** entries;
    int size;
};

ListRef unitList(CSim& sim, int side, int list)
{
    QVector<CPlayer*>& vector = sim.unitPlayers[side][list];
    return {vector.data(), int(vector.size())};
}

// Puts the player into slot i by the club's lines rule (a move inside the list swaps, so a line-3 forward put on
// line 2 trades places with the man there and stands on one line only), and takes him out of the other list.
void setSlot(CSim& sim, int side, ListRef list, CPlayer* player, int slot, ListRef alsoLeaves)
{
    if (!player || slot < 0 || slot >= list.size)
        return;
    moveIntoListSlot(list.entries, list.size, player, slot);
    for (int i = 0; i < alsoLeaves.size; ++i)
        if (alsoLeaves.entries[i] == player)
            alsoLeaves.entries[i] = nullptr;
    CPlayer*& goalie = side == SIDE_HOME ? sim.homeGoalie : sim.awayGoalie;
    CPlayer*& backup = side == SIDE_HOME ? sim.homeBackupGoalie : sim.awayBackupGoalie;
    if (goalie == player)
        goalie = nullptr;
    if (backup == player)
        backup = nullptr;
}

void setSpecialSlot(CSim& sim, int side, int list, int32_t player, uint16_t slot)
{
    const ListRef target = unitList(sim, side, list);
    setSlot(sim, side, target, playerAt(player), slot, {nullptr, 0});
}

// The side whose lists hold the player. Before the game starts his side flag still tells his last game, so the
// lists decide; a player who stands in none keeps the flag's side.
int sideHolding(CSim& sim, const CPlayer* player)
{
    for (int side : {int(SIDE_HOME), int(SIDE_AWAY)}) {
        bool holds = false;
        forEachGameList(sim, side, [&](CPlayer*& slot) { holds = holds || slot == player; });
        if (holds)
            return side;
    }
    return player->GameIsHome ? SIDE_HOME : SIDE_AWAY;
}

}  // namespace

void CSim::RemoveFromGameLines(int32_t player)
{
    const CPlayer* p = playerAt(player);
    if (!p)
        return;
    forEachGameList(*this, sideHolding(*this, p), [p](CPlayer*& slot) {
        if (slot == p)
            slot = nullptr;
    });
}

void CSim::SwapInGameLines(int32_t playerA, int32_t playerB)
{
    CPlayer* a = playerAt(playerA);
    CPlayer* b = playerAt(playerB);
    if (!a || !b)
        return;
    forEachGameList(*this, sideHolding(*this, a), [a, b](CPlayer*& slot) {
        if (slot == a)
            slot = b;
        else if (slot == b)
            slot = a;
    });
}

void CSim::SetGameGoalie(int32_t player, bool backup, bool home, bool beforeStart)
{
    CPlayer* p = playerAt(player);
    if (!p)
        return;
    CPlayer*& starter = home ? homeGoalie : awayGoalie;
    CPlayer*& second = home ? homeBackupGoalie : awayBackupGoalie;
    if (backup) {
        if (starter == p)
            starter = second;
        second = p;
        return;
    }
    if (second == p)
        second = starter;
    starter = p;
    if (!beforeStart && p->GameRating == 0.0) {
        p->GameRating = 50.0;
        if (p->GameGoalieSeasonLine)
            ++p->GameGoalieSeasonLine->gamesPlayed;
        if (p->GameGoalieLine)
            ++p->GameGoalieLine->gamesPlayed;
    }
}

void CSim::SetGameForwardSlot(int32_t player, uint16_t slot, bool home)
{
    const int side = home ? SIDE_HOME : SIDE_AWAY;
    setSlot(*this, side, unitList(*this, side, PLAYERS_FORWARDS), playerAt(player), slot,
            unitList(*this, side, PLAYERS_DEFENCE));
}

void CSim::SetGameDefenceSlot(int32_t player, uint16_t slot, bool home)
{
    const int side = home ? SIDE_HOME : SIDE_AWAY;
    setSlot(*this, side, unitList(*this, side, PLAYERS_DEFENCE), playerAt(player), slot,
            unitList(*this, side, PLAYERS_FORWARDS));
}

void CSim::SetGamePowerPlay5on4Slot(int32_t player, uint16_t slot, bool home)
{
    setSpecialSlot(*this, home ? SIDE_HOME : SIDE_AWAY, PLAYERS_POWER_PLAY_5_ON_4, player, slot);
}

void CSim::SetGamePowerPlay5on3Slot(int32_t player, uint16_t slot, bool home)
{
    setSpecialSlot(*this, home ? SIDE_HOME : SIDE_AWAY, PLAYERS_POWER_PLAY_5_ON_3, player, slot);
}

void CSim::SetGamePenaltyKill4on5Slot(int32_t player, uint16_t slot, bool home)
{
    setSpecialSlot(*this, home ? SIDE_HOME : SIDE_AWAY, PLAYERS_PENALTY_KILL_4_ON_5, player, slot);
}

void CSim::SetGamePenaltyKill3on5Slot(int32_t player, uint16_t slot, bool home)
{
    setSpecialSlot(*this, home ? SIDE_HOME : SIDE_AWAY, PLAYERS_PENALTY_KILL_3_ON_5, player, slot);
}

void CSim::SetGame4on4Slot(int32_t player, uint16_t slot, bool home)
{
    setSpecialSlot(*this, home ? SIDE_HOME : SIDE_AWAY, PLAYERS_4_ON_4, player, slot);
}

void CSim::SetGame3on3Slot(int32_t player, uint16_t slot, bool home)
{
    setSpecialSlot(*this, home ? SIDE_HOME : SIDE_AWAY, PLAYERS_3_ON_3, player, slot);
}

void CSim::SetGamePowerPlay4on3Slot(int32_t player, uint16_t slot, bool home)
{
    setSpecialSlot(*this, home ? SIDE_HOME : SIDE_AWAY, PLAYERS_POWER_PLAY_4_ON_3, player, slot);
}

void CSim::SetGamePenaltyKill3on4Slot(int32_t player, uint16_t slot, bool home)
{
    setSpecialSlot(*this, home ? SIDE_HOME : SIDE_AWAY, PLAYERS_PENALTY_KILL_3_ON_4, player, slot);
}

void CSim::SetGameExtraAttackerSlot(int32_t player, uint16_t slot, bool home)
{
    const int side = home ? SIDE_HOME : SIDE_AWAY;
    setSlot(*this, side, {extraAttackers[side], 2}, playerAt(player), slot, {nullptr, 0});
}

void CSim::SetGameShootoutSlot(int32_t player, uint16_t slot, bool home)
{
    const int side = home ? SIDE_HOME : SIDE_AWAY;
    setSlot(*this, side, {shootoutShooters[side], 5}, playerAt(player), slot, {nullptr, 0});
}
