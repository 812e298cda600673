// CTournament: the logo file name and loading the tournament logo on first use, with a random logo when the game has none.
#include "world/tournaments/tournament.h"

#include "database/database.h"
#include "foundation/file_utils.h"

#include <QtGui/QColor>
#include <QtGui/QImage>

namespace {

// The picture the last tournament logo was loaded into: what GetLogo shows while logo caching is off.
QImage& sharedTournamentLogo()
{
    static QImage image;
    return image;
}

}  // namespace

void CTournament::GetLogoFileName(QString& out, bool withExtension) const
{
    out = GetNameWithoutYear();
    out.replace(QLatin1Char('.'), QLatin1Char('_'));
    out = sanitizeFileName(out);
    if (withExtension)
        out += QStringLiteral(".png");
}

bool CTournament::LoadLogo()
{
    if (!g_DATABASE || !g_DATABASE->m_pTournamentLogoDir)
        return false;
    QString fileName;
    GetLogoFileName(fileName, false);
    return g_DATABASE->LoadLogo(g_DATABASE->m_pTournamentLogoDir, m_pLogo, fileName, sharedTournamentLogo(), false);
}

const QImage& CTournament::GetLogo()
{
    if (m_pLogo)
        return *m_pLogo;
    if (!g_DATABASE) {
        // Without a game the shared picture may still hold another tournament's logo.
        sharedTournamentLogo() = QImage();
        return sharedTournamentLogo();
    }
    if (!LoadLogo()) {
        QString fileName;
        GetLogoFileName(fileName, true);
        g_DATABASE->create_random_logo(g_DATABASE->m_pTournamentLogoDir, fileName, QColor(255, 255, 255),
                                       QColor(0, 0, 0));
        LoadLogo();
    }
    return m_pLogo ? *m_pLogo : sharedTournamentLogo();
}
