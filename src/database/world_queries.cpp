// Small questions about the open world: teams and playable leagues, team nickname draw, birth places, region ids, distances, name searches.
#include "database/world_queries.h"
#include "foundation/program_data_notices.h"

#include "foundation/trace_log.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/team.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTextStream>
#include <QtCore/QVector>
#include <cmath>

namespace {

// The nation whose states stand in for a nation without any.
constexpr int32_t kFallbackStateNation = 174;
constexpr int32_t kRegionIdLimit = 9999;
constexpr double kEarthRadiusKm = 6372.797;
constexpr double kRadiansPerDegree = 0.017453292519943295;

// Gives positions in g_StateList, not state ids. A null entry is passed over but still takes up
// its position, so the results index the list directly.
QList<int32_t> statesOfNation(int32_t nationIndex)
{
    QList<int32_t> states;
    for (int32_t i = 0; i < g_StateList.size(); ++i) {
        const State* state = g_StateList.at(i);
        if (state && state->nationIndex == nationIndex)
            states << i;
    }
    return states;
}

// A player's full name with its accents folded, kept with the names it was folded from.
struct FoldedName
{
    const CPlayer* player = nullptr;
    QString first;
    QString last;
    QString folded;
};

// The folded full names of one player list, by place in the list. A place is folded again only when the list
// holds another player there or his first or last name changed (an edit, a load, a new player), so a search
// folds the names once and afterwards only compares them with what they were folded from.
class FoldedNameCache
{
public:
    // The index must lie below the size last given to fit(), since nothing here grows the list.
    // The reference points into m_names, so use it before the next fit().
    const QString& at(int index, const CPlayer& player)
    {
        FoldedName& entry = m_names[index];
        const QString first = player.GetFirstName();
        const QString last = player.GetLastName();
        // The pointer alone would not do: a renamed player keeps his address, and a new player may
        // come to stand at an old one. The stored pointer is only compared, never followed, so it
        // may outlast its player.
        if (entry.player != &player || entry.first != first || entry.last != last) {
            entry.player = &player;
            entry.first = first;
            entry.last = last;
            entry.folded = stripDiacritics(player.GetFullName());
        }
        return entry.folded;
    }
    // Names already folded survive a resize. Added places start with a null player, which matches
    // nobody, so the first at() on them folds the name.
    void fit(int size) { m_names.resize(size); }

private:
    QVector<FoldedName> m_names;
};

// Expects `folded` to have been through stripDiacritics already, because only the list's names are
// folded here. Matches are appended to `found` without clearing it, and an empty text matches
// every player not skipped.
template <class List>
void searchFolded(FoldedNameCache& cache, const List& list, const QString& folded, bool skipFlagged, uint8_t sortFlag,
                  QList<CPlayer*>& found)
{
    cache.fit(list.size());
    for (int i = 0; i < list.size(); ++i) {
        CPlayer* player = list.at(i);
        if (!player || (skipFlagged && player->playerFlag))
            continue;
        // Folding removes accents and leaves the case to contains(): "jose" finds "José" because
        // the cached name reads "Jose".
        if (cache.at(i, *player).contains(folded, Qt::CaseInsensitive)) {
            found << player;
            player->SortFlag = sortFlag;
        }
    }
}

}  // namespace

CTeam* findTeamByAbbreviationKey(const QString& key)
{
    for (CTeam* team : g_TeamList)
        if (team && team->GetAbbreviationKey() == key)
            return team;
    return nullptr;
}

bool isTeamInList(int32_t teamId, const QList<CTeam*>& teams)
{
    for (const CTeam* team : teams)
        if (team && team->GetId() == teamId)
            return true;
    return false;
}

double lowestPlayableLevel()
{
    // Starting from 1.0 gives both the cap and the answer when no league is playable. Playable
    // levels of 0.8 and 0.6 give 0.6.
    double level = 1.0;
    for (const CLeague* league : g_LeagueList)
        if (league && league->m_bPlayable && league->m_dLevel < level)
            level = league->m_dLevel;
    return level;
}

QVector<int32_t> teamPlayerIndexes(int32_t teamId, int32_t kind)
{
    QVector<int32_t> indexes;
    const CTeam* team = CTeam::get(teamId);
    // Only kind -7 needs the team itself. Kind -2 merely compares ids, so it must go on without a
    // team for -1 to list the players who have no organisation.
    if (kind == -7 && !team)
        return indexes;
    if (kind != -2 && kind != -7)
        return indexes;
    for (int32_t i = 0; i < g_PlayerList.size(); ++i) {
        const CPlayer* player = g_PlayerList.at(i);
        if (!player || player->retired)
            continue;
        // For one team the two kinds never share a player. With team 12, a player whose
        // FranchiseId is 12 is taken by -2 alone; one at 30 whose league rights belong to 12 is
        // taken by -7 alone. `team` is followed only for -7, where it was checked above.
        const bool taken = kind == -2 ? player->FranchiseId == teamId
                                      : player->GetLeagueRightsTeam(team->GetLeagueId()) == teamId
                                            && player->FranchiseId != teamId;
        if (taken)
            indexes << i;
    }
    return indexes;
}

bool nationHasLeague(int32_t nationIndex, bool playableOnly)
{
    for (const CLeague* league : g_LeagueList)
        if (league && league->IsActive() && int32_t(league->m_nNationIndex) == nationIndex
            && (!playableOnly || league->m_bPlayable))
            return true;
    return false;
}

uint16_t countOtherLeagues()
{
    uint16_t count = 0;
    for (const CLeague* league : g_LeagueList)
        if (league && league->IsActive() && league->m_bGeneric)
            ++count;
    return count;
}

CPersonal* findCommissionerModePerson()
{
    for (CPersonal* person : g_PersonalList)
        if (person && person->commissionerMode)
            return person;
    return nullptr;
}

uint16_t countPlayableTeams()
{
    uint16_t count = 0;
    for (const CTeam* team : g_TeamList) {
        if (!team || !team->active)
            continue;
        // A team whose league id finds no league is not counted. The league's IsActive() is not
        // asked here, unlike in countPlayableLeagues().
        const CLeague* league = CLeague::get(team->GetLeagueId());
        if (league && league->m_bPlayable)
            ++count;
    }
    return count;
}

uint16_t countPlayableLeagues()
{
    uint16_t count = 0;
    for (const CLeague* league : g_LeagueList)
        if (league && league->IsActive() && league->m_bPlayable)
            ++count;
    return count;
}

QString drawTeamNickname()
{
    return drawTeamNicknameFrom(programDataFile(QStringLiteral("database/nick_names.txt")));
}

QString drawTeamNicknameFrom(const QString& path)
{
    QStringList nicknames;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&file);
        // A line without a comma is taken whole, and a blank line counts as an empty nickname that
        // can be drawn.
        while (!in.atEnd())
            nicknames << in.readLine().section(QLatin1Char(','), 0, 0);
    } else if (g_trace_mode) {
        writeTraceLine(QStringLiteral("Team nickname file missing"), path);
    }
    // Drawn even from an empty list, so the generator moves on alike whether the file is there or not.
    const double r = g_Random.rand();
    // Four names and a draw of 0.6 give int(2.4), the third name. An empty list gives 0, which the
    // range test below turns into an empty string.
    const int i = int(double(nicknames.size()) * r);
    return i >= 0 && i < nicknames.size() ? nicknames.at(i) : QString();
}

int32_t randomStateOfNation(int32_t nationIndex)
{
    QList<int32_t> states = statesOfNation(nationIndex);
    if (states.isEmpty())
        states = statesOfNation(kFallbackStateNation);
    if (states.isEmpty()) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("Get Random State - No Matching States (%1)").arg(nationIndex));
        // Leaves before the draw, so the random generator does not move in this case.
        return -1;
    }
    const int position = int(double(states.size()) * g_Random.rand());
    return states.at(qMin(position, states.size() - 1));
}

int32_t randomCityOfState(int32_t stateIndex)
{
    // 64 bits: the populations of a large state's cities can pass what 32 bits hold.
    int64_t total = 0;
    // This test must stay the same as the one in the loop below, or the running sum would no
    // longer add up to the total.
    for (const City* city : g_CityList)
        if (city && city->stateIndex == stateIndex && city->population > 0)
            total += city->population;
    // Populations of 100, 300 and 600 total 1000. A draw of 0.35 gives 350, and the running sum
    // passes it at 400, so the second city is picked. The draw is made even when the total is 0.
    const int64_t r = int64_t(double(total) * g_Random.rand());
    int64_t running = 0;
    for (int32_t i = 0; i < g_CityList.size(); ++i) {
        const City* city = g_CityList.at(i);
        if (!city || city->stateIndex != stateIndex || city->population <= 0)
            continue;
        running += city->population;
        // Strictly less, so that each city owns as many values of r as it has people: the first of
        // 100 takes 0 to 99.
        if (r < running)
            return i;
    }
    return -1;
}

int32_t firstFreeRegionId()
{
    QSet<int32_t> used;
    for (const Region* region : g_RegionList)
        if (region)
            used.insert(region->id);
    // Gaps are filled first: with 0, 1 and 3 in use, the result is 2.
    for (int32_t id = 0; id < kRegionIdLimit; ++id)
        if (!used.contains(id))
            return id;
    return -1;
}

double greatCircleDistance(double latitude1, double longitude1, double latitude2, double longitude2)
{
    const double lat1 = latitude1 * kRadiansPerDegree;
    const double lat2 = latitude2 * kRadiansPerDegree;
    const double halfLat = std::sin((lat2 - lat1) / 2.0);
    // Longitudes need no wrapping at 180 degrees, because the sine is squared: 179 and -179 count
    // as 2 degrees apart.
    const double halfLon = std::sin((longitude2 - longitude1) * kRadiansPerDegree / 2.0);
    double a = halfLat * halfLat + std::cos(lat1) * std::cos(lat2) * halfLon * halfLon;
    // Rounding can take a just past 1 for opposite points, and the square root of 1 - a would fail.
    a = qBound(0.0, a, 1.0);
    // A quarter of the equator, from 0,0 to 0,90, has a = 0.5, an angle of pi/2 and a distance of
    // about 10,010 km.
    return 2.0 * std::atan2(std::sqrt(a), std::sqrt(1.0 - a)) * kEarthRadiusKm;
}

QString stripDiacritics(const QString& text)
{
    // Decomposition splits "é" into "e" and a separate mark, which the loop drops. Letters that
    // have no decomposition, such as "ø" or "ł", stay as they are.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining)
            plain.append(c);
    }
    return plain;
}

void searchPlayersByName(QList<CPlayer*>& found, const QString& text, bool withRetired)
{
    // One cache for each list, as entries are kept by place: a shared one would be folded anew at
    // every switch between the lists. Both live on between calls without a lock, so searches must
    // not overlap on different threads.
    static FoldedNameCache active;
    static FoldedNameCache retired;
    const QString folded = stripDiacritics(text);
    searchFolded(active, g_PlayerList, folded, true, 0, found);
    // Retired players are taken whatever their player flag, and they follow all the active
    // matches.
    if (withRetired)
        searchFolded(retired, g_RetiredPlayerList, folded, false, 1, found);
}

void searchStaffByName(QList<CPersonal*>& found, const QString& text)
{
    // The names are compared unfolded here, so accents count: "Jose" does not find "José".
    for (CPersonal* person : g_PersonalList)
        if (person && !person->playerFlag && person->GetFullName().contains(text, Qt::CaseInsensitive))
            found << person;
}

bool isDateInSeason(const QDate& date, int16_t seasonYear)
{
    // Both end days count: season 2024 runs from 1 July 2024 through 30 June 2025. An invalid date
    // belongs to no season.
    return date.isValid() && date >= QDate(seasonYear, 7, 1) && date <= QDate(seasonYear + 1, 6, 30);
}
