// The user's commands of the picture menu on a person: his face's ethnic group, five years or ten pounds more for
// the picture drawn again, and a photo or photofit file imported.
#pragma once

#include "commands/command_result.h"

#include <cstdint>

class CPerson;
class QDir;
class QString;

namespace commands {

// The face is drawn again for the group.
CommandResult setFaceEthnicity(CPerson& person, int32_t group);
// He is `years` older (his birth date that much earlier); refused for no years.
CommandResult makeOlder(CPerson& person, int years);
// He weighs `pounds` more; refused for no pounds.
CommandResult addWeight(CPerson& person, int pounds);
// The photo file becomes his picture in the folder (CPerson::ImportPhoto); refused, his picture as it was, for a
// file that is missing or no picture, or a picture that cannot be saved there.
CommandResult importPhoto(CPerson& person, const QString& file, const QDir& folder);
// The photofit file becomes his face (CPerson::ImportPhotofit), his former picture file in `pictureFolder` (when
// given) removed; refused, his face and picture as they were, for a file that is missing or that the face system
// cannot read.
CommandResult importPhotofit(CPerson& person, const QString& file, const QDir* pictureFolder);

}  // namespace commands
