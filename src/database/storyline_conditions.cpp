// Storyline role condition tests over the world's records; codes without a meaning here pass.
#include "database/storyline_conditions.h"

#include "foundation/globals.h"
#include "world/city.h"
#include "world/league.h"
#include "world/person.h"
#include "world/personal.h"
#include "world/player.h"
#include "world/state.h"
#include "world/team.h"
#include "world/world_state.h"

namespace {

QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

bool flagMatches(int16_t value, bool property)
{
    return (value != 0) == property;
}

CTeam* teamAt(int32_t id)
{
    return (id >= 0 && id < g_TeamList.size()) ? g_TeamList.at(id) : nullptr;
}

CLeague* leagueAt(int32_t id)
{
    return (id >= 0 && id < g_LeagueList.size()) ? g_LeagueList.at(id) : nullptr;
}

City* cityAt(int32_t id)
{
    return (id >= 0 && id < g_CityList.size()) ? g_CityList.at(id) : nullptr;
}

bool leagueCondition(CLeague* league, const StorylineCondition& c)
{
    const QDate date = today();
    const int phase = league->m_nSeasonPhase;
    const int v = c.value;
    switch (c.code) {
    case 1: return v != 1 || phase == 0;
    case 2: return v != 1 || phase == 2;
    case 3: return v != 1 || phase == 3;
    case 188: return v != 1 || phase != 0;
    case 189: return v != 1 || phase != 3;
    case 190: return v != 1 || phase != 2;
    case 4: return g_WorldState && g_WorldState->current_year >= v;
    case 5: return g_WorldState && g_WorldState->current_year <= v;
    case 6: return g_WorldState && g_WorldState->current_year == v;
    case 7: return date.isValid() && date.year() >= v;
    case 8: return date.isValid() && date.year() <= v;
    case 9: return date.isValid() && date.year() == v;
    case 10: return date.isValid() && date.month() >= v;
    case 11: return date.isValid() && date.month() <= v;
    case 12: return date.isValid() && date.month() == v;
    case 81: return date.isValid() && date.dayOfWeek() == v;
    case 91: return int(league->m_nNationIndex) == v;
    case 205: return true;
    case 206:
    case 207: return false;
    default: return true;
    }
}

bool teamCondition(CTeam* team, const StorylineCondition& c)
{
    const int v = c.value;
    switch (c.code) {
    case 157: return int(team->nationId) == v;
    case 158: {
        City* city = cityAt(team->cityId);
        State* state = city ? city->GetState() : nullptr;
        return state && state->id == v;
    }
    case 159: return team->cityId == v;
    default: return true;
    }
}

bool playerCondition(CPlayer* player, const StorylineCondition& c)
{
    const int v = c.value;
    switch (c.code) {
    case 20: return player->Greed >= v;
    case 21: return player->Greed <= v;
    case 22: return player->Loyalty >= v;
    case 23: return player->Loyalty <= v;
    case 24: return player->Leadership * 10 >= v;
    case 25: return player->Leadership * 10 <= v;
    case 26: return player->happiness <= v;
    case 27: return player->happiness >= v;
    case 31: return flagMatches(v, player->teamId == player->GetFranchiseId() &&
                                       (player->RosterStatus == 0 || player->RosterStatus == 1));
    case 32: return flagMatches(v, player->teamId != player->GetFranchiseId() &&
                                       (player->RosterStatus == 0 || player->RosterStatus == 1));
    case 52: return int(player->nation) == v;
    case 59: return flagMatches(v, player->teamId != player->GetFranchiseId());
    case 60:
        if (v >= 0 && v <= 5)
            return player->GetBestPosition() == v;
        if (v == 6)
            return player->Position != POSITION_GOALIE;
        if (v == 7)
            return player->IsForward();
        if (v == 8)
            return player->IsDefenceman();
        return true;
    case 84: {
        CTeam* team = teamAt(player->teamId);
        CLeague* league = team ? leagueAt(team->GetLeagueId()) : nullptr;
        return league && int(player->nation) != int(league->m_nNationIndex);
    }
    case 107: return player->InjuryProneness >= v;
    case 108: return player->InjuryProneness <= v;
    case 109: return flagMatches(v, player->GetInjuryId() != -1);
    case 112: return flagMatches(v, player->retired);
    case 114: return flagMatches(v, player->Shoots == SHOOTS_LEFT);
    case 117: return flagMatches(v, player->RosterStatus == 2);
    default: return CheckPersonCondition(player, c);
    }
}

bool staffCondition(CPersonal* staff, const StorylineCondition& c)
{
    const int v = c.value;
    switch (c.code) {
    case 75: return staff->patience >= v;
    case 76: return staff->patience <= v;
    case 77: return staff->financialPatience >= v;
    case 78: return staff->financialPatience <= v;
    case 143: return flagMatches(v, staff->retired);
    case 146: return flagMatches(v, staff->teamId == -1);
    case 155: return staff->salary >= v;
    case 156: return staff->salary <= v;
    default: return CheckPersonCondition(staff, c);
    }
}

template <class T, class Test>
bool checkList(T* object, const QList<StorylineCondition>& conditions, Test test)
{
    if (conditions.isEmpty())
        return true;
    if (!object)
        return false;
    for (const StorylineCondition& c : conditions) {
        if (!test(object, c))
            return false;
    }
    return true;
}

}  // namespace

bool CheckLeagueConditions(CLeague* league, const QList<StorylineCondition>& conditions)
{
    return checkList(league, conditions, leagueCondition);
}

bool CheckTeamConditions(CTeam* team, const QList<StorylineCondition>& conditions)
{
    if (conditions.isEmpty())
        return true;
    if (!team || !leagueAt(team->GetLeagueId()))
        return false;
    return checkList(team, conditions, teamCondition);
}

bool CheckPlayerConditions(CPlayer* player, const QList<StorylineCondition>& conditions, bool mainActor,
                           const STORYLINE_ENGINE* engine)
{
    if (conditions.isEmpty())
        return true;
    if (!player || player->GetInjuryId() != -1 || player->RosterStatus == 5)
        return false;
    if (!checkList(player, conditions, playerCondition))
        return false;
    return !(mainActor && HasLeadingRole(engine, SRK_PLAYER, player));
}

bool CheckPersonnelConditions(CPersonal* staff, const QList<StorylineCondition>& conditions, bool mainActor,
                              const STORYLINE_ENGINE* engine)
{
    if (!checkList(staff, conditions, staffCondition))
        return false;
    // Asked with the staff kind also for owners, whose slots carry the owner kind.
    return conditions.isEmpty() || !(mainActor && HasLeadingRole(engine, SRK_STAFF, staff));
}

bool CheckPersonCondition(CPerson* person, const StorylineCondition& c)
{
    if (!person)
        return false;
    const int v = c.value;
    switch (c.code) {
    case 18: return person->GetAge() >= v;
    case 19: return person->GetAge() <= v;
    case 82: return person->GetBmi() < v;
    case 83: return person->GetBmi() > v;
    case 85: return int(person->nation) != v;
    case 86: {
        City* city = cityAt(person->birthCity);
        State* state = city ? city->GetState() : nullptr;
        return state && state->id == v;
    }
    case 87:
    case 88: {
        City* birth = cityAt(person->birthCity);
        CTeam* team = teamAt(person->teamId);
        City* home = team ? cityAt(team->cityId) : nullptr;
        if (!birth || !home)
            return false;
        const int32_t miles = distanceMiles(*birth, *home);
        return c.code == 87 ? miles > v : miles < v;
    }
    default: return true;
    }
}

bool HasLeadingRole(const STORYLINE_ENGINE* engine, int32_t kind, const void* object)
{
    if (!engine || !object)
        return false;
    for (const ONGOING_STORY* story : engine->ongoing_stories) {
        if (!story)
            continue;
        for (const StorylineSlot& slot : story->entries) {
            if (slot.object == object && dataObjectKind(slot.type) == kind && slot.main_actor)
                return true;
        }
    }
    return false;
}
