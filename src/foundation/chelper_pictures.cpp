// CHelper: loading the default portraits of a skater, a goalie and a staff member.
#include "foundation/chelper.h"

#include "foundation/globals.h"
#include "foundation/trace_message.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {

// The picture of this name from the first folder that holds a readable copy; an empty picture when none does.
QImage firstReadablePicture(const QStringList& folders, const QString& name)
{
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString path = QDir(folder).filePath(name);
        if (!QFileInfo::exists(path))
            continue;
        QImage picture;
        if (picture.load(path))
            return picture;
        traceMessage(QStringLiteral("Could not read the default portrait %1").arg(path));
    }
    return QImage();
}

}  // namespace

QStringList CHelper::DefaultPictureFolders()
{
    QStringList folders;
    for (const QString& root : {baseFolder(DUDA_USER_DATA), defaultDataFolder()})
        if (!root.isEmpty())
            folders.append(QDir(root).filePath(QStringLiteral("misc")));
    return folders;
}

void CHelper::LoadDefaultPictures(const QString& gamePlayerFolder, const QString& gameStaffFolder)
{
    const QStringList program = DefaultPictureFolders();
    const QStringList players = QStringList(gamePlayerFolder) + program;
    const QStringList staff = QStringList(gameStaffFolder) + program;
    defaultSkaterPicture = firstReadablePicture(players, QStringLiteral("default_player_skater.png"));
    defaultGoaliePicture = firstReadablePicture(players, QStringLiteral("default_player_goalie.png"));
    defaultPersonnelPicture = firstReadablePicture(staff, QStringLiteral("default_personnel.png"));
}
