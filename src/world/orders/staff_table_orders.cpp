// The staff tables' column orders: the keys of the staff member's own record and of his season records.
#include "world/orders/staff_table_orders.h"

#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/orders/order_support.h"
#include "world/personal.h"
#include "world/region.h"
#include "world/staff_career_totals.h"
#include "world/state.h"

#include <QtCore/QHash>
#include <algorithm>
#include <vector>

namespace {

// What a column compares by. Field and Total are generic and need the matching pointer in Order;
// the other values each have their own case in compareKey.
enum class Key {
    None,
    LastName,
    JobRank,
    BirthCity,
    Nation,
    Region,
    Assignment,
    AssignmentDays,
    Field,
    AbilityBand,
    PotentialBand,
    GmScore,
    WorldScore,
    Seasons,
    Total,
};

using Field = int64_t (*)(const CPersonal&);
using Total = uint32_t StaffCareerTotals::*;

// Key::Field needs field set and Key::Total needs total set, because compareKey uses them without
// a check. The helpers key, field and total build only valid combinations, and a default Order
// means the column has no order.
struct Order {
    Key key = Key::None;
    Field field = nullptr;
    Total total = nullptr;
};

// Makes one plain function per uint16_t member, so that ratings fit the same Field pointer as the
// computed age and salary.
template <uint16_t CPersonal::*M>
int64_t rating(const CPersonal& s)
{
    return s.*M;
}
int64_t age(const CPersonal& s) { return s.GetAge(); }
int64_t salary(const CPersonal& s) { return s.salary; }

Order key(Key k) { return Order{k, nullptr, nullptr}; }
Order field(Field f) { return Order{Key::Field, f, nullptr}; }
Order total(Total t) { return Order{Key::Total, nullptr, t}; }

// The columns of the career kinds 4, 6, 7 and 9, which share one layout except at columns 2, 12
// and 13.
Order careerOrder(int kind, int column)
{
    static const Total counters[] = {&StaffCareerTotals::games,          &StaffCareerTotals::wins,
                                     &StaffCareerTotals::losses,         &StaffCareerTotals::ties,
                                     &StaffCareerTotals::overtimeLosses, &StaffCareerTotals::points,
                                     &StaffCareerTotals::championships,  &StaffCareerTotals::managerOfYearAwards,
                                     &StaffCareerTotals::dismissals};
    if (column == 0)
        return key(Key::LastName);
    if (column == 1)
        return key(Key::Seasons);
    if (column == 2)
        return kind == 4 || kind == 9 ? key(Key::GmScore) : field(rating<&CPersonal::reputation>);
    // Column 3 is the first counter, so column 5 reads counters[2], the losses. The bound 11
    // matches the nine entries.
    if (column >= 3 && column <= 11)
        return total(counters[column - 3]);
    // Kind 7 has an extra column here, which moves its career score from column 12 to 13.
    if (column == 12)
        return kind == 7 ? key(Key::WorldScore) : total(&StaffCareerTotals::score);
    if (column == 13 && kind == 7)
        return total(&StaffCareerTotals::score);
    return {};
}

// The single place that maps a kind and column to an order. A pair without one yields an Order
// with Key::None, which the public functions test before comparing.
Order orderFor(int kind, int column)
{
    // The columns every profile view opens with.
    if ((kind <= 3 || kind == 8) && column == 0)
        return key(Key::LastName);
    if ((kind <= 3 || kind == 8) && column == 1)
        return key(Key::JobRank);
    switch (kind) {
    case 0: {
        // The two blank entries stand for the columns already answered above, so that the index
        // equals the column number.
        static const Order columns[] = {{},
                                        {},
                                        key(Key::BirthCity),
                                        key(Key::Nation),
                                        field(age),
                                        field(salary),
                                        field(rating<&CPersonal::contractYears>),
                                        field(rating<&CPersonal::reputation>),
                                        field(rating<&CPersonal::offensivePreference>),
                                        field(rating<&CPersonal::playerManagement>)};
        // The upper bound is the table's length and has to grow with it.
        return column >= 2 && column < 10 ? columns[column] : Order{};
    }
    case 1: {
        static const Order columns[] = {{},
                                        {},
                                        key(Key::Nation),
                                        field(age),
                                        field(salary),
                                        key(Key::AbilityBand),
                                        key(Key::PotentialBand),
                                        key(Key::Region)};
        return column >= 2 && column < 8 ? columns[column] : Order{};
    }
    case 2:
    case 3: {
        static const Order ratings[] = {
            field(rating<&CPersonal::coachingGoalies>),   field(rating<&CPersonal::coachingDefense>),
            field(rating<&CPersonal::coachingForwards>),  field(rating<&CPersonal::coachingProspects>),
            field(rating<&CPersonal::defensiveSkills>),   field(rating<&CPersonal::offensiveSkills>),
            field(rating<&CPersonal::physicalTraining>)};
        if (column == 2)
            return key(Key::Nation);
        if (column == 3)
            return field(age);
        // Kind 2 shows the salary at column 4, so its ratings start one column later: column 7 of
        // kind 2 and column 6 of kind 3 both reach index 2, coachingForwards.
        const int firstRating = kind == 2 ? 5 : 4;
        if (kind == 2 && column == 4)
            return field(salary);
        return column >= firstRating && column < firstRating + 7 ? ratings[column - firstRating] : Order{};
    }
    case 5: {
        // Kind 5 does not share the opening name and job columns, so its table is complete from
        // column 0.
        static const Order columns[] = {key(Key::LastName),   field(age),           key(Key::Nation),
                                        key(Key::Region),     key(Key::Assignment), key(Key::AssignmentDays),
                                        key(Key::AbilityBand), key(Key::PotentialBand)};
        return column >= 0 && column < 8 ? columns[column] : Order{};
    }
    case 8: {
        static const Order columns[] = {{},
                                        {},
                                        key(Key::Nation),
                                        field(age),
                                        field(rating<&CPersonal::trainerSkill>),
                                        field(rating<&CPersonal::playerManagement>),
                                        field(rating<&CPersonal::motivation>),
                                        field(rating<&CPersonal::discipline>),
                                        field(rating<&CPersonal::negotiating>),
                                        field(rating<&CPersonal::selfPreservation>),
                                        field(rating<&CPersonal::tactics>),
                                        field(rating<&CPersonal::ingameTactics>)};
        return column >= 2 && column < 12 ? columns[column] : Order{};
    }
    case 4:
    case 6:
    case 7:
    case 9:
        return careerOrder(kind, column);
    default:
        return {};
    }
}

// Has to list the same kinds that orderFor passes to careerOrder: for a kind missing here,
// SortStaffTable would compare totals that were not computed.
bool isCareerKind(int kind)
{
    return kind == 4 || kind == 6 || kind == 7 || kind == 9;
}

// Without a known city the text is empty and sorts before every city name.
QString birthCityText(const CPersonal& s)
{
    const City* city = s.birthCity >= 0 ? City::get(s.birthCity) : nullptr;
    return city ? city->GetName() : QString();
}

const Nation* nationOf(const CPersonal& s)
{
    // Values from 9999 up mean no nation and are not looked up.
    return s.nation < 9999 ? Nation::get(s.nation) : nullptr;
}

// A region takes precedence over a state. A region id that finds nothing gives empty text, which
// sorts before "-"; a state id that finds nothing falls through to "-".
QString regionKeyText(const CPersonal& s)
{
    if (s.scoutingRegionId > -1) {
        const Region* region = Region::find(s.scoutingRegionId);
        return region ? region->GetName() : QString();
    }
    if (s.scoutingStateId > -1) {
        if (const State* state = State::find(s.scoutingStateId))
            return state->GetName();
    }
    return QStringLiteral("-");
}

int64_t assignmentDays(const CPersonal& s)
{
    // A member without an assignment counts as 0 days, and the assignment is not queried.
    return s.hasAssignment ? int64_t(int(s.GetScoutingAssignmentValue(0, 13))) : 0;
}

// Turns the view's position in g_LeagueList into a league id. A position at or past the end, or an
// empty slot, gives -1.
int32_t leagueIdOf(const StaffTableView& view)
{
    return view.leagueIndex < g_LeagueList.size() && g_LeagueList.at(view.leagueIndex)
               ? g_LeagueList.at(view.leagueIndex)->GetId()
               : -1;
}

// Needs only operator<, so it serves numbers, texts and bools alike.
template <typename T>
int threeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Larger first: negative when a's value is the greater.
int largerFirst(int64_t a, int64_t b)
{
    // The swapped arguments reverse the order: for 900 and 500 this compares 500 with 900 and
    // returns -1, so 900 goes first.
    return threeWay(b, a);
}

// The band comparison: two values of one rating word are equal, else the greater value first.
int bandFirst(uint16_t a, uint16_t b)
{
    // Different values under one word return 0 and leave the decision to the next criterion. The
    // order is consistent only while each word covers one unbroken range of values.
    return ratingWord(a) == ratingWord(b) ? 0 : largerFirst(a, b);
}

// A staff member paired with his career totals, so that a sort computes them once per member and
// not at each comparison. The totals are filled only for the Seasons and Total keys.
struct Member {
    const CPersonal* staff = nullptr;
    StaffCareerTotals totals;
};

// The key's comparison in the ascending indicator's sense: negative when a goes first.
int compareKey(const Order& order, const Member& ma, const Member& mb, const StaffTableView& view)
{
    const CPersonal& a = *ma.staff;
    const CPersonal& b = *mb.staff;
    switch (order.key) {
    case Key::LastName:
        return threeWay(a.GetLastName(), b.GetLastName());
    case Key::JobRank:
        return threeWay(StaffJobRank(a.job), StaffJobRank(b.job));
    case Key::BirthCity:
        return threeWay(birthCityText(a), birthCityText(b));
    case Key::Nation: {
        const Nation* na = nationOf(a);
        const Nation* nb = nationOf(b);
        // Two members without a nation tie; if only one lacks it, false < true puts him first, or
        // last under the descending indicator.
        if (!na || !nb)
            return threeWay(na != nullptr, nb != nullptr);  // without a nation first
        return threeWay(na->GetName(), nb->GetName());
    }
    case Key::Region:
        return threeWay(regionKeyText(a), regionKeyText(b));
    case Key::Assignment:
        // The arguments are swapped, so the ascending indicator lists these texts from Z to A,
        // unlike the other text columns.
        return threeWay(b.GetScoutingAssignmentText(), a.GetScoutingAssignmentText());
    case Key::AssignmentDays:
        return largerFirst(assignmentDays(a), assignmentDays(b));
    case Key::Field:
        return largerFirst(order.field(a), order.field(b));
    // The ability word decides first and the potential word second; PotentialBand uses the reverse
    // order. With both words equal the last name decides.
    case Key::AbilityBand: {
        const int c = bandFirst(a.evaluateAbilities, b.evaluateAbilities);
        return c ? c : bandFirst(a.evaluatePotential, b.evaluatePotential);
    }
    case Key::PotentialBand: {
        const int c = bandFirst(a.evaluatePotential, b.evaluatePotential);
        return c ? c : bandFirst(a.evaluateAbilities, b.evaluateAbilities);
    }
    case Key::GmScore: {
        const int32_t league = leagueIdOf(view);
        // The lower score goes first under the ascending indicator, unlike the columns that use
        // largerFirst.
        return threeWay(a.GetGmScore(league), b.GetGmScore(league));
    }
    case Key::WorldScore:
        return threeWay(a.GetWorldScore(), b.GetWorldScore());
    case Key::Seasons: {
        // The later first year goes first, then the later last year: with equal first years, a
        // career ending in 2012 goes before one ending in 2010.
        const int c = largerFirst(ma.totals.firstYear, mb.totals.firstYear);
        return c ? c : largerFirst(ma.totals.lastYear, mb.totals.lastYear);
    }
    case Key::Total:
        return largerFirst(ma.totals.*order.total, mb.totals.*order.total);
    case Key::None:
        break;
    }
    return 0;
}

// Equal nations or regions get no tie-break, and since std::sort is not stable their members end
// up in no defined order.
bool hasTieBreak(Key k)
{
    return k != Key::LastName && k != Key::Nation && k != Key::Region && k != Key::None;
}

bool lessMembers(const Order& order, bool ascending, const Member& a, const Member& b, const StaffTableView& view)
{
    // Decided before the indicator is applied, so reversing the direction does not move the null
    // entries. compareKey dereferences both pointers and relies on this check.
    if (!a.staff || !b.staff)
        return orders::missingGoesLast(a.staff, b.staff);
    const int c = compareKey(order, a, b, view);
    // Descending tests c > 0 and does not negate the ascending result, which would make equal
    // members go before each other and break the strict order std::sort needs.
    if (c != 0)
        return ascending ? c < 0 : c > 0;
    // The tie-break ignores the indicator: equal salaries list their last names A to Z in both
    // directions.
    return hasTieBreak(order.key) && a.staff->GetLastName() < b.staff->GetLastName();
}

// Null staff is allowed and keeps its place as a Member without computed totals.
Member memberFor(const CPersonal* staff, int kind, bool career, const StaffTableView& view)
{
    Member m;
    m.staff = staff;
    if (staff && career)
        m.totals = StaffCareerTotalsFor(*staff, kind, view);
    return m;
}

}  // namespace

// Ranks the job codes in the order 3, 0, 1, 2, 5, 4. Any other code gets 99, so it follows them
// under the ascending indicator and ties with other unknown codes.
int StaffJobRank(int job)
{
    switch (job) {
    case 3:
        return 0;
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return 3;
    case 5:
        return 4;
    case 4:
        return 5;
    default:
        return 99;
    }
}

bool StaffTableHasOrder(int kind, int column)
{
    // Reads the same mapping as the sort, so true here means SortStaffTable will sort by that
    // column.
    return orderFor(kind, column).key != Key::None;
}

// Compares one pair by the rules of SortStaffTable, but computes the career totals of both members
// anew on each call, which is costly inside a sort.
bool StaffTableLess(int kind, int column, bool ascending, const CPersonal* a, const CPersonal* b,
                    const StaffTableView& view)
{
    const Order order = orderFor(kind, column);
    // Without an order no member goes before another, so all of them tie.
    if (order.key == Key::None)
        return false;
    const bool career = order.key == Key::Seasons || order.key == Key::Total;
    return lessMembers(order, ascending, memberFor(a, kind, career, view), memberFor(b, kind, career, view),
                       view);
}

bool SortStaffTable(QList<CPersonal*>& staff, int kind, int column, bool ascending, const StaffTableView& view)
{
    const Order order = orderFor(kind, column);
    // Returns before the list is touched, so it keeps its order.
    if (order.key == Key::None)
        return false;
    const bool career = isCareerKind(kind) && (order.key == Key::Seasons || order.key == Key::Total);
    // Sorting works on copies that carry the totals; the list itself changes only in the final
    // loop.
    std::vector<Member> members;
    members.reserve(size_t(staff.size()));
    for (CPersonal* s : qAsConst(staff))
        members.push_back(memberFor(s, kind, career, view));
    std::sort(members.begin(), members.end(),
              [&](const Member& a, const Member& b) { return lessMembers(order, ascending, a, b, view); });
    for (int i = 0; i < staff.size(); ++i)
        staff[i] = const_cast<CPersonal*>(members[size_t(i)].staff);
    return true;
}
