// NewGameWorkplace: what a new game's road from a quick start needs around it in a test or benchmark.
#pragma once

#include "app/navigation/app_globals.h"
#include "foundation/folder_copy.h"
#include "foundation/globals.h"
#include "engine/sim.h"
#include "support/saved_game_folder.h"
#include "support/scoped_globals.h"
#include "world/game_settings.h"
#include "world/save_slot_index.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QString>

namespace rkv_test {

// Private program folders, settings (no rolling saves) and the world objects a game runs on, made the program's
// for the life of the object; at its end the open game is closed and the earlier objects come back. The caller
// places the quick start at quickStartFolder() (a link is enough when the road only reads it).
class NewGameWorkplace
{
public:
    NewGameWorkplace()
        : m_previousState(g_WorldState), m_previousGameSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousSim(g_CSim), m_previousManager(g_CurrentManagerIndex),
          m_previousTeam(g_CurrentTeam)
    {
        g_WorldState = &state;
        g_GameSettings = &gameSettings;
        g_SaveSlotIndex = &index;
        g_CSim = &sim;
        settings.settings.rolling_saves = 0;
    }
    ~NewGameWorkplace()
    {
        closeOpenGame();
        g_WorldState = m_previousState;
        g_GameSettings = m_previousGameSettings;
        g_SaveSlotIndex = m_previousIndex;
        g_CSim = m_previousSim;
        g_CurrentManagerIndex = m_previousManager;
        g_CurrentTeam = m_previousTeam;
    }
    NewGameWorkplace(const NewGameWorkplace&) = delete;
    NewGameWorkplace& operator=(const NewGameWorkplace&) = delete;

    // "<custom data>/quickstart_games/<name>"; its parent folder exists.
    static QString quickStartFolder(const QString& name = QStringLiteral("OpeningDay.quick"))
    {
        const QDir quickStarts(QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("quickstart_games")));
        QDir().mkpath(quickStarts.path());
        return quickStarts.filePath(name);
    }

    // The shipped storylines and texts (the "default_data" below `dataFolder`, the checkout's data folder) copied
    // into the custom-data folder, as the program's first start installs them: without them the world's news comes
    // without its texts and no storyline runs, so a world played here would not be the one a player plays. Returns
    // the part that could not be installed, or an empty text.
    static QString installShippedStorylinesAndTexts(const QString& dataFolder)
    {
        const QDir shipped(QDir(dataFolder).filePath(QStringLiteral("default_data")));
        for (const QString& part : {QStringLiteral("storylines"), QStringLiteral("text")}) {
            const QString target = QDir(baseFolder(DUDA_CUST_DATA)).filePath(part);
            QDir().mkpath(target);
            FolderCopyCounts counts;
            if (!copyFolder(shipped.filePath(part), target, counts, true, false))
                return part;
        }
        return QString();
    }

    PrivateProgramFolders folders;
    ScopedSettings settings;
    WorldState state;
    GameSettings gameSettings;
    SaveSlotIndex index;
    CSim sim;

private:
    WorldState* m_previousState;
    GameSettings* m_previousGameSettings;
    SaveSlotIndex* m_previousIndex;
    CSim* m_previousSim;
    int32_t m_previousManager;
    int32_t m_previousTeam;
};

}  // namespace rkv_test
