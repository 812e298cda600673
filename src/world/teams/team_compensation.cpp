// Buyout compensation: what a club owes each season when it buys a player out of his contract.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"

#include <algorithm>
#include <cstdint>

int32_t GetPlayerCompensationValue(const CPlayer* player)
{
    if (!player) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("GetPlayerCompensationValue - Player -> NULL "));
        return 0;
    }
    const Contract* contract = player->GetContract(false, false);
    const int years = contract ? contract->GetYearsLeft() : 0;
    if (years <= 0)
        return 0;
    // The same seasons the years left count, summed wide so that long star contracts cannot overflow.
    int64_t remaining = 0;
    for (int slot = contract->CurrentSeason; slot < Contract::kSlotCount; ++slot)
        remaining += std::max(0, contract->GetSalary(slot, 0));
    return int32_t(double(remaining) * 0.67 / (2.0 * years));
}

void CTeam::PayPlayerCompensation(const CPlayer* player)
{
    if (!player) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("Pay Player Compensation - Player -> NULL "));
        return;
    }
    const Contract* contract = player->GetContract(false, false);
    const int years = contract ? contract->GetYearsLeft() : 0;
    const int32_t yearly = GetPlayerCompensationValue(player);
    // The buyout is spread over twice the seasons he had left, as far as the penalty list reaches.
    const int seasons = std::min(2 * years, int(capPenalties.size()));
    for (int i = 0; i < seasons; ++i)
        capPenalties[i] = int32_t(std::min<int64_t>(int64_t(capPenalties.at(i)) + yearly, INT32_MAX));
}

int32_t CTeam::GetPlayerCompensation() const
{
    if (capPenalties.isEmpty()) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("GetPlayerCompensation size 0"));
        return 0;
    }
    return capPenalties.first();
}
