// CTeam: loading the team logo on first use, with a random logo for a team that has none, and the logo counters.
#include "world/teams/team.h"

#include "foundation/trace_log.h"
#include "database/database.h"
#include "engine/sim.h"
#include "world/logo_counters.h"
#include "world/world_state.h"

#include <QtGui/QImage>
#include <limits>

LogoCounters g_LogoCounters;

void countLogo(int32_t& counter)
{
    if (counter < std::numeric_limits<int32_t>::max())
        ++counter;
}

void writeLogoCountersToTrace()
{
    if (!g_trace_mode)
        return;
    writeTraceLine(QStringLiteral("Logos read from disk: %1").arg(g_LogoCounters.readFromDisk));
    writeTraceLine(QStringLiteral("Logos read from memory: %1").arg(g_LogoCounters.readFromMemory));
    writeTraceLine(QStringLiteral("Logos created (random): %1").arg(g_LogoCounters.createdRandom));
}

namespace {

// The picture the last team logo was loaded into; the logo of a team without a cached copy.
QImage& sharedTeamLogo()
{
    static QImage image;
    return image;
}

}  // namespace

bool CTeam::LoadLogo()
{
    if (!g_DATABASE || !g_DATABASE->m_pTeamLogoDir)
        return false;
    QString fileName;
    GetLogoFileName(fileName, false);
    // Historical games show the default league logo for top-league clubs whose own logo is missing.
    const bool allowFallback = g_CSim && g_WorldState && g_WorldState->game_mode == 2 && leagueId == 0;
    return g_DATABASE->LoadLogo(g_DATABASE->m_pTeamLogoDir, logo, fileName, sharedTeamLogo(), allowFallback);
}

const QImage& CTeam::GetLogo()
{
    if (logo && !logo->isNull()) {
        countLogo(g_LogoCounters.readFromMemory);
        return *logo;
    }
    countLogo(g_LogoCounters.readFromDisk);
    if (g_DATABASE && !LoadLogo()) {
        countLogo(g_LogoCounters.createdRandom);
        g_DATABASE->create_random_team_logo(this);
        LoadLogo();
    } else if (!g_DATABASE) {
        // Without a game the shared picture may still hold another team's logo.
        sharedTeamLogo() = QImage();
    }
    if (logo && !logo->isNull())
        return *logo;
    return sharedTeamLogo();
}
