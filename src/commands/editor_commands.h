// The user's commands of the editors: a player's, a staff member's or a club's edited record saved.
#pragma once

#include "commands/player_edit.h"
#include "commands/staff_edit.h"
#include "commands/team_edit.h"
#include "commands/command_result.h"

namespace commands {

// Checks the edited record against the one stored and writes it; refused with the editor's error. What the save
// kept or noted goes to `result` (its notes, its message).
CommandResult savePlayer(const PlayerEditRecord& record, EditSaveResult* result = nullptr);
CommandResult saveStaffMember(const StaffEditRecord& record, EditSaveResult* result = nullptr);
CommandResult saveClub(const TeamEditRecord& record, EditSaveResult* result = nullptr);

}  // namespace commands
