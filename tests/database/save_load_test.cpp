// Saving and loading a game folder: round trips to identical files, the data version, failed writes that leave
// the previous save in place, damaged files that load nothing, rolling backups and the world lookups.
#include "database/database.h"
#include "support/saved_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "app/app_globals.h"
#include "world/game_settings.h"
#include "world/person_services.h"
#include "world/record_book.h"
#include "world/save_slot_index.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <functional>
#include <gtest/gtest.h>

namespace {

using FolderBytes = QMap<QString, QByteArray>;

// The world files of a folder (no sub-folders) by name.
FolderBytes folderBytes(const QDir& dir)
{
    FolderBytes bytes;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            bytes.insert(name, file.readAll());
    }
    return bytes;
}

bool worldIsEmpty()
{
    return g_ContinentList.isEmpty() && g_NationList.isEmpty() && g_StateList.isEmpty() && g_CityList.isEmpty() &&
           g_RegionList.isEmpty() && g_PlayerList.isEmpty() && g_RetiredPlayerList.isEmpty() &&
           g_TeamList.isEmpty() && g_AllStarTeamList.isEmpty() && g_NationalTeamList.isEmpty() &&
           g_LeagueList.isEmpty() && g_PersonalList.isEmpty() && g_HumanManagerList.isEmpty() &&
           g_RulesList.isEmpty() && g_TournamentList.isEmpty() && g_ArenaList.isEmpty() && g_DraftList.isEmpty() &&
           g_InjuryTypeList.isEmpty() && g_PlayerRoleList.isEmpty() && g_PlayerTemplateList.isEmpty() &&
           g_NameTable.isEmpty() && g_RecordLists.isEmpty();
}

class SaveLoadTest : public ::testing::Test
{
protected:
    SaveLoadTest() : m_previousState(g_WorldState), m_previousGameSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex)
    {
        g_WorldState = &m_state;
        g_GameSettings = &m_gameSettings;
        g_SaveSlotIndex = &m_index;
        m_settings.settings.rolling_saves = 0;
        open();
        rkv_test::buildSavedWorld(*m_db);
    }
    ~SaveLoadTest() override
    {
        m_db->CloseGame(false);
        delete m_db;
        g_WorldState = m_previousState;
        g_GameSettings = m_previousGameSettings;
        g_SaveSlotIndex = m_previousIndex;
    }

    // A new game object for the folder, as the load-game screen makes one.
    void open()
    {
        m_db = new DATABASE(QStringLiteral("Season1.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
    }
    // Clears the world, drops the game object and loads the folder into a new one.
    bool reload()
    {
        m_db->CloseGame(false);
        delete m_db;
        open();
        return m_db->LoadGame(false);
    }
    QDir gameDir() const { return QDir(QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(QStringLiteral("Season1.lg"))); }

    rkv_test::ScopedProgramFolders m_folders;
    rkv_test::ScopedSettings m_settings;
    WorldState m_state;
    GameSettings m_gameSettings;
    SaveSlotIndex m_index;
    DATABASE* m_db = nullptr;

private:
    WorldState* m_previousState;
    GameSettings* m_previousGameSettings;
    SaveSlotIndex* m_previousIndex;
};

const QStringList kWorldFiles = {
    "continents.dat", "nations.dat", "states.dat", "cities.dat", "regions.dat", "leagues.dat", "teams.dat",
    "tactic_templates.dat", "allstarteams.dat", "nationalteams.dat", "players.dat", "template.dat", "personal.dat",
    "retired.dat", "line_chemistry.dat", "rules.dat", "tournaments.dat", "arenas.dat", "injuries.dat", "draft.dat",
    "trade.dat", "trade_history.dat", "world.dat", "game_settings.dat", "scouting.dat", "central_scouting.dat",
    "league_event.dat", "tactics.dat", "player_roles.dat", "messages.dat", "names.dat", "faces_players.dat",
    "faces_personnel.dat", "records.dat"};

TEST_F(SaveLoadTest, SaveClearLoadSaveGivesIdenticalFilesAndTheSameWorld)
{
    ASSERT_TRUE(m_db->SaveGame());
    const FolderBytes first = folderBytes(gameDir());
    EXPECT_EQ(QStringList(first.keys()), [] { QStringList l = kWorldFiles; l.sort(); return l; }());
    EXPECT_TRUE(QString::fromLatin1(first.value("continents.dat").toHex()).startsWith("0000000e0032002e0039002e003100320031"));

    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    EXPECT_TRUE(m_db->m_bGameLoaded == false);  // the caller marks the game loaded
    ASSERT_TRUE(m_db->SaveGame());
    const FolderBytes second = folderBytes(gameDir());
    for (const QString& name : kWorldFiles)
        EXPECT_EQ(first.value(name), second.value(name)) << name.toStdString();

    // The reloaded world answers as the built one did.
    ASSERT_EQ(g_LeagueList.size(), 1);
    ASSERT_EQ(g_TeamList.size(), 4);
    ASSERT_EQ(g_PlayerList.size(), 24);
    EXPECT_EQ(g_RetiredPlayerList.size(), 1);
    EXPECT_EQ(g_PersonalList.size(), 3);
    EXPECT_EQ(g_HumanManagerList.size(), 1);
    const CPlayer* p = DATABASE::GetPlayer(9);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->teamId, 1);
    ASSERT_EQ(p->Contracts.size(), 1);
    EXPECT_EQ(p->Contracts[0].EndDate, QDate(2021, 6, 30));
    ASSERT_EQ(p->SkaterSeasonLines.size(), 1);
    EXPECT_EQ(p->SkaterSeasonLines.first()->goals, 3);
    EXPECT_EQ(p->SkaterSeasonLines.first()->assists, 3);
    const Game* game = DATABASE::GetGame(0, -1, 5, -1);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->m_bPlayed);
    EXPECT_EQ(game->m_iAttendance, 12002);
    EXPECT_EQ(DATABASE::GetGame(0, 0, 0, -1)->m_Date, QDate(2020, 4, 10));
    EXPECT_EQ(DATABASE::FindTournamentOfSeason(7, 2019), DATABASE::GetTournament(0));
    EXPECT_EQ(DATABASE::FindTournamentOfSeason(7, 2020), nullptr);
    EXPECT_EQ(DATABASE::FindState(101), DATABASE::GetState(1));
    ASSERT_EQ(g_TacticList.size(), 1);
    EXPECT_EQ(g_TacticList.first()->name, QStringLiteral("Trap"));
    EXPECT_EQ(g_TacticList.first()->idealRoles, QList<int32_t>({3, 4}));
    ASSERT_EQ(g_TacticTemplateList.size(), 1);
    EXPECT_EQ(g_TacticTemplateList.first()->name, QStringLiteral("Defensive plan"));
    EXPECT_EQ(g_CurrentTeam, 0);
    EXPECT_EQ(GetCurrentDate(), QDate(2020, 1, 15));
    EXPECT_EQ(m_state.season_score_list, QList<int32_t>({3, 1, 4}));
    ASSERT_EQ(m_db->m_lLeagueEvents.size(), 1);
    EXPECT_EQ(m_db->m_lLeagueEvents.first()->text, QStringLiteral("Season end"));
    ASSERT_EQ(m_db->m_lMessageLinks.size(), 1);
    EXPECT_TRUE(m_db->m_lMessageLinks.first()->read);
    // The saved-games index knows the game.
    ASSERT_NE(m_index.Find(QStringLiteral("Season1"), false), nullptr);
    EXPECT_EQ(m_index.Find(QStringLiteral("Season1"), false)->league_name, QStringLiteral("League 0"));
}

TEST_F(SaveLoadTest, AnotherDataVersionLoadsNothing)
{
    ASSERT_TRUE(m_db->SaveGame());
    QFile file(gameDir().filePath("continents.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const QByteArray wrong = QByteArray::fromHex("0032002e0039002e003100320030");  // "2.9.120"
    bytes.replace(4, wrong.size(), wrong);
    file.seek(0);
    file.write(bytes);
    file.close();

    EXPECT_FALSE(reload());
    EXPECT_EQ(m_db->LastError(), QStringLiteral("Invalid Database Version!"));
    EXPECT_TRUE(worldIsEmpty());
}

TEST_F(SaveLoadTest, AFolderWithoutContinentsIsAnotherDataVersion)
{
    EXPECT_FALSE(reload());  // the game folder exists but was never saved
    EXPECT_EQ(m_db->LastError(), QStringLiteral("Invalid Database Version!"));
    EXPECT_TRUE(worldIsEmpty());
}

TEST_F(SaveLoadTest, AWriteThatFailsAtAnyFileLeavesThePreviousSaveLoadable)
{
    ASSERT_TRUE(m_db->SaveGame());
    const FolderBytes previous = folderBytes(gameDir());
    for (const QString& failing : kWorldFiles) {
        SCOPED_TRACE(failing.toStdString());
        g_PlayerList.first()->JerseyNumber = 77;  // something to save
        m_db->m_WriteFault = [failing](const QString& name) { return name != failing; };
        EXPECT_FALSE(m_db->SaveGame());
        EXPECT_TRUE(m_db->LastError().contains(failing));
        EXPECT_EQ(folderBytes(gameDir()), previous);  // no temporary file left, nothing replaced
        m_db->m_WriteFault = nullptr;
    }
    ASSERT_TRUE(reload());
    EXPECT_EQ(g_PlayerList.first()->JerseyNumber, 2);
}

TEST_F(SaveLoadTest, ADamagedOrCutFileFailsCleanlyWithTheListsCleared)
{
    ASSERT_TRUE(m_db->SaveGame());
    const FolderBytes saved = folderBytes(gameDir());
    const QStringList damaged = {"nations.dat", "regions.dat", "players.dat", "teams.dat", "leagues.dat", "personal.dat",
                                 "retired.dat", "line_chemistry.dat", "tournaments.dat", "draft.dat", "world.dat",
                                 "league_event.dat", "messages.dat", "rules.dat"};
    for (const QString& name : damaged) {
        SCOPED_TRACE(name.toStdString());
        for (const QString& file : kWorldFiles) {  // start each case from the good save
            QFile f(gameDir().filePath(file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(saved.value(file));
        }
        QFile f(gameDir().filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray bytes = saved.value(name);
        f.write(bytes.left(bytes.size() - 3));
        f.close();

        EXPECT_FALSE(reload());
        EXPECT_TRUE(m_db->LastError().contains(name)) << m_db->LastError().toStdString();
        EXPECT_TRUE(worldIsEmpty());
        EXPECT_TRUE(m_db->m_lLeagueEvents.isEmpty());
        EXPECT_TRUE(m_db->m_lMessageLinks.isEmpty());
    }
}

TEST_F(SaveLoadTest, RollingBackupsAlternateBetweenTwoFolders)
{
    m_settings.settings.rolling_saves = 2;
    m_settings.settings.rolling_save_slot = 1;
    ASSERT_TRUE(m_db->SaveGame());  // nothing to back up yet
    EXPECT_EQ(m_settings.settings.rolling_save_slot, 2);
    const FolderBytes first = folderBytes(gameDir());
    g_PlayerList.first()->JerseyNumber = 55;
    ASSERT_TRUE(m_db->SaveGame());
    EXPECT_EQ(m_settings.settings.rolling_save_slot, 1);
    EXPECT_EQ(folderBytes(QDir(gameDir().filePath("rs_two"))), first);
    EXPECT_NE(folderBytes(gameDir()).value("players.dat"), first.value("players.dat"));
}

TEST_F(SaveLoadTest, AQuickStartHoldsTheWorldWithoutNewsAndLoadsAsTheHistoricalStart)
{
    const QDir quick(QDir(baseFolder(DUDA_CUST_DATA)).filePath("quickstart_games/Historical.quick"));
    ASSERT_TRUE(m_db->SaveQuickStart(QStringLiteral("Historical"), QStringLiteral("Two seasons ago")));
    EXPECT_TRUE(quick.exists("players.dat"));
    EXPECT_TRUE(quick.exists("graphics/logo_teams"));
    EXPECT_TRUE(quick.exists("sounds/goal_horns"));
    EXPECT_FALSE(quick.exists("messages.dat"));
    EXPECT_FALSE(quick.exists("records.dat"));
    QFile info(quick.filePath("info.dat"));
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    QDataStream in(&info);
    QString description, name;
    in >> description >> name;
    EXPECT_EQ(description, QStringLiteral("Two seasons ago"));
    EXPECT_EQ(name, QStringLiteral("Historical"));

    EXPECT_FALSE(m_db->SaveQuickStart(QStringLiteral("Historical"), QString()));
    EXPECT_EQ(m_db->LastError(), QStringLiteral("This quickstart name already exists!"));

    m_db->CloseGame(false);
    delete m_db;
    m_db = new DATABASE(QStringLiteral("History.lg"));
    g_DATABASE = m_db;
    m_state.current_date = QDate(1990, 9, 1);  // a quick start leaves the world's calendar alone
    ASSERT_TRUE(m_db->LoadGame(true)) << m_db->LastError().toStdString();
    EXPECT_EQ(g_PlayerList.size(), 24);
    EXPECT_EQ(g_TeamList.size(), 4);
    EXPECT_EQ(g_RetiredPlayerList.size(), 1);
    EXPECT_TRUE(m_db->m_lMessageLinks.isEmpty());
    EXPECT_EQ(m_state.current_date, QDate(1990, 9, 1));
}

TEST_F(SaveLoadTest, AGameWithoutANameIsNotSaved)
{
    DATABASE unnamed{QString()};
    EXPECT_FALSE(unnamed.SaveGame());
}

TEST(DatabaseObjectTest, GameNameDropsTheFolderSuffix)
{
    struct Case {
        const char* argument;
        const char* folder;
        const char* name;
    };
    const Case cases[] = {{"Season1.lg", "Season1.lg", "Season1"},
                          {"Season1.LG", "Season1.LG", "Season1.LG"},
                          {".lg", ".lg", ".lg"},
                          {"", "", ""}};
    for (const Case& c : cases) {
        DATABASE db{QString::fromUtf8(c.argument)};
        EXPECT_EQ(db.m_sGameFolder, QString::fromUtf8(c.folder)) << c.argument;
        EXPECT_EQ(db.m_sGameName, QString::fromUtf8(c.name)) << c.argument;
    }
}

TEST(DatabaseObjectTest, InboxLinksReuseDeletedSlots)
{
    DATABASE db{QStringLiteral("x")};
    for (int i = 0; i < 3; ++i)
        db.AddMessageLink(new MessageLink);
    db.m_lMessageLinks[1]->deleted = true;
    auto* link = new MessageLink;
    db.AddMessageLink(link);
    EXPECT_EQ(db.m_lMessageLinks.size(), 3);
    EXPECT_EQ(db.m_lMessageLinks[1], link);
    EXPECT_EQ(link->linkId, 2);
    auto* appended = new MessageLink;
    db.AddMessageLink(appended);
    EXPECT_EQ(appended->linkId, 4);
    EXPECT_EQ(db.GetMessage(0), nullptr);
    EXPECT_EQ(db.GetMessage(1), nullptr);
}

}  // namespace

namespace {

TEST_F(SaveLoadTest, ClosingReportsEverySeventeenStepsOnlyWithProgress)
{
    QList<int> steps;
    QObject::connect(m_db, &DATABASE::UpdateProgressBar, [&steps](int step, const QString&) { steps.append(step); });
    m_db->CloseGame(false);
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_TRUE(worldIsEmpty());
    m_db->CloseGame(true);  // an empty world: every step still runs
    EXPECT_EQ(steps, QList<int>({1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 16, 17}));
    // The inbox and the events go with the object, not with the world.
    EXPECT_EQ(m_db->m_lLeagueEvents.size(), 1);
    EXPECT_EQ(m_db->m_lMessageLinks.size(), 1);
}

TEST_F(SaveLoadTest, LoadingInstallsTheWorldServicesAndClosingRemovesThem)
{
    ASSERT_TRUE(m_db->SaveGame());
    ASSERT_TRUE(reload());
    ASSERT_NE(g_PersonWorldServices.currentDate, nullptr);
    EXPECT_EQ(g_PersonWorldServices.currentDate(), QDate(2020, 1, 15));
    ASSERT_NE(g_StaffWorldServices.teamLeagueId, nullptr);
    EXPECT_EQ(g_StaffWorldServices.teamLeagueId(2), 0);
    EXPECT_EQ(g_StaffWorldServices.teamLeagueId(99), -1);
    m_db->CloseGame(false);
    EXPECT_EQ(g_PersonWorldServices.currentDate, nullptr);
    EXPECT_EQ(g_StaffWorldServices.teamLeagueId, nullptr);
}

TEST_F(SaveLoadTest, IndexLookupsAndFinders)
{
    struct Case {
        const char* what;
        std::function<const void*(int32_t)> lookup;
        int size;
    };
    const Case cases[] = {
        {"team", [](int32_t i) -> const void* { return DATABASE::GetTeam(i); }, g_TeamList.size()},
        {"player", [](int32_t i) -> const void* { return DATABASE::GetPlayer(i); }, g_PlayerList.size()},
        {"continent", [](int32_t i) -> const void* { return DATABASE::GetContinent(i); }, g_ContinentList.size()},
        {"tournament", [](int32_t i) -> const void* { return DATABASE::GetTournament(i); }, g_TournamentList.size()},
        {"retired", [](int32_t i) -> const void* { return DATABASE::GetRetiredPlayer(i); }, g_RetiredPlayerList.size()},
        {"name", [](int32_t i) -> const void* { return DATABASE::GetName(i); }, g_NameTable.size()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.lookup(-1), nullptr) << c.what;
        EXPECT_EQ(c.lookup(c.size), nullptr) << c.what;
        if (c.size > 0) {
            EXPECT_NE(c.lookup(c.size - 1), nullptr) << c.what;
        }
    }
    EXPECT_EQ(DATABASE::FindRegion(-5), nullptr);
    EXPECT_EQ(DATABASE::FindRegion(1), g_RegionList.first());
    EXPECT_EQ(DATABASE::GetState(100), nullptr);      // by position
    EXPECT_EQ(DATABASE::FindState(100), g_StateList.first());  // by the state's own id
    auto* allStar = new Game;
    g_LeagueList.first()->m_lAllStarGames.append(allStar);
    EXPECT_EQ(DATABASE::GetGame(0, -1, 0, 4), allStar);
    EXPECT_EQ(DATABASE::GetGame(0, -1, 0, 0), nullptr);
    EXPECT_EQ(DATABASE::GetGame(0, -1, 0, -1), g_LeagueList.first()->m_lGames.first());
    EXPECT_EQ(DATABASE::GetGame(0, 0, 0, -1), g_TournamentList.first()->m_lGames.first());
    const int lastSmith = int(g_NameTable.size()) + 1;  // the world already holds its default names
    auto* smith = new NameEntry;
    smith->name = QStringLiteral("Smith");
    g_NameTable.append(smith);
    auto* smith2 = new NameEntry;
    smith2->name = QStringLiteral("Smith");
    g_NameTable.append(smith2);
    EXPECT_EQ(DATABASE::FindNameIndex(QStringLiteral("Smith")), lastSmith);  // the last match counts
    EXPECT_EQ(DATABASE::FindNameIndex(QStringLiteral("smith")), -1);
    EXPECT_EQ(m_db->FindNationById(int32_t(g_NationList.size())), nullptr);
    EXPECT_EQ(m_db->FindNationById(1), g_NationList.at(1));
}

}  // namespace
