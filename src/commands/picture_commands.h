// The user's commands of the picture menu on a person: his face's ethnic group, and five years or ten pounds more
// for the picture drawn again.
#pragma once

#include "commands/command_result.h"

#include <cstdint>

class CPerson;

namespace commands {

// The face is drawn again for the group.
CommandResult setFaceEthnicity(CPerson& person, int32_t group);
// He is `years` older (his birth date that much earlier); refused for no years.
CommandResult makeOlder(CPerson& person, int years);
// He weighs `pounds` more; refused for no pounds.
CommandResult addWeight(CPerson& person, int pounds);

}  // namespace commands
