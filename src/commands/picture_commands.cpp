// The user's commands of the picture menu: the face's group, age and weight, and the photo and photofit imports.
#include "commands/picture_commands.h"

#include "world/person.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QImageReader>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("PictureCommands", text);
}

// The refusal for a chosen file that is not there to read.
CommandResult missingFile(const QFileInfo& file)
{
    return CommandResult::refused(tr("The file %1 cannot be found.").arg(QDir::toNativeSeparators(file.filePath())));
}

}  // namespace

namespace commands {

CommandResult setFaceEthnicity(CPerson& person, int32_t group)
{
    person.SetFaceEthnicity(group);
    return CommandResult::done();
}

CommandResult makeOlder(CPerson& person, int years)
{
    if (years <= 0)
        return CommandResult::refused(tr("No years to add."));
    person.birthDate = person.birthDate.addYears(-years);
    return CommandResult::done();
}

CommandResult addWeight(CPerson& person, int pounds)
{
    if (pounds <= 0)
        return CommandResult::refused(tr("No weight to add."));
    person.weight = uint16_t(person.weight + pounds);
    return CommandResult::done();
}

CommandResult importPhoto(CPerson& person, const QString& file, const QDir& folder)
{
    const QFileInfo info(file);
    if (!info.isFile())
        return missingFile(info);
    // Its header read here (the import decodes it) to tell a file that is no picture from a picture that cannot be
    // saved.
    if (!QImageReader(info.absoluteFilePath()).canRead())
        return CommandResult::refused(
            tr("%1 is not a picture that can be read. The picture stays as it was.").arg(info.fileName()));
    if (!person.ImportPhoto(info.absoluteFilePath(), folder))
        return CommandResult::refused(tr("The picture could not be saved in %1. The picture stays as it was.")
                                          .arg(QDir::toNativeSeparators(folder.absolutePath())));
    return CommandResult::done();
}

CommandResult importPhotofit(CPerson& person, const QString& file, const QDir* pictureFolder)
{
    const QFileInfo info(file);
    if (!info.isFile())
        return missingFile(info);
    if (!person.ImportPhotofit(info.absoluteDir(), info.fileName(), pictureFolder))
        return CommandResult::refused(
            tr("%1 is not a photofit file that can be read. The face stays as it was.").arg(info.fileName()));
    return CommandResult::done();
}

}  // namespace commands
