// The orders of dated and named world lists: drafts, league events, games and news messages.
#include "world/orders/calendar_orders.h"

#include "news/message.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league_event.h"
#include "world/orders/order_support.h"

// Compares two list elements by one key, or by date and then id for messages. Each predicate
// handles null pointers first, through orders::missingGoesLast, because the key is read from both
// elements.
bool LessByDraftName(const Draft* a, const Draft* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return a->GetName() < b->GetName();
}

bool LessByEventDate(const LeagueEvent* a, const LeagueEvent* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return a->date < b->date;
}

bool LessByGameDate(const Game* a, const Game* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return a->GetDate() < b->GetDate();
}

bool LessByMessageDate(const Message* a, const Message* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    // The id decides only between equal dates: on the same day message 12 goes before message 11.
    if (a->date != b->date)
        return a->date > b->date;
    return a->id > b->id;
}
