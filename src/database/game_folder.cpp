// Game names, and creating, filling and removing a new game's folder.
#include "database/game_folder.h"

#include "foundation/folder_copy.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace GameFolder
{
QString normaliseGameName(const QString& typed)
{
    return typed.simplified();
}

QString checkGameName(const QString& normalised)
{
    static const QString invalid = QStringLiteral("Invalid Game Name!");
    // The user is told what to change, not only that the name was refused.
    static const QString leadsOut =
        QStringLiteral("Invalid Game Name! A game name may not contain / \\ .. or control characters.");
    if (normalised.isEmpty())
        return invalid;
    if (normalised.contains(QLatin1Char('/')) || normalised.contains(QLatin1Char('\\')) ||
        normalised.contains(QStringLiteral("..")))
        return leadsOut;
    for (QChar c : normalised)
        if (c.category() == QChar::Other_Control)
            return leadsOut;
    return QString();
}

QString checkNewGameName(const QString& normalised)
{
    const QString reason = checkGameName(normalised);
    if (!reason.isEmpty() || normalised.size() <= kMaxGameNameLength)
        return reason;
    return QStringLiteral("Invalid Game Name! A game name may have at most %1 characters.").arg(kMaxGameNameLength);
}

CreateResult createGameFolder(const QString& typed, const QString& savedGamesFolder)
{
    CreateResult result;
    const QString name = normaliseGameName(typed);
    result.error = checkNewGameName(name);
    if (!result.error.isEmpty())
        return result;
    result.name = name + QStringLiteral(".lg");
    QDir base(savedGamesFolder);
    result.folder = QDir::cleanPath(base.absoluteFilePath(result.name));
    if (QFileInfo::exists(result.folder))
    {
        result.error = QStringLiteral("This game name already exists!");
        return result;
    }
    if (!base.mkpath(QStringLiteral(".")) || !base.mkdir(result.name))
    {
        result.error = QStringLiteral("Could not create game folder!");
        return result;
    }
    result.ok = true;
    return result;
}

bool copyQuickStart(const QString& quickStartFolder, const QString& gameFolder, QString* error)
{
    FolderCopyCounts counts;
    if (!copyFolder(quickStartFolder, gameFolder, counts, true, true) || counts.fileErrors > 0 ||
        counts.folderErrors > 0)
    {
        if (error)
            *error = QStringLiteral("Could not open game folder!");
        return false;
    }
    return true;
}

void removeGameFolder(const QString& gameFolder, const QString& savedGamesFolder)
{
    const QString base = QDir::cleanPath(QDir(savedGamesFolder).absolutePath()) + QLatin1Char('/');
    const QString folder = QDir::cleanPath(QDir(gameFolder).absolutePath());
    if (!folder.startsWith(base) || folder.size() <= base.size())
        return;
    QDir(folder).removeRecursively();
}
}
