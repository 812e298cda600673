// The notices about damaged or missing program data, and the road to a data file's user or program copy.
#include "foundation/program_data_notices.h"

#include "foundation/globals.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {
QStringList& notices()
{
    static QStringList list;
    return list;
}
}  // namespace

void addProgramDataNotice(const QString& text)
{
    if (!text.isEmpty() && !notices().contains(text))
        notices().append(text);
}

QStringList takeProgramDataNotices()
{
    QStringList taken;
    taken.swap(notices());
    return taken;
}

QString programDataFile(const QString& relativePath)
{
    // Without a user-data folder (no program folders known) the path is taken as it stands, and nothing is told.
    const QString custom = baseFolder(DUDA_CUST_DATA);
    const QString user = QDir(custom).filePath(relativePath);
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
    addProgramDataNotice(QCoreApplication::translate("ProgramData", "The data file %1 is missing.").arg(name));
    return user;
}
