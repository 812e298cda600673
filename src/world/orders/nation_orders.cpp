// The orders of nation and city lists: by name, by world ranking points and by population.
#include "world/orders/nation_orders.h"

#include "world/city.h"
#include "world/nation.h"
#include "world/orders/order_support.h"
#include "world/world_state.h"

#include <QtCore/QStringView>

namespace {

// The result is a view into the characters of `name`, not a copy, so that string must outlive it.
// LessByNationName uses both views within one expression, where even a temporary name is still
// alive.
QStringView withoutArticle(const QString& name)
{
    static const QLatin1String article("The ");
    QStringView view(name);
    return name.startsWith(article) ? view.mid(article.size()) : view;
}

uint16_t currentYear()
{
    // Without a world both nations are measured by year 0.
    return uint16_t(g_WorldState ? g_WorldState->current_year : 0);
}

}  // namespace

bool LessByNationName(const Nation* a, const Nation* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return withoutArticle(a->GetName()).compare(withoutArticle(b->GetName())) < 0;
}

bool LessByRankingPoints(const Nation* a, const Nation* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    const uint16_t year = currentYear();
    // The strict `>` makes equal points false in both directions, which is a tie; `>=` would break
    // the sort's contract.
    return a->GetRankingPoints(year) > b->GetRankingPoints(year);
}

bool LessByCityPopulation(const City* a, const City* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return a->population > b->population;
}
