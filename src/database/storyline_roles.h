// Casting a storyline's roles with world objects for an event, and relinking running stories after a load.
#pragma once

#include "news/storyline.h"

// Checks the event's objects against the roles' conditions (unless skipEventChecks), casts every other
// role with an object drawn at random among those that qualify, and on success rewrites the ten slots.
// False, with the slots untouched, when slot 0 is no league, a condition fails or a role has no candidate.
bool MatchStorylineRoles(const STORYLINE_ENGINE* engine, const QList<DataObjectSpec>& roles,
                         StorylineEventSlots* block, bool skipEventChecks);

// The engine's role callback; `user` is the DATABASE that made the engine. A storyline without roles
// matches at once; without a database nothing matches.
bool storylineRoleCallback(void* user, STORYLINE* storyline, StorylineEventSlots* block, bool skipEventChecks);

// Replaces the stored list indexes in the running stories' slots by the world's objects; an index outside
// its list clears the slot's object.
void RelinkOngoingStories(STORYLINE_ENGINE* engine);
