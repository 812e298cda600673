// Pictures of the open game: trophies and arena backgrounds.
#include "database/trophy_pictures.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {

// The game folder the database opened, or where the saved games keep it when the folder was not opened.
QString gameFolder()
{
    if (!g_DATABASE)
        return QString();
    // The opened folder wins. Otherwise the path is joined from the saved games folder and the
    // game's folder name, and if either part is empty the result is empty rather than a path to
    // some other folder.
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
        // An empty logo name would give "_po_trophy.png", so it is ruled out below and the generic
        // picture is tried instead.
        const QString own = trophies.filePath(logo + QStringLiteral("_po_trophy.png"));
        if (!logo.isEmpty() && QFileInfo(own).isFile())
            return own;
    }
    const QString generic = trophies.filePath(QStringLiteral("po_trophy.png"));
    return QFileInfo(generic).isFile() ? generic : QString();
}

QString arenaBackgroundPathIn(const QDir& graphics, const CTeam* team, int windowWidth, int currentYear)
{
    if (!team)
        return QString();
    QDir folder(graphics.filePath(QStringLiteral("arena_background")));
    if (!folder.exists())
        folder.setPath(graphics.filePath(QStringLiteral("arena_backgrounds")));
    if (!folder.exists())
        return QString();
    QString logo;
    team->GetLogoFileName(logo, false);
    // There are just two sizes: a window of 1919 pixels still gets "1280".
    const QString width = windowWidth >= 1920 ? QStringLiteral("1920") : QStringLiteral("1280");
    // With 2024 as the current year the search runs 2025, 2024 and so on down to 1901, so the
    // first hit is the newest picture.
    for (int year = currentYear + 1; year >= 1901; --year) {
        // The first arg() fills %1 and %2 together and leaves %3 for the year, as in
        // "hawks_1920_2025.png".
        const QString path = folder.filePath(QStringLiteral("%1_%2_%3.png").arg(logo, width).arg(year));
        if (QFileInfo(path).isFile())
            return path;
    }
    const QString path = folder.filePath(QStringLiteral("%1_%2.png").arg(logo, width));
    return QFileInfo(path).isFile() ? path : QString();
}

QString arenaBackgroundPath(const CTeam* team, int windowWidth)
{
    const QDir* game = g_DATABASE ? g_DATABASE->m_pGameDir : nullptr;
    if (!game || !team)
        return QString();
    // Without a valid date the year is 1900, so the search tries only 1901 and then the picture
    // without a year.
    const int year = g_WorldState && g_WorldState->current_date.isValid() ? g_WorldState->current_date.year() : 1900;
    return arenaBackgroundPathIn(QDir(game->filePath(QStringLiteral("graphics"))), team, windowWidth, year);
}

QPixmap allStarAwardPicture()
{
    const QString path = Award::FindAllStarPictureFile(DATABASE::GetGameName());
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}
