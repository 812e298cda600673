// The orders with which the world ranks staff members and their season records.
#include "world/orders/staff_orders.h"

#include "world/orders/order_support.h"
#include "world/personal.h"
#include "world/stat_lines.h"

namespace {

using Rating = uint16_t CPersonal::*;

// Takes the rating as a pointer to member, so the three coaching orders share one comparison and
// one rule for null.
bool greaterRating(const CPersonal* a, const CPersonal* b, Rating rating)
{
    // Must come before the rating is read, since either pointer may be null here.
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return a->*rating > b->*rating;
}

}  // namespace

bool LessByStaffSortKey(const CPersonal* a, const CPersonal* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    // The name decides only between equal keys: 80 goes before 75 whatever the names, while two
    // members at 80 go by last name.
    if (a->sortKey != b->sortKey)
        return a->sortKey > b->sortKey;
    return a->GetLastName() < b->GetLastName();
}

bool LessByGoalieCoaching(const CPersonal* a, const CPersonal* b)
{
    return greaterRating(a, b, &CPersonal::coachingGoalies);
}

bool LessByOffenceCoaching(const CPersonal* a, const CPersonal* b)
{
    return greaterRating(a, b, &CPersonal::coachingForwards);
}

bool LessByDefenceCoaching(const CPersonal* a, const CPersonal* b)
{
    return greaterRating(a, b, &CPersonal::coachingDefense);
}

bool LessByRecordYear(const StaffSeasonRecord* a, const StaffSeasonRecord* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return a->year < b->year;
}
