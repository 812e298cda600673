// The orders of tournaments and of clubs within tournaments: type, name, group tables, world ranking and seeding.
#include "world/orders/tournament_orders.h"

#include "world/leagues/standings_order.h"
#include "world/orders/order_support.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <tuple>

namespace {

// Orders tournaments by type or name, and clubs by their group results, world ranking or seeding
// keys. The group orders read the totals in summaryStatLine, which must be summed before the sort,
// and take goals and goal difference from the two helpers here. LessByGroupTableThenRanking hands
// clubs level on its keys to LessByWorldRanking.
int32_t goalsOf(const CTeam* team)
{
    return team->summaryStatLine.statCounters[TeamCounter::Goals];
}

int32_t goalDifferenceOf(const CTeam* team)
{
    // Signed arithmetic lets the difference go below zero: 10 goals for and 14 against give -4,
    // which ranks under 0.
    return goalsOf(team) - int32_t(team->summaryStatLine.statCounters[TeamCounter::GoalsAgainst]);
}

}  // namespace

bool LessByTournamentType(const CTournament* a, const CTournament* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return a->m_iType < b->m_iType;
}

bool LessByTournamentName(const CTournament* a, const CTournament* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return a->GetNameWithoutYear() < b->GetNameWithoutYear();
}

bool LessByGroupTable(const CTeam* a, const CTeam* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    const TeamStatLine& sa = a->summaryStatLine;
    const TeamStatLine& sb = b->summaryStatLine;
    return std::make_tuple(sa.points, sa.regulationWins, goalDifferenceOf(a), goalsOf(a)) >
           std::make_tuple(sb.points, sb.regulationWins, goalDifferenceOf(b), goalsOf(b));
}

uint32_t WorldRankingSortKey(uint16_t position)
{
    // 0x10000 is one more than the largest 16-bit position, 65535, so clubs without a ranking
    // follow all ranked ones and tie with each other.
    return position == 0 ? 0x10000u : uint32_t(position);
}

bool LessByGroupTableThenRanking(const CTeam* a, const CTeam* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    // Regulation wins are left out here, unlike in LessByGroupTable, so clubs level on points go
    // straight to goal difference.
    const auto keyA = std::make_tuple(a->summaryStatLine.points, goalDifferenceOf(a), goalsOf(a));
    const auto keyB = std::make_tuple(b->summaryStatLine.points, goalDifferenceOf(b), goalsOf(b));
    if (keyA != keyB)
        return keyA > keyB;
    return LessByWorldRanking(a, b);
}

bool LessByWorldRanking(const CTeam* a, const CTeam* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return WorldRankingSortKey(a->GetWorldRanking()) < WorldRankingSortKey(b->GetWorldRanking());
}

bool LessBySeeding(const CTeam* a, const CTeam* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return std::make_tuple(a->sortKey, a->sortValue, a->divisionRankWork) <
           std::make_tuple(b->sortKey, b->sortValue, b->divisionRankWork);
}
