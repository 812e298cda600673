// The user's commands of the editors.
#include "commands/editor_commands.h"

namespace commands {

namespace {

// Passes an edited record to its editor's save function and turns the outcome into a
// CommandResult. The full outcome is copied to the caller's result, if one is given, on failure as
// well as success.
CommandResult saved(const EditSaveResult& done, EditSaveResult* result)
{
    if (result)
        *result = done;
    return done.saved ? CommandResult::done() : CommandResult::refused(done.error);
}

}  // namespace

CommandResult savePlayer(const PlayerEditRecord& record, EditSaveResult* result)
{
    return saved(savePlayerEdit(record), result);
}

CommandResult saveStaffMember(const StaffEditRecord& record, EditSaveResult* result)
{
    return saved(saveStaffEdit(record), result);
}

CommandResult saveClub(const TeamEditRecord& record, EditSaveResult* result)
{
    return saved(saveTeamEdit(record), result);
}

}  // namespace commands
