// PlayerTemplate: defaults, position tests, group ratings and the "template.dat" record and file streams.
#include "world/players/player_template.h"

#include "foundation/stream_utils.h"
#include "foundation/trace_log.h"
#include "world/world_file_frame.h"

#include <QtCore/QDataStream>
#include <initializer_list>

namespace {

// Empty name, the 52 values, number and empty text.
constexpr int64_t kMinRecordBytes = 4 + 2 * PlayerTemplate::kValueCount + 2 + 4;

uint16_t sumOf(const PlayerTemplate& t, std::initializer_list<int> numbers)
{
    uint16_t sum = 0;
    for (int n : numbers)
        sum = uint16_t(sum + t.GetValue(n));
    return sum;
}

uint16_t sumOfRange(const PlayerTemplate& t, int first, int last)
{
    uint16_t sum = 0;
    for (int n = first; n <= last; ++n)
        sum = uint16_t(sum + t.GetValue(n));
    return sum;
}

// The sum as a share of the group's full score, truncated toward zero; the detour through a 64-bit integer
// keeps the narrowing of an oversized result defined (it wraps like any 16-bit value here).
uint16_t ratingOf(uint16_t sum, double fullScore)
{
    if (sum == 0)
        return 0;
    return uint16_t(int64_t(double(sum) / fullScore * 1000.0));
}

// QString::contains(QLatin1String(word), Qt::CaseSensitive) on the name, compared in place: the line builder asks
// every dressed skater's template before each game, and the library's search first widens the word into a buffer.
template <int N>
bool containsWord(const QString& text, const char (&word)[N])
{
    constexpr int length = N - 1;
    const QChar* at = text.constData();
    const int size = text.size();
    for (int i = 0; i + length <= size; ++i) {
        int j = 0;
        while (j < length && at[i + j].unicode() == ushort(uchar(word[j])))
            ++j;
        if (j == length)
            return true;
    }
    return false;
}

}  // namespace

PlayerTemplate::PlayerTemplate() : number(0), flag(false), values{}
{
    values[17 - 1] = 10;
    values[27 - 1] = 10;
}

bool PlayerTemplate::Load(QDataStream& in)
{
    in >> name;
    for (uint16_t& v : values)
        in >> v;
    in >> number >> text;
    return streamOk(in);
}

bool PlayerTemplate::Save(QDataStream& out) const
{
    out << name;
    for (uint16_t v : values)
        out << v;
    out << number << text;
    return streamOk(out);
}

bool PlayerTemplate::IsForward() const
{
    return !IsDefence() && !IsGoalie();
}

bool PlayerTemplate::IsGoalie() const
{
    return containsWord(name, "Goaltender");
}

bool PlayerTemplate::IsDefence() const
{
    return containsWord(name, "Defenceman");
}

uint16_t PlayerTemplate::GetValue(int n) const
{
    return (n >= 1 && n <= kValueCount) ? values[n - 1] : 0;
}

void PlayerTemplate::SetValue(int n, uint16_t value)
{
    if (n >= 1 && n <= kValueCount)
        values[n - 1] = value;
}

uint16_t PlayerTemplate::GetMentalSum(bool skater) const
{
    return skater ? sumOf(*this, {7, 12, 13, 14, 15, 16, 27}) : sumOf(*this, {7, 13, 15, 16, 26, 27, 51});
}

uint16_t PlayerTemplate::GetGroupTwoSum() const
{
    return sumOfRange(*this, 18, 24);
}

uint16_t PlayerTemplate::GetGroupThreeSum() const
{
    return sumOfRange(*this, 35, 41);
}

uint16_t PlayerTemplate::GetGroupFourSum() const
{
    return sumOfRange(*this, 28, 34);
}

uint16_t PlayerTemplate::GetGoalieSum() const
{
    return uint16_t(GetValue(25) + sumOfRange(*this, 42, 50) + GetValue(52));
}

uint16_t PlayerTemplate::GetMentalRating() const
{
    return ratingOf(GetMentalSum(true), 140.0);
}

uint16_t PlayerTemplate::GetGoalieMentalRating() const
{
    return ratingOf(GetMentalSum(false), 140.0);
}

uint16_t PlayerTemplate::GetGroupTwoRating() const
{
    return ratingOf(GetGroupTwoSum(), 140.0);
}

uint16_t PlayerTemplate::GetGroupThreeRating() const
{
    return ratingOf(GetGroupThreeSum(), 140.0);
}

uint16_t PlayerTemplate::GetGroupFourRating() const
{
    return ratingOf(GetGroupFourSum(), 140.0);
}

uint16_t PlayerTemplate::GetGoalieRating() const
{
    return ratingOf(GetGoalieSum(), 220.0);
}

bool readPlayerTemplatesFile(QDataStream& in, QList<PlayerTemplate*>& templates, int32_t* recordVersion)
{
    // Version 0 files hold the same record; the reader tests no version.
    return readFramedRecords(in, templates, QStringLiteral("template.dat"), PlayerTemplate::kCurrentRecordVersion,
                             kMinRecordBytes, recordVersion);
}

bool writePlayerTemplatesFile(QDataStream& out, const QList<PlayerTemplate*>& templates)
{
    return writeFramedRecords(out, templates, PlayerTemplate::kCurrentRecordVersion);
}
