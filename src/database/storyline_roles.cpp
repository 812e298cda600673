// Storyline role casting: checking the event's objects, drawing the missing roles, rewriting the slots.
#include "database/storyline_roles.h"

#include "database/database.h"
#include "database/storyline_conditions.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_stream_ids.h"
#include "world/teams/team.h"

#include <algorithm>

namespace {

// Casts a storyline's roles with world objects for one event, and points the slots of running
// stories back at world objects by their ids. The matcher tests what the event brought, collects
// candidates for each role still open, draws one of them, and rewrites the slot block only once
// every role is settled. Its working state is a table indexed by role type. A player or team
// settled early narrows the candidates of later roles, so the order of the role list matters.
// Objects are borrowed from the global world lists, where an id serves as the index.
template <class T>
T* at(const QList<T*>& list, int32_t id)
{
    // An id of -1, used here for "nobody", ends up as nullptr. An entry inside the range can be
    // null too, so callers test the result in either case.
    return (id >= 0 && id < list.size()) ? list.at(id) : nullptr;
}

// The holder of one role type during a match; a null object means the type is still open.
// fromEvent separates what the event brought from what was drawn or derived.
struct Cast {
    void* object = nullptr;
    int32_t id = -1;
    bool mainActor = false;
    bool fromEvent = false;
};

// Whether the object passes the role's conditions by the record kind of the role's type.
bool passes(const STORYLINE_ENGINE* engine, const DataObjectSpec& role, void* object)
{
    // The object arrives untyped, so each cast relies on the role's type describing what the
    // pointer really is. Kinds without a checker pass.
    switch (dataObjectKind(role.type)) {
    case SRK_PLAYER: return CheckPlayerConditions(static_cast<CPlayer*>(object), role.conditions, role.main_actor, engine);
    case SRK_TEAM: return CheckTeamConditions(static_cast<CTeam*>(object), role.conditions);
    case SRK_LEAGUE: return CheckLeagueConditions(static_cast<CLeague*>(object), role.conditions);
    case SRK_STAFF:
    case SRK_OWNER:
        return CheckPersonnelConditions(static_cast<CPersonal*>(object), role.conditions, role.main_actor, engine);
    default: return true;
    }
}

// Several roles may share a type, and the object must then satisfy each of them that has
// conditions. If no role has this type the answer is true.
bool passesAll(const STORYLINE_ENGINE* engine, const QList<DataObjectSpec>& roles, int32_t type, void* object)
{
    for (const DataObjectSpec& role : roles) {
        if (role.type == type && !role.conditions.isEmpty() && !passes(engine, role, object))
            return false;
    }
    return true;
}

bool eligiblePlayer(const CPlayer* player)
{
    return player && !player->IsSlotFree() && !player->retired;
}

// Teams that belong to a parent team are left out, so a draw over a league's teams yields only
// active ones that stand on their own.
bool topLevelTeamOf(const CTeam* team, int32_t leagueId)
{
    return team && team->active && team->GetLeagueId() == leagueId && !team->HasParentTeam();
}

int32_t objectId(int32_t type, void* object)
{
    if (!object)
        return -1;
    switch (dataObjectKind(type)) {
    case SRK_PLAYER: return static_cast<CPlayer*>(object)->id;
    case SRK_TEAM: return static_cast<CTeam*>(object)->id;
    case SRK_LEAGUE: return static_cast<CLeague*>(object)->GetId();
    case SRK_STAFF:
    case SRK_OWNER: return static_cast<CPersonal*>(object)->id;
    default: return -1;
    }
}

// The staff member of a team that a staff role names.
int32_t staffOf(const CTeam* team, int32_t type)
{
    // A slot number beyond the coaching staff array gives -1 instead of reading past its end, and
    // at() later turns that into "no person".
    auto slot = [team](int n) { return n < COACH_SLOT_COUNT ? team->coachingStaffSlots[n] : -1; };
    switch (type) {
    case SOT_MANAGER: return team->GetHeadCoach();
    case SOT_PITCHING_COACH: return slot(3);
    case SOT_HITTING_COACH: return slot(1);
    case SOT_BENCH_COACH: return slot(2);
    case SOT_DOCTOR: return slot(5);
    case SOT_HEAD_SCOUT: return team->GetBestScout(false);
    case SOT_OWNER: return team->GetOwner();
    case SOT_GENERAL_MANAGER: return team->GetGeneralManager();
    default: return -1;
    }
}

// The list must not be empty. With 4 candidates and a random value of 0.6 the index is int(2.4) =
// 2, the third one; the min keeps a value of exactly 1.0 from giving index 4.
void* draw(const QList<void*>& candidates)
{
    const int n = candidates.size();
    const int index = std::min(n - 1, int(double(n) * g_Random.rand()));
    return candidates.at(index);
}

}  // namespace

// All failures return before the block is cleared, which is what leaves the slots untouched. A
// failed match may still have taken numbers from the random generator for the roles cast before it
// failed.
bool MatchStorylineRoles(const STORYLINE_ENGINE* engine, const QList<DataObjectSpec>& roles,
                         StorylineEventSlots* block, bool skipEventChecks)
{
    if (!block || block->entries[0].type != SOT_LEAGUE || !block->entries[0].object)
        return false;
    auto* eventLeague = static_cast<CLeague*>(block->entries[0].object);
    const int32_t leagueId = eventLeague->GetId();

    // Each object the event brought is tested against each role of its own type; an object whose
    // type no role names is not tested and stays in the cast.
    if (!skipEventChecks) {
        for (const StorylineSlot& slot : block->entries) {
            if (!slot.object || slot.type == 0)
                continue;
            for (const DataObjectSpec& role : roles) {
                if (role.type == slot.type && !role.conditions.isEmpty() && !passes(engine, role, slot.object))
                    return false;
            }
        }
    }

    Cast cast[SOT_TYPE_COUNT];
    CPlayer* mainPlayer = nullptr;
    for (const StorylineSlot& slot : block->entries) {
        if (!slot.object || slot.type <= 0 || slot.type >= SOT_TYPE_COUNT)
            continue;
        cast[slot.type] = {slot.object, slot.id, slot.main_actor != 0, true};
        if (slot.type == SOT_PLAYER && !mainPlayer)
            mainPlayer = static_cast<CPlayer*>(slot.object);
    }

    // The team comes from the event itself, else from the event's first player, else from the
    // first staff member or owner with a valid team. teamFound marks only the derived cases.
    CTeam* team = static_cast<CTeam*>(cast[SOT_TEAM].object);
    bool teamFound = false;
    if (!team && mainPlayer)
        team = at(g_TeamList, mainPlayer->teamId), teamFound = team != nullptr;
    if (!team) {
        for (const StorylineSlot& slot : block->entries) {
            const int32_t kind = dataObjectKind(slot.type);
            if (slot.object && (kind == SRK_STAFF || kind == SRK_OWNER)) {
                team = at(g_TeamList, static_cast<CPersonal*>(slot.object)->teamId);
                if (team) {
                    teamFound = true;
                    break;
                }
            }
        }
    }
    // A team given by the event was tested in the loop above; a derived one was in no slot, so its
    // conditions are tested here.
    if (teamFound && !skipEventChecks && !passesAll(engine, roles, SOT_TEAM, team))
        return false;

    // With skipEventChecks the conditions are waived for drawn candidates as well, not just for
    // the event's own objects.
    auto ok = [&](const DataObjectSpec& role, void* object) { return skipEventChecks || passes(engine, role, object); };

    for (const DataObjectSpec& role : roles) {
        // A type that is already cast, by the event or by an earlier role, is not drawn again, so
        // two roles of one type share one object.
        if (role.type <= 0 || role.type >= SOT_TYPE_COUNT || cast[role.type].object)
            continue;
        QList<void*> candidates;
        switch (role.type) {
        case SOT_PLAYER:
            for (CPlayer* p : g_PlayerList) {
                CTeam* pt = eligiblePlayer(p) ? at(g_TeamList, p->teamId) : nullptr;
                if (pt && pt->GetLeagueId() == leagueId && (!team || pt == team) && ok(role, p))
                    candidates.append(p);
            }
            break;
        // This needs a main player, so either the event brings one or a player role stands earlier
        // in the list; otherwise the whole match fails.
        case SOT_TEAM_MATE:
            if (!mainPlayer || !team)
                return false;
            for (CPlayer* p : g_PlayerList) {
                if (p != mainPlayer && eligiblePlayer(p) && p->teamId == mainPlayer->teamId && ok(role, p))
                    candidates.append(p);
            }
            break;
        case SOT_NON_TEAM_MATE: {
            if (!mainPlayer || !team)
                return false;
            // If the other team is already settled, the player must come from it, so that both
            // roles tell of the same club.
            auto* otherTeam = static_cast<CTeam*>(cast[SOT_OTHER_TEAM].object);
            for (CPlayer* p : g_PlayerList) {
                CTeam* pt = eligiblePlayer(p) ? at(g_TeamList, p->teamId) : nullptr;
                if (pt && pt->GetLeagueId() == leagueId && p->teamId != mainPlayer->teamId &&
                    (!otherTeam || pt == otherTeam) && ok(role, p))
                    candidates.append(p);
            }
            break;
        }
        // A known team is the only candidate; without one, the league's top-level teams are
        // searched.
        case SOT_TEAM:
            if (team)
                candidates.append(team);
            else
                for (CTeam* t : g_TeamList) {
                    if (topLevelTeamOf(t, leagueId) && ok(role, t))
                        candidates.append(t);
                }
            break;
        case SOT_OTHER_TEAM:
            if (!team)
                return false;
            for (CTeam* t : g_TeamList) {
                if (t != team && topLevelTeamOf(t, leagueId) && ok(role, t))
                    candidates.append(t);
            }
            break;
        case SOT_LEAGUE:
            candidates.append(eventLeague);
            break;
        case SOT_OTHER_LEAGUE:
            for (CLeague* l : g_LeagueList) {
                if (l && l != eventLeague && l->m_bPlayable && l->m_bActive && ok(role, l))
                    candidates.append(l);
            }
            break;
        // These two roles stay uncast without failing the match: the continue belongs to the role
        // loop and so jumps over the test for empty candidates.
        case SOT_LOWER_LEAGUE:
        case SOT_HIGHER_LEAGUE:
            continue;
        default:  // the staff roles
            // A known team offers just its own holder of the post, while without a team the
            // holders at all top-level teams of the league compete.
            if (team) {
                if (CPersonal* person = at(g_PersonalList, staffOf(team, role.type)))
                    candidates.append(person);
            } else {
                for (CTeam* t : g_TeamList) {
                    if (!topLevelTeamOf(t, leagueId))
                        continue;
                    CPersonal* person = at(g_PersonalList, staffOf(t, role.type));
                    if (person && ok(role, person))
                        candidates.append(person);
                }
            }
            break;
        }
        if (candidates.isEmpty())
            return false;
        void* chosen = draw(candidates);
        cast[role.type] = {chosen, objectId(role.type, chosen), false, false};
        // The choice becomes the context for the roles that follow: a drawn player brings his team
        // along, and a drawn team limits later players and staff to it.
        if (role.type == SOT_PLAYER) {
            mainPlayer = static_cast<CPlayer*>(chosen);
            if (!team)
                team = at(g_TeamList, mainPlayer->teamId);
        } else if (role.type == SOT_TEAM) {
            team = static_cast<CTeam*>(chosen);
        } else if (role.type == SOT_NON_TEAM_MATE && !cast[SOT_OTHER_TEAM].object) {
            // The player's club takes the other team's place at once. The loop will skip that role
            // from now on, so its conditions have to be tested here.
            CTeam* other = at(g_TeamList, static_cast<CPlayer*>(chosen)->teamId);
            if (!other || !passesAll(engine, roles, SOT_OTHER_TEAM, other))
                return false;
            cast[SOT_OTHER_TEAM] = {other, other->id, false, false};
        }
    }

    // A team that was only derived gets a slot too, even if no role asked for one.
    if (team && !cast[SOT_TEAM].object)
        cast[SOT_TEAM] = {team, team->id, false, false};
    if (!cast[SOT_TEAM].object && cast[SOT_PLAYER].object) {
        if (CTeam* playerTeam = at(g_TeamList, static_cast<CPlayer*>(cast[SOT_PLAYER].object)->teamId))
            cast[SOT_TEAM] = {playerTeam, playerTeam->id, false, false};
    }

    // Nothing can fail from here on. The slots are filled with the league first, then the roles in
    // list order, then whatever else is cast by ascending type, until the block is full.
    block->Clear();
    int next = 0;
    bool used[SOT_TYPE_COUNT] = {};
    block->entries[next++] = {eventLeague, SOT_LEAGUE, leagueId, 0};
    used[SOT_LEAGUE] = true;
    for (const DataObjectSpec& role : roles) {
        if (role.type <= SOT_LEAGUE || role.type >= SOT_TYPE_COUNT || used[role.type] || !cast[role.type].object)
            continue;
        if (next >= kStorylineSlotCount)
            break;
        used[role.type] = true;
        block->entries[next++] = {cast[role.type].object, role.type, cast[role.type].id, uint8_t(role.main_actor ? 1 : 0)};
    }
    // Objects without a role of their type are kept if there is room, and only those the event
    // brought can keep their main actor mark.
    for (int32_t type = 1; type < SOT_TYPE_COUNT && next < kStorylineSlotCount; ++type) {
        if (used[type] || !cast[type].object)
            continue;
        used[type] = true;
        block->entries[next++] = {cast[type].object, type, cast[type].id,
                                uint8_t(cast[type].fromEvent && cast[type].mainActor ? 1 : 0)};
    }
    return true;
}

bool storylineRoleCallback(void* user, STORYLINE* storyline, StorylineEventSlots* block, bool skipEventChecks)
{
    // This test comes first so that a storyline without roles matches even when there is no
    // database.
    if (storyline && storyline->data_objects.isEmpty())
        return true;
    if (!user || !storyline)
        return false;
    return static_cast<DATABASE*>(user)->MatchStorylineRoles(storyline->data_objects, block, skipEventChecks);
}

void RelinkOngoingStories(STORYLINE_ENGINE* engine)
{
    if (!engine)
        return;
    for (ONGOING_STORY* story : engine->ongoing_stories) {
        if (!story)
            break;
        // The id is the lasting part of a slot and the pointer is rebuilt from it. Slots of other
        // kinds keep the object they have.
        for (StorylineSlot& slot : story->entries) {
            switch (dataObjectKind(slot.type)) {
            case SRK_PLAYER: slot.object = playerFromStreamWithRetired(slot.id); break;
            case SRK_TEAM: slot.object = at(g_TeamList, slot.id); break;
            case SRK_LEAGUE: slot.object = at(g_LeagueList, slot.id); break;
            case SRK_STAFF:
            case SRK_OWNER: slot.object = at(g_PersonalList, slot.id); break;
            default: break;
            }
        }
    }
}
