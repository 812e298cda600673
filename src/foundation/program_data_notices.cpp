// The notices about damaged or missing program data, and the road to a data file's user or program copy.
#include "foundation/program_data_notices.h"

#include "foundation/file_utils.h"
#include "foundation/globals.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {
// Gathers notices in one process-wide list until takeProgramDataNotices hands them over.
// keepUnreadUserFile and programDataFile both report through addProgramDataNotice, which drops
// empty and repeated texts. The list carries no lock of its own.
QStringList& notices()
{
    static QStringList list;
    return list;
}
}  // namespace

void addProgramDataNotice(const QString& text)
{
    // Only texts still waiting are compared: once taken, the same text can be added again.
    if (!text.isEmpty() && !notices().contains(text))
        notices().append(text);
}

void keepUnreadUserFile(const QString& path, const QString& what)
{
    const QString aside = keepDamagedFile(path, false);
    const QString name = QFileInfo(path).fileName();
    // arg() with several strings fills the places in one pass, so a file name that itself holds
    // "%1" stays as it is.
    if (!aside.isEmpty())
        addProgramDataNotice(QCoreApplication::translate("ProgramData",
                                                         "The file of your %1 (%2) could not be read; it is kept as %3, "
                                                         "and the %1 start afresh.")
                                 .arg(what, name, QFileInfo(aside).fileName()));
    else
        addProgramDataNotice(QCoreApplication::translate("ProgramData",
                                                         "The file of your %1 (%2) could not be read, and the %1 start "
                                                         "afresh.")
                                 .arg(what, name));
}

QStringList takeProgramDataNotices()
{
    QStringList taken;
    // The swap empties the shared list in the same step; notices added later wait for the next
    // call.
    taken.swap(notices());
    return taken;
}

QString programDataFile(const QString& relativePath)
{
    // Without a user-data folder (no program folders known) the path is taken as it stands, and nothing is told.
    const QString custom = baseFolder(DUDA_CUST_DATA);
    const QString user = QDir(custom).filePath(relativePath);
    // A folder bearing the name does not count as the file, here or for the program's copy below.
    if (custom.isEmpty() || QFileInfo(user).isFile())
        return user;
    const QString name = QFileInfo(relativePath).fileName();
    const QString program = defaultDataFolder().isEmpty() ? QString() : QDir(defaultDataFolder()).filePath(relativePath);
    if (!program.isEmpty() && QFileInfo(program).isFile()) {
        addProgramDataNotice(QCoreApplication::translate("ProgramData",
                                                         "The data file %1 is missing; the program's own copy is used.")
                                 .arg(name));
        return program;
    }
    // Repeated requests for the same file name give the same text, so they leave one waiting
    // notice.
    addProgramDataNotice(QCoreApplication::translate("ProgramData", "The data file %1 is missing.").arg(name));
    return user;
}
