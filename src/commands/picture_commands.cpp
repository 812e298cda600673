// The user's commands of the picture menu.
#include "commands/picture_commands.h"

#include "world/person.h"

#include <QtCore/QCoreApplication>

namespace commands {

CommandResult setFaceEthnicity(CPerson& person, int32_t group)
{
    person.SetFaceEthnicity(group);
    return CommandResult::done();
}

CommandResult makeOlder(CPerson& person, int years)
{
    if (years <= 0)
        return CommandResult::refused(QCoreApplication::translate("PictureCommands", "No years to add."));
    person.birthDate = person.birthDate.addYears(-years);
    return CommandResult::done();
}

CommandResult addWeight(CPerson& person, int pounds)
{
    if (pounds <= 0)
        return CommandResult::refused(QCoreApplication::translate("PictureCommands", "No weight to add."));
    person.weight = uint16_t(person.weight + pounds);
    return CommandResult::done();
}

}  // namespace commands
