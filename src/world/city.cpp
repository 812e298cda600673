// The city record, "cities.dat", the place texts and the distance between cities.
#include "world/city.h"

#include "foundation/globals.h"
#include "world/nation.h"
#include "world/state.h"
#include "world/world_file_frame.h"

#include <QtCore/QDataStream>
#include <cmath>

namespace {
// Resolves a city's place through two index links, city to state and state to nation, and measures
// the distance between two cities from their stored coordinates. Each link is checked against its
// global list, so a broken one ends in null, -1 or an empty abbreviation. Reading the file also
// numbers the cities by their place in the list, which is not stored.
const QString kCitiesFile = QStringLiteral("cities.dat");
}

State* City::GetState() const
{
    return stateIndex >= 0 && stateIndex < g_StateList.size() ? g_StateList.at(stateIndex) : nullptr;
}

int32_t City::GetNationIndex() const
{
    const State* state = GetState();
    return state ? state->nationIndex : -1;
}

QString City::GetNameWithState() const
{
    const State* state = GetState();
    return QStringLiteral("%1, %2").arg(name, state ? state->abbreviation : QString());
}

QString City::GetFullName() const
{
    const State* state = GetState();
    // A missing state leaves -1 here, which fails the range check below and so leaves the nation's
    // abbreviation empty too.
    const int32_t nationIndex = state ? state->nationIndex : -1;
    const Nation* nation =
        nationIndex >= 0 && nationIndex < g_NationList.size() ? g_NationList.at(nationIndex) : nullptr;
    return QStringLiteral("%1, %2, %3")
        .arg(name, state ? state->abbreviation : QString(), nation ? nation->GetAbbreviation() : QString());
}

int32_t distanceMiles(const City& from, const City& to)
{
    // Both coordinates at 0.0, a new City's defaults, count as no position; a single zero is a
    // valid one.
    if ((from.latitude == 0.0 && from.longitude == 0.0) || (to.latitude == 0.0 && to.longitude == 0.0))
        return 1099;
    // The angles use 3.142 for pi while the wrap test uses the exact value; the distances depend on both.
    const double lat1 = from.latitude * 3.142 / 180.0;
    const double lat2 = to.latitude * 3.142 / 180.0;
    double d = from.longitude * 3.142 / 180.0 - to.longitude * 3.142 / 180.0;
    const double pi = 3.141592653589793;
    // Takes the short way round the globe: longitudes 170 and -170 differ by 340 degrees, which
    // becomes about 20.
    if (std::fabs(d) > pi)
        d = 2.0 * pi - std::fabs(d);
    const double earthRadius = 3956.270380975105;
    // Treats the surface as flat, narrowing the east-west leg by the first city's latitude alone,
    // so swapping the cities can change the result. One degree of latitude comes to about 69
    // miles.
    const double x = earthRadius * std::cos(lat1) * d;
    const double y = earthRadius * (lat1 - lat2);
    return int32_t(std::trunc(std::sqrt(x * x + y * y)));
}

bool City::Save(QDataStream& out) const
{
    out << id << stateIndex << name << secondName << population << latitude << longitude;
    return true;
}

bool City::Load(QDataStream& in)
{
    in >> id >> stateIndex >> name >> secondName >> population >> latitude >> longitude;
    return true;
}

bool writeCitiesFile(QDataStream& out, const QList<City*>& list)
{
    writeWorldFileFrame(out, City::kFileVersion, list.size());
    return writeWorldRecords(out, list);
}

bool readCitiesFile(QDataStream& in, QList<City*>& list)
{
    WorldFileFrame frame;
    if (!readWorldFileFrame(in, kCitiesFile, 0, City::kFileVersion, City::kMinRecordBytes, frame))
        return false;
    // Taken before reading, so that only the cities added by this call are numbered, and only once
    // all were read.
    const int32_t first = list.size();
    if (!readWorldRecords(in, kCitiesFile, frame.count, list, [&in](City& c) { c.Load(in); }))
        return false;
    for (int32_t i = first; i < list.size(); ++i)
        list.at(i)->index = i;
    return true;
}

Nation* NationOfCity(int32_t cityIndex)
{
    const City* city = cityIndex >= 0 && cityIndex < g_CityList.size() ? g_CityList.at(cityIndex) : nullptr;
    if (!city)
        return nullptr;
    const int32_t stateIndex = city->stateIndex;
    const State* state = stateIndex >= 0 && stateIndex < g_StateList.size() ? g_StateList.at(stateIndex) : nullptr;
    if (!state)
        return nullptr;
    const int32_t nationIndex = state->nationIndex;
    return nationIndex >= 0 && nationIndex < g_NationList.size() ? g_NationList.at(nationIndex) : nullptr;
}
