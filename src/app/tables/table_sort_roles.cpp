// The orders of plain tables' rows by world objects or by cell values.
#include "app/tables/table_sort_roles.h"

#include "database/database.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QTime>
#include <cmath>

namespace {

// -1, 0 or 1.
template <typename T>
int compareValues(const T& a, const T& b)
{
    // Only operator< is needed of T. Values of which neither is less come out as 0, and NaN would
    // do that against every number, so floating-point cell values go through compareDoubles
    // instead.
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Doubles with NaN taken as the smallest value, so that the order stays total.
int compareDoubles(long double a, long double b)
{
    // Two NaNs equal each other, and one NaN against a number returns before the plain comparison
    // below, which would call them equal.
    const bool aNan = std::isnan(a);
    const bool bNan = std::isnan(b);
    if (aNan || bNan)
        return aNan == bNan ? 0 : (aNan ? -1 : 1);
    return compareValues(a, b);
}

// The row itself says which list its id belongs to, so a retired and an active row can meet in one
// comparison. The result can be null and has to pass compareExistence before it is dereferenced.
const CPlayer* playerOf(const TableSortRow& row)
{
    return row.retired ? CPlayer::getRetired(row.id) : CPlayer::get(row.id);
}

// A missing object is one fixed key before every object; 2 when both exist and the keys must decide.
int compareExistence(const void* a, const void* b)
{
    // 2 lies outside the -1 to 1 of a finished comparison, which is how callers tell "go on" from
    // "decided".
    if (a && b)
        return 2;
    if (!a && !b)
        return 0;
    return a ? 1 : -1;
}

// Gives QString::compare's raw result, whose size means nothing. Callers pass it through sign to
// get back to -1, 0 or 1.
int compareLastNames(const CPlayer& a, const CPlayer& b)
{
    return QString::compare(a.GetLastName(), b.GetLastName(), Qt::CaseSensitive);
}

int sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// Both players are looked up first, existence settles rows without a player, then the role's key
// decides and equal keys fall back to last names. Two players with the same key and last name
// count as equal.
int comparePlayers(TableSortRole role, const TableSortRow& ra, const TableSortRow& rb)
{
    const CPlayer* a = playerOf(ra);
    const CPlayer* b = playerOf(rb);
    const int existence = compareExistence(a, b);
    if (existence != 2)
        return existence;
    int result = 0;
    switch (role) {
    case TableSortRole::PositionName: result = compareValues(a->Position, b->Position); break;
    // Returns at once, since the tie-break below would only compare the same names again.
    case TableSortRole::LastName: return sign(compareLastNames(*a, *b));
    case TableSortRole::Overall: result = compareValues(double(a->Overall), double(b->Overall)); break;
    case TableSortRole::Potential:
        result = compareValues(double(a->PotentialOverall), double(b->PotentialOverall));
        break;
    case TableSortRole::PersonValue:
        result = compareValues(double(a->GetContractMood()), double(b->GetContractMood()));
        break;
    case TableSortRole::CapHit: {
        // Asked as the player stands: with his organisation when he plays for it.
        const double hitA = a->GetCurrentCapHit(a->GetFranchiseId() == a->GetTeamId() ? 1 : 0);
        // The argument is worked out for each player separately: 1 when his franchise id equals
        // his team id, else 0.
        const double hitB = b->GetCurrentCapHit(b->GetFranchiseId() == b->GetTeamId() ? 1 : 0);
        result = compareValues(hitA, hitB);
        break;
    }
    default: break;
    }
    return result != 0 ? result : sign(compareLastNames(*a, *b));
}

// Unlike players and teams, a missing nation is not set apart: it ties with a nation whose name is
// empty or whose population is 0. Equal populations have no second key.
int compareNations(TableSortRole role, const TableSortRow& ra, const TableSortRow& rb)
{
    // A nation id outside the list reads as an empty name and a population of 0.
    const Nation* a = Nation::get(ra.id);
    const Nation* b = Nation::get(rb.id);
    if (role == TableSortRole::NationName)
        return sign(QString::compare(a ? a->GetName() : QString(), b ? b->GetName() : QString(), Qt::CaseSensitive));
    return compareValues(a ? a->GetPopulation() : 0, b ? b->GetPopulation() : 0);
}

int compareTeams(TableSortRole role, const TableSortRow& ra, const TableSortRow& rb)
{
    const CTeam* a = CTeam::get(ra.id);
    const CTeam* b = CTeam::get(rb.id);
    const int existence = compareExistence(a, b);
    if (existence != 2)
        return existence;
    // The four attendance roles are split into two flags. HomeAttendanceAverage, for example,
    // gives total false and home true, and AwayAttendanceAverage gives false for both.
    const bool total = role == TableSortRole::HomeAttendanceTotal || role == TableSortRole::AwayAttendanceTotal;
    const bool home = role == TableSortRole::HomeAttendanceTotal || role == TableSortRole::HomeAttendanceAverage;
    const int result = compareValues(double(a->GetAttendance(total, home)), double(b->GetAttendance(total, home)));
    if (result != 0)
        return result;
    // Equal attendances are ordered by full name.
    return sign(QString::compare(a->GetFullName(-1), b->GetFullName(-1), Qt::CaseSensitive));
}

// Empty cells and texts that are no number become 0, so "abc" ties with a real 0 and sorts after
// -1.
double numberOf(const QVariant& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    // "nan" reads as a number to Qt; it is no number here.
    return ok && !std::isnan(number) ? number : 0.0;
}

// The kinds of cell values, in the order in which values of different kinds sort.
enum class ValueKind { Number, Character, Date, Time, DateTime, Text };

// Types not listed here, bool among them, count as text and are compared by their toString form.
ValueKind kindOf(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return ValueKind::Number;
    case QMetaType::QChar: return ValueKind::Character;
    case QMetaType::QDate: return ValueKind::Date;
    case QMetaType::QTime: return ValueKind::Time;
    case QMetaType::QDateTime: return ValueKind::DateTime;
    default: return ValueKind::Text;
    }
}

// Every integer and double value exactly (the extended precision holds 64-bit integers whole).
long double numericValue(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::LongLong: return static_cast<long double>(value.toLongLong());
    case QMetaType::ULongLong: return static_cast<long double>(value.toULongLong());
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::UShort: return static_cast<long double>(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float: return static_cast<long double>(value.toDouble());
    default: return static_cast<long double>(value.toLongLong());
    }
}

int compareCellValues(const QVariant& a, const QVariant& b)
{
    // Empty cells come last and equal each other.
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid() ? 0 : (a.isValid() ? -1 : 1);
    // Different kinds are never converted to each other. The declaration order of ValueKind
    // decides, so the number 900 sorts before the text "12", and moving an enumerator changes the
    // sort.
    const ValueKind ka = kindOf(a);
    const ValueKind kb = kindOf(b);
    if (ka != kb)
        return compareValues(int(ka), int(kb));
    switch (ka) {
    case ValueKind::Number: return compareDoubles(numericValue(a), numericValue(b));
    // Compares code units without regard to language, so "Z" (90) comes before "a" (97).
    case ValueKind::Character: return compareValues(a.toChar().unicode(), b.toChar().unicode());
    case ValueKind::Date: return compareValues(a.toDate().toJulianDay(), b.toDate().toJulianDay());
    case ValueKind::Time: return compareValues(a.toTime().msecsSinceStartOfDay(), b.toTime().msecsSinceStartOfDay());
    case ValueKind::DateTime: return compareValues(a.toDateTime(), b.toDateTime());
    case ValueKind::Text: break;
    }
    // Digits held as text are compared character by character, so "10" comes before "9". A column
    // that needs numeric order for such texts uses TableSortRole::Number.
    return sign(QString::compare(a.toString(), b.toString(), Qt::CaseSensitive));
}

}  // namespace

bool tableValueLess(const QVariant& a, const QVariant& b)
{
    return compareCellValues(a, b) < 0;
}

// Every branch turns a three-way result into "less than 0", so equal rows give false in both
// directions, as a sort's comparison must.
bool tableRowLess(TableSortRole role, const TableSortRow& a, const TableSortRow& b)
{
    switch (role) {
    case TableSortRole::None: return tableValueLess(a.value, b.value);
    case TableSortRole::PositionName:
    case TableSortRole::LastName:
    case TableSortRole::Overall:
    case TableSortRole::Potential:
    case TableSortRole::PersonValue:
    case TableSortRole::CapHit: return comparePlayers(role, a, b) < 0;
    case TableSortRole::NationName:
    case TableSortRole::NationPopulation: return compareNations(role, a, b) < 0;
    // Reads the cell value and not the id, so a row naming no object is treated like any other
    // here.
    case TableSortRole::Number: return compareDoubles(numberOf(a.value), numberOf(b.value)) < 0;
    case TableSortRole::HomeAttendanceTotal:
    case TableSortRole::AwayAttendanceTotal:
    case TableSortRole::HomeAttendanceAverage:
    case TableSortRole::AwayAttendanceAverage: return compareTeams(role, a, b) < 0;
    }
    // Reached only by a value outside the enumerators, for which all rows count as equal.
    return false;
}
