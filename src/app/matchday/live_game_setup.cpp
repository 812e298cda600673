// The live game's coaching rule, sound files and stored speeds.
#include "app/matchday/live_game_setup.h"

#include "foundation/settings_file.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "engine/sim.h"
#include "world/person.h"
#include "world/personal.h"
#include "foundation/settings.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <limits>

// Derives the live game's starting conditions from global state: the current manager and the
// simulation's teams decide the coaching, the open database gives the sound folders, and the
// program settings hold the speeds and watch mode. When a source is absent, its reader returns an
// empty or default result. The speeds and the watch mode are stored through one helper that writes
// the settings file at once, while the stoppages switch lives only in a variable of the running
// program.
LiveGameCoaching liveGameCoaching(const CPersonal* manager, const CTeam* home, const CTeam* away)
{
    LiveGameCoaching c;
    if (!manager || !home)
        return c;
    if (home->teamType == TEAM_TYPE_NATIONAL) {
        const int32_t national = manager->nationalTeamId;
        c.homeCoached = national != -1 && national == home->id;
        // Needs homeCoached decided first: the home side takes precedence, so at most one side is
        // ever his.
        c.awayCoached = away && national != -1 && national == away->id && !c.homeCoached;
    } else if (manager->job == JOB_GM_HEAD_COACH) {
        const int32_t club = manager->GetTeamId();
        c.homeCoached = club != -1 && club == home->id;
        c.awayCoached = away && club != -1 && club == away->id && !c.homeCoached;
    }
    // A club game under a manager with any other job reaches this line with both flags false, so
    // he only watches.
    c.watchOnly = !c.homeCoached && !c.awayCoached;
    return c;
}

LiveGameCoaching currentLiveGameCoaching()
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    return g_CSim ? liveGameCoaching(manager, g_CSim->homeTeam, g_CSim->awayTeam) : LiveGameCoaching();
}

namespace {

QString backgroundSound(const char* name)
{
    const QDir* dir = g_DATABASE ? g_DATABASE->m_pBackgroundSoundDir : nullptr;
    return dir ? dir->filePath(QString::fromLatin1(name)) : QString();
}

QString logoName(const CTeam* team)
{
    QString name;
    team->GetLogoFileName(name, false);
    return name;
}

}  // namespace

QString crowdSoundPath()
{
    return backgroundSound("crowd_main1.wav");
}

QString booSoundPath()
{
    return backgroundSound("boo_heavy3.wav");
}

QString goalHornPathIn(const QDir& goalHorns, const CTeam* home)
{
    if (!home)
        return QString();
    const QString own = goalHorns.filePath(logoName(home) + QStringLiteral(".wav"));
    // Only the club's own file is looked for on disk; the path of default.wav is returned without
    // that check.
    return QFileInfo(own).isFile() ? own : goalHorns.filePath(QStringLiteral("default.wav"));
}

QString goalHornPath(const CTeam* home)
{
    const QDir* dir = g_DATABASE ? g_DATABASE->m_pGoalHornDir : nullptr;
    return dir ? goalHornPathIn(*dir, home) : QString();
}

LiveGameSpeeds storedLiveGameSpeeds()
{
    LiveGameSpeeds s;
    if (g_CSettings) {
        s.clockLevel = g_CSettings->clock_speed;
        s.playByPlayLevel = g_CSettings->pbp_speed;
        s.watchMode = g_CSettings->watch_mode;
    }
    return s;
}

namespace {

// The settings keep one byte per value; a value that does not fit is not stored.
void store(uint8_t CSettings::*field, int value)
{
    // The range is tested before the narrowing cast, which would turn 256 into 0. Both -1 and 256
    // leave the setting and the file untouched.
    if (!g_CSettings || value < 0 || value > std::numeric_limits<uint8_t>::max())
        return;
    g_CSettings->*field = uint8_t(value);
    writeSettingsFile();
}

}  // namespace

void storeClockSpeed(int level)
{
    store(&CSettings::clock_speed, level);
}

void storePlayByPlaySpeed(int level)
{
    store(&CSettings::pbp_speed, level);
}

void storeWatchMode(int mode)
{
    // Only the upper bound is tested here, since store() already refuses negative values.
    if (mode <= 5)
        store(&CSettings::watch_mode, mode);
}

namespace {

bool s_liveGameStoppages = true;

}  // namespace

bool liveGameStoppages()
{
    return s_liveGameStoppages;
}

void storeLiveGameStoppages(bool on)
{
    s_liveGameStoppages = on;
}
