// The nation's place in the world: flag, talent level, ranking and the random city.
#include "world/nation.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/region.h"
#include "world/teams/team.h"
#include "world/weighted_draw.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>
#include <cmath>

// Answers questions about one nation from its own record and the global world lists, and loads its
// flag picture. The world ranking chains several queries: GetWorldRanking compares totals from
// GetRankingPoints, finds the other nation's team through GetNationalTeamIndex and checks
// membership through IsIihfMember. The ranking, team and league queries scan the global lists on
// each call and keep no result, so those lists must be filled first. Only LoadFlag changes the
// nation; PickRandomCity draws from the shared g_Random.
const QLatin1String Nation::kCanadaName("Canada");
const QLatin1String Nation::kUnitedStatesName("The United States");

double Nation::GetTalentShare(int position) const
{
    return position >= 1 && position <= kTalentShareCount ? talentShares[position - 1] : 0.0;
}

bool Nation::LoadFlag()
{
    QDir folder(baseFolder(DUDA_CUST_DATA));
    // An empty base folder is refused here because QDir takes an empty path as the current
    // directory, and the search would then run there.
    if (baseFolder(DUDA_CUST_DATA).isEmpty() || !folder.cd(QStringLiteral("database")) ||
        !folder.cd(QStringLiteral("nation_flags")))
        return false;
    const QString path = folder.filePath(abbreviation.toLower() + QStringLiteral(".png"));
    // A pixmap can only be made inside a GUI application; elsewhere (tools, tests) the nation has no flag.
    if (!QFileInfo::exists(path) || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return flag.load(path);
}

uint16_t Nation::GetRankingPoints(uint16_t year) const
{
    uint16_t total = 0;
    for (int i = results.size() - 1; i >= 0; --i) {
        const NationResult& result = results.at(i);
        double weight = 0.0;
        const int age = int(year) - int(result.year);
        // Only ages 0 to 3 count. A result later than the given year has a negative age and is
        // passed over like one that is too old.
        if (age == 0)
            weight = 1.0;
        else if (age == 1)
            weight = 0.75;
        else if (age == 2)
            weight = 0.5;
        else if (age == 3)
            weight = 0.25;
        else
            continue;
        // The fraction is dropped at each result, not once at the end: 101 points this year, 51
        // last year and 51 three years ago give 101, then 139 (from 139.25), then 151 (from
        // 151.75), where a single rounding would give 152.
        total = uint16_t(int64_t(std::trunc(double(total) + double(result.points) * weight)));
    }
    return total;
}

int32_t Nation::GetNationalTeamIndex() const
{
    for (int i = 0; i < g_NationalTeamList.size(); ++i) {
        const CTeam* team = g_NationalTeamList.at(i);
        if (team && team->nationId != CTeam::kNoNation && int32_t(team->nationId) == index)
            return i;
    }
    // This needs a second pass so that the nation's own team wins even when a regional team stands
    // earlier in the list.
    for (int i = 0; i < g_NationalTeamList.size(); ++i) {
        const CTeam* team = g_NationalTeamList.at(i);
        if (!team || team->nationId != CTeam::kNoNation || team->representedRegionId < 0 || team->teamType == 7 ||
            team->GetAbbreviation() == QLatin1String("EUR"))
            continue;
        const Region* region = Region::find(team->representedRegionId);
        if (region && region->ContainsNation(*this))
            return i;
    }
    return -1;
}

uint16_t Nation::GetWorldRanking(uint16_t year) const
{
    const uint16_t points = GetRankingPoints(year);
    uint16_t position = 1;
    for (const Nation* other : g_NationList) {
        // Only strictly more points push this nation down, so equal nations share a place: totals
        // of 300, 250, 250 and 200 rank 1, 2, 2 and 4 when all four count.
        if (!other || other == this || other->GetRankingPoints(year) <= points)
            continue;
        // For a nation without a team the index is -1, which value() turns into null instead of
        // reading outside the list.
        const CTeam* team = g_NationalTeamList.value(other->GetNationalTeamIndex(), nullptr);
        if (!team || team->teamType > 5)
            continue;
        if (!other->IsIihfMember())
            continue;
        if (other->name == QLatin1String("Scotland") || other->name == QLatin1String("Wales") ||
            other->name == QLatin1String("Ireland") || other->name == QLatin1String("Northern Ireland"))
            continue;
        ++position;
    }
    return position;
}

uint16_t Nation::GetResultPoints(uint16_t year, int n) const
{
    if (n < 1 || n > results.size())
        return 0;
    const NationResult& result = results.at(results.size() - n);
    return result.year <= year ? result.points : 0;
}

bool Nation::IsIihfMember() const
{
    // The first region with "IIHF" in its name decides alone. Without such a region no nation is a
    // member, and GetWorldRanking gives 1 to every nation.
    for (const Region* region : g_RegionList)
        if (region && region->name.contains(QLatin1String("IIHF")))
            return region->ContainsNation(*this);
    return false;
}

int Nation::GetLevelForShare(double share) const
{
    // The search runs from position 10 down, so the highest matching level wins. With 0.1 at
    // position 10 and 0.2 at position 9, a share of 0.15 gives level 9; a share equal to a
    // threshold does not match it.
    for (int level = 10; level >= 2; --level)
        if (share < GetTalentShare(level))
            return level;
    return 1;
}

CLeague* Nation::FindLeagueWithMaximumAge14() const
{
    for (CLeague* league : g_LeagueList) {
        if (!league || !league->IsActive() || league->m_bGeneric || league->m_nNationIndex != index)
            continue;
        const LeagueRules* rules = g_RulesList.value(league->m_nRulesIndex, nullptr);
        if (rules && rules->MaximumAge == 14)
            return league;
    }
    return nullptr;
}

int32_t Nation::PickRandomCity(bool largeCitiesOnly) const
{
    int32_t minimum = 0;
    if (largeCitiesOnly) {
        if (population > 100000000)
            minimum = 400000;
        else if (population > 50000000)
            minimum = 150000;
        else if (population > 10000000)
            minimum = 100000;
    }
    // Both loops below must use this one test, or the draw would not fit the running sum. Even a
    // minimum of 0 keeps out negative populations, which would become huge as unsigned weights.
    auto qualifies = [minimum](const City* c) { return c && c->population >= minimum; };

    uint32_t total = 0;
    for (const City* c : cities)
        if (qualifies(c))
            total += uint32_t(c->population);
    const uint32_t r = limitDrawToTotal(uint32_t(std::trunc(double(total) * g_Random.rand())), total);

    uint32_t running = 0;
    for (const City* c : cities) {
        if (!qualifies(c))
            continue;
        // Populations of 300000, 200000 and 500000 with r = 350000 pass the first city (300000)
        // and stop at the second (500000). The strict comparison means a city of population 0 is
        // never picked.
        running += uint32_t(c->population);
        if (r < running)
            return c->index;
    }
    return -1;
}

bool Nation::HasPlayableLeague() const
{
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || league->m_nNationIndex == 9999 || !league->m_bActive || !league->m_bPlayable)
            continue;
        const Nation* of = g_NationList.value(league->m_nNationIndex, nullptr);
        if (of && of->id == id)
            return true;
    }
    return false;
}

QList<CLeague*> Nation::GetMenuLeagues() const
{
    QList<CLeague*> leagues;
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->m_bActive || league->m_nNationIndex == 9999)
            continue;
        const Nation* of = g_NationList.value(league->m_nNationIndex, nullptr);
        if (!of || of->id != id)
            continue;
        const int32_t type = league->m_iLeagueType;
        if (type == LEAGUE_SENIOR || type == LEAGUE_COLLEGE || type == LEAGUE_JUNIOR_A || league->m_bPlayable ||
            league->m_bReserved10)
            leagues.append(league);
    }
    return leagues;
}
