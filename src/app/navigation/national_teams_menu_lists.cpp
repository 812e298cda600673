// The INTERNATIONAL panel's lists: nations with national teams, the teams of a nation and the season's tournaments.
#include "app/navigation/national_teams_menu_lists.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/standings_order.h"
#include "world/nation.h"
#include "world/orders/nation_orders.h"
#include "world/orders/tournament_orders.h"
#include "world/region.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QSet>

#include <algorithm>

namespace {

// The nation a national team plays for (its nation index); null for a regional team.
const Nation* nationOf(const CTeam* team)
{
    // nationalMenuNation checks the range, so an index outside the nation list also gives null and
    // the team then counts as one without a nation.
    return team->nationId != CTeam::kNoNation ? nationalMenuNation(team->nationId) : nullptr;
}

bool regionHolds(int32_t regionId, const Nation* nation)
{
    // A negative id stands for no region. The null test matters as well, because ContainsNation
    // takes a reference.
    if (regionId < 0 || !nation)
        return false;
    const Region* region = Region::find(regionId);
    return region && region->ContainsNation(*nation);
}

}  // namespace

QList<Nation*> nationalMenuNations()
{
    // Gathers each nation once, however many teams it has. Inactive teams count here too, whereas
    // nationalMenuTeams lists active ones only.
    QSet<const Nation*> withTeams;
    for (const CTeam* team : qAsConst(g_NationalTeamList))
        if (team)
            if (const Nation* nation = nationOf(team))
                withTeams.insert(nation);
    QList<Nation*> nations;
    // Walking the nation list instead of the set gives a fixed starting order, since a QSet has
    // none. The stable sort then keeps nations that compare equal in list order.
    for (Nation* nation : qAsConst(g_NationList))
        if (nation && withTeams.contains(nation))
            nations.append(nation);
    std::stable_sort(nations.begin(), nations.end(), LessByNationName);
    return nations;
}

Nation* nationalMenuNation(int index)
{
    return index >= 0 && index < g_NationList.size() ? g_NationList.at(index) : nullptr;
}

QList<CTeam*> nationalMenuTeams(const Nation* nation)
{
    QList<CTeam*> teams;
    for (CTeam* team : qAsConst(g_NationalTeamList)) {
        if (!team || !team->active)
            continue;
        // With a null nation the first test matches the teams whose nationOf is null, and
        // regionHolds is false for all of them.
        if (nationOf(team) == nation || regionHolds(team->representedRegionId, nation))
            teams.append(team);
    }
    std::stable_sort(teams.begin(), teams.end(), LessByTeamFullName);
    return teams;
}

bool nationalMenuSeasonHolds(const QDate& start, int type, const QDate& today, int seasonYear)
{
    if (!start.isValid())
        return false;
    // With season year 2024, a day in March 2025 gives 2025 - 1 = 2024, the same first year as a
    // day in October 2024. The span is then July 2024 to December 2025, or July to December 2024
    // for type 51.
    const int first = today.isValid() && today.year() > seasonYear ? today.year() - 1 : seasonYear;
    return (start.year() == first && start.month() > 6) || (start.year() == first + 1 && type != 51);
}

QList<CTournament*> nationalMenuTournaments(const QDate& today, int seasonYear)
{
    QList<CTournament*> list;
    // Keys of the tournaments already listed. The first pass fills it without testing it, so two
    // tournaments of the running season may share a key; the second pass tests it and adds at most
    // one per key.
    QSet<int32_t> keys;
    for (CTournament* t : qAsConst(g_TournamentList)) {
        if (t && t->IsNationalTeamTournament() && nationalMenuSeasonHolds(t->GetStartDate(), t->m_iType, today, seasonYear)) {
            list.append(t);
            keys.insert(t->m_iKey);
        }
    }
    for (CTournament* t : qAsConst(g_TournamentList)) {
        // Only a tournament starting after today counts as coming; one that starts today can enter
        // through the first pass alone.
        if (!t || !t->m_bActive || !t->IsNationalTeamTournament() || !(t->GetStartDate() > today) || keys.contains(t->m_iKey))
            continue;
        list.append(t);
        keys.insert(t->m_iKey);
    }
    std::stable_sort(list.begin(), list.end(), LessByTournamentType);
    return list;
}

CTeam* nationalMenuOpeningTeam(CTeam* selected, const Nation* nation)
{
    // The list is searched last, after the cheaper tests, and a selected team that
    // g_NationalTeamList does not hold falls through to the search below.
    if (selected && selected->teamType == TEAM_TYPE_NATIONAL && nationOf(selected) == nation &&
        g_NationalTeamList.contains(selected))
        return selected;
    for (CTeam* team : qAsConst(g_NationalTeamList))
        if (team && (nationOf(team) == nation || regionHolds(team->homeRegionId, nation)))
            return team;
    return nullptr;
}

int nationalMenuOpeningTournament(int selected)
{
    // The range test lets any selected value in, such as -1 for nothing selected: it gives null
    // and leads to the search below.
    const CTournament* current = selected >= 0 && selected < g_TournamentList.size() ? g_TournamentList.at(selected) : nullptr;
    if (current && current->IsNationalTeamTournament())
        return selected;
    for (const CTournament* t : qAsConst(g_TournamentList))
        if (t && t->IsNationalTeamTournament())
            return t->m_iId;
    return selected;
}
