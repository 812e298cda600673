// Trophy pictures of the open game.
#include "database/trophy_pictures.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {

// The game folder the database opened, or where the saved games keep it when the folder was not opened.
QString gameFolder()
{
    if (!g_DATABASE)
        return QString();
    if (g_DATABASE->m_pGameDir)
        return g_DATABASE->m_pGameDir->path();
    const QString saved = baseFolder(DUDA_SAVEDGAMES);
    if (saved.isEmpty() || g_DATABASE->m_sGameFolder.isEmpty())
        return QString();
    return QDir(saved).filePath(g_DATABASE->m_sGameFolder);
}

}  // namespace

QString playoffTrophyPicturePath(const CLeague* league)
{
    const QString game = gameFolder();
    if (game.isEmpty())
        return QString();
    const QDir trophies(QDir(game).filePath(QStringLiteral("graphics/trophy_pics")));
    if (league) {
        QString logo;
        league->GetLogoFileName(logo, false);
        const QString own = trophies.filePath(logo + QStringLiteral("_po_trophy.png"));
        if (!logo.isEmpty() && QFileInfo(own).isFile())
            return own;
    }
    const QString generic = trophies.filePath(QStringLiteral("po_trophy.png"));
    return QFileInfo(generic).isFile() ? generic : QString();
}
