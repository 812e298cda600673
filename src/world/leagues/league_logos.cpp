// CLeague: loading the league logo on first use, with a random logo for a league that has none.
#include "world/leagues/league.h"

#include "database/database.h"

#include <QtGui/QImage>

namespace {

// The picture the last league logo was loaded into: what GetLogo shows while logo caching is off.
QImage& sharedLeagueLogo()
{
    static QImage image;
    return image;
}

}  // namespace

bool CLeague::LoadLogo()
{
    if (!g_DATABASE)
        return false;
    QString fileName;
    GetLogoFileName(fileName, false);
    return g_DATABASE->LoadLogo(g_DATABASE->m_pLeagueLogoDir, m_pLogo, fileName, sharedLeagueLogo(), false);
}

const QImage& CLeague::GetLogo()
{
    if (m_pLogo)
        return *m_pLogo;
    if (!g_DATABASE) {
        sharedLeagueLogo() = QImage();
        return sharedLeagueLogo();
    }
    if (!LoadLogo()) {
        g_DATABASE->create_random_league_logo(this);
        LoadLogo();
    }
    return m_pLogo ? *m_pLogo : sharedLeagueLogo();
}
