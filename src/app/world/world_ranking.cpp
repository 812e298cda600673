// The world ranking's rows: who is ranked, the latest results, the places, the shared ranks and the change column.
#include "app/world/world_ranking.h"

#include "foundation/globals.h"
#include "world/nation.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("WorldRankingScreen", text);
}

// Null when the nation's index lies outside the national team list; isRankedNation relies on this
// to turn such a nation away.
const CTeam* nationalTeamOf(const Nation& nation)
{
    return g_NationalTeamList.value(nation.GetNationalTeamIndex(), nullptr);
}

// The four home nations that have no row of their own.
bool unlisted(const Nation& nation)
{
    return nation.name == QLatin1String("Scotland") || nation.name == QLatin1String("Wales") ||
           nation.name == QLatin1String("Ireland") || nation.name == QLatin1String("Northern Ireland");
}

// The n-th latest result of the year or before; null when there are fewer.
const NationResult* latestResult(const Nation& nation, uint16_t year, int n)
{
    // Walks from the end, which relies on results being stored oldest first. With results of 2019,
    // 2021, 2022 and 2023, year 2022 and n = 2, the 2023 one is skipped, 2022 counts as the first
    // and 2021 is returned.
    int found = 0;
    for (int i = nation.results.size() - 1; i >= 0; --i) {
        const NationResult& result = nation.results.at(i);
        if (result.year > year)
            continue;
        if (++found == n)
            return &result;
    }
    return nullptr;
}

// Keeps the order of g_NationList. Both the table and the single-nation lookup start from this
// list, so they rank against the same field.
QVector<const Nation*> listedNations()
{
    QVector<const Nation*> listed;
    for (const Nation* nation : qAsConst(g_NationList))
        if (nation && isRankedNation(*nation) && !unlisted(*nation))
            listed.append(nation);
    return listed;
}

int placeAmong(const QVector<const Nation*>& listed, const Nation& nation, uint16_t year)
{
    // Only strictly higher totals push a nation down, so totals of 100, 90, 90 and 80 give places
    // 1, 2, 2 and 4.
    const uint16_t points = nation.GetRankingPoints(year);
    int place = 1;
    for (const Nation* other : listed)
        if (other != &nation && other->GetRankingPoints(year) > points)
            ++place;
    return place;
}

}  // namespace

bool isRankedNation(const Nation& nation)
{
    const CTeam* team = nationalTeamOf(nation);
    return team && team->nationalTeamCategory >= 0 && team->nationalTeamCategory <= 5 && nation.IsIihfMember();
}

uint16_t latestResultPoints(const Nation& nation, uint16_t year, int n)
{
    const NationResult* result = latestResult(nation, year, n);
    return result ? result->points : 0;
}

int worldRankingPlace(const Nation& nation, uint16_t year)
{
    const QVector<const Nation*> listed = listedNations();
    // Membership is tested by pointer, so the nation passed in must be the object held in
    // g_NationList; a copy would get 0.
    return listed.contains(&nation) ? placeAmong(listed, nation, year) : 0;
}

WorldRanking worldRanking(uint16_t year)
{
    WorldRanking ranking;
    const QVector<const Nation*> listed = listedNations();
    QVector<const Nation*> sorted = listed;
    // The stable sort keeps nations with equal points in list order, which makes their row numbers
    // repeatable from one call to the next.
    std::stable_sort(sorted.begin(), sorted.end(), [year](const Nation* a, const Nation* b) {
        return a->GetRankingPoints(year) > b->GetRankingPoints(year);
    });
    const Nation* reference = nullptr;
    for (const Nation* nation : sorted)
        if (nation->name == Nation::kCanadaName)
            reference = nation;
    if (!reference && !sorted.isEmpty())
        reference = sorted.first();
    for (int k = 1; k <= 5; ++k) {
        // An empty heading is appended when the reference nation has too few results, so the list
        // has five entries and the headings stay in line with the five result columns.
        const NationResult* result = reference ? latestResult(*reference, year, k) : nullptr;
        ranking.resultHeadings.append(
            result ? QStringLiteral("%1 %2").arg(result->flag ? QStringLiteral("OG") : QStringLiteral("WC")).arg(result->year)
                   : QString());
    }
    int position = 0;
    for (const Nation* nation : sorted) {
        WorldRankingRow row;
        row.nationIndex = g_NationList.indexOf(const_cast<Nation*>(nation));
        // The list numbers its rows: nations level on points (a new world's, all at nought) would otherwise all
        // read first. Level nations still share their rank in the change column.
        row.place = ++position;
        const int rank = placeAmong(listed, *nation, year);
        row.name = nation->name == QLatin1String("England") ? tr("Great Britain") : nation->name;
        const CTeam* team = nationalTeamOf(*nation);
        row.division = team ? team->GetNationalCategoryText() : QStringLiteral("-");
        for (int k = 0; k < 5; ++k)
            row.results[k] = latestResultPoints(*nation, year, k + 1);
        row.total = nation->GetRankingPoints(year);
        // The year before is ranked among the same listed nations, so the change reflects points
        // alone and not who was listed then. The subtraction is done in int, hence the cast back.
        const int before = placeAmong(listed, *nation, uint16_t(year - 1));
        // A smaller rank is better: from 5 to 3 reads "+2", from 3 to 5 reads "-2", and an equal
        // rank leaves the text empty.
        if (rank < before)
            row.change = QStringLiteral("+%1").arg(before - rank);
        else if (rank > before)
            row.change = QStringLiteral("-%1").arg(rank - before);
        ranking.rows.append(row);
    }
    return ranking;
}
