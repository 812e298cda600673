// The tests of storyline role conditions against leagues, teams, players, staff members and owners.
#pragma once

#include "news/storyline.h"

class CLeague;
class CTeam;
class CPlayer;
class CPersonal;
class CPerson;

// Each list test: an empty list passes whatever the object; a null object fails; the conditions are taken
// in order and the first failure fails the list; a code the test does not handle passes.
bool CheckLeagueConditions(CLeague* league, const QList<StorylineCondition>& conditions);
bool CheckTeamConditions(CTeam* team, const QList<StorylineCondition>& conditions);
// An injured player, or one excluded from storylines (roster status 5), fails any non-empty list; with
// mainActor a player who already leads a running story of the engine fails.
bool CheckPlayerConditions(CPlayer* player, const QList<StorylineCondition>& conditions, bool mainActor,
                           const STORYLINE_ENGINE* engine);
bool CheckPersonnelConditions(CPersonal* staff, const QList<StorylineCondition>& conditions, bool mainActor,
                              const STORYLINE_ENGINE* engine);
// One condition on the person part (age, build, origin); null person fails; unknown codes pass.
bool CheckPersonCondition(CPerson* person, const StorylineCondition& condition);
// Whether a running story of the engine holds the object in a main-actor slot of that record kind.
bool HasLeadingRole(const STORYLINE_ENGINE* engine, int32_t kind, const void* object);
