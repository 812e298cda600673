// A game folder saved from the small saved world, for tests that damage, interrupt and reload saves: the
// program folders, settings and world objects of one test, reloading, snapshots of the folder's files and a
// summary of the world that tells one save from another.
#pragma once

#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "world/texts/text_engine.h"
#include "support/saved_world.h"
#include "support/scoped_globals.h"
#include "world/game_settings.h"
#include "world/record_book.h"
#include "world/save_slot_index.h"
#include "world/stat_lines.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVector>

namespace rkv_test {

// The files of a folder and its sub-folders by path relative to it. The lock file of the program that has the game
// open is no part of the game.
using FolderFiles = QMap<QString, QByteArray>;

inline FolderFiles folderFiles(const QDir& dir)
{
    FolderFiles files;
    QDirIterator it(dir.absolutePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == DATABASE::GameLockFileName())
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(dir.relativeFilePath(path), file.readAll());
    }
    return files;
}

// Makes the folder hold exactly these files (sub-folders stay, their files follow the map).
inline void restoreFolderFiles(const QDir& dir, const FolderFiles& files)
{
    for (const QString& name : folderFiles(dir).keys())
        QFile::remove(dir.absoluteFilePath(name));
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString path = dir.absoluteFilePath(it.key());
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(it.value());
    }
}

// What tells two saves of the world apart, read from several world files: the date (world.dat), the list
// sizes, the played games and goals (leagues.dat), the clubs' standings (teams.dat) and the jersey numbers
// (players.dat).
struct WorldSummary {
    QDate date;
    QList<int> sizes;
    QList<int> playedGames;    // per league
    QList<int> goals;          // per league
    QList<int> standingsGames; // per club
    QList<int> standingsWins;  // per club
    QList<int> jerseys;        // per player

    bool operator==(const WorldSummary& o) const
    {
        return date == o.date && sizes == o.sizes && playedGames == o.playedGames && goals == o.goals &&
               standingsGames == o.standingsGames && standingsWins == o.standingsWins && jerseys == o.jerseys;
    }
};

inline WorldSummary summarizeWorld()
{
    WorldSummary s;
    s.date = g_WorldState ? g_WorldState->current_date : QDate();
    s.sizes = {g_LeagueList.size(), g_TeamList.size(), g_PlayerList.size(), g_PersonalList.size(),
               g_RetiredPlayerList.size(), g_TournamentList.size(), g_RulesList.size(), g_NameTable.size()};
    for (const CLeague* league : g_LeagueList) {
        int played = 0, goals = 0;
        for (const Game* game : league->m_lGames)
            if (game->m_bPlayed) {
                ++played;
                goals += game->m_nHomeGoals + game->m_nAwayGoals;
            }
        s.playedGames.append(played);
        s.goals.append(goals);
    }
    for (const CTeam* team : g_TeamList) {
        s.standingsGames.append(team->currentStatLine.GetGamesPlayed());
        s.standingsWins.append(team->currentStatLine.regulationWins);
    }
    for (const CPlayer* player : g_PlayerList)
        s.jerseys.append(player->JerseyNumber);
    return s;
}

// Sets every club's standings from the played league games: a win, a loss or a tie per game.
inline void bookStandings()
{
    for (CTeam* team : g_TeamList)
        team->currentStatLine = TeamStatLine();
    for (const CLeague* league : g_LeagueList)
        for (const Game* game : league->m_lGames) {
            if (!game->m_bPlayed)
                continue;
            TeamStatLine& home = g_TeamList.at(game->m_nHomeTeamId)->currentStatLine;
            TeamStatLine& away = g_TeamList.at(game->m_nAwayTeamId)->currentStatLine;
            if (game->m_nHomeGoals > game->m_nAwayGoals) {
                ++home.regulationWins;
                ++away.regulationLosses;
            } else if (game->m_nHomeGoals < game->m_nAwayGoals) {
                ++away.regulationWins;
                ++home.regulationLosses;
            } else {
                ++home.ties;
                ++away.ties;
            }
        }
}

// True when every club's standings count exactly its played league games.
inline bool standingsAgreeWithGames()
{
    QVector<int> games(g_TeamList.size(), 0);
    for (const CLeague* league : g_LeagueList)
        for (const Game* game : league->m_lGames)
            if (game->m_bPlayed && game->m_nHomeTeamId < games.size() && game->m_nAwayTeamId < games.size()) {
                ++games[game->m_nHomeTeamId];
                ++games[game->m_nAwayTeamId];
            }
    for (int t = 0; t < g_TeamList.size(); ++t)
        if (g_TeamList.at(t)->currentStatLine.GetGamesPlayed() != games.at(t))
            return false;
    return true;
}

// True when every world list is empty (a failed load leaves nothing behind).
inline bool worldListsEmpty()
{
    return g_ContinentList.isEmpty() && g_NationList.isEmpty() && g_StateList.isEmpty() && g_CityList.isEmpty() &&
           g_RegionList.isEmpty() && g_PlayerList.isEmpty() && g_RetiredPlayerList.isEmpty() &&
           g_TeamList.isEmpty() && g_AllStarTeamList.isEmpty() && g_NationalTeamList.isEmpty() &&
           g_LeagueList.isEmpty() && g_PersonalList.isEmpty() && g_HumanManagerList.isEmpty() &&
           g_RulesList.isEmpty() && g_TournamentList.isEmpty() && g_ArenaList.isEmpty() && g_DraftList.isEmpty() &&
           g_InjuryTypeList.isEmpty() && g_PlayerRoleList.isEmpty() && g_PlayerTemplateList.isEmpty() &&
           g_NameTable.isEmpty() && g_TradeOfferList.isEmpty() && g_TradeHistoryList.isEmpty() &&
           g_TacticList.isEmpty() && g_TacticTemplateList.isEmpty() && g_RecordLists.isEmpty() &&
           g_OlympicHostCityList.isEmpty();
}

// Writes another data version ("2.9.120", of the same length) over the one at the start of the folder's
// continents.dat; false when the file cannot be rewritten.
inline bool writeOtherDataVersion(const QDir& gameDir)
{
    QFile file(gameDir.filePath(QStringLiteral("continents.dat")));
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const QByteArray other = QByteArray::fromHex("0032002e0039002e003100320030");
    bytes.replace(4, other.size(), other);
    return file.seek(0) && file.write(bytes) == bytes.size();
}

// Closes the open game and its world (or, without a game, the world alone) and drops the game and its text
// engine, so that the next game starts from empty lists.
inline void closeOpenGame()
{
    if (!g_DATABASE)
        g_DATABASE = new DATABASE(QString());
    g_DATABASE->CloseGame(false);
    delete g_DATABASE;
    g_DATABASE = nullptr;
    delete g_TextEngine;
    g_TextEngine = nullptr;
}

// Program folders of their own under a temporary folder for the life of the object.
class PrivateProgramFolders
{
public:
    PrivateProgramFolders() : m_previous(g_FolderList)
    {
        QStringList folders;
        for (int i = 0; i < DUDA_FOLDER_COUNT; ++i) {
            const QString path = m_root.filePath(QStringLiteral("base%1").arg(i));
            QDir().mkpath(path);
            folders.append(path);
        }
        g_FolderList = folders;
    }
    ~PrivateProgramFolders() { g_FolderList = m_previous; }
    PrivateProgramFolders(const PrivateProgramFolders&) = delete;
    PrivateProgramFolders& operator=(const PrivateProgramFolders&) = delete;

private:
    QTemporaryDir m_root;
    QStringList m_previous;
};

// The program folders, settings and world objects of one test and an open game "Season1.lg" holding the
// saved world (not yet saved).
class SavedGameFolder
{
public:
    explicit SavedGameFolder(const SavedWorldShape& shape = SavedWorldShape())
        : m_previousState(g_WorldState), m_previousGameSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex)
    {
        g_WorldState = &state;
        g_GameSettings = &gameSettings;
        g_SaveSlotIndex = &index;
        settings.settings.rolling_saves = 0;
        open();
        buildSavedWorld(*db, shape);
    }
    ~SavedGameFolder()
    {
        db->CloseGame(false);
        delete db;
        g_WorldState = m_previousState;
        g_GameSettings = m_previousGameSettings;
        g_SaveSlotIndex = m_previousIndex;
    }
    SavedGameFolder(const SavedGameFolder&) = delete;
    SavedGameFolder& operator=(const SavedGameFolder&) = delete;

    // A new game object for the folder, as the load-game screen makes one.
    void open()
    {
        db = new DATABASE(QStringLiteral("Season1.lg"));
        g_DATABASE = db;
        db->CreateGameFolders();
    }
    // Clears the world, drops the game object and loads the folder into a new one.
    bool reload()
    {
        db->CloseGame(false);
        delete db;
        open();
        return db->LoadGame(false);
    }
    QDir gameDir() const { return QDir(QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(QStringLiteral("Season1.lg"))); }

    PrivateProgramFolders folders;
    ScopedSettings settings;
    WorldState state;
    GameSettings gameSettings;
    SaveSlotIndex index;
    DATABASE* db = nullptr;

private:
    WorldState* m_previousState;
    GameSettings* m_previousGameSettings;
    SaveSlotIndex* m_previousIndex;
};

// A letter with a text of its own to the world's first staff member, delivered as the inbox's letters are: for the
// tests of what a save, a load or a backup makes of the letters' texts.
inline void deliverLetter(const QString& title, const QString& body)
{
    auto* letter = new Message;
    letter->StampPersonal(g_PersonalList.first());
    letter->SetTitle(title);
    letter->SetBody(body);
    DeliverMessage(letter, false);
}

}  // namespace rkv_test
