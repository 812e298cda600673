// The two roads that begin at the opening-day quick start the build writes: a modern game copied into a new game
// folder and loaded, and the base world a fictional world is built on; with the name checks of a new game and
// quick starts that are damaged or incomplete.
#include "app/start/modern_game_start.h"
#include "database/base_world_import.h"
#include "database/database.h"
#include "database/game_folder.h"
#include "engine/tactic.h"
#include "engine/tactic_template.h"
#include "foundation/file_utils.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "world/texts/text_engine.h"
#include "foundation/user_messages.h"
#include "platform/durable_files.h"
#include "platform/folder_lock.h"
#include "support/mini_world.h"
#include "support/saved_game_folder.h"
#include "support/scoped_globals.h"
#include "world/continent.h"
#include "world/game_settings.h"
#include "world/injury_type.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/players/player_template.h"
#include "world/leagues/league.h"
#include "foundation/settings.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QPair>
#include <QtCore/QSysInfo>
#include <functional>
#include <string>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

// The reason given for a name that would lead out of the saved-games folder.
constexpr const char* kQuickStartRoadsLeadsOut = "Invalid Game Name! A game name may not contain / \\ .. or control characters.";

ModernGameStart named(const QString& typedName)
{
    ModernGameStart start;
    start.typedName = typedName;
    return start;
}

template <class T>
void emptyList(QList<T*>& list)
{
    qDeleteAll(list);
    list.clear();
}

// Private program folders holding a copy of the built opening-day quick start (and, when asked, a broken copy
// under another name), with the world objects a load needs.
class QuickStartRoads : public ::testing::Test
{
protected:
    QuickStartRoads()
        : m_previousState(g_WorldState), m_previousGameSettings(g_GameSettings)
    {
        g_WorldState = &m_state;
        g_GameSettings = &m_gameSettings;
    }
    ~QuickStartRoads() override
    {
        if (g_DATABASE) {
            g_DATABASE->CloseGame(false);
            delete g_DATABASE;
            g_DATABASE = nullptr;
        }
        delete g_TextEngine;
        g_TextEngine = nullptr;
        rkv_test::clearGeography();
        emptyList(g_PlayerTemplateList);
        emptyList(g_TacticTemplateList);
        emptyList(g_TacticList);
        emptyList(g_PlayerRoleList);
        emptyList(g_InjuryTypeList);
        clearNameTable();
        g_WorldState = m_previousState;
        g_GameSettings = m_previousGameSettings;
    }
    // The built quick start itself stands in the custom data (it is only read); copies are made for damage.
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(quickStart("")));
        ASSERT_TRUE(QFile::link(builtFolder(), quickStart("OpeningDay.quick")));
    }
    static QString builtFolder() { return QStringLiteral(RKV_OPENING_DAY_DIR); }

    static QString quickStart(const char* name)
    {
        return QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("quickstart_games/") + QLatin1String(name));
    }
    // A copy of the opening day's world files (without its pictures and sounds) as another quick start.
    static QString worldCopy(const char* name)
    {
        const QString copy = quickStart(name);
        EXPECT_TRUE(QDir().mkpath(copy));
        const QDir built(builtFolder());
        for (const QString& file : built.entryList(QDir::Files))
            EXPECT_TRUE(QFile::copy(built.filePath(file), QDir(copy).filePath(file)));
        return copy;
    }
    static QString brokenCopy() { return worldCopy("Broken.quick"); }
    static QStringList savedGames()
    {
        return QDir(baseFolder(DUDA_SAVEDGAMES)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }
    static void cutShort(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(file.size() / 2));
    }
    static void writeText(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    rkv_test::PrivateProgramFolders m_folders;
    rkv_test::ScopedSettings m_settings;
    WorldState m_state;
    GameSettings m_gameSettings;
    WorldState* m_previousState;
    GameSettings* m_previousGameSettings;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
};

TEST_F(QuickStartRoads, AGameNameIsCheckedBeforeItsFolderIsMade)
{
    const QString saved = baseFolder(DUDA_SAVEDGAMES);
    ASSERT_TRUE(QDir(saved).mkdir(QStringLiteral("Season.lg")));
    struct Case
    {
        const char* typed;
        const char* error;
        const char* folder;  // made on success
    };
    const Case cases[] = {
        {"", "Invalid Game Name!", nullptr},
        {"   \t ", "Invalid Game Name!", nullptr},
        {"a/b", kQuickStartRoadsLeadsOut, nullptr},
        {"a\\b", kQuickStartRoadsLeadsOut, nullptr},
        {"..", kQuickStartRoadsLeadsOut, nullptr},
        {"../Escape", kQuickStartRoadsLeadsOut, nullptr},
        {"Season", "This game name already exists!", nullptr},
        {"  Season ", "This game name already exists!", nullptr},
        {"  My   First\tGame ", "", "My First Game.lg"},
    };
    for (const Case& c : cases) {
        const GameFolder::CreateResult r = GameFolder::createGameFolder(QString::fromUtf8(c.typed), saved);
        EXPECT_EQ(r.error, QString::fromLatin1(c.error)) << '"' << c.typed << '"';
        EXPECT_EQ(r.ok, c.folder != nullptr);
        if (c.folder) {
            EXPECT_TRUE(QFileInfo(QDir(saved).filePath(QLatin1String(c.folder))).isDir());
        }
    }
    EXPECT_EQ(savedGames(), (QStringList{"My First Game.lg", "Season.lg"}));

    // The longest name that is taken, and one character more; blanks around it do not count.
    const QString longest = QStringLiteral("  ") + QString(131, QLatin1Char('n')) + QStringLiteral("  ");
    EXPECT_TRUE(GameFolder::createGameFolder(longest, saved).ok);
    const GameFolder::CreateResult tooLong = GameFolder::createGameFolder(QString(132, QLatin1Char('n')), saved);
    EXPECT_FALSE(tooLong.ok);
    EXPECT_EQ(tooLong.error, QStringLiteral("Invalid Game Name! A game name may have at most 131 characters."));
    EXPECT_EQ(GameFolder::createGameFolder(QStringLiteral("a") + QChar(1) + QStringLiteral("b"), saved).error, QString::fromLatin1(kQuickStartRoadsLeadsOut));
    // One length for every road that names a game; a game saved under a longer name before still passes the
    // check the loading road makes.
    EXPECT_EQ(GameFolder::checkGameName(QString(200, QLatin1Char('n'))), tooLong.error);
    EXPECT_TRUE(isSafeFolderName(QString(200, QLatin1Char('n')) + QStringLiteral(".lg")));
    QDir(saved).rmdir(QString(131, QLatin1Char('n')) + QStringLiteral(".lg"));

    // A saved-games "folder" that is a file cannot hold a game.
    QTemporaryDir scratch;
    const QString notAFolder = QDir(scratch.path()).filePath(QStringLiteral("file"));
    writeText(notAFolder, "x");
    EXPECT_EQ(GameFolder::createGameFolder(QStringLiteral("Game"), notAFolder).error,
              QStringLiteral("Could not create game folder!"));
}

TEST_F(QuickStartRoads, ARefusedNameOpensNoGameAndLeavesNoFolder)
{
    const std::string tooLong(300, 'x');
    const struct {
        const char* typed;
        const char* reason;
    } refused[] = {{"", "Invalid Game Name!"},
                   {"x/y", kQuickStartRoadsLeadsOut},
                   {"..", kQuickStartRoadsLeadsOut},
                   {tooLong.c_str(), "Invalid Game Name! A game name may have at most 131 characters."}};
    for (const auto& c : refused) {
        const ModernGameStarted r = startModernGame(named(QString::fromLatin1(c.typed)), progress, messages);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, QString::fromLatin1(c.reason));
        EXPECT_EQ(messages.lastText(), QString::fromLatin1(c.reason));
        EXPECT_EQ(messages.entries.back().title, QStringLiteral("Error!"));
    }
    EXPECT_EQ(g_DATABASE, nullptr);
    EXPECT_TRUE(savedGames().isEmpty());
}

TEST_F(QuickStartRoads, TheModernRoadLoadsTheOpeningDayAsANewGame)
{
    ModernGameStart start;
    start.typedName = QStringLiteral("  Opening  Night ");
    start.careerMode = true;
    const ModernGameStarted r = startModernGame(start, progress, messages);
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    EXPECT_TRUE(messages.entries.empty());
    EXPECT_EQ(r.folderName, QStringLiteral("Opening Night.lg"));
    EXPECT_EQ(savedGames(), QStringList{QStringLiteral("Opening Night.lg")});
    EXPECT_TRUE(QFileInfo(QDir(r.gameFolder).filePath(QStringLiteral("teams.dat"))).isFile());
    ASSERT_NE(g_DATABASE, nullptr);
    EXPECT_TRUE(g_DATABASE->m_bGameLoaded);
    EXPECT_NE(g_TextEngine, nullptr);
    EXPECT_FALSE(g_LeagueList.isEmpty());
    EXPECT_FALSE(g_TeamList.isEmpty());
    EXPECT_TRUE(g_WorldState->new_game);
    EXPECT_TRUE(g_GameSettings->challenge_mode);
    EXPECT_EQ(g_CSettings->last_game, QStringLiteral("Opening Night.lg"));
    EXPECT_TRUE(progress.texts().contains(QStringLiteral("Setup Text Engine ...")));
    EXPECT_TRUE(progress.texts().contains(QStringLiteral("Load Data ...")));
    EXPECT_EQ(progress.opened.size(), std::size_t(progress.closed)) << "every progress run is closed";

    // The same name again is an existing game.
    g_DATABASE->CloseGame(false);
    delete g_DATABASE;
    g_DATABASE = nullptr;
    const ModernGameStarted again = startModernGame(named(QStringLiteral("Opening Night")), progress, messages);
    EXPECT_EQ(again.error, QStringLiteral("This game name already exists!"));
}

namespace {

// The saved-games folder's entries, hidden ones too, as the copy of a new game begins.
class FolderAtTheCopy : public ProgressSink
{
public:
    void open(int) override
    {
        if (++m_runs == 1)
            entries = QDir(baseFolder(DUDA_SAVEDGAMES))
                          .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    void update(int, const QString&) override {}
    void close() override {}
    QStringList entries;

private:
    int m_runs = 0;
};

}  // namespace

// The quick start is copied under a working name: a copy that stops half-way (a crash) leaves no folder of the
// game's name, which would block the name and, without its world file, not even show in the load list. What such a
// copy left goes at the next start of that name.
TEST_F(QuickStartRoads, TheCopyTakesTheGamesNameOnlyOnceWhole)
{
    const QString workName = GameFolder::gameWorkFolderName(QStringLiteral("Opening Night"));
    const QString work = QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(workName);
    ASSERT_TRUE(QDir().mkpath(work));
    writeText(QDir(work).filePath(QStringLiteral("stale.dat")), "x");
    FolderAtTheCopy watched;
    const ModernGameStarted r = startModernGame(named(QStringLiteral("Opening Night")), watched, messages);
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    EXPECT_EQ(watched.entries, QStringList{workName});
    EXPECT_EQ(r.gameFolder, QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(QStringLiteral("Opening Night.lg")));
    EXPECT_TRUE(QFileInfo(QDir(r.gameFolder).filePath(QStringLiteral("teams.dat"))).isFile());
    EXPECT_FALSE(QFileInfo::exists(QDir(r.gameFolder).filePath(QStringLiteral("stale.dat"))));
    EXPECT_FALSE(QFileInfo::exists(work));
    EXPECT_EQ(QDir(baseFolder(DUDA_SAVEDGAMES)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Opening Night.lg")});
}

// A working folder a crashed copy left (its lock names a program that has ended) goes with the next copy of any
// name; one a running program fills (its lock held, by another program or by this one) stays, and so does one whose
// copy has not yet taken its lock (no lock file). A running program's working folder of the name itself refuses it.
TEST_F(QuickStartRoads, AWorkingFolderACrashedCopyLeftGoesWithTheNextCopy)
{
    const QDir saved(baseFolder(DUDA_SAVEDGAMES));
    ASSERT_TRUE(saved.mkpath(QStringLiteral(".")));
    // A record of a process that cannot run: no process id reaches this high.
    const QByteArray endedHolder = "2147483646\n" + QSysInfo::machineHostName().toUtf8() + "\n123\n";
    struct Case {
        const char* name;
        const char* lockFile;  // null: no lock file
        bool heldElsewhere;    // the lock file locked by another holder, as a running program holds it
        bool heldHere;         // held by this program
        bool stays;
    };
    const Case cases[] = {
        {"Crashed Copy", endedHolder.constData(), false, false, false},
        {"Running Copy", endedHolder.constData(), true, false, true},
        {"Own Copy", "", false, true, true},
        {"Fresh Copy", nullptr, false, false, true},
    };
    std::vector<int> otherHolders;
    std::vector<std::unique_ptr<platform::FolderLock>> ownHolders;
    for (const Case& c : cases) {
        const QString folder = saved.filePath(GameFolder::gameWorkFolderName(QLatin1String(c.name)));
        ASSERT_TRUE(QDir().mkpath(folder));
        writeText(QDir(folder).filePath(QStringLiteral("teams.dat")), "half");
        const QString lockPath = QDir(folder).filePath(DATABASE::GameLockFileName());
        if (c.lockFile && !c.heldHere)
            writeText(lockPath, c.lockFile);
        if (c.heldElsewhere) {
            const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
            otherHolders.push_back(fd);
        }
        if (c.heldHere) {
            ownHolders.push_back(std::make_unique<platform::FolderLock>());
            ASSERT_EQ(ownHolders.back()->take(folder, DATABASE::GameLockFileName()), platform::FolderLock::Outcome::Taken);
        }
    }

    const ModernGameStarted r = startModernGame(named(QStringLiteral("Opening Night")), progress, messages);
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    for (const Case& c : cases)
        EXPECT_EQ(QFileInfo::exists(saved.filePath(GameFolder::gameWorkFolderName(QLatin1String(c.name)))), c.stays)
            << c.name;

    // The running copy's game of that name is not taken from it.
    const ModernGameStarted refused = startModernGame(named(QStringLiteral("Running Copy")), progress, messages);
    EXPECT_EQ(refused.error, QStringLiteral("This game name already exists!"));
    EXPECT_TRUE(QFileInfo(QDir(saved.filePath(GameFolder::gameWorkFolderName(QStringLiteral("Running Copy"))))
                              .filePath(QStringLiteral("teams.dat")))
                    .isFile());
    for (int fd : otherHolders)
        ::close(fd);
}

// The copy is on the disk before it takes the game's name: its files and its folders are synced first, and a sync
// the disk refuses makes no game and says so.
TEST_F(QuickStartRoads, TheCopyIsSyncedBeforeItTakesTheGamesName)
{
    const QString workName = GameFolder::gameWorkFolderName(QStringLiteral("Synced Night"));
    QStringList synced;
    bool refuse = true;
    platform::setFileStepSeam([&](platform::FileStep step, const QString& path) {
        if (step != platform::FileStep::Sync)
            return platform::FileStepOutcome::Proceed;
        synced << path;
        return refuse && path.endsWith(QLatin1String("/teams.dat")) ? platform::FileStepOutcome::Fail
                                                                    : platform::FileStepOutcome::Proceed;
    });
    const ModernGameStarted refused = startModernGame(named(QStringLiteral("Synced Night")), progress, messages);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, QStringLiteral("The copied game could not be written to the disk!"));
    EXPECT_EQ(messages.lastText(), refused.error);
    EXPECT_EQ(g_DATABASE, nullptr);
    EXPECT_TRUE(QDir(baseFolder(DUDA_SAVEDGAMES))
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty())
        << "neither the game nor its working folder is left";

    refuse = false;
    synced.clear();
    const ModernGameStarted r = startModernGame(named(QStringLiteral("Synced Night")), progress, messages);
    platform::setFileStepSeam(nullptr);
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    const QString work = QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(workName);
    // Every file of the quick start, pictures and texts in their sub-folders too, under the working name.
    const QDir built(builtFolder());
    int files = 0;
    for (QDirIterator it(builtFolder(), QDir::Files, QDirIterator::Subdirectories); it.hasNext(); ++files) {
        const QString relative = built.relativeFilePath(it.next());
        EXPECT_TRUE(synced.contains(QDir(work).filePath(relative))) << qPrintable(relative);
    }
    EXPECT_GT(files, 0);
    EXPECT_TRUE(synced.contains(work)) << "the working folder's entries, before it is renamed";
    EXPECT_TRUE(synced.contains(baseFolder(DUDA_SAVEDGAMES)) ||
                synced.contains(QDir(baseFolder(DUDA_SAVEDGAMES)).absolutePath()))
        << "the saved games' folder, after the rename";
    EXPECT_TRUE(QFileInfo(QDir(r.gameFolder).filePath(QStringLiteral("teams.dat"))).isFile());
}

TEST_F(QuickStartRoads, ADamagedQuickStartStopsWithItsFileNamedAndLeavesNoGame)
{
    struct Case
    {
        const char* file;
        bool remove;  // else cut short
    };
    const Case cases[] = {{"teams.dat", true}, {"players.dat", false}, {"leagues.dat", false}};
    for (const Case& c : cases) {
        const QString broken = brokenCopy();
        const QString path = QDir(broken).filePath(QLatin1String(c.file));
        if (c.remove)
            ASSERT_TRUE(QFile::remove(path));
        else
            cutShort(path);
        ModernGameStart start;
        start.typedName = QStringLiteral("Broken Game");
        start.quickStartName = QStringLiteral("Broken.quick");
        const ModernGameStarted r = startModernGame(start, progress, messages);
        EXPECT_FALSE(r.ok) << c.file;
        EXPECT_TRUE(r.error.contains(QLatin1String(c.file))) << qPrintable(r.error);
        // The user has no saved game yet: the message names the quick start that is damaged.
        EXPECT_TRUE(r.error.startsWith(QStringLiteral("The quick start Broken.quick is damaged: "))) << qPrintable(r.error);
        EXPECT_FALSE(r.error.contains(QStringLiteral("saved game"))) << qPrintable(r.error);
        EXPECT_EQ(messages.lastText(), r.error);
        EXPECT_EQ(g_DATABASE, nullptr);
        EXPECT_TRUE(g_LeagueList.isEmpty() && g_TeamList.isEmpty() && g_PlayerList.isEmpty());
        EXPECT_TRUE(savedGames().isEmpty()) << "no game folder is left behind";
        QDir(broken).removeRecursively();
    }

    ModernGameStart missing;
    missing.typedName = QStringLiteral("Nowhere");
    missing.quickStartName = QStringLiteral("Nowhere.quick");
    EXPECT_FALSE(startModernGame(missing, progress, messages).ok);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("Nowhere.quick")));
    EXPECT_TRUE(savedGames().isEmpty());

    // The historical database holds every season at once: it is there, but no modern game starts from it.
    const QString historical = QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("quickstart_games/Historical.quick"));
    const bool made = !QDir(historical).exists();
    ASSERT_TRUE(QDir().mkpath(historical));
    ModernGameStart fromHistory;
    fromHistory.typedName = QStringLiteral("From History");
    fromHistory.quickStartName = QStringLiteral("Historical.quick");
    EXPECT_FALSE(startModernGame(fromHistory, progress, messages).ok);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("Historical.quick"))) << qPrintable(messages.lastText());
    EXPECT_EQ(g_DATABASE, nullptr);
    EXPECT_TRUE(savedGames().isEmpty());
    if (made)
        QDir(historical).removeRecursively();
}

TEST_F(QuickStartRoads, TheInstallationsNamesOfClubsAndLeaguesAreApplied)
{
    // Renames of whatever the first club and league of the opening day are called.
    worldCopy("World.quick");
    ModernGameStart probe = named(QStringLiteral("Probe"));
    probe.quickStartName = QStringLiteral("World.quick");
    ASSERT_TRUE(startModernGame(probe, progress, messages).ok);
    const QString club = g_TeamList.first()->abbreviation;
    const QString league = g_LeagueList.first()->m_sAbbreviation;
    g_DATABASE->CloseGame(false);
    delete g_DATABASE;
    g_DATABASE = nullptr;
    ASSERT_TRUE(QDir(baseFolder(DUDA_CUST_DATA)).mkpath(QStringLiteral("database")));
    writeText(QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("database/fake.inc")),
              QStringLiteral("0,%1,Harbour City,Gulls\n1,%2,Northern Loop,NLP\n7,%1,x,y\n").arg(club, league).toUtf8());

    ModernGameStart renamed = named(QStringLiteral("Renamed"));
    renamed.quickStartName = QStringLiteral("World.quick");
    ASSERT_TRUE(startModernGame(renamed, progress, messages).ok);
    EXPECT_EQ(g_TeamList.first()->name, QStringLiteral("Harbour City"));
    EXPECT_EQ(g_TeamList.first()->nickname, QStringLiteral("Gulls"));
    EXPECT_EQ(g_LeagueList.first()->m_sName, QStringLiteral("Northern Loop"));
    EXPECT_EQ(g_LeagueList.first()->m_sAbbreviation, QStringLiteral("NLP"));
}

TEST_F(QuickStartRoads, APresetInjuryReachesThePlayerOfTheQuickStart)
{
    // A quick start with one free agent, whose historical id the presets name.
    const QString world = worldCopy("Injured.quick");
    {
        CPlayer player;
        player.HistoricalId = QStringLiteral("8471675");
        player.SetSlotFree(false);
        const QList<CPlayer*> players{&player};
        const QList<QPair<const char*, std::function<bool(QDataStream&)>>> files = {
            {"players.dat", [&](QDataStream& o) { return writePlayersFile(o, players); }},
            {"scouting.dat", [&](QDataStream& o) { return writeScoutingFile(o, players); }},
            {"line_chemistry.dat", [&](QDataStream& o) { return writeLineChemistryFile(o, players, {}); }},
        };
        for (const auto& f : files) {
            QFile file(QDir(world).filePath(QLatin1String(f.first)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QDataStream out(&file);
            ASSERT_TRUE(f.second(out));
        }
        QFile::remove(QDir(world).filePath(QStringLiteral("faces_players.dat")));
    }
    QString injury;
    {
        QFile file(QDir(world).filePath(QStringLiteral("injuries.dat")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QDataStream in(&file);
        QList<InjuryType*> types;
        ASSERT_TRUE(readInjuryTypes(in, types));
        ASSERT_FALSE(types.isEmpty());
        injury = types.last()->GetName();
        qDeleteAll(types);
    }
    writeText(QDir(world).filePath(QStringLiteral("presets.txt")),
              QStringLiteral("0,a,b,8471675,%1,2017/10/5,20,5\n"
                             "0,a,b,8471675,%1,2017/11/6,30,2 # a comment\n").arg(injury).toUtf8());

    ModernGameStart start = named(QStringLiteral("Injured"));
    start.quickStartName = QStringLiteral("Injured.quick");
    const ModernGameStarted r = startModernGame(start, progress, messages);
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    // The load may add players of its own (rosters are completed); the preset names its player by his id.
    const CPlayer* player = nullptr;
    for (const CPlayer* p : qAsConst(g_PlayerList))
        if (p && p->HistoricalId == QLatin1String("8471675")) {
            ASSERT_EQ(player, nullptr) << "one player carries the id";
            player = p;
        }
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetInjuryId(), g_InjuryTypeList.size() - 1);
    EXPECT_EQ(player->GetInjuryDaysLeft(), 20);
    EXPECT_EQ(player->InjuryDate, QDate(2017, 10, 5));
    EXPECT_EQ(player->InjuryStage, 5);
    EXPECT_FALSE(player->InjuryRecovering) << "level 5 is a full injury; the line with \"#\" is skipped";
}

TEST_F(QuickStartRoads, TheBaseWorldIsReadIntoEmptyListsWithTheDateOfItsYear)
{
    // Something left in a list is not kept.
    g_ContinentList.append(new Continent);
    const BaseWorldImport r = importBaseWorld(builtFolder(), progress);
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    EXPECT_TRUE(r.missingFiles.isEmpty());
    EXPECT_FALSE(g_ContinentList.isEmpty());
    for (const Continent* c : qAsConst(g_ContinentList))
        EXPECT_FALSE(c->name.isEmpty()) << "the stray continent was dropped";
    EXPECT_FALSE(g_NationList.isEmpty());
    EXPECT_FALSE(g_CityList.isEmpty());
    EXPECT_FALSE(g_PlayerTemplateList.isEmpty());
    EXPECT_FALSE(g_TacticList.isEmpty());
    EXPECT_FALSE(g_PlayerRoleList.isEmpty());
    EXPECT_FALSE(g_InjuryTypeList.isEmpty());
    EXPECT_FALSE(g_NameTable.isEmpty());
    EXPECT_EQ(g_WorldState->current_date.month(), 8);
    EXPECT_EQ(g_WorldState->current_date.day(), 15);
    EXPECT_EQ(g_WorldState->current_date.year(), 2017);

    EXPECT_EQ(progress.opened, std::vector<int>{18});
    std::vector<int> steps;
    for (const auto& s : progress.steps)
        steps.push_back(s.step);
    EXPECT_EQ(steps, (std::vector<int>{1, 4, 5, 6, 7, 7, 8, 8, 9, 10, 10, 17}));
    EXPECT_EQ(progress.texts().first(), QStringLiteral("Copy Files ..."));
    EXPECT_EQ(progress.closed, 1);
}

TEST_F(QuickStartRoads, AnIncompleteOrDamagedBaseWorldIsNamedAndLeavesTheListsEmpty)
{
    struct Case
    {
        QStringList removed;
        const char* cut;
        const char* expected;  // a text the message holds
        bool otherVersion = false;
    };
    const Case cases[] = {
        {{"cities.dat", "names.dat"}, nullptr, "cities.dat, names.dat"},
        {{"continents.dat"}, nullptr, "continents.dat"},
        {{}, "tactics.dat", "tactics.dat"},
        {{}, "names.dat", "names.dat"},
        {{}, nullptr, "Invalid Database Version!", true},
    };
    for (const Case& c : cases) {
        const QString broken = brokenCopy();
        for (const QString& file : c.removed)
            ASSERT_TRUE(QFile::remove(QDir(broken).filePath(file)));
        if (c.cut)
            cutShort(QDir(broken).filePath(QLatin1String(c.cut)));
        if (c.otherVersion) {
            QFile continents(QDir(broken).filePath(QStringLiteral("continents.dat")));
            ASSERT_TRUE(continents.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QDataStream out(&continents);
            out << QStringLiteral("2.9.120") << int32_t(0) << int32_t(0);
        }
        const BaseWorldImport r = importBaseWorld(broken, progress);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QLatin1String(c.expected))) << qPrintable(r.error);
        EXPECT_EQ(r.missingFiles, c.removed);
        EXPECT_TRUE(g_ContinentList.isEmpty() && g_CityList.isEmpty() && g_NationList.isEmpty() &&
                    g_TacticList.isEmpty() && g_NameTable.isEmpty())
            << qPrintable(r.error);
        QDir(broken).removeRecursively();
    }
}

}  // namespace
