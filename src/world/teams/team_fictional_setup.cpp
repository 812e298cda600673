// Setting up a club of a new fictional world: name, nickname, money by league tier, city or parent club, abbreviation and colours.
#include "world/teams/team.h"
#include "foundation/program_data_notices.h"
#include "world/teams/team_fictional.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "database/world_queries.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/state.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>

#include <algorithm>
#include <cmath>

namespace {

// Tries of the city search per area; the first ones look only at the area's larger cities.
constexpr int kCityTries = 50;
constexpr int kLargeCityTries = 9;

// The market and fan scales that every other money rule reads.
constexpr uint16_t kMaxMarket = 5;
constexpr uint16_t kMaxFans = 4;

int32_t truncated(double value)
{
    return int32_t(std::trunc(value));
}

bool cityIsHeld(int32_t cityIndex)
{
    for (const CTeam* team : g_TeamList)
        if (team && team->cityId == cityIndex)
            return true;
    return false;
}

// The outcome of a search for a free city near the parent club.
struct CitySearch {
    int32_t lastPick = -1;
    int32_t lastUsable = -1;
    bool accepted = false;
};

// Up to kCityTries picks of `pick` (its argument: the large-cities flag); stops at the first city no club holds.
template <class Pick>
void searchCity(CitySearch& search, Pick pick)
{
    for (int attempt = 1; attempt <= kCityTries && !search.accepted; ++attempt) {
        const int32_t index = pick(attempt <= kLargeCityTries);
        search.lastPick = index;
        // Any city of the list will do, the last one included.
        if (index < 0 || index >= g_CityList.size() || !g_CityList.at(index))
            continue;
        search.lastUsable = index;
        search.accepted = !cityIsHeld(index);
    }
}

// Section i of a colour line sets this colour: primary, secondary, text, default uniform colours 3, 4, 5, 1, 2.
QColor* colourOfSection(CTeam& team, int section)
{
    switch (section) {
    case 0: return &team.primaryColour;
    case 1: return &team.secondaryColour;
    case 2: return &team.textColour;
    case 3: return &team.defaultUniformColours[2];
    case 4: return &team.defaultUniformColours[3];
    case 5: return &team.defaultUniformColours[4];
    case 6: return &team.defaultUniformColours[0];
    case 7: return &team.defaultUniformColours[1];
    default: return nullptr;
    }
}

QStringList readColourLines()
{
    QStringList lines;
    QFile file(programDataFile(QStringLiteral("database/teamcolours.csv")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&file);
    while (!in.atEnd())
        lines << in.readLine();
    return lines;
}

void drawColours(CTeam& team)
{
    const QStringList lines = readColourLines();
    const int count = lines.size();
    if (count < 1)
        return;
    // A draw of exactly 1 would point one past the last line; it takes the last line instead.
    const int line = std::min(truncated(double(count) * g_Random.rand() + 1.0), count);
    const QStringList sections = lines.at(line - 1).split(QLatin1Char(';'));
    for (int section = 0; section < UniformColours::kColourCount; ++section) {
        QColor colour;  // a missing or unreadable section leaves the colour invalid
        if (section < sections.size())
            colour.setNamedColor(sections.at(section).trimmed());
        *colourOfSection(team, section) = colour;
    }
}

}  // namespace

void setFictionalClubMoney(CTeam& team, uint16_t leagueTier, const std::function<double()>& draw)
{
    switch (leagueTier) {
    case 0: {
        // A draw of exactly 1 would reach past the scales: market 2 to 5, fans 1 to 4.
        team.market = uint16_t(std::min(truncated(4.0 * draw() + 2.0), int32_t(kMaxMarket)));
        team.fans = uint16_t(std::min(truncated(1.0 + 4.0 * draw()), int32_t(kMaxFans)));
        const int32_t base = team.market + team.fans;
        team.ticketPrice = 2.0 * team.fans + 2.0 * team.market + 40.0;
        team.playerBudget = truncated(draw() * 5000000.0 + base * 1000000.0) + 60000000;
        team.localTvRevenue = 15000000;
        team.averageHomeAttendance = truncated(draw() * 750.0 + base * 500.0) + 14000;
        team.nationalTvShare = 1.0;
        team.localTvSeasonsLeft = 3;
        break;
    }
    case 1: {
        team.market = uint16_t(truncated(2.0 * draw() + 2.0));  // 2 to 4
        team.fans = uint16_t(truncated(1.0 + 3.0 * draw()));    // 1 to 4
        const int32_t base = team.market + team.fans;
        team.ticketPrice = 2.0 * team.fans + 2.0 * team.market + 15.0;
        team.playerBudget = truncated(draw() * 5000000.0 + base * 1000000.0) + 18000000;
        team.localTvRevenue = 5000000;
        team.averageHomeAttendance = truncated(draw() * 1000.0 + base * 500.0) + 2500;
        team.localTvSeasonsLeft = 3;
        team.nationalTvShare = 1.0;
        break;
    }
    case 2:
        team.playerBudget = truncated(draw() * 20000.0) + 130000;
        break;
    default:
        break;
    }
}

void CTeam::SetupFictionalTeam(int32_t cityIndex, CLeague* league, int32_t conferenceIndex, int32_t divisionIndex,
                               uint16_t leagueTier)
{
    const bool cityKnown = cityIndex >= 0 && cityIndex < g_CityList.size() && g_CityList.at(cityIndex);
    if (cityKnown)
        name = g_CityList.at(cityIndex)->name;
    nickname = drawTeamNickname();

    leagueId = league ? league->m_iId : -1;
    this->conferenceIndex = conferenceIndex;
    this->divisionIndex = divisionIndex;
    competitiveTier = 1;
    active = true;
    // An index that names no city is not kept: every reader would have to guard against it.
    cityId = cityKnown ? cityIndex : -1;
    staffBudget = 0;
    humanTeam = false;

    setFictionalClubMoney(*this, leagueTier, [] { return g_Random.rand(); });
    if (leagueTier == 1 && cityIndex == -1)
        PlaceNearParentClub();

    GenerateAbbreviation();
    drawColours(*this);
}

void CTeam::PlaceNearParentClub()
{
    const CTeam* parent = nullptr;
    for (const CTeam* team : g_TeamList)
        if (team && team->leagueId == 0 && team->GetFarmTeam(1) == -1) {
            parent = team;
            break;
        }
    if (!parent)
        return;
    parentTeams[0] = parent->id;

    CitySearch search;
    const City* parentCity = parent->cityId >= 0 && parent->cityId < g_CityList.size() ? g_CityList.at(parent->cityId)
                                                                                     : nullptr;
    const State* state = parentCity ? parentCity->GetState() : nullptr;
    if (state)
        searchCity(search, [state](bool large) { return state->PickRandomCity(large); });
    if (!search.accepted) {
        if (const Nation* nation = parent->GetNation())
            searchCity(search, [nation](bool large) { return nation->PickRandomCity(large); });
    }
    // The club's city and name agree: the last city found, even when another club holds it too.
    cityId = search.lastUsable >= 0 ? search.lastUsable : search.lastPick;
    if (search.lastUsable >= 0)
        name = g_CityList.at(search.lastUsable)->name;
}

void CTeam::GenerateAbbreviation()
{
    const QString& n = name;
    const QString& k = nickname;
    const auto made = [](QChar a, QChar b, const QString& c) { return QStringLiteral("%1%2%3").arg(a).arg(b).arg(c); };

    QString candidate;  // keeps its last value when an attempt's condition fails
    for (int attempt = 0; attempt <= 35; ++attempt) {
        const int nl = n.size();
        const bool hasK = !k.isEmpty();
        if (attempt == 0 && nl >= 3)
            candidate = made(n[0], n[1], QString(n[2]));
        else if (attempt == 1 && nl >= 4)
            candidate = made(n[0], n[1], QString(n[3]));
        else if (attempt == 2 && nl >= 4)
            candidate = made(n[0], n[2], QString(n[3]));
        else if (attempt == 3 && k.size() >= 3)
            candidate = made(k[0], k[1], QString(k[2]));
        else if (attempt == 4 && nl >= 3 && hasK)
            candidate = made(n[0], n[1], QString(k[0]));
        else if (attempt == 5 && nl >= 3 && hasK)
            candidate = made(n[0], n[2], QString(k[0]));
        else if (attempt == 6 && nl >= 4 && hasK)
            candidate = made(n[0], n[3], QString(k[0]));
        else if (attempt == 7 && nl >= 5 && hasK)
            candidate = made(n[0], n[4], QString(k[0]));
        else if (attempt >= 8 && attempt <= 14 && nl >= 1 && hasK)
            candidate = made(n[0], k[0], QString::number(attempt - 7));
        else if (attempt >= 15 && attempt <= 23 && nl >= 2)
            candidate = made(n[0], n[1], QString::number(attempt - 14));
        else if (attempt >= 24 && attempt <= 30 && nl >= 4)
            candidate = made(n[0], n[3], QString::number(attempt - 24));
        else if (attempt >= 31 && nl >= 5)
            candidate = made(n[0], n[4], QString::number(attempt - 30));

        const QString upper = candidate.toUpper();
        if (upper.contains(QLatin1Char('.')) || upper.contains(QLatin1Char('/')) || upper.contains(QLatin1Char('-')) ||
            upper.contains(QLatin1Char(' ')))
            continue;
        const bool taken = std::any_of(g_TeamList.cbegin(), g_TeamList.cend(), [&upper](const CTeam* team) {
            return team && (team->abbreviation == upper || team->abbreviationKey == upper);
        });
        if (taken)
            continue;
        abbreviation = abbreviationKey = displayAbbreviation = upper;
        return;
    }
}

void CTeam::SetCityById(int32_t cityNumber)
{
    cityId = -1;
    for (int32_t i = 0; i < g_CityList.size(); ++i) {
        const City* city = g_CityList.at(i);
        if (city && city->id == cityNumber) {
            cityId = i;
            return;
        }
    }
}
