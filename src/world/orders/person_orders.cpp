// The orders of a person's lists: season lines, transactions, beard styles and the players of a game.
#include "world/orders/person_orders.h"

#include "world/beard_style.h"
#include "world/orders/order_support.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/stat_lines.h"

#include <tuple>

namespace {

template <class Line>
bool newerSeasonLine(const Line* a, const Line* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    // The tuple compares the year first and the sequence only within one year: (2021, 1) goes
    // before (2020, 3), and (2020, 3) before (2020, 1).
    return std::make_tuple(a->year, a->sequence) > std::make_tuple(b->year, b->sequence);
}

template <class Line>
bool olderSeasonLine(const Line* a, const Line* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return std::make_tuple(a->year, a->sequence) < std::make_tuple(b->year, b->sequence);
}

// Reads the player without a null check, so the orders below settle missing players first. A
// player without a line ties with one whose line shows no goals.
int gameGoals(const CPlayer* player)
{
    return player->GameSkaterLine ? int(player->GameSkaterLine->goals) : 0;
}

int gamePoints(const CPlayer* player)
{
    // Both counters become int before the addition, so the sum is not cut to the width of the
    // counters.
    return player->GameSkaterLine ? int(player->GameSkaterLine->goals) + int(player->GameSkaterLine->assists) : 0;
}

}  // namespace

bool LessBySkaterLineSeasonDesc(const SkaterSeasonLine* a, const SkaterSeasonLine* b)
{
    return newerSeasonLine(a, b);
}

bool LessByGoalieLineSeasonDesc(const GoalieSeasonLine* a, const GoalieSeasonLine* b)
{
    return newerSeasonLine(a, b);
}

bool LessBySkaterLineSeason(const SkaterSeasonLine* a, const SkaterSeasonLine* b)
{
    return olderSeasonLine(a, b);
}

bool LessByGoalieLineSeason(const GoalieSeasonLine* a, const GoalieSeasonLine* b)
{
    return olderSeasonLine(a, b);
}

bool LessByTransactionDateDesc(const PlayerTransaction& a, const PlayerTransaction& b)
{
    // The kind is looked at only when the dates are equal: of kinds 2 and 5 on one day, 2 goes
    // first.
    if (a.Date != b.Date)
        return a.Date > b.Date;
    return a.Kind < b.Kind;
}

bool LessByTransactionDateAsc(const PlayerTransaction& a, const PlayerTransaction& b)
{
    // Swapping the arguments turns both keys round, so kind 5 now goes before kind 2 on one day. A
    // change to the other order carries over to this one.
    return LessByTransactionDateDesc(b, a);
}

bool LessByBeardName(const BeardStyle* a, const BeardStyle* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return a->name < b->name;
}

bool LessByGameGoals(const CPlayer* a, const CPlayer* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    // Players with equal goals tie, and no further key separates them.
    return gameGoals(a) > gameGoals(b);
}

bool LessByGamePoints(const CPlayer* a, const CPlayer* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return gamePoints(a) > gamePoints(b);
}

bool LessByShotValue1(const CPlayer* a, const CPlayer* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return a->GameAttributes[GAME_SCREENING] > b->GameAttributes[GAME_SCREENING];
}

bool LessByShotValue2(const CPlayer* a, const CPlayer* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return a->GameAttributes[GAME_STRENGTH] > b->GameAttributes[GAME_STRENGTH];
}
