// Which of a team's line lists fills each of the engine's unit lists, slot for slot.
#pragma once

#include "engine/sim.h"
#include "world/teams/team.h"

// Maps the engine's unit lists to the team's stored line lists: the index is the engine's list,
// the value the TeamLineSet list to read. The entries must follow the engine's enum order, as
// nothing else ties the two together.
inline constexpr int kPlayerListSources[UNIT_PLAYER_LIST_COUNT] = {
    TeamLineSet::Forwards,      TeamLineSet::Defence,         TeamLineSet::FourOnFour,
    TeamLineSet::ThreeOnThree,  TeamLineSet::PowerPlay5on4,   TeamLineSet::PowerPlay5on3,
    TeamLineSet::PowerPlay4on3, TeamLineSet::PenaltyKill4on5, TeamLineSet::PenaltyKill3on5,
    TeamLineSet::PenaltyKill3on4};

// Even-strength units have an offensive and a defensive role list each, power-play and
// penalty-kill units just one, so these indexes don't match those of the player lists.
inline constexpr int kRoleListSources[UNIT_ROLE_LIST_COUNT] = {
    TeamLineSet::ForwardOffensiveRoles,      TeamLineSet::ForwardDefensiveRoles,
    TeamLineSet::DefenceOffensiveRoles,      TeamLineSet::DefenceDefensiveRoles,
    TeamLineSet::FourOnFourOffensiveRoles,   TeamLineSet::FourOnFourDefensiveRoles,
    TeamLineSet::ThreeOnThreeOffensiveRoles, TeamLineSet::ThreeOnThreeDefensiveRoles,
    TeamLineSet::PowerPlay5on4Roles,         TeamLineSet::PowerPlay5on3Roles,
    TeamLineSet::PowerPlay4on3Roles,         TeamLineSet::PenaltyKill4on5Roles,
    TeamLineSet::PenaltyKill3on5Roles,       TeamLineSet::PenaltyKill3on4Roles};
