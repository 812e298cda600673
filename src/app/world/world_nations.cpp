// The world's nations list, counted in one walk over the leagues, clubs and players.
#include "app/world/world_nations.h"

#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/state.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("WorldScreen", text);
}

// The nation of a city index through its state; -1 when the city or its state names nothing.
int32_t nationOfCity(int32_t cityIndex)
{
    // value() with a default accepts an index outside the list, so an unset city gives null here
    // instead of an invalid access. The same holds for the state below.
    const City* city = g_CityList.value(cityIndex, nullptr);
    const State* state = city ? g_StateList.value(city->stateIndex, nullptr) : nullptr;
    return state ? state->nationIndex : -1;
}

}  // namespace

QVector<WorldNationRow> worldNationRows()
{
    // The three counters are indexed by position in g_NationList and filled before any row is
    // built, so each list is walked once rather than once per nation.
    const int count = g_NationList.size();
    QVector<int> leagues(count, 0);
    QVector<int> teams(count, 0);
    QVector<int> players(count, 0);
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league && league->IsActive() && league->GetNationIndex() < count)
            ++leagues[league->GetNationIndex()];
    for (const CTeam* team : qAsConst(g_TeamList)) {
        // An inactive or null club takes the same -1 as an unknown city, and the range check below
        // drops both.
        const int32_t nation = team && team->IsActive() ? nationOfCity(team->cityId) : -1;
        if (nation >= 0 && nation < count)
            ++teams[nation];
    }
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired || player->playerFlag)
            continue;
        // Players count for the country of their birth city, whatever nationality they hold.
        const int32_t nation = nationOfCity(player->birthCity);
        if (nation >= 0 && nation < count)
            ++players[nation];
    }
    QVector<WorldNationRow> rows;
    for (int i = 0; i < count; ++i) {
        const Nation* nation = g_NationList.at(i);
        if (!nation)
            continue;
        // Empty entries of the list give no row, so a row's position can differ from its nation's
        // index. Use nationIndex to get back to the nation.
        WorldNationRow row;
        row.nationIndex = i;
        row.name = nation->GetName();
        row.abbreviation = nation->GetAbbreviation();
        const Continent* continent = g_ContinentList.value(nation->continentIndex, nullptr);
        // The dash goes through translation like the Yes and No texts below.
        row.continent = continent ? continent->GetName() : tr("-");
        row.population = groupedNumberText(nation->GetPopulation());
        row.iihfMember = nation->IsIihfMember() ? tr("Yes") : tr("No");
        row.leagues = leagues.at(i);
        row.teams = teams.at(i);
        row.players = players.at(i);
        rows.append(row);
    }
    return rows;
}
