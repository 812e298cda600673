// LeagueEvent: defaults and the "league_event.dat" record.
#include "world/leagues/league_event.h"

#include "foundation/stream_utils.h"
#include "foundation/trace_log.h"
#include "world/world_file_frame.h"

#include <QtCore/QDataStream>

namespace {
// league, date as three numbers, type, two flags, an empty text, value, flag and parameter.
constexpr int64_t kMinEventRecordBytes = 4 + 3 * 4 + 4 + 2 + 4 + 4 + 1 + 4;
}  // namespace

LeagueEvent::LeagueEvent()
    : league(-1), type(-1), flag_a(false), done(false), value_b(-1), fixed(false), parameter(-1), index(-1)
{
}

bool LeagueEvent::Load(QDataStream& in)
{
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    in >> league >> year >> month >> day >> type >> flag_a >> done >> text >> value_b >> fixed >> parameter;
    // QDate leaves an impossible day (30 February, month 0) invalid.
    date = dateFromFile(year, month, day);
    return true;
}

bool LeagueEvent::Save(QDataStream& out) const
{
    // An invalid date gives 0, 0, 0, which reads back invalid.
    const int32_t year = date.isValid() ? date.year() : 0;
    const int32_t month = date.isValid() ? date.month() : 0;
    const int32_t day = date.isValid() ? date.day() : 0;
    out << league << year << month << day << type << flag_a << done << text << value_b << fixed << parameter;
    return true;
}

bool readLeagueEvents(QDataStream& in, QList<LeagueEvent*>& list, int32_t* versionOut)
{
    const int first = list.size();
    if (!readFramedRecords(in, list, QStringLiteral("league_event.dat"), kLeagueEventFileVersion,
                           kMinEventRecordBytes, versionOut))
        return false;
    for (int i = first; i < list.size(); ++i)
        list[i]->index = i;
    return true;
}

bool writeLeagueEvents(QDataStream& out, const QList<LeagueEvent*>& list)
{
    return writeFramedRecords(out, list, kLeagueEventFileVersion);
}
