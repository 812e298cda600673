// Saving and loading a game folder: round trips to identical files, the data version, failed writes that leave
// the previous save in place, damaged files that load nothing, rolling backups and the world lookups.
#include "app/start/opening_selection.h"
#include "database/database.h"
#include "database/game_folder.h"
#include "foundation/program_data_notices.h"
#include "platform/durable_files.h"
#include "ai/trade_history.h"
#include "ai/trade_offer.h"
#include "news/achievements.h"
#include "news/message.h"
#include "support/saved_game_folder.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "support/test_files.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "world/texts/text_engine.h"
#include "engine/sim.h"
#include "world/leagues/award.h"
#include "world/leagues/game.h"
#include "world/game_settings.h"
#include "world/beard_style.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_memory.h"
#include "foundation/slot_pool.h"
#include "world/teams/scout_report.h"
#include "world/person_services.h"
#include "world/record_book.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/save_slot_index.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using FolderBytes = QMap<QString, QByteArray>;

// The world files of a folder (no sub-folders) by name.
FolderBytes folderBytes(const QDir& dir)
{
    FolderBytes bytes;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (name == DATABASE::GameLockFileName())
            continue;  // the open game's lock, no part of the save
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            bytes.insert(name, file.readAll());
    }
    return bytes;
}

bool worldIsEmpty()
{
    return rkv_test::worldListsEmpty();
}

// Offers in several states (one closed, one agreed transfer, one with picks on every list) and two history
// entries, one with a retired player.
void addTradesAndHistory()
{
    auto* trade = new TradeOffer;
    trade->id = 0;
    trade->date = QDate(2019, 11, 2);
    trade->proposerTeamId = 0;
    trade->partnerTeamId = 1;
    trade->status = TRADE_STATUS_PROPOSED;
    trade->proposerPlayers = {2, 3};
    trade->partnerPlayers = {8};
    trade->partnerRights = {11};
    trade->AddProposerPick(4, 0);
    trade->AddProposerPick(5, 0);
    trade->AddPartnerPick(1, 1);
    trade->AddProposerSecondPick(7, 0);
    trade->AddPartnerSecondPick(3, 1);
    trade->moneyFromPartner = 250000;
    trade->answerDelay = 2;
    trade->bidCeiling = 900000;
    trade->refusedPlayerId = 3;
    trade->rejectionReason = 5;
    g_TradeOfferList.append(trade);
    auto* closed = new TradeOffer;
    closed->id = 1;
    closed->status = TRADE_STATUS_CLOSED;  // no date: a slot that was never filled
    g_TradeOfferList.append(closed);
    auto* transfer = new TradeOffer;
    transfer->id = 2;
    transfer->isTrade = false;
    transfer->date = QDate(2020, 1, 10);
    transfer->mainPlayerId = 14;
    transfer->partnerPlayers = {14};
    transfer->proposerTeamId = 3;
    transfer->partnerTeamId = 2;
    transfer->moneyFromProposer = 1200000;
    transfer->status = TRADE_STATUS_AGREED;
    transfer->daysToConfirm = 9;
    transfer->bidCount = 2;
    g_TradeOfferList.append(transfer);

    auto* deal = new TradeHistoryEntry;
    deal->Fill(*trade);
    deal->id = 0;
    deal->MarkRetired(3, 0);
    g_TradeHistoryList.append(deal);
    auto* bought = new TradeHistoryEntry;
    bought->Fill(*transfer);
    bought->id = 1;
    g_TradeHistoryList.append(bought);
}

class SaveLoadTest : public ::testing::Test
{
protected:
    // Clears the world, drops the game object and loads the folder into a new one.
    bool reload() { return m_game.reload(); }
    QDir gameDir() const { return m_game.gameDir(); }

    rkv_test::SavedGameFolder m_game;
    rkv_test::ScopedSettings& m_settings = m_game.settings;
    WorldState& m_state = m_game.state;
    SaveSlotIndex& m_index = m_game.index;
    DATABASE*& m_db = m_game.db;
};

const QStringList kWorldFiles = {
    "continents.dat", "nations.dat", "states.dat", "cities.dat", "regions.dat", "leagues.dat", "teams.dat",
    "tactic_templates.dat", "allstarteams.dat", "nationalteams.dat", "players.dat", "template.dat", "personal.dat",
    "retired.dat", "retired_recent.dat", "retired_latest.dat", "line_chemistry.dat", "rules.dat", "tournaments.dat",
    "arenas.dat",
    "injuries.dat", "draft.dat", "trade.dat", "trade_history.dat", "world.dat", "game_settings.dat", "scouting.dat", "central_scouting.dat",
    "league_event.dat", "tactics.dat", "player_roles.dat", "messages.dat", "names.dat", "faces_players.dat",
    "faces_personnel.dat", "records.dat", "storyline_stories.dat"};

TEST_F(SaveLoadTest, SaveClearLoadSaveGivesIdenticalFilesAndTheSameWorld)
{
    addTradesAndHistory();
    defineAchievements();
    AchievementAt(47)->achieved = true;
    AchievementAt(85)->achieved = true;
    const QString achievementFile = achievementFilePath();
    ASSERT_TRUE(m_db->SaveGame());
    const FolderBytes first = folderBytes(gameDir());
    QFile achievements(achievementFile);
    ASSERT_TRUE(achievements.open(QIODevice::ReadOnly));
    const QByteArray firstAchievements = achievements.readAll();
    achievements.close();
    EXPECT_EQ(QStringList(first.keys()), [] { QStringList l = kWorldFiles; l.sort(); return l; }());
    EXPECT_TRUE(QString::fromLatin1(first.value("continents.dat").toHex()).startsWith("0000000e0032002e0039002e003100320031"));

    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    EXPECT_TRUE(m_db->m_bGameLoaded == false);  // the caller marks the game loaded
    ASSERT_TRUE(m_db->SaveGame());
    const FolderBytes second = folderBytes(gameDir());
    for (const QString& name : kWorldFiles)
        EXPECT_EQ(first.value(name), second.value(name)) << name.toStdString();
    ASSERT_TRUE(achievements.open(QIODevice::ReadOnly));
    EXPECT_EQ(achievements.readAll(), firstAchievements);
    achievements.close();
    QList<CAchievements*> readBack;
    ASSERT_TRUE(readAchievementFile(achievementFile, readBack));
    ASSERT_EQ(readBack.size(), 86);
    EXPECT_TRUE(readBack.at(47)->achieved);
    EXPECT_EQ(readBack.at(47)->id, 55);
    EXPECT_EQ(readBack.at(47)->title, QStringLiteral("Importing Help"));
    EXPECT_TRUE(readBack.at(85)->achieved);
    EXPECT_FALSE(readBack.at(46)->achieved);
    EXPECT_EQ(readBack.at(15)->title, QStringLiteral("Svenska M\u00e4stare!"));
    qDeleteAll(readBack);
    qDeleteAll(g_AchievementList);
    g_AchievementList.clear();

    // The offers and their history come back field for field.
    ASSERT_EQ(g_TradeOfferList.size(), 3);
    const TradeOffer* trade = TradeOffer::get(0);
    EXPECT_EQ(trade->date, QDate(2019, 11, 2));
    EXPECT_EQ(trade->proposerPlayers, QVector<int32_t>({2, 3}));
    EXPECT_EQ(trade->partnerRights, QVector<int32_t>({11}));
    EXPECT_EQ(trade->proposerPicks, QVector<int32_t>({4, 0, 5, 0}));
    EXPECT_EQ(trade->proposerPickCount, 2);
    EXPECT_EQ(trade->partnerSecondPicks, QVector<int32_t>({3, 1}));
    EXPECT_EQ(trade->refusedPlayerId, 3);
    EXPECT_EQ(trade->rejectionReason, 5);
    EXPECT_EQ(trade->bidCeiling, 900000);
    EXPECT_TRUE(TradeOffer::get(1)->date.isNull());
    const TradeOffer* transfer = TradeOffer::get(2);
    EXPECT_FALSE(transfer->isTrade);
    EXPECT_EQ(transfer->moneyFromProposer, 1200000);
    EXPECT_EQ(transfer->daysToConfirm, 9);
    ASSERT_EQ(g_TradeHistoryList.size(), 2);
    const TradeHistoryEntry* deal = TradeHistoryEntry::get(0);
    EXPECT_EQ(deal->playersToB, QList<int32_t>({2}));
    EXPECT_EQ(deal->retiredToB, QList<int32_t>({0}));
    EXPECT_EQ(deal->picksToB, QList<int32_t>({4, 5, 7}));
    EXPECT_EQ(deal->picksToA, QList<int32_t>({1, 3}));
    EXPECT_EQ(deal->date, QDate(2019, 11, 2));
    const TradeHistoryEntry* bought = TradeHistoryEntry::get(1);
    EXPECT_TRUE(bought->isTransfer);
    EXPECT_EQ(bought->playersToA, QList<int32_t>({14}));
    EXPECT_TRUE(bought->playersToB.isEmpty());

    // The reloaded world answers as the built one did.
    ASSERT_EQ(g_LeagueList.size(), 1);
    ASSERT_EQ(g_TeamList.size(), 4);
    ASSERT_EQ(g_PlayerList.size(), 24);
    EXPECT_EQ(g_RetiredPlayerList.size(), 1);
    EXPECT_EQ(g_PersonalList.size(), 3);
    EXPECT_EQ(g_HumanManagerList.size(), 1);
    const CPlayer* p = CPlayer::get(9);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->teamId, 1);
    ASSERT_EQ(p->Contracts.size(), 1);
    EXPECT_EQ(p->Contracts[0].EndDate, QDate(2021, 6, 30));
    ASSERT_EQ(p->SkaterSeasonLines.size(), 1);
    EXPECT_EQ(p->SkaterSeasonLines.first()->goals, 3);
    EXPECT_EQ(p->SkaterSeasonLines.first()->assists, 3);
    const Game* game = Game::get(0, -1, 5, -1);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->m_bPlayed);
    EXPECT_EQ(game->m_iAttendance, 12002);
    EXPECT_EQ(Game::get(0, 0, 0, -1)->m_Date, QDate(2020, 4, 10));
    EXPECT_EQ(CTournament::findOfSeason(7, 2019), CTournament::get(0));
    EXPECT_EQ(CTournament::findOfSeason(7, 2020), nullptr);
    EXPECT_EQ(State::find(101), State::get(1));
    ASSERT_EQ(g_TacticList.size(), 1);
    EXPECT_EQ(g_TacticList.first()->name, QStringLiteral("Trap"));
    EXPECT_EQ(g_TacticList.first()->idealRoles, QList<int32_t>({3, 4}));
    ASSERT_EQ(g_TacticTemplateList.size(), 1);
    EXPECT_EQ(g_TacticTemplateList.first()->name, QStringLiteral("Defensive plan"));
    selectFirstClubAfterLoad(true);  // what the window selects after the load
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

// A load makes every player's record, active and retired, in the players' large-page pool, and the world it
// cleared first gave its records back there. The retired players' records and season lines, which no day reads,
// lie in the pools' kept chunks on ordinary pages, the active players' on the large-page ones.
TEST_F(SaveLoadTest, ALoadMakesThePlayersRecordsInTheirPool)
{
    ASSERT_FALSE(g_RetiredPlayerList.isEmpty());
    // A retired player with a career to keep, whose lines are read back with him.
    CPlayer* veteran = g_RetiredPlayerList.first();
    ASSERT_TRUE(veteran);
    if (veteran->SkaterSeasonLines.isEmpty()) {
        auto* line = new SkaterSeasonLine;
        line->year = 2015;
        veteran->SkaterSeasonLines.append(line);
    }
    ASSERT_TRUE(m_db->SaveGame());
    const int active = g_PlayerList.size();
    const int retired = g_RetiredPlayerList.size();
    ASSERT_GT(active, 0);
    const size_t heldBefore = playerRecordPool().liveSlots();
    ASSERT_GE(heldBefore, size_t(active + retired));

    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();

    ASSERT_EQ(g_PlayerList.size(), active);
    ASSERT_EQ(g_RetiredPlayerList.size(), retired);
    int activeLines = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        EXPECT_TRUE(playerRecordPool().holds(player)) << "player " << player->GetId();
        EXPECT_FALSE(playerRecordPool().inKeptChunk(player)) << "player " << player->GetId();
        for (const SkaterSeasonLine* line : player->SkaterSeasonLines) {
            EXPECT_FALSE(seasonLineInKeptChunk(line)) << "player " << player->GetId();
            ++activeLines;
        }
    }
    int retiredLines = 0;
    for (const CPlayer* player : qAsConst(g_RetiredPlayerList)) {
        EXPECT_TRUE(playerRecordPool().holds(player)) << "retired player " << player->GetId();
        EXPECT_TRUE(playerRecordPool().inKeptChunk(player)) << "retired player " << player->GetId();
        for (const SkaterSeasonLine* line : player->SkaterSeasonLines) {
            EXPECT_TRUE(seasonLineInKeptChunk(line)) << "retired player " << player->GetId();
            ++retiredLines;
        }
        for (const GoalieSeasonLine* line : player->GoalieSeasonLines)
            EXPECT_TRUE(seasonLineInKeptChunk(line)) << "retired player " << player->GetId();
    }
    EXPECT_GT(activeLines, 0);
    EXPECT_GT(retiredLines, 0);
    EXPECT_EQ(playerRecordPool().liveSlots(), heldBefore) << "the cleared world's records went back to the pool";
}

TEST_F(SaveLoadTest, ASaveKeepsTheFaceSystemsBeardStyles)
{
    GameSettings settings;
    GameSettings* const previous = g_GameSettings;
    g_GameSettings = &settings;
    BeardStyle full, goatee;
    full.id = 1;
    goatee.id = 2;
    g_BeardStyleList = {&full, &goatee};
    const bool saved = m_db->SaveGame();
    const int styles = g_BeardStyleList.size();
    g_BeardStyleList.clear();
    g_GameSettings = previous;
    ASSERT_TRUE(saved);
    EXPECT_EQ(styles, 2) << "the save wrote the game's settings and left the face system's styles alone";
}

TEST_F(SaveLoadTest, AnotherDataVersionLoadsNothing)
{
    ASSERT_TRUE(m_db->SaveGame());
    ASSERT_TRUE(rkv_test::writeOtherDataVersion(gameDir()));

    EXPECT_FALSE(reload());
    EXPECT_EQ(m_db->LastError(), QStringLiteral("Invalid Database Version!"));
    EXPECT_TRUE(worldIsEmpty());
}

TEST_F(SaveLoadTest, AFolderWithoutContinentsIsDamagedNotAnotherDataVersion)
{
    EXPECT_FALSE(reload());  // the game folder exists but was never saved
    EXPECT_EQ(m_db->LastError(), QStringLiteral("The saved game is damaged: continents.dat is missing."));
    EXPECT_FALSE(m_db->LastLoadFoundOtherVersion());
    EXPECT_TRUE(worldIsEmpty());
}

TEST_F(SaveLoadTest, OnlyAVersionTextOfAnotherBuildIsAnotherDataVersion)
{
    ASSERT_TRUE(m_db->SaveGame());
    QFile file(gameDir().filePath(QStringLiteral("continents.dat")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    struct Case {
        const char* what;
        QByteArray head;  // written over the start of the file
        bool otherVersion;
    };
    const Case cases[] = {
        {"another build's version", QByteArray::fromHex("0000000e0032002e0039002e003100320030"), true},
        {"a flipped bit that makes a digit a letter", QByteArray::fromHex("0000000e0032002e0039002e003100320071"), false},
        {"a flipped bit that makes a dot a slash", QByteArray::fromHex("0000000e0032002f0039002e003100320031"), false},
        {"a damaged length", QByteArray::fromHex("7fff000e"), false},
        {"nothing but zeros", QByteArray(12, '\0'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = good;
        bytes.replace(0, c.head.size(), c.head);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        ASSERT_NE(bytes, good);
        EXPECT_FALSE(reload());
        EXPECT_EQ(m_db->LastLoadFoundOtherVersion(), c.otherVersion);
        EXPECT_EQ(m_db->LastError(), c.otherVersion
                                         ? QStringLiteral("Invalid Database Version!")
                                         : QStringLiteral("The saved game is damaged: continents.dat could not be read."));
        EXPECT_TRUE(worldIsEmpty());
    }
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
    addTradesAndHistory();
    const QStringList damaged = {"nations.dat", "regions.dat", "players.dat", "teams.dat", "leagues.dat", "personal.dat",
                                 "retired.dat", "retired_recent.dat", "retired_latest.dat", "line_chemistry.dat",
                                 "tournaments.dat",
                                 "draft.dat", "world.dat",
                                 "league_event.dat", "messages.dat", "rules.dat", "trade.dat", "trade_history.dat"};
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

    // The slot takes the world files the save replaces as second names rather than copies; a file the slot already
    // holds as the game folder does (the retired players' first file, unchanged) keeps the slot's own copy.
    const auto inodeOf = [](const QString& path) {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    g_PlayerList.first()->JerseyNumber = 56;
    ASSERT_TRUE(m_db->SaveGame());
    const FolderBytes second = folderBytes(QDir(gameDir().filePath("rs_one")));
    const FolderBytes third = folderBytes(gameDir());
    const QString slotRetired = gameDir().filePath("rs_two/retired.dat");
    ASSERT_TRUE(QFile::exists(slotRetired));
    const ino_t keptRetired = inodeOf(slotRetired);
    g_PlayerList.first()->JerseyNumber = 57;
    ASSERT_TRUE(m_db->SaveGame());
    platform::waitForFilesRemovedLater();
    EXPECT_EQ(inodeOf(slotRetired), keptRetired);
    EXPECT_EQ(folderBytes(QDir(gameDir().filePath("rs_two"))), third);
    EXPECT_EQ(folderBytes(QDir(gameDir().filePath("rs_one"))), second);
    EXPECT_NE(third.value("players.dat"), second.value("players.dat"));

    // Once the save is over no file of the game folder shares its blocks with a slot: a file damaged in place
    // leaves the backups whole.
    for (const QString& name : gameDir().entryList(QDir::Files)) {
        if (name == DATABASE::GameLockFileName())
            continue;
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(gameDir().filePath(name)).constData(), &info), 0) << name.toStdString();
        EXPECT_EQ(info.st_nlink, 1u) << name.toStdString();
        QFile file(gameDir().filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write("damaged");
    }
    EXPECT_EQ(folderBytes(QDir(gameDir().filePath("rs_two"))), third);
    EXPECT_EQ(folderBytes(QDir(gameDir().filePath("rs_one"))), second);
}

TEST_F(SaveLoadTest, AQuickStartNameThatLeadsOutOrAFailedWriteLeavesNoQuickStartBehind)
{
    const QDir base(QDir(baseFolder(DUDA_CUST_DATA)).filePath("quickstart_games"));
    const QDir custom(baseFolder(DUDA_CUST_DATA));
    const QStringList customBefore = custom.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QString leadsOut =
        QStringLiteral("Invalid Quickstart Name! A quickstart name may not contain / \\ .. or control characters.");
    const QPair<const char*, QString> refused[] = {
        {"../Outside", leadsOut}, {"one/two", leadsOut}, {"one\\two", leadsOut},
        {"", QStringLiteral("Invalid Quickstart Name!")}, {"..", leadsOut},
        {"Outside.", QStringLiteral("Invalid Quickstart Name! A quickstart name may not end in a dot or a blank.")},
        {"C:Outside", QStringLiteral("Invalid Quickstart Name! A quickstart name may not contain a colon (:).")},
    };
    for (const auto& row : refused) {
        EXPECT_FALSE(m_db->SaveQuickStart(QLatin1String(row.first), QString())) << row.first;
        EXPECT_EQ(m_db->LastError(), row.second) << row.first;
    }
    EXPECT_FALSE(custom.exists("Outside.quick"));
    EXPECT_EQ(custom.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), customBefore);

    // A file that cannot be written (a full disk): the folder this save made goes again, so the name stays free,
    // and nothing of the save is left beside it.
    const auto entries = [&base] { return base.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); };
    const QStringList startsBefore = entries();
    m_db->m_WriteFault = [](const QString& file) { return file != QStringLiteral("tournaments.dat"); };
    EXPECT_FALSE(m_db->SaveQuickStart(QStringLiteral("Interrupted"), QString()));
    EXPECT_FALSE(base.exists("Interrupted.quick"));
    EXPECT_EQ(entries(), startsBefore);
    // A folder that was there before (an earlier copy without its world) is kept.
    ASSERT_TRUE(QDir().mkpath(base.filePath("Earlier.quick/graphics/logo_teams")));
    EXPECT_FALSE(m_db->SaveQuickStart(QStringLiteral("Earlier"), QString()));
    EXPECT_TRUE(base.exists("Earlier.quick/graphics/logo_teams"));
    // So does a picture that cannot be copied, which is named.
    const QDir game(QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(m_db->m_sGameName + QStringLiteral(".lg")));
    ASSERT_TRUE(QDir().mkpath(game.filePath("graphics/logo_teams")));
    QFile logo(game.filePath("graphics/logo_teams/club_0.png"));
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly) && logo.write("picture") == 7);
    logo.close();
    m_db->m_WriteFault = [](const QString& file) { return file != QStringLiteral("graphics/logo_teams/club_0.png"); };
    EXPECT_FALSE(m_db->SaveQuickStart(QStringLiteral("Interrupted"), QString()));
    EXPECT_EQ(m_db->LastError(), QStringLiteral("The quickstart could not be saved: graphics/logo_teams/club_0.png "
                                                "could not be copied."));
    EXPECT_FALSE(base.exists("Interrupted.quick"));
    EXPECT_EQ(entries(), startsBefore + QStringList(QStringLiteral("Earlier.quick")));
    m_db->m_WriteFault = nullptr;
    ASSERT_TRUE(m_db->SaveQuickStart(QStringLiteral("Interrupted"), QString())) << m_db->LastError().toStdString();
    EXPECT_TRUE(base.exists("Interrupted.quick/info.dat"));
    EXPECT_TRUE(base.exists("Interrupted.quick/graphics/logo_teams/club_0.png"));
    // The earlier folder's own files stay in the quick start made at its place; a picture of the same name it
    // held is not replaced.
    ASSERT_TRUE(rkv_test::writeTestFile(base.filePath("Earlier.quick/graphics/logo_teams/club_0.png"), "earlier"));
    ASSERT_TRUE(rkv_test::writeTestFile(base.filePath("Earlier.quick/readme.txt"), "notes"));
    ASSERT_TRUE(m_db->SaveQuickStart(QStringLiteral("Earlier"), QString())) << m_db->LastError().toStdString();
    EXPECT_TRUE(base.exists("Earlier.quick/players.dat"));
    EXPECT_EQ(rkv_test::readTestFile(base.filePath("Earlier.quick/graphics/logo_teams/club_0.png")), "earlier");
    EXPECT_EQ(rkv_test::readTestFile(base.filePath("Earlier.quick/readme.txt")), "notes");
    EXPECT_EQ(entries(), startsBefore + QStringList({QStringLiteral("Earlier.quick"), QStringLiteral("Interrupted.quick")}));
}

// The saved-games index and the program's settings are written with a quick start; one that cannot be written
// is told and leaves no quick start, and a later save of the name goes through.
TEST_F(SaveLoadTest, AQuickStartWhoseIndexOrSettingsCannotBeWrittenIsNotMade)
{
    const QDir base(QDir(baseFolder(DUDA_CUST_DATA)).filePath("quickstart_games"));
    const struct {
        const char* file;
        QString path;
    } cases[] = {
        {"load_index.dat", QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(kSaveSlotIndexFileName)},
        {"settings.dat", QDir(baseFolder(DUDA_PREF_DATA)).filePath(QStringLiteral("settings.dat"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QFile::remove(c.path);
        ASSERT_TRUE(QDir().mkpath(c.path + QStringLiteral("/in_the_way")));  // a folder where the file goes
        EXPECT_FALSE(m_db->SaveQuickStart(QStringLiteral("Told"), QString()));
        EXPECT_EQ(m_db->LastError(),
                  QStringLiteral("The quickstart could not be saved: %1 could not be written.").arg(QLatin1String(c.file)));
        EXPECT_TRUE(base.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        ASSERT_TRUE(QDir(c.path).removeRecursively());
    }
    ASSERT_TRUE(m_db->SaveQuickStart(QStringLiteral("Told"), QString())) << m_db->LastError().toStdString();
    EXPECT_TRUE(base.exists("Told.quick/players.dat"));
}

// A quick start is on the disk before it takes its name: its world files and its folder are synced first, and a sync
// the disk refuses makes no quick start.
TEST_F(SaveLoadTest, AQuickStartIsSyncedBeforeItTakesItsName)
{
    const QDir base(QDir(baseFolder(DUDA_CUST_DATA)).filePath("quickstart_games"));
    QStringList synced;
    bool refuse = true;
    platform::setFileStepSeam([&](platform::FileStep step, const QString& path) {
        if (step != platform::FileStep::Sync)
            return platform::FileStepOutcome::Proceed;
        synced << QFileInfo(path).fileName();
        return refuse && path.endsWith(QLatin1String("/players.dat")) ? platform::FileStepOutcome::Fail
                                                                      : platform::FileStepOutcome::Proceed;
    });
    EXPECT_FALSE(m_db->SaveQuickStart(QStringLiteral("Synced"), QString()));
    EXPECT_EQ(m_db->LastError(), QStringLiteral("The quickstart could not be saved: players.dat could not be written."));
    EXPECT_TRUE(base.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

    refuse = false;
    synced.clear();
    const bool saved = m_db->SaveQuickStart(QStringLiteral("Synced"), QString());
    platform::setFileStepSeam(nullptr);
    ASSERT_TRUE(saved) << m_db->LastError().toStdString();
    for (const char* file : {"players.dat", "teams.dat", "leagues.dat", "info.dat"})
        EXPECT_TRUE(synced.contains(QLatin1String(file))) << file;
    EXPECT_TRUE(synced.contains(GameFolder::quickStartStagingFolderName(QStringLiteral("Synced"))))
        << "the folder's entries, before it is renamed";
    EXPECT_TRUE(base.exists("Synced.quick/players.dat"));
}

// What a quick-start save stopped half-way (a crash) left beside the quick starts neither blocks the name nor
// stays: a staging folder goes; a folder set aside while the new quick start took its place comes back to it when
// the new one never did.
TEST_F(SaveLoadTest, WhatAStoppedQuickStartSaveLeftDoesNotBlockTheName)
{
    const QDir base(QDir(baseFolder(DUDA_CUST_DATA)).filePath("quickstart_games"));
    const QString staging = GameFolder::quickStartStagingFolderName(QStringLiteral("Crashed"));
    const QString aside = GameFolder::quickStartAsideFolderName(QStringLiteral("Crashed"));
    EXPECT_TRUE(GameFolder::isQuickStartWorkFolder(staging));
    EXPECT_TRUE(GameFolder::isQuickStartWorkFolder(aside));
    EXPECT_FALSE(GameFolder::isQuickStartWorkFolder(QStringLiteral("Crashed.quick")));
    EXPECT_LE(staging.toUtf8().size(), QStringLiteral("Crashed.quick").toUtf8().size());
    EXPECT_LE(aside.toUtf8().size(), QStringLiteral("Crashed.quick").toUtf8().size());
    // A staging folder as a crash leaves it: some world files, info.dat among them.
    for (const char* file : {"players.dat", "info.dat", "graphics/logo_teams/club_0.png"})
        ASSERT_TRUE(rkv_test::writeTestFile(base.filePath(staging + QLatin1Char('/') + QLatin1String(file)), "cut"));
    ASSERT_TRUE(m_db->SaveQuickStart(QStringLiteral("Crashed"), QStringLiteral("Again"))) << m_db->LastError().toStdString();
    EXPECT_EQ(base.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Crashed.quick")});
    EXPECT_FALSE(base.exists("Crashed.quick/graphics/logo_teams/club_0.png"));  // nothing of the stopped save
    EXPECT_NE(rkv_test::readTestFile(base.filePath("Crashed.quick/players.dat")), "cut");

    // A crash between the two renames: the earlier folder (without a world) waits aside and the place is empty.
    ASSERT_TRUE(rkv_test::writeTestFile(base.filePath(aside + QStringLiteral("/graphics/logo_teams/mine.png")), "mine"));
    ASSERT_TRUE(rkv_test::writeTestFile(base.filePath(staging + QStringLiteral("/players.dat")), "whole"));
    EXPECT_FALSE(m_db->SaveQuickStart(QStringLiteral("Crashed"), QString()));  // that name is taken
    EXPECT_EQ(m_db->LastError(), QStringLiteral("This quickstart name already exists!"));
    EXPECT_FALSE(base.exists(aside));
    EXPECT_FALSE(base.exists(staging));
    ASSERT_TRUE(QDir(base.filePath("Crashed.quick")).removeRecursively());
    ASSERT_TRUE(rkv_test::writeTestFile(base.filePath(aside + QStringLiteral("/graphics/logo_teams/mine.png")), "mine"));
    ASSERT_TRUE(m_db->SaveQuickStart(QStringLiteral("Crashed"), QString())) << m_db->LastError().toStdString();
    EXPECT_EQ(rkv_test::readTestFile(base.filePath("Crashed.quick/graphics/logo_teams/mine.png")), "mine");
    EXPECT_TRUE(base.exists("Crashed.quick/players.dat"));
    EXPECT_EQ(base.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Crashed.quick")});
}

// A game started from a user's quick start shows the pictures of the game it was saved from: every picture folder of
// the game's graphics comes with the quick start, and the new game's copy takes them along.
TEST_F(SaveLoadTest, AQuickStartTakesEveryPictureOfTheGameAlong)
{
    const QDir game(QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(m_db->m_sGameName + QStringLiteral(".lg")));
    const QStringList pictures = {
        "graphics/logo_teams/club_0.png",        "graphics/logo_leagues/league_0.png",
        "graphics/logo_tournaments/Cup.png",     "graphics/arena_background/arena_0.png",
        "graphics/player_pics/7.png",            "graphics/personnel_pics/default_personnel.png",
        "graphics/screen_backgrounds/main.png",  "graphics/award_pics/award_mvp.png",
        "graphics/trophy_pics/cup.png",          "graphics/jersey_pics/home.png",
        "graphics/helmet_pics/helmet.png"};
    for (const QString& picture : pictures)
        ASSERT_TRUE(rkv_test::writeTestFile(game.filePath(picture), picture.toUtf8()));
    ASSERT_TRUE(m_db->SaveQuickStart(QStringLiteral("Pictured"), QString())) << m_db->LastError().toStdString();
    const QDir quick(QDir(baseFolder(DUDA_CUST_DATA)).filePath("quickstart_games/Pictured.quick"));
    const QString started = QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(QStringLiteral("Started.lg"));
    ASSERT_TRUE(QDir().mkpath(started));
    ASSERT_TRUE(GameFolder::copyQuickStart(quick.absolutePath(), started, nullptr));
    for (const QString& picture : pictures)
        EXPECT_EQ(rkv_test::readTestFile(QDir(started).filePath(picture)), picture.toUtf8()) << qPrintable(picture);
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
                          {"", "", ""},
                          // Not a plain folder name: no game name, no folder.
                          {"..", "", ""},
                          {"../../x.lg", "", ""},
                          {"/tmp/abs.lg", "", ""},
                          {"sub/Season1.lg", "", ""}};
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

// What the world's screens, games and achievements left in the program's lists goes with the world: the next
// world never sees a player, staff member or club of the closed one, nor its pending notices.
TEST_F(SaveLoadTest, ClosingEmptiesTheListsThatPointIntoTheWorld)
{
    ASSERT_FALSE(g_PlayerList.isEmpty());
    ASSERT_FALSE(g_PersonalList.isEmpty());
    ASSERT_FALSE(g_TeamList.isEmpty());
    g_PlayerResultList << g_PlayerList.first();
    g_UnfilteredPlayerList << g_PlayerList.first();
    g_StaffResultList << g_PersonalList.first();
    g_StaffSearchList << g_PersonalList.first();
    g_LeagueStatsList << g_TeamList.first();
    g_PlayByPlayLog << QStringLiteral("Goal!");
    g_NewAchievementQueue << 37;
    g_CompletedChallengeQueue << 6;
    const uint32_t closed = closedWorlds();
    m_db->CloseGame(false);
    EXPECT_EQ(closedWorlds(), closed + 1) << "what is kept by the records' places (the managers' season scores) is "
                                             "known to be of the world closed";
    EXPECT_TRUE(g_PlayerResultList.isEmpty());
    EXPECT_TRUE(g_UnfilteredPlayerList.isEmpty());
    EXPECT_TRUE(g_StaffResultList.isEmpty());
    EXPECT_TRUE(g_StaffSearchList.isEmpty());
    EXPECT_TRUE(g_LeagueStatsList.isEmpty());
    EXPECT_TRUE(g_PlayByPlayLog.isEmpty());
    EXPECT_TRUE(g_NewAchievementQueue.isEmpty());
    EXPECT_TRUE(g_CompletedChallengeQueue.isEmpty());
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
        {"team", [](int32_t i) -> const void* { return CTeam::get(i); }, g_TeamList.size()},
        {"player", [](int32_t i) -> const void* { return CPlayer::get(i); }, g_PlayerList.size()},
        {"continent", [](int32_t i) -> const void* { return Continent::get(i); }, g_ContinentList.size()},
        {"tournament", [](int32_t i) -> const void* { return CTournament::get(i); }, g_TournamentList.size()},
        {"retired", [](int32_t i) -> const void* { return CPlayer::getRetired(i); }, g_RetiredPlayerList.size()},
        {"name", [](int32_t i) -> const void* { return NameEntry::get(i); }, g_NameTable.size()},
    };
    for (const Case& c : cases) {
        // An empty list would leave the last entry unchecked: the saved world holds some of every kind.
        ASSERT_GT(c.size, 0) << c.what;
        EXPECT_EQ(c.lookup(-1), nullptr) << c.what;
        EXPECT_EQ(c.lookup(c.size), nullptr) << c.what;
        EXPECT_NE(c.lookup(c.size - 1), nullptr) << c.what;
        EXPECT_NE(c.lookup(0), nullptr) << c.what;
    }
    EXPECT_EQ(Region::find(-5), nullptr);
    EXPECT_EQ(Region::find(1), g_RegionList.first());
    EXPECT_EQ(State::get(100), nullptr);      // by position
    EXPECT_EQ(State::find(100), g_StateList.first());  // by the state's own id
    auto* allStar = new Game;
    g_LeagueList.first()->m_lAllStarGames.append(allStar);
    EXPECT_EQ(Game::get(0, -1, 0, 4), allStar);
    EXPECT_EQ(Game::get(0, -1, 0, 0), nullptr);
    EXPECT_EQ(Game::get(0, -1, 0, -1), g_LeagueList.first()->m_lGames.first());
    EXPECT_EQ(Game::get(0, 0, 0, -1), g_TournamentList.first()->m_lGames.first());
    const int lastSmith = int(g_NameTable.size()) + 1;  // the world already holds its default names
    auto* smith = new NameEntry;
    smith->name = QStringLiteral("Smith");
    g_NameTable.append(smith);
    auto* smith2 = new NameEntry;
    smith2->name = QStringLiteral("Smith");
    g_NameTable.append(smith2);
    EXPECT_EQ(NameEntry::findIndex(QStringLiteral("Smith")), lastSmith);  // the last match counts
    EXPECT_EQ(NameEntry::findIndex(QStringLiteral("smith")), -1);
    EXPECT_EQ(m_db->FindNationById(int32_t(g_NationList.size())), nullptr);
    EXPECT_EQ(m_db->FindNationById(1), g_NationList.at(1));
}

}  // namespace

namespace {

TEST_F(SaveLoadTest, NewTradeOfferReusesTheFirstClosedSlot)
{
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(DATABASE::NewTradeOffer()->id, i);
    for (TradeOffer* offer : g_TradeOfferList)
        offer->status = TRADE_STATUS_PROPOSED;
    TradeOffer* closed = g_TradeOfferList.at(3);
    closed->status = TRADE_STATUS_CLOSED;
    closed->proposerPlayers = {4};
    closed->AddPartnerPick(2, 1);
    closed->moneyFromProposer = 5;
    closed->proposerTeamId = 2;
    closed->refusedPlayerId = 9;
    g_TradeOfferList.at(5)->status = TRADE_STATUS_CLOSED;  // a later closed slot waits its turn

    TradeOffer* reused = DATABASE::NewTradeOffer();
    EXPECT_EQ(reused, closed);
    EXPECT_EQ(reused->id, 3);
    EXPECT_EQ(reused->status, TRADE_STATUS_NEW);
    EXPECT_TRUE(reused->proposerPlayers.isEmpty());
    EXPECT_TRUE(reused->partnerPicks.isEmpty());
    EXPECT_EQ(reused->partnerPickCount, 0);
    EXPECT_EQ(reused->moneyFromProposer, 0);
    EXPECT_EQ(reused->proposerTeamId, -1);
    EXPECT_EQ(reused->refusedPlayerId, 9);  // kept by the reset
    EXPECT_EQ(g_TradeOfferList.size(), 6);
    EXPECT_EQ(DATABASE::NewTradeOffer(), g_TradeOfferList.at(5));
    TradeOffer* appended = DATABASE::NewTradeOffer();
    EXPECT_EQ(appended->id, 6);
    EXPECT_EQ(g_TradeOfferList.size(), 7);
}

TEST_F(SaveLoadTest, FindPlayerByExternalIdAndItsRoundTrip)
{
    g_PlayerList.at(4)->LinkedId = 8471675;
    g_PlayerList.at(9)->LinkedId = 8471675;  // a repeated id: the first player in list order
    g_PlayerList.at(12)->LinkedId = 42;
    EXPECT_EQ(CPlayer::findByExternalId(8471675), g_PlayerList.at(4));
    EXPECT_EQ(CPlayer::findByExternalId(42), g_PlayerList.at(12));
    EXPECT_EQ(CPlayer::findByExternalId(43), nullptr);
    // Most players have none; "none" names nobody.
    EXPECT_EQ(CPlayer::findByExternalId(-1), nullptr);
    ASSERT_TRUE(m_db->SaveGame());
    ASSERT_TRUE(reload());
    EXPECT_EQ(CPlayer::findByExternalId(42), CPlayer::get(12));
}

TEST_F(SaveLoadTest, AchievementFilesOfAnEarlyOrALaterBuild)
{
    const QString path = achievementFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto writeHeader = [&path](int32_t version, int32_t count) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QDataStream out(&file);
        out << version << count;
    };
    writeHeader(0, 5);  // an early build's file holds nothing: the definitions are made and written anew
    EXPECT_FALSE(loadAchievements());
    EXPECT_EQ(g_AchievementList.size(), 86);
    EXPECT_TRUE(loadAchievements());  // the second start reads the file
    ASSERT_EQ(g_AchievementList.size(), 86);
    EXPECT_EQ(AchievementAt(55)->title, QStringLiteral("Eurochampions"));
    EXPECT_EQ(AchievementAt(55)->id, 54);
    EXPECT_EQ(AchievementAt(86), nullptr);

    writeHeader(2, 0);  // a later build's file is refused, not misread
    QList<CAchievements*> later;
    EXPECT_FALSE(readAchievementFile(path, later));
    // At the start it is kept aside before the definitions take its place, and the user is told.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray laterBytes = file.readAll();
        file.close();
        takeProgramDataNotices();
        EXPECT_FALSE(loadAchievements());
        EXPECT_EQ(g_AchievementList.size(), 86);
        QFile kept(path + QStringLiteral(".damaged"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), laterBytes);
        const QStringList told = takeProgramDataNotices();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told.first().contains(QStringLiteral("achievements.dat.damaged"))) << told.first().toStdString();
        EXPECT_TRUE(loadAchievements());  // the definitions written in its place are read at the next start
        EXPECT_TRUE(takeProgramDataNotices().isEmpty());
    }
    writeHeader(1, 3);  // a count the file cannot hold
    EXPECT_FALSE(readAchievementFile(path, later));
    EXPECT_TRUE(later.isEmpty());

    // A file that cannot be written (here a folder stands in its place) leaves the save done, and the user is told.
    {
        const QString challenges = QDir(baseFolder(DUDA_CUST_DATA)).filePath("database/hist_challenges.dat");
        QFile::remove(path);
        QFile::remove(challenges);
        ASSERT_TRUE(QDir().mkpath(path) && QDir().mkpath(challenges));
        takeProgramDataNotices();
        EXPECT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
        const QStringList told = takeProgramDataNotices();
        ASSERT_EQ(told.size(), 2) << told.join(' ').toStdString();
        EXPECT_TRUE(told.at(0).startsWith("The achievements reached could not be kept")) << told.at(0).toStdString();
        EXPECT_TRUE(told.at(1).contains("hist_challenges.dat could not be written")) << told.at(1).toStdString();
        ASSERT_TRUE(QDir(path).removeRecursively() && QDir(challenges).removeRecursively());
        EXPECT_TRUE(m_db->SaveGame());
        EXPECT_TRUE(takeProgramDataNotices().isEmpty());
        EXPECT_TRUE(QFileInfo(path).isFile());
    }

    // A save without the start-up's list leaves the user's file alone.
    qDeleteAll(g_AchievementList);
    g_AchievementList.clear();
    writeHeader(1, 0);
    ASSERT_TRUE(m_db->SaveGame());
    EXPECT_EQ(QFileInfo(path).size(), 8);
}

}  // namespace

namespace {

// The message text files of the game's "messages" folder by name.
FolderBytes messageTexts(const DATABASE& db)
{
    return db.m_pMessagesDir ? folderBytes(*db.m_pMessagesDir) : FolderBytes();
}

// Three messages delivered to the human manager, the second then deleted, and an empty slot after them.
void deliverMessages(DATABASE& db)
{
    auto* trade = new Message;
    trade->StampNews(CategoryTransactions, DeliverToAll, 2);
    trade->SetTitle(QStringLiteral("Trade done"));
    trade->SetBody(QStringLiteral("Line one<br>\nLine two\nLine three"));
    trade->AddPlayer(3);
    trade->AddTeam(1);
    trade->AddLeague(0);
    trade->AddTournament(0);
    trade->senderKind = SenderTeam;
    trade->senderId = 1;
    trade->action = 0;
    trade->storyId = 4;
    trade->textId = 17;
    trade->teamListKind = 2;
    DeliverMessage(trade, true);
    auto* gone = new Message;
    gone->StampPersonal(g_PersonalList.first());
    gone->SetTitle(QStringLiteral("Old letter"));
    DeliverMessage(gone, false);
    auto* letter = new Message;
    letter->StampPersonal(g_PersonalList.first());
    letter->SetTitle(QStringLiteral("Two(nl)lines"));  // a title line break would come back as body
    letter->SetBody(QStringLiteral("Dear coach, \u00e9t\u00e9"));
    DeliverMessage(letter, false);
    gone->hidden = true;
    db.m_lMessages.append(nullptr);
}

}  // namespace

TEST_F(SaveLoadTest, MessagesSurviveSaveLoadSaveByteForByteWithTheirTexts)
{
    deliverMessages(*m_db);
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    const FolderBytes first = folderBytes(gameDir());
    const FolderBytes firstTexts = messageTexts(*m_db);
    EXPECT_EQ(QStringList(firstTexts.keys()),
              QStringList({"message1.txt", "message2.txt", "message3.txt"}));  // no staged file left
    ASSERT_EQ(m_db->m_lMessages.size(), 4);
    ASSERT_NE(m_db->m_lMessages.at(3), nullptr);  // the empty slot became a deleted message
    EXPECT_TRUE(m_db->m_lMessages.at(3)->hidden);
    EXPECT_EQ(m_db->m_lMessages.at(3)->id, 4);

    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    ASSERT_EQ(m_db->m_lMessages.size(), 4);
    const Message* trade = m_db->GetMessage(1);
    EXPECT_EQ(trade->id, 1);
    EXPECT_EQ(trade->playerIds[0], 3);
    EXPECT_EQ(trade->teamIds[0], 1);
    EXPECT_EQ(trade->leagueIds[0], 0);
    EXPECT_EQ(trade->tournamentIds[0], 0);
    EXPECT_EQ(trade->tournamentIds[1], -1);
    EXPECT_EQ(trade->delivery, DeliverToAll);
    EXPECT_EQ(trade->category, CategoryTransactions);
    EXPECT_EQ(trade->newsLevel, 2);
    EXPECT_EQ(trade->senderKind, SenderTeam);
    EXPECT_EQ(trade->action, 0);
    EXPECT_EQ(trade->storyId, 4);
    EXPECT_EQ(trade->textId, 17);
    EXPECT_EQ(trade->teamListKind, 2);
    EXPECT_EQ(trade->date, QDate(2020, 1, 15));
    EXPECT_FALSE(trade->textDirty);
    EXPECT_EQ(trade->GetTitle(), QStringLiteral("Trade done"));
    // The body comes back as it was written, without a line break added at its end.
    EXPECT_EQ(trade->GetBody(), QStringLiteral("Line one<br>\nLine two\nLine three"));
    EXPECT_TRUE(m_db->GetMessage(2)->hidden);
    EXPECT_EQ(m_db->GetMessage(3)->GetTitle(), QStringLiteral("Two lines"));
    EXPECT_EQ(m_db->GetMessage(3)->GetBody(), QStringLiteral("Dear coach, \u00e9t\u00e9"));
    ASSERT_EQ(m_db->m_lMessageLinks.size(), 4);
    EXPECT_TRUE(m_db->m_lMessageLinks.at(1)->popUp);
    EXPECT_EQ(m_db->m_lMessageLinks.at(3)->messageId, 3);

    ASSERT_TRUE(m_db->SaveGame());
    const FolderBytes second = folderBytes(gameDir());
    for (const QString& name : kWorldFiles)
        EXPECT_EQ(first.value(name), second.value(name)) << name.toStdString();
    EXPECT_EQ(messageTexts(*m_db), firstTexts);

    // A deleted message's slot goes to the next one, whose text replaces the old file at the next save.
    auto* next = new Message;
    next->StampPersonal(g_PersonalList.first());
    next->SetTitle(QStringLiteral("New letter"));
    DeliverMessage(next, false);
    EXPECT_EQ(next->id, 2);
    ASSERT_TRUE(m_db->SaveGame());
    ASSERT_TRUE(reload());
    EXPECT_EQ(m_db->GetMessage(2)->GetTitle(), QStringLiteral("New letter"));
    EXPECT_EQ(m_db->GetMessage(2)->GetBody(), QString());
}

// After a completed save the saved texts are kept in their files only and read back from them when asked, as
// after a load; a text changed since stays in memory until the next save writes it.
TEST_F(SaveLoadTest, AfterASaveTheSavedTextsAreReadBackFromTheirFiles)
{
    auto* letter = new Message;
    letter->StampPersonal(g_PersonalList.first());
    letter->SetTitle(QStringLiteral("Contract talks"));
    letter->SetBody(QStringLiteral("The talks are open."));
    DeliverMessage(letter, false);
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    ASSERT_NE(m_db->m_pMessagesDir, nullptr);
    QFile file(m_db->m_pMessagesDir->filePath(QStringLiteral("message1.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("Contract talks\nThe talks are closed.");
    file.close();
    EXPECT_EQ(m_db->GetMessage(1)->GetTitle(), QStringLiteral("Contract talks"));
    EXPECT_EQ(m_db->GetMessage(1)->GetBody(), QStringLiteral("The talks are closed."));

    m_db->GetMessage(1)->AppendBody(QStringLiteral(" He signed."));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("Something else");
    file.close();
    EXPECT_EQ(m_db->GetMessage(1)->GetBody(), QStringLiteral("The talks are closed. He signed."));
    ASSERT_TRUE(m_db->SaveGame());
    EXPECT_EQ(messageTexts(*m_db).value(QStringLiteral("message1.txt")),
              QByteArray("Contract talks\nThe talks are closed. He signed."));
    EXPECT_EQ(m_db->GetMessage(1)->GetBody(), QStringLiteral("The talks are closed. He signed."));
}

// A letter whose text is added to after it was stored (a trade offer then canceled): played on and reloaded, its
// text and its file keep the same bytes, however often the game is saved and loaded.
TEST_F(SaveLoadTest, AnAppendedLettersTextKeepsItsBytesOverEveryReload)
{
    auto* offer = new Message;
    offer->StampPersonal(g_PersonalList.first());
    offer->SetTitle(QStringLiteral("Trade proposal"));
    offer->SetBody(QStringLiteral("They offer two players.\nAnswer by Friday."));
    DeliverMessage(offer, false);
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    ASSERT_TRUE(reload());
    m_db->GetMessage(1)->AppendBody(QStringLiteral("<br><br>This trade offer is canceled!"));
    const QString played = m_db->GetMessage(1)->GetBody();
    EXPECT_EQ(played, QStringLiteral("They offer two players.\nAnswer by Friday.<br><br>This trade offer is canceled!"));
    ASSERT_TRUE(m_db->SaveGame());
    const QByteArray file = messageTexts(*m_db).value(QStringLiteral("message1.txt"));
    EXPECT_EQ(file, QByteArray("Trade proposal\nThey offer two players.\nAnswer by Friday.<br><br>This trade offer is "
                               "canceled!"));
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(reload());
        EXPECT_EQ(m_db->GetMessage(1)->GetTitle(), QStringLiteral("Trade proposal"));
        EXPECT_EQ(m_db->GetMessage(1)->GetBody(), played);
        m_db->GetMessage(1)->SetBody(m_db->GetMessage(1)->GetBody());  // read back and written again
        ASSERT_TRUE(m_db->SaveGame());
        EXPECT_EQ(messageTexts(*m_db).value(QStringLiteral("message1.txt")), file);
    }
}

namespace {

// The manager's inbox: one news item of every category, a second transaction and a letter, delivered in that
// order; the links of the Game Performance and Awards items read, the Minor Awards link deleted, a link of
// someone else and one naming no message. Returns the messages in delivery order.
QList<Message*> fillInbox(DATABASE& db)
{
    db.ClearMessages();
    QList<Message*> sent;
    auto deliver = [&sent](Message* m) {
        sent << m;
        DeliverMessage(m, false);
    };
    for (int32_t category = CategoryGeneralNews; category <= CategoryInjuryNews; ++category) {
        auto* news = new Message;
        news->StampNews(category, DeliverToAll, 1);
        deliver(news);
    }
    auto* second = new Message;
    second->StampNews(CategoryTransactions, DeliverToAll, 1);
    deliver(second);
    auto* letter = new Message;
    letter->StampPersonal(g_PersonalList.first());
    deliver(letter);
    const int32_t me = g_PersonalList.first()->GetId();
    auto* other = new MessageLink;
    other->messageId = sent[CategoryTransactions]->id;
    other->personId = me + 1;  // someone else
    db.AddMessageLink(other);
    auto* dangling = new MessageLink;
    dangling->messageId = 99;
    dangling->personId = me;
    db.AddMessageLink(dangling);
    db.FindMessageLink(sent[CategoryGamePerformance]->id, me)->read = true;
    db.FindMessageLink(sent[CategoryAwards]->id, me)->read = true;
    db.FindMessageLink(sent[CategoryMinorAwards]->id, me)->deleted = true;
    return sent;
}

// Each inbox folder as message ids with the link's read flag, keyed by folder code.
QMap<int32_t, QList<QPair<int32_t, bool>>> inboxFolders(DATABASE& db)
{
    QMap<int32_t, QList<QPair<int32_t, bool>>> folders;
    QList<Message*> list;
    for (int32_t code = 2009; code <= 2022; ++code) {
        db.GetInboxMessages(list, code);
        for (const Message* m : list)
            folders[code] << qMakePair(m->id, db.FindMessageLink(m->id, g_PersonalList.first()->GetId())->read);
    }
    return folders;
}

}  // namespace

TEST_F(SaveLoadTest, InboxFoldersListTheManagersLinksNewestFirst)
{
    ASSERT_EQ(g_CurrentManagerIndex, 0);
    const QList<Message*> m = fillInbox(*m_db);
    Message* const second = m[8];
    Message* const letter = m[9];
    const QList<Message*> every = {letter, second, m[7], m[5], m[4], m[3], m[2], m[1], m[0]};
    const struct {
        int32_t code;
        QList<Message*> listed;
    } cases[] = {
        {2010, every},
        {2011, {letter, second, m[7], m[4], m[2], m[1], m[0]}},  // read links left out
        {2012, {second, m[1]}},
        {2013, {letter, m[0]}},
        {2014, {m[2]}},
        {2015, every},
        {2016, {m[3]}},
        {2017, {m[4]}},
        {2018, {m[5]}},
        {2019, {}},  // its only link is deleted
        {2020, {m[7]}},
        {2021, every},
    };
    QList<Message*> out;
    for (const auto& c : cases) {
        out = {m[6]};
        m_db->GetInboxMessages(out, c.code);
        EXPECT_EQ(out, c.listed) << c.code;
    }

    const int32_t me = g_PersonalList.first()->GetId();
    const int32_t other = me + 1;
    const MessageLink* mine = m_db->FindMessageLink(m[1]->id, me);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->personId, me);
    const MessageLink* theirs = m_db->FindMessageLink(m[1]->id, other);
    ASSERT_NE(theirs, nullptr);
    EXPECT_NE(theirs, mine);
    EXPECT_EQ(m_db->FindMessageLink(m[0]->id, other), nullptr);
    EXPECT_EQ(m_db->FindMessageLink(m[6]->id, me), nullptr);  // deleted
    EXPECT_EQ(m_db->FindMessageLink(99, me)->messageId, 99);

    // Without a current manager the list is not touched.
    g_CurrentManagerIndex = -1;
    out = {m[6]};
    m_db->GetInboxMessages(out, 2015);
    g_CurrentManagerIndex = 0;
    EXPECT_EQ(out, QList<Message*>{m[6]});
}

TEST_F(SaveLoadTest, InboxFoldersAndReadFlagsSurviveSaveAndLoad)
{
    fillInbox(*m_db);
    const auto before = inboxFolders(*m_db);
    ASSERT_EQ(before.value(2015).size(), 9);
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    EXPECT_EQ(inboxFolders(*m_db), before);
}

TEST_F(SaveLoadTest, SenderNamesAndCategoryNamesAsTheInboxShowsThem)
{
    ASSERT_GE(g_TeamList.size(), 2);
    ASSERT_FALSE(g_LeagueList.isEmpty());
    ASSERT_FALSE(g_TournamentList.isEmpty());
    ASSERT_TRUE(g_NationalTeamList.isEmpty());
    g_TeamList.at(0)->name = QStringLiteral("Harbour");
    g_TeamList.at(0)->nickname = QStringLiteral("Gulls");
    g_TeamList.at(1)->name = QStringLiteral("Ridge");
    g_TeamList.at(1)->nickname = QString();
    g_TournamentList.at(0)->m_sName = QStringLiteral("Spring Cup 2020");
    const struct {
        int32_t kind;
        int32_t senderId;
        uint8_t teamListKind;
        int32_t firstTeam;
        int32_t firstLeague;
        QString name;
    } cases[] = {
        {SenderTeam, 0, 0, 1, -1, "Harbour Gulls"},
        {SenderTeam, 99, 0, 1, -1, "Ridge"},  // an unknown sender falls back to the first team slot
        {SenderTeam, -1, 0, -1, -1, ""},
        {SenderTeam, 0, 2, 1, -1, ""},  // a national team message does not name a club
        {SenderStaff, 99, 0, -1, -1, "Coach"},
        {SenderPlayer, 99999, 0, -1, -1, ""},
        {SenderLeague, 0, 0, -1, -1, "League 0"},
        {SenderLeague, 5, 0, -1, 0, "League 0"},  // an unknown sender falls back to the first league slot
        {SenderLeague, 5, 0, -1, -1, ""},
        {SenderWorld, -1, 0, -1, -1, "World"},
        {SenderTournament, 0, 0, -1, -1, "Spring Cup"},
        {SenderTournament, 99, 0, -1, -1, ""},
        {-1, 0, 0, 0, 0, ""},
        {6, 0, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        Message m;
        m.senderKind = c.kind;
        m.senderId = c.senderId;
        m.teamListKind = c.teamListKind;
        m.teamIds[0] = c.firstTeam;
        m.leagueIds[0] = c.firstLeague;
        EXPECT_EQ(m.GetSenderName(), c.name) << c.kind << " " << c.senderId;
    }

    const QStringList categories = {"General News", "Transactions", "Contracts",    "Game Performance",
                                    "Accomplishment", "Awards",     "Minor Awards", "Injury News"};
    for (int32_t category = -1; category <= 8; ++category)
        EXPECT_EQ(messageCategoryName(category), categories.value(category)) << category;
}

TEST_F(SaveLoadTest, ACutMessageFileFailsTheLoadAndLeavesNothingLoaded)
{
    deliverMessages(*m_db);
    ASSERT_TRUE(m_db->SaveGame());
    const QByteArray saved = folderBytes(gameDir()).value("messages.dat");
    // Cut inside a message, inside the link list, after the version, and an empty file.
    const struct {
        const char* label;
        int keep;
    } cases[] = {{"in a message", 60}, {"in the links", saved.size() - 5}, {"after the version", 4}, {"empty", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QFile f(gameDir().filePath("messages.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(saved.left(c.keep));
        f.close();
        EXPECT_FALSE(reload());
        EXPECT_EQ(m_db->LastError(), QStringLiteral("The saved game is damaged: messages.dat could not be read."));
        EXPECT_TRUE(worldIsEmpty());
        EXPECT_TRUE(m_db->m_lMessages.isEmpty());
        EXPECT_TRUE(m_db->m_lMessageLinks.isEmpty());
        EXPECT_TRUE(m_db->m_lLeagueEvents.isEmpty());
    }
    // A count that promises more messages than the file can hold is refused before anything is read.
    QByteArray huge = saved;
    huge.replace(4, 4, QByteArray::fromHex("7fffffff"));
    QFile f(gameDir().filePath("messages.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(huge);
    f.close();
    EXPECT_FALSE(reload());
    EXPECT_TRUE(m_db->m_lMessages.isEmpty());
}

// The record books are read on a thread of their own from the load's start: their references name the loaded
// world's players, clubs and leagues, and a damaged file still fails the load with its name, leaving nothing loaded.
TEST_F(SaveLoadTest, TheRecordBooksReadBesideTheOtherFilesNameTheLoadedWorldOrFailTheLoad)
{
    ASSERT_GE(g_PlayerList.size(), 2);
    ASSERT_GE(g_TeamList.size(), 2);
    ASSERT_FALSE(g_LeagueList.isEmpty());
    auto* best = new GameRecordEntry;
    best->kind = 3;
    best->team = g_TeamList.at(1);
    best->league = g_LeagueList.at(0);
    best->value = 6;
    best->player = g_PlayerList.at(1);
    best->opponent = g_TeamList.at(0);
    best->date = QDate(2019, 12, 7);
    g_RecordLists.gameRecords[0].append(best);
    auto* board = new RecordBoardEntry;
    board->kind = 2;
    board->team = g_TeamList.at(0);
    board->league = g_LeagueList.at(0);
    board->value = 40;
    board->holders.append(RecordHolder{g_PlayerList.at(0), g_TeamList.at(0), 40});
    g_RecordLists.boards[1].append(board);
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    const QByteArray saved = folderBytes(gameDir()).value("records.dat");

    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    ASSERT_EQ(g_RecordLists.gameRecords[0].size(), 1);
    const GameRecordEntry* read = g_RecordLists.gameRecords[0].first();
    EXPECT_EQ(read->player, g_PlayerList.at(1));
    EXPECT_EQ(read->team, g_TeamList.at(1));
    EXPECT_EQ(read->opponent, g_TeamList.at(0));
    EXPECT_EQ(read->league, g_LeagueList.at(0));
    EXPECT_EQ(read->value, 6);
    ASSERT_EQ(g_RecordLists.boards[1].size(), 1);
    ASSERT_EQ(g_RecordLists.boards[1].first()->holders.size(), 1);
    EXPECT_EQ(g_RecordLists.boards[1].first()->holders.first().player, g_PlayerList.at(0));

    const struct {
        const char* label;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"cut short", saved.left(saved.size() - 3), "The saved game is damaged: records.dat could not be read."},
        {"after the version", saved.left(4), "The saved game is damaged: records.dat could not be read."},
        {"empty", QByteArray(), "The saved game is damaged: records.dat could not be read."},
        {"a newer version", QByteArray::fromHex("00000001") + saved.mid(4),
         "The saved game is damaged: records.dat could not be read."},
        {"bytes after the records", saved + QByteArray(3, '\0'),
         "The saved game is damaged: records.dat holds more than its records."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QFile f(gameDir().filePath("records.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        EXPECT_FALSE(reload());
        EXPECT_EQ(m_db->LastError(), QString::fromLatin1(c.error));
        EXPECT_TRUE(worldIsEmpty());
        EXPECT_TRUE(g_RecordLists.isEmpty());
    }
    QFile f(gameDir().filePath("records.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(saved);
    f.close();
    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    ASSERT_TRUE(m_db->SaveGame());
    EXPECT_EQ(folderBytes(gameDir()).value("records.dat"), saved);
}

TEST_F(SaveLoadTest, TheFilesReadOnThreadsOfTheirOwnLoadAsReadInPlaceOrFailTheLoadWithTheirMessage)
{
    addTradesAndHistory();
    ASSERT_GE(g_PlayerList.size(), 3);
    ASSERT_GE(g_TeamList.size(), 2);
    auto* cup = new CTournament;
    cup->m_iId = g_TournamentList.size();
    cup->m_lParticipants = {g_TeamList.at(1), g_TeamList.at(0)};
    g_TournamentList.append(cup);
    g_PlayerList.at(0)->LineChemistry = {ChemistryEntry{g_PlayerList.at(2), 7}, ChemistryEntry{nullptr, 3}};
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    const FolderBytes saved = folderBytes(gameDir());
    const int tournaments = g_TournamentList.size();
    const int history = g_TradeHistoryList.size();

    // Read on their threads, the records are the world's as reading them in place made them.
    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    ASSERT_EQ(g_TournamentList.size(), tournaments);
    const CTournament* read = g_TournamentList.last();
    ASSERT_EQ(read->m_lParticipants.size(), 2);
    EXPECT_EQ(read->m_lParticipants.at(0), g_TeamList.at(1));
    EXPECT_EQ(read->m_lParticipants.at(1), g_TeamList.at(0));
    EXPECT_EQ(g_TradeHistoryList.size(), history);
    ASSERT_EQ(g_PlayerList.at(0)->LineChemistry.size(), 2);
    EXPECT_EQ(g_PlayerList.at(0)->LineChemistry.at(0).LineMate, g_PlayerList.at(2));
    EXPECT_EQ(g_PlayerList.at(0)->LineChemistry.at(0).Value, 7);
    EXPECT_EQ(g_PlayerList.at(0)->LineChemistry.at(1).LineMate, nullptr);
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    EXPECT_EQ(folderBytes(gameDir()), saved);

    const auto restore = [&] {
        for (const QString& file : kWorldFiles) {
            QFile f(gameDir().filePath(file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(saved.value(file));
        }
    };
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(gameDir().filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    for (const char* file : {"trade_history.dat", "tournaments.dat", "line_chemistry.dat", "teams.dat",
                             "allstarteams.dat", "nationalteams.dat", "leagues.dat", "scouting.dat", "messages.dat"}) {
        const QString name = QString::fromLatin1(file);
        const QByteArray bytes = saved.value(name);
        ASSERT_FALSE(bytes.isEmpty()) << file;
        const struct {
            const char* label;
            QByteArray bytes;
            QString error;
        } cases[] = {
            {"cut short", bytes.left(bytes.size() - 3),
             QStringLiteral("The saved game is damaged: %1 could not be read.").arg(name)},
            {"empty", QByteArray(), QStringLiteral("The saved game is damaged: %1 could not be read.").arg(name)},
            {"bytes after the records", bytes + QByteArray(3, '\0'),
             QStringLiteral("The saved game is damaged: %1 holds more than its records.").arg(name)},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(file) + ": " + c.label);
            restore();
            write(name, c.bytes);
            EXPECT_FALSE(reload());
            EXPECT_EQ(m_db->LastError(), c.error);
            EXPECT_TRUE(worldIsEmpty());
            EXPECT_TRUE(g_TournamentList.isEmpty());
            EXPECT_TRUE(g_TradeHistoryList.isEmpty());
            EXPECT_TRUE(g_TeamList.isEmpty());
            EXPECT_TRUE(g_AllStarTeamList.isEmpty());
            EXPECT_TRUE(g_NationalTeamList.isEmpty());
            EXPECT_TRUE(g_LeagueList.isEmpty());
            EXPECT_TRUE(m_db->m_lMessages.isEmpty());
            EXPECT_TRUE(m_db->m_lMessageLinks.isEmpty());
        }
    }
    // A file read in place after the threads started fails the load with its own message; the records the threads
    // read are let go with the world.
    for (const char* file : {"players.dat", "rules.dat", "central_scouting.dat", "league_event.dat", "records.dat"}) {
        SCOPED_TRACE(file);
        const QString name = QString::fromLatin1(file);
        restore();
        write(name, saved.value(name).left(saved.value(name).size() - 3));
        EXPECT_FALSE(reload());
        EXPECT_EQ(m_db->LastError(), QStringLiteral("The saved game is damaged: %1 could not be read.").arg(name));
        EXPECT_TRUE(worldIsEmpty());
        EXPECT_TRUE(g_TournamentList.isEmpty());
        EXPECT_TRUE(g_TradeHistoryList.isEmpty());
        EXPECT_TRUE(g_TeamList.isEmpty());
        EXPECT_TRUE(m_db->m_lMessages.isEmpty());
    }
    // The line chemistry's thread is waited for last, once the loaded world is checked: a damaged file after it,
    // or a world that fails its checks, still tells the line chemistry's damage first, as the order of the files has
    // it, and nothing of the world stays.
    const QByteArray chemistry = saved.value(QStringLiteral("line_chemistry.dat"));
    const QByteArray records = saved.value(QStringLiteral("records.dat"));
    // Rules whose period lasts 46,200 minutes: the file reads, and the loaded world's check refuses it.
    restore();
    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    ASSERT_FALSE(g_RulesList.isEmpty());
    const QByteArray runawayRules = [] {
        const uint16_t period = g_RulesList.first()->PeriodLength;
        g_RulesList.first()->PeriodLength = 46200;
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        EXPECT_TRUE(writeLeagueRulesFile(out, g_RulesList));
        g_RulesList.first()->PeriodLength = period;
        return bytes;
    }();
    const struct {
        const char* label;
        const char* later;
        QByteArray bytes;
    } withLater[] = {
        {"records cut short", "records.dat", records.left(records.size() - 3)},
        {"records followed by bytes", "records.dat", records + QByteArray(3, '\0')},
        {"tournaments cut short", "tournaments.dat", saved.value(QStringLiteral("tournaments.dat")).left(9)},
        {"rules the world's check refuses", "rules.dat", runawayRules},
    };
    for (const auto& c : withLater) {
        SCOPED_TRACE(c.label);
        restore();
        write(QString::fromLatin1(c.later), c.bytes);
        EXPECT_FALSE(reload());
        EXPECT_TRUE(m_db->LastError().contains(QLatin1String(c.later))) << m_db->LastError().toStdString();
        const QByteArray cut = chemistry.left(chemistry.size() - 3);
        for (const QByteArray& damagedChemistry : {cut, chemistry + QByteArray(3, '\0')}) {
            SCOPED_TRACE("line chemistry of " + std::to_string(damagedChemistry.size()) + " bytes");
            restore();
            write(QString::fromLatin1(c.later), c.bytes);
            write(QStringLiteral("line_chemistry.dat"), damagedChemistry);
            EXPECT_FALSE(reload());
            const QString damage = damagedChemistry == cut ? QStringLiteral("could not be read")
                                                           : QStringLiteral("holds more than its records");
            EXPECT_EQ(m_db->LastError(),
                      QStringLiteral("The saved game is damaged: line_chemistry.dat %1.").arg(damage));
            EXPECT_TRUE(worldIsEmpty());
            EXPECT_TRUE(g_TournamentList.isEmpty());
            EXPECT_TRUE(g_TeamList.isEmpty());
        }
    }
    restore();
    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    EXPECT_EQ(g_TournamentList.size(), tournaments);
    EXPECT_EQ(g_TradeHistoryList.size(), history);
    EXPECT_EQ(g_PlayerList.at(0)->LineChemistry.size(), 2);
}

// The clubs, the scouting reports and the letters are read on threads of their own before the players and the
// staff they name: each reference is looked up where the file is taken, as reading the file there would look it up.
// The leagues are read on one once the players are, and the tournaments once the leagues are, their games' players
// looked up once the retired players are taken.
// A folder whose retired players' file holds an older record version than the active players' has its tournaments
// read in place, once the retired players are taken. Their awards are read with the version of "leagues.dat", not
// with the central scouting file's, which the load reads between the two: read with that, an award's last flag was
// left unread and the file refused.
TEST_F(SaveLoadTest, TournamentsReadInPlaceReadTheirAwardsWithTheLeaguesFileVersion)
{
    // No retired players, so that their file's record version can be an older one with nothing to read by it.
    for (CPlayer* player : qAsConst(g_RetiredPlayerList))
        for (CPlayer* active : qAsConst(g_PlayerList))
            for (ChemistryEntry& entry : active->LineChemistry)
                if (entry.LineMate == player)
                    entry.LineMate = nullptr;
    qDeleteAll(g_RetiredPlayerList);
    g_RetiredPlayerList.clear();
    auto* cup = new CTournament;
    cup->m_iId = g_TournamentList.size();
    auto* award = new Award;
    award->m_sName = QStringLiteral("Cup Hero");
    award->m_bDecideAtPlayoffEnd = false;
    cup->m_lAwards.append(award);
    g_TournamentList.append(cup);
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    const QByteArray tournaments = folderBytes(gameDir()).value(QStringLiteral("tournaments.dat"));

    // The compact frame: its version, the count of records, then the record version they were written with.
    QFile retired(gameDir().filePath(QStringLiteral("retired.dat")));
    ASSERT_TRUE(retired.open(QIODevice::ReadWrite));
    QByteArray head = retired.read(12);
    ASSERT_EQ(head.size(), 12);
    QDataStream frame(&head, QIODevice::ReadWrite);
    int32_t version = 0, count = -1, recordVersion = 0;
    frame >> version >> count >> recordVersion;
    ASSERT_EQ(count, 0);
    ASSERT_EQ(recordVersion, CPlayer::kRecordVersion);
    frame.device()->seek(8);
    frame << int32_t(CPlayer::kRecordVersion - 1);
    ASSERT_TRUE(retired.seek(0));
    ASSERT_EQ(retired.write(head), 12);
    retired.close();

    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    ASSERT_FALSE(g_TournamentList.isEmpty());
    const CTournament* read = g_TournamentList.last();
    ASSERT_EQ(read->m_lAwards.size(), 1);
    EXPECT_EQ(read->m_lAwards.first()->m_sName, QStringLiteral("Cup Hero"));
    EXPECT_FALSE(read->m_lAwards.first()->m_bDecideAtPlayoffEnd);
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    EXPECT_EQ(folderBytes(gameDir()).value(QStringLiteral("tournaments.dat")), tournaments);
}

TEST_F(SaveLoadTest, TheClubsReportsAndLettersReadBeforeThePlayersNameTheLoadedWorld)
{
    ASSERT_GE(g_PlayerList.size(), 4);
    ASSERT_GE(g_TeamList.size(), 2);
    ASSERT_FALSE(g_PersonalList.isEmpty());
    ASSERT_FALSE(g_LeagueList.isEmpty());
    g_LeagueList.at(0)->m_lTradingBlock = {g_PlayerList.at(3), g_PlayerList.at(0)};
    // A tournament's game names players of both lists.
    auto* cup = new CTournament;
    cup->m_iId = g_TournamentList.size();
    cup->m_lParticipants = {g_TeamList.at(0), g_TeamList.at(1)};
    auto* decider = new Game;
    decider->m_lPlayers = {g_PlayerList.at(1), g_PlayerList.at(3)};
    ASSERT_FALSE(g_RetiredPlayerList.isEmpty());
    const int retiredPlace = g_RetiredPlayerList.size() - 1;
    CPlayer* gone = g_RetiredPlayerList.at(retiredPlace);
    // As the archive leaves a retired player: marked retired, his id his place in the list.
    gone->retired = true;
    gone->id = retiredPlace;
    decider->m_lPlayers.append(gone);
    const QList<CPlayer*> finalists = decider->m_lPlayers;
    cup->m_lGames.append(decider);
    g_TournamentList.append(cup);
    deliverMessages(*m_db);
    CTeam* club = g_TeamList.at(1);
    club->rosterForwards = {g_PlayerList.at(3), g_PlayerList.at(1)};
    club->protectedList = {g_PlayerList.at(2)};
    club->freeAgentShortlist = {g_PlayerList.at(2), g_PlayerList.at(0)};
    auto* report = new ScoutReport;
    report->teamId = 1;
    report->playerId = 2;
    report->scout = g_PersonalList.last();
    report->texts[0] = QStringLiteral("Skates well");
    g_PlayerList.at(2)->ScoutReports.append(report);
    const int letters = m_db->m_lMessages.size();
    ASSERT_GT(letters, 0);
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    const FolderBytes saved = folderBytes(gameDir());

    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    club = g_TeamList.at(1);
    ASSERT_EQ(club->rosterForwards.size(), 2);
    EXPECT_EQ(club->rosterForwards.at(0), g_PlayerList.at(3));
    EXPECT_EQ(club->rosterForwards.at(1), g_PlayerList.at(1));
    ASSERT_EQ(club->protectedList.size(), 1);
    EXPECT_EQ(club->protectedList.at(0), g_PlayerList.at(2));
    ASSERT_EQ(club->freeAgentShortlist.size(), 2);
    EXPECT_EQ(club->freeAgentShortlist.at(0), g_PlayerList.at(2));
    EXPECT_EQ(club->freeAgentShortlist.at(1), g_PlayerList.at(0));
    ASSERT_EQ(g_PlayerList.at(2)->ScoutReports.size(), 1);
    const ScoutReport* read = g_PlayerList.at(2)->ScoutReports.first();
    EXPECT_EQ(read->scout, g_PersonalList.last());
    EXPECT_EQ(read->teamId, 1);
    EXPECT_EQ(read->texts[0], QStringLiteral("Skates well"));
    ASSERT_FALSE(g_TournamentList.isEmpty());
    ASSERT_EQ(g_TournamentList.last()->m_lGames.size(), 1);
    const QList<CPlayer*> readFinalists = g_TournamentList.last()->m_lGames.first()->m_lPlayers;
    ASSERT_EQ(readFinalists.size(), finalists.size());
    EXPECT_EQ(readFinalists.at(0), g_PlayerList.at(1));
    EXPECT_EQ(readFinalists.at(1), g_PlayerList.at(3));
    EXPECT_EQ(readFinalists.at(2), g_RetiredPlayerList.at(retiredPlace));
    ASSERT_EQ(g_LeagueList.at(0)->m_lTradingBlock.size(), 2);
    EXPECT_EQ(g_LeagueList.at(0)->m_lTradingBlock.at(0), g_PlayerList.at(3));
    EXPECT_EQ(g_LeagueList.at(0)->m_lTradingBlock.at(1), g_PlayerList.at(0));
    ASSERT_EQ(m_db->m_lMessages.size(), letters);
    EXPECT_EQ(m_db->GetMessage(1)->GetTitle(), QStringLiteral("Trade done"));
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    EXPECT_EQ(folderBytes(gameDir()), saved);
}

TEST_F(SaveLoadTest, AMessageTextThatCannotBeWrittenFailsTheSave)
{
    deliverMessages(*m_db);
    ASSERT_TRUE(m_db->SaveGame());
    m_db->GetMessage(1)->SetTitle(QStringLiteral("Changed"));
    // A folder stands where the message's staged text would go.
    const QString blocked = m_db->m_pMessagesDir->filePath(QStringLiteral("tmp_message1.txt"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    EXPECT_FALSE(m_db->SaveGame());
    EXPECT_TRUE(m_db->GetMessage(1)->textDirty);
    EXPECT_TRUE(m_db->m_lStagedMessageTexts.isEmpty());
    ASSERT_TRUE(QDir(blocked).removeRecursively());
    ASSERT_TRUE(m_db->SaveGame());
    EXPECT_FALSE(m_db->GetMessage(1)->textDirty);
    ASSERT_TRUE(reload());
    EXPECT_EQ(m_db->GetMessage(1)->GetTitle(), QStringLiteral("Changed"));
}

// A season's letters: the three of deliverMessages and many more, enough that their texts are synced together.
void deliverSeasonOfLetters(DATABASE& db)
{
    deliverMessages(db);
    for (int i = 0; i < 80; ++i) {
        auto* letter = new Message;
        letter->StampPersonal(g_PersonalList.first());
        letter->SetTitle(QStringLiteral("Letter %1(nl)of the season").arg(i));
        letter->SetBody(QStringLiteral("Dear coach, \u00e9t\u00e9 %1").arg(i));
        DeliverMessage(letter, false);
    }
}

// Every letter's text changed again, its file gone from the folder, as a season's new letters leave them.
void makeLettersNew(DATABASE& db)
{
    for (int i = 0; i < db.m_lMessages.size(); ++i) {
        Message* letter = db.m_lMessages.at(i);
        if (!letter || letter->hidden)
            continue;
        letter->SetBody(letter->GetBody());
        QFile::remove(db.m_pMessagesDir->filePath(QStringLiteral("message%1.txt").arg(i + 1)));
    }
}

TEST_F(SaveLoadTest, TheLettersTextsWrittenOnTheirOwnThreadAreTheFilesOfASaveInOrder)
{
    deliverSeasonOfLetters(*m_db);
    // Under a seam that lets every step happen, the save takes every step on its main thread, in order.
    platform::setFileStepSeam([](platform::FileStep, const QString&) { return platform::FileStepOutcome::Proceed; });
    const bool savedInOrder = m_db->SaveGame();
    platform::setFileStepSeam(nullptr);
    ASSERT_TRUE(savedInOrder) << m_db->LastError().toStdString();
    const FolderBytes inOrder = folderBytes(gameDir());
    const FolderBytes textsInOrder = messageTexts(*m_db);
    ASSERT_GE(textsInOrder.size(), 83);

    // Loaded again and its letters new, the world saved without a seam writes their texts from their own thread.
    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    makeLettersNew(*m_db);
    ASSERT_LT(messageTexts(*m_db).size(), 5);
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    EXPECT_EQ(folderBytes(gameDir()), inOrder);
    EXPECT_EQ(messageTexts(*m_db), textsInOrder);  // no staged text left
    EXPECT_TRUE(m_db->m_lStagedMessageTexts.isEmpty());
    for (const Message* letter : qAsConst(m_db->m_lMessages))
        EXPECT_FALSE(letter && letter->textDirty);
    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    int read = 0;
    for (const Message* letter : qAsConst(m_db->m_lMessages))
        if (letter && letter->GetTitle() == QStringLiteral("Letter 79 of the season")) {
            EXPECT_EQ(letter->GetBody(), QStringLiteral("Dear coach, \u00e9t\u00e9 79"));
            ++read;
        }
    EXPECT_EQ(read, 1);

    // A text its thread cannot write fails the save and names it; the previous save stays whole, and every letter
    // is written again by the next save.
    makeLettersNew(*m_db);
    const FolderBytes before = folderBytes(gameDir());
    const FolderBytes textsBefore = messageTexts(*m_db);
    const QString blocked = m_db->m_pMessagesDir->filePath(QStringLiteral("tmp_message40.txt"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    EXPECT_FALSE(m_db->SaveGame());
    EXPECT_TRUE(m_db->LastError().contains(QStringLiteral("messages/message40.txt"))) << m_db->LastError().toStdString();
    EXPECT_TRUE(m_db->m_lStagedMessageTexts.isEmpty());
    EXPECT_EQ(folderBytes(gameDir()), before);
    ASSERT_TRUE(QDir(blocked).removeRecursively());
    EXPECT_EQ(messageTexts(*m_db), textsBefore);  // the staged texts written before it are gone
    for (int i = 0; i < m_db->m_lMessages.size(); ++i) {
        const Message* letter = m_db->m_lMessages.at(i);
        EXPECT_TRUE(!letter || letter->hidden || letter->textDirty) << i;
    }
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    EXPECT_EQ(folderBytes(gameDir()), inOrder);
    EXPECT_EQ(messageTexts(*m_db), textsInOrder);
}

// A season's news is thousands of letters the saved game does not hold yet: their texts are written under their own
// names, with nothing to rename into a folder of tens of thousands of files, while a new letter in a slot the save
// still holds (a deleted letter's) is staged, so that a failed save leaves that letter's text as it was. A failed save
// removes the texts it wrote under their own names, and a load removes any text of a letter its save does not hold.
TEST_F(SaveLoadTest, NewLettersTextsAreWrittenUnderTheirOwnNamesAndThoseInTheSavesSlotsAreStaged)
{
    deliverMessages(*m_db);  // slot 2 deleted, slot 4 empty
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();  // the deleted letters' slots are free once read
    const QByteArray oldLetter = messageTexts(*m_db).value(QStringLiteral("message2.txt"));
    ASSERT_FALSE(oldLetter.isEmpty());
    const auto deliver = [](int from, int count) {
        for (int i = from; i < from + count; ++i) {
            auto* letter = new Message;
            letter->StampPersonal(g_PersonalList.first());
            letter->SetTitle(QStringLiteral("News %1").arg(i));
            letter->SetBody(QStringLiteral("Day %1 of the season.").arg(i));
            DeliverMessage(letter, false);
        }
    };
    deliver(0, 40);
    ASSERT_EQ(m_db->GetMessage(2)->GetTitle(), QStringLiteral("News 0"));  // the deleted letter's slot reused
    ASSERT_EQ(m_db->GetMessage(4)->GetTitle(), QStringLiteral("News 1"));
    ASSERT_EQ(m_db->m_lMessages.size(), 42);

    // The save's steps in order (a seam that lets every step happen): only the letters in the save's own slots
    // are renamed into place.
    QStringList renamed;
    platform::setFileStepSeam([&renamed](platform::FileStep step, const QString& path) {
        if (step == platform::FileStep::Rename && path.contains(QStringLiteral("/messages/")))
            renamed.append(QFileInfo(path).fileName());
        return platform::FileStepOutcome::Proceed;
    });
    // A fault after the letters' texts: the previous save stands, the old letter's text with it.
    const FolderBytes before = folderBytes(gameDir());
    const FolderBytes textsBefore = messageTexts(*m_db);
    m_db->m_WriteFault = [](const QString& file) { return file != QStringLiteral("records.dat"); };
    EXPECT_FALSE(m_db->SaveGame());
    m_db->m_WriteFault = nullptr;
    EXPECT_EQ(folderBytes(gameDir()), before);
    EXPECT_EQ(messageTexts(*m_db), textsBefore);
    EXPECT_TRUE(renamed.isEmpty());
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    platform::setFileStepSeam(nullptr);
    renamed.sort();
    EXPECT_EQ(renamed, QStringList({QStringLiteral("message2.txt"), QStringLiteral("message4.txt")}));
    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    EXPECT_EQ(m_db->GetMessage(2)->GetBody(), QStringLiteral("Day 0 of the season."));
    EXPECT_EQ(m_db->GetMessage(42)->GetTitle(), QStringLiteral("News 39"));

    // The letters' own thread (no seam): a text it cannot write fails the save, and the texts written under their
    // own names before it are gone again.
    deliver(40, 40);
    const FolderBytes saved = folderBytes(gameDir());
    const FolderBytes textsSaved = messageTexts(*m_db);
    const QString blocked = m_db->m_pMessagesDir->filePath(QStringLiteral("message60.txt"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    EXPECT_FALSE(m_db->SaveGame());
    EXPECT_TRUE(m_db->LastError().contains(QStringLiteral("messages/message60.txt"))) << m_db->LastError().toStdString();
    ASSERT_TRUE(QDir(blocked).removeRecursively());
    EXPECT_EQ(folderBytes(gameDir()), saved);
    EXPECT_EQ(messageTexts(*m_db), textsSaved);
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();

    // A text of a letter the save does not hold, as a save stopped before its commit leaves one, goes at the load.
    QFile stray(m_db->m_pMessagesDir->filePath(QStringLiteral("message83.txt")));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.write("Stray\nA letter no save holds.");
    stray.close();
    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    EXPECT_FALSE(QFile::exists(m_db->m_pMessagesDir->filePath(QStringLiteral("message83.txt"))));
    ASSERT_EQ(m_db->m_lMessages.size(), 82);
    EXPECT_EQ(m_db->GetMessage(82)->GetBody(), QStringLiteral("Day 79 of the season."));
    EXPECT_TRUE(m_db->MessageTextProblem().isEmpty()) << m_db->MessageTextProblem().toStdString();
}

namespace {

// The letters as the open game reads them: title and body, "-" for a deleted one.
QStringList lettersAsRead(const DATABASE& db)
{
    QStringList out;
    for (const Message* m : db.m_lMessages)
        out << (!m || m->hidden ? QStringLiteral("-") : m->GetTitle() + QLatin1Char('|') + m->GetBody());
    return out;
}

// The letters one to a line, for a readable difference.
std::string shown(const QStringList& letters)
{
    return letters.join(QLatin1Char('\n')).toStdString();
}

// Opens the game from a backup slot into a new game object, as the offer of a damaged game's backup does, and reads
// its letters.
QStringList lettersOfBackup(rkv_test::SavedGameFolder& game, const QString& slot)
{
    game.db->CloseGame(false);
    delete game.db;
    game.open();
    game.db->SetLoadSlot(slot);
    if (!game.db->LoadGame(false))
        return {QStringLiteral("not loaded: ") + game.db->LastError()};
    return lettersAsRead(*game.db);
}

// The folder of the texts a backup slot's generation keeps of its own, as its generation file names it.
QString backupTextsFolder(const QDir& game, const QString& slot)
{
    QFile named(game.filePath(slot + QStringLiteral("/letter_texts/generation")));
    if (!named.open(QIODevice::ReadOnly))
        return QString();
    return game.filePath(slot + QStringLiteral("/letter_texts/") + QString::fromLatin1(named.readAll()).trimmed());
}

// Those texts by name; none when the slot keeps none.
FolderBytes backupTexts(const QDir& game, const QString& slot)
{
    const QString folder = backupTextsFolder(game, slot);
    return folder.isEmpty() ? FolderBytes() : folderBytes(QDir(folder));
}

// The generations' folders a slot holds.
QStringList backupGenerations(const QDir& game, const QString& slot)
{
    return QDir(game.filePath(slot + QStringLiteral("/letter_texts"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

}  // namespace

// A game restored from a backup shows the texts its letters had when the backup was written, whatever the saves
// after it did in the game folder: a changed text, a deleted letter's number given to a new letter, a text written
// under its own name over one the backup names, a text the load removes as no letter of the game folder's save holds
// it. The backup keeps only those texts of its own and reads the rest from the game folder.
TEST_F(SaveLoadTest, ABackupRestoredShowsTheTextsItsLettersHadWhateverTheSavesAfterItDid)
{
    m_settings.settings.rolling_saves = 2;
    m_settings.settings.rolling_save_slot = 1;
    rkv_test::deliverLetter(QStringLiteral("Trade done"), QStringLiteral("Two players for a pick."));
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();  // nothing to back up yet
    const QStringList first = lettersAsRead(*m_db);
    rkv_test::deliverLetter(QStringLiteral("Contract talks"), QStringLiteral("Your centre asks for more."));
    rkv_test::deliverLetter(QStringLiteral("Injury"), QStringLiteral("Your goalie is out for a week."));
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();  // "rs_two": the first save
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();  // "rs_one": the letters after it
    const QStringList all = lettersAsRead(*m_db);
    ASSERT_EQ(all.size(), first.size() + 2);
    const rkv_test::FolderFiles saved = rkv_test::folderFiles(gameDir());
    const int oldest = first.size();  // the first letter delivered here

    struct Case {
        const char* what;
        bool reloaded;     // whether the game is loaded from its folder between the two saves
        bool olderBackup;  // whether "rs_one" was written by a build whose backups kept no texts
    };
    const Case cases[] = {
        {"the next letter's text written under its own name over the one the backup names", false, false},
        {"the load removing the text no letter of the folder's save holds", true, false},
        {"a backup written before backups kept texts keeps them from then on", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_db->CloseGame(false);
        rkv_test::restoreFolderFiles(gameDir(), saved);
        if (c.olderBackup) {
            ASSERT_TRUE(QDir(gameDir().filePath(QStringLiteral("rs_one/letter_texts"))).removeRecursively());
        }
        m_settings.settings.rolling_save_slot = 2;
        // The game goes on from the older backup: its next letter takes the number of the folder's second letter.
        ASSERT_EQ(shown(lettersOfBackup(m_game, QStringLiteral("rs_two"))), shown(first));
        rkv_test::deliverLetter(QStringLiteral("Draft"), QStringLiteral("The draft order is out."));
        ASSERT_EQ(m_db->m_lMessages.size(), oldest + 1);
        ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();  // the backups stay as they are
        if (c.reloaded) {
            ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
        }
        rkv_test::deliverLetter(QStringLiteral("Waivers"), QStringLiteral("A winger is on waivers."));
        m_db->GetMessage(oldest)->AppendBody(QStringLiteral(" The trade is cancelled."));
        ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();  // "rs_two": the save before
        const QStringList now = lettersAsRead(*m_db);
        ASSERT_TRUE(now.at(oldest - 1).endsWith(QStringLiteral("cancelled.")));

        ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
        EXPECT_EQ(shown(lettersAsRead(*m_db)), shown(now));
        EXPECT_EQ(shown(lettersOfBackup(m_game, QStringLiteral("rs_one"))), shown(all));
        QStringList older = now.mid(0, oldest + 1);
        older[oldest - 1] = all.at(oldest - 1);
        EXPECT_EQ(shown(lettersOfBackup(m_game, QStringLiteral("rs_two"))), shown(older));
        const auto names = [](const QList<int>& ids) {
            QStringList out;
            for (const int id : ids)
                out << QStringLiteral("message%1.txt").arg(id);
            out.sort();  // as the folder's files are listed
            return out;
        };
        EXPECT_EQ(QStringList(backupTexts(gameDir(), QStringLiteral("rs_one")).keys()),
                  names({oldest, oldest + 1, oldest + 2}));
        EXPECT_EQ(QStringList(backupTexts(gameDir(), QStringLiteral("rs_two")).keys()), names({oldest}));
        ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    }
}

// A backup's own texts belong to its generation: when the backup is refreshed they go with it, and the other
// backup keeps its own.
TEST_F(SaveLoadTest, ABackupsOwnTextsGoWithItsGenerationWhenItIsRefreshed)
{
    m_settings.settings.rolling_saves = 2;
    m_settings.settings.rolling_save_slot = 1;
    rkv_test::deliverLetter(QStringLiteral("Trade offer"), QStringLiteral("They offer two players."));
    const int32_t id = m_db->m_lMessages.size();
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();  // "rs_two"
    const QStringList offered = lettersAsRead(*m_db);
    const QByteArray offeredText = messageTexts(*m_db).value(QStringLiteral("message%1.txt").arg(id));
    m_db->GetMessage(id)->AppendBody(QStringLiteral(" This trade offer is cancelled!"));
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();  // "rs_one"
    const QStringList cancelled = lettersAsRead(*m_db);
    const FolderBytes kept = {{QStringLiteral("message%1.txt").arg(id), offeredText}};
    EXPECT_EQ(backupTexts(gameDir(), QStringLiteral("rs_one")), kept);
    EXPECT_EQ(backupTexts(gameDir(), QStringLiteral("rs_two")), kept);
    const QString dropped = backupTextsFolder(gameDir(), QStringLiteral("rs_two"));

    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();  // "rs_two" again: its kept text goes
    platform::waitForFilesRemovedLater();
    EXPECT_FALSE(QFileInfo::exists(dropped));
    EXPECT_EQ(backupGenerations(gameDir(), QStringLiteral("rs_two")).size(), 1);
    EXPECT_TRUE(backupTexts(gameDir(), QStringLiteral("rs_two")).isEmpty());
    EXPECT_EQ(backupTexts(gameDir(), QStringLiteral("rs_one")), kept);
    EXPECT_EQ(shown(lettersOfBackup(m_game, QStringLiteral("rs_two"))), shown(cancelled));
    EXPECT_EQ(shown(lettersOfBackup(m_game, QStringLiteral("rs_one"))), shown(offered));

    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    ASSERT_EQ(m_settings.settings.rolling_save_slot, 1);
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();  // "rs_one" again
    platform::waitForFilesRemovedLater();
    EXPECT_EQ(backupGenerations(gameDir(), QStringLiteral("rs_one")).size(), 1);
    EXPECT_TRUE(backupTexts(gameDir(), QStringLiteral("rs_one")).isEmpty());
    EXPECT_EQ(shown(lettersOfBackup(m_game, QStringLiteral("rs_one"))), shown(cancelled));
}

// A backup that cannot keep the text a save is about to replace (its folder read-only, a folder in the text's place,
// a file system that takes neither a second name nor a copy) stops the save with the reason: the game folder stays
// the previous save, the letter's change waits for the next save, and the backup still opens with its texts.
TEST_F(SaveLoadTest, ABackupThatCannotKeepATextStopsTheSaveAndLosesNothing)
{
    m_settings.settings.rolling_saves = 2;
    m_settings.settings.rolling_save_slot = 1;
    const int32_t first = m_db->m_lMessages.size() + 1;
    for (int i = 0; i < 3; ++i)
        rkv_test::deliverLetter(QStringLiteral("Letter %1").arg(i), QStringLiteral("Written on day %1.").arg(i));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();  // "rs_one" holds the letters
    const QStringList original = lettersAsRead(*m_db);

    struct Case {
        const char* what;
        // Stops the backup "rs_one" from keeping the named text; false when the case cannot be made here.
        std::function<bool(const QString& folder, const QString& text)> block;
        std::function<void(const QString& folder, const QString& text)> unblock;
    };
    const Case cases[] = {
        {"the backup's folder of texts is read-only",
         [](const QString& folder, const QString&) {
             QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
             QFile probe(folder + QStringLiteral("/probe"));
             if (!probe.open(QIODevice::WriteOnly))
                 return true;
             probe.remove();
             QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
             return false;  // permissions do not bind this user
         },
         [](const QString& folder, const QString&) {
             QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
         }},
        {"a folder stands in the text's place",
         [](const QString& folder, const QString& text) { return QDir(folder).mkdir(text); },
         [](const QString& folder, const QString& text) { QDir(folder).rmdir(text); }},
        {"the file system takes neither a second name nor a copy",
         [](const QString&, const QString&) {
             platform::setFileStepSeam([](platform::FileStep step, const QString& path) {
                 return step == platform::FileStep::Write && path.contains(QStringLiteral("/letter_texts/"))
                            ? platform::FileStepOutcome::Fail
                            : platform::FileStepOutcome::Proceed;
             });
             return true;
         },
         [](const QString&, const QString&) { platform::setFileStepSeam(nullptr); }},
    };
    int32_t id = first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = QStringLiteral("message%1.txt").arg(id);
        const QString folder = backupTextsFolder(gameDir(), QStringLiteral("rs_one"));
        ASSERT_FALSE(folder.isEmpty());
        m_settings.settings.rolling_save_slot = 2;  // the save refreshes the other backup
        const FolderBytes files = folderBytes(gameDir());
        const FolderBytes texts = messageTexts(*m_db);
        if (!c.block(folder, text)) {
            ++id;
            continue;
        }
        m_db->GetMessage(id)->AppendBody(QStringLiteral(" Changed."));
        const bool saved = m_db->SaveGame();
        c.unblock(folder, text);
        EXPECT_FALSE(saved);
        EXPECT_TRUE(m_db->LastError().contains(QStringLiteral("rs_one"))) << m_db->LastError().toStdString();
        EXPECT_TRUE(m_db->LastError().contains(QStringLiteral("messages/") + text)) << m_db->LastError().toStdString();
        EXPECT_TRUE(m_db->LastError().contains(QStringLiteral("The previous save is kept.")));
        EXPECT_EQ(folderBytes(gameDir()), files);
        EXPECT_EQ(messageTexts(*m_db), texts);
        EXPECT_TRUE(m_db->GetMessage(id)->textDirty);
        EXPECT_TRUE(m_db->m_lStagedMessageTexts.isEmpty());

        // Once the backup can keep it, the change is saved, and the backup still opens with its letters as they were.
        m_settings.settings.rolling_save_slot = 2;
        ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
        ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
        EXPECT_TRUE(m_db->GetMessage(id)->GetBody().endsWith(QStringLiteral(" Changed.")));
        EXPECT_EQ(shown(lettersOfBackup(m_game, QStringLiteral("rs_one"))), shown(original));
        ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
        ++id;
    }
}

TEST_F(SaveLoadTest, AFailedSaveKeepsThePreviousMessagesAndTheirTexts)
{
    deliverMessages(*m_db);
    ASSERT_TRUE(m_db->SaveGame());
    const FolderBytes previous = folderBytes(gameDir());
    const FolderBytes previousTexts = messageTexts(*m_db);
    // Failing at the message file itself or at a file written after it.
    for (const char* failing : {"messages.dat", "faces_players.dat", "records.dat"}) {
        SCOPED_TRACE(failing);
        m_db->GetMessage(1)->SetTitle(QStringLiteral("Changed"));
        m_db->GetMessage(1)->AppendBody(QStringLiteral(" more"));
        const QString name = QString::fromLatin1(failing);
        m_db->m_WriteFault = [name](const QString& file) { return file != name; };
        EXPECT_FALSE(m_db->SaveGame());
        m_db->m_WriteFault = nullptr;
        EXPECT_TRUE(m_db->LastError().contains(name));
        EXPECT_EQ(folderBytes(gameDir()), previous);
        EXPECT_EQ(messageTexts(*m_db), previousTexts);
        EXPECT_TRUE(m_db->GetMessage(1)->textDirty);  // written again by the next save
        EXPECT_TRUE(m_db->m_lStagedMessageTexts.isEmpty());
    }
    ASSERT_TRUE(reload());
    EXPECT_EQ(m_db->GetMessage(1)->GetTitle(), QStringLiteral("Trade done"));

    // The change made before a failed save reaches the file with the next save that succeeds.
    m_db->GetMessage(1)->SetTitle(QStringLiteral("Changed"));
    m_db->m_WriteFault = [](const QString& file) { return file != QStringLiteral("records.dat"); };
    EXPECT_FALSE(m_db->SaveGame());
    m_db->m_WriteFault = nullptr;
    ASSERT_TRUE(m_db->SaveGame());
    ASSERT_TRUE(reload());
    EXPECT_EQ(m_db->GetMessage(1)->GetTitle(), QStringLiteral("Changed"));
}

// The load reads the sizes of the letters' texts beside its decoding: a text removed or emptied since the save is
// still told, naming the letter, and a deleted letter's text is not looked for.
TEST_F(SaveLoadTest, ALoadTellsOfTheLettersWhoseTextsAreMissingOrEmptied)
{
    deliverMessages(*m_db);
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    EXPECT_FALSE(m_db->DataProblems().join(QStringLiteral("; ")).contains(QStringLiteral("letter")))
        << m_db->DataProblems().join(QStringLiteral("; ")).toStdString();

    const QDir texts = *m_db->m_pMessagesDir;
    ASSERT_TRUE(QFile::remove(texts.filePath(QStringLiteral("message1.txt"))));
    ASSERT_TRUE(QFile::remove(texts.filePath(QStringLiteral("message2.txt"))));  // the deleted letter's
    QFile emptied(texts.filePath(QStringLiteral("message3.txt")));
    ASSERT_TRUE(emptied.open(QIODevice::WriteOnly | QIODevice::Truncate));
    emptied.close();
    // Names the letters do not have are no letter's text.
    for (const char* stray : {"message01.txt", "message1.txt.bak", "message1.txt~"}) {
        QFile file(texts.filePath(QString::fromLatin1(stray)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Trade done\nLine one");
    }
    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    const QString notice = m_db->DataProblems().join(QStringLiteral("; "));
    EXPECT_TRUE(notice.contains(QStringLiteral("The texts of 2 letters of this game are missing or damaged "
                                               "(messages/message1.txt, messages/message3.txt)")))
        << notice.toStdString();
    EXPECT_FALSE(notice.contains(QStringLiteral("message2.txt"))) << notice.toStdString();
    // The letters still load, and the look-up by name tells the same.
    ASSERT_EQ(m_db->m_lMessages.size(), 4);
    EXPECT_TRUE(notice.contains(m_db->MessageTextProblem())) << m_db->MessageTextProblem().toStdString();

    // A folder where a text should be is no text either.
    ASSERT_TRUE(QDir().mkpath(texts.filePath(QStringLiteral("message1.txt"))));
    QFile filled(texts.filePath(QStringLiteral("message3.txt")));
    ASSERT_TRUE(filled.open(QIODevice::WriteOnly | QIODevice::Truncate));
    filled.write("Two\nlines");
    filled.close();
    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    EXPECT_TRUE(m_db->DataProblems().join(QStringLiteral("; ")).contains(
        QStringLiteral("The text of a letter of this game is missing or damaged (messages/message1.txt)")))
        << m_db->DataProblems().join(QStringLiteral("; ")).toStdString();
}

// A game folder holding nothing staged leaves the letters' folder to the pass beside the decoding: a letter's text an
// interrupted save left staged there is still put in place, and the letter reads it, as when the whole folder was
// looked at first; without one, nothing there changes.
TEST_F(SaveLoadTest, ALetterTextLeftStagedBesideAWholeGameFolderIsPutInPlaceByTheLoad)
{
    deliverMessages(*m_db);
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    const FolderBytes saved = messageTexts(*m_db);
    ASSERT_TRUE(saved.contains(QStringLiteral("message1.txt")));
    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    EXPECT_EQ(messageTexts(*m_db), saved);

    const QDir texts = *m_db->m_pMessagesDir;
    {
        QFile staged(texts.filePath(QStringLiteral("tmp_message1.txt")));
        ASSERT_TRUE(staged.open(QIODevice::WriteOnly));
        staged.write("Trade undone\nNo lines");
    }
    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    EXPECT_FALSE(texts.exists(QStringLiteral("tmp_message1.txt")));
    EXPECT_EQ(messageTexts(*m_db).value(QStringLiteral("message1.txt")), QByteArray("Trade undone\nNo lines"));
    ASSERT_NE(m_db->GetMessage(1), nullptr);
    EXPECT_EQ(m_db->GetMessage(1)->GetTitle(), QStringLiteral("Trade undone"));
    EXPECT_FALSE(m_db->DataProblems().join(QStringLiteral("; ")).contains(QStringLiteral("letter")))
        << m_db->DataProblems().join(QStringLiteral("; ")).toStdString();
}

// The largest files are encoded on threads of their own while the main thread writes the others; any of them that
// cannot be written still fails the save with its name, and the previous save stays whole with nothing staged left.
TEST_F(SaveLoadTest, AFileEncodedBesideTheOthersThatCannotBeWrittenKeepsThePreviousSave)
{
    addTradesAndHistory();
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    const FolderBytes previous = folderBytes(gameDir());
    ASSERT_FALSE(g_PlayerList.isEmpty());
    const auto changedWeight = decltype(g_PlayerList.first()->weight)(g_PlayerList.first()->weight + 7);
    g_PlayerList.first()->weight = changedWeight;  // the next save writes the players anew
    const QStringList aside = {"players.dat",    "retired.dat",        "retired_recent.dat", "retired_latest.dat",
                               "scouting.dat",   "line_chemistry.dat", "personal.dat",       "tournaments.dat",
                               "records.dat"};
    for (const QString& name : aside) {
        SCOPED_TRACE(name.toStdString());
        m_db->m_WriteFault = [name](const QString& file) { return file != name; };
        EXPECT_FALSE(m_db->SaveGame());
        m_db->m_WriteFault = nullptr;
        EXPECT_TRUE(m_db->LastError().contains(name)) << m_db->LastError().toStdString();
        EXPECT_EQ(folderBytes(gameDir()), previous);
    }
    // The disk refuses the staged file itself: a folder stands where it would go.
    const QString blocked = gameDir().filePath(QStringLiteral("tmp_players.dat"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    EXPECT_FALSE(m_db->SaveGame());
    EXPECT_TRUE(m_db->LastError().contains(QStringLiteral("players.dat could not be written")))
        << m_db->LastError().toStdString();
    ASSERT_TRUE(QDir(blocked).removeRecursively());
    EXPECT_EQ(folderBytes(gameDir()), previous);

    // The next save writes what a save of one thread writes, and the world loads and saves to the same bytes.
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    const FolderBytes saved = folderBytes(gameDir());
    EXPECT_NE(saved.value(QStringLiteral("players.dat")), previous.value(QStringLiteral("players.dat")));
    ASSERT_TRUE(reload()) << m_db->LastError().toStdString();
    EXPECT_EQ(g_PlayerList.first()->weight, changedWeight);
    ASSERT_TRUE(m_db->SaveGame());
    EXPECT_EQ(folderBytes(gameDir()), saved);
}

namespace {

// A club marked human whose general manager is a computer staff member: the load lets him go, dates the end of
// his job with the game's date, marks his season with the club and hands the post to the club's human manager.
TEST_F(SaveLoadTest, LoadingReleasesTheComputerManagerOfAHumanClub)
{
    for (int i = 0; i < g_PersonalList.size(); ++i)
        g_PersonalList[i]->id = i;
    CTeam* club = g_TeamList[0];
    club->humanTeam = true;
    club->generalManagerId = 1;
    CPersonal* gm = g_PersonalList[1];
    gm->teamId = 0;
    gm->salary = 400000;
    gm->contractYears = 2;
    gm->AddJobHistoryEntry(4, 100000, 2010, 7, 1);
    gm->jobHistory[5] = 2017;  // an earlier job that ended
    gm->AddJobHistoryEntry(0, 400000, 2018, 7, 1);
    auto* season = new StaffSeasonRecord;
    season->year = uint16_t(g_WorldState->current_year);
    season->teamId = 0;
    season->leagueId = uint16_t(club->GetLeagueId());
    gm->seasonRecords.append(season);
    // A human club whose general manager is the human keeps him.
    g_TeamList[2]->humanTeam = true;
    g_TeamList[2]->generalManagerId = 2;
    g_PersonalList[2]->humanManager = true;

    ASSERT_TRUE(m_db->SaveGame());
    ASSERT_TRUE(reload());

    const CPersonal* released = CPersonal::get(1);
    ASSERT_NE(released, nullptr);
    EXPECT_EQ(released->GetTeamId(), -1);
    EXPECT_EQ(released->salary, 0);
    EXPECT_EQ(released->contractYears, 0);
    ASSERT_EQ(released->jobHistory.size(), 2 * CPersonal::kJobHistoryRowLength);
    EXPECT_EQ(released->GetJobHistoryValue(1, 5), 2020);  // the loaded game's date, 15 January 2020
    EXPECT_EQ(released->GetJobHistoryValue(1, 6), 1);
    EXPECT_EQ(released->GetJobHistoryValue(1, 7), 15);
    EXPECT_EQ(released->GetJobHistoryValue(0, 5), 2017);  // the earlier job keeps its own end
    ASSERT_EQ(released->seasonRecords.size(), 1);
    EXPECT_TRUE(released->seasonRecords[0]->fired);
    EXPECT_EQ(g_TeamList[0]->generalManagerId, 0);  // staff 0 is the human manager of club 0
    EXPECT_EQ(g_TeamList[2]->generalManagerId, 2);
    EXPECT_EQ(CPersonal::get(2)->GetTeamId(), 2);
}

TEST_F(SaveLoadTest, LoadingClearsANationalTeamsHeadCoachWhoIsNotItsOwn)
{
    ASSERT_GE(g_PersonalList.size(), 3);
    for (int i = 0; i < g_PersonalList.size(); ++i)
        g_PersonalList[i]->id = i;
    // Staff 1 coaches club 0 only; staff 2 coaches national team 1.
    g_PersonalList[1]->teamId = 0;
    g_PersonalList[1]->nationalTeamId = -1;
    g_PersonalList[2]->nationalTeamId = 1;
    ASSERT_TRUE(g_NationalTeamList.isEmpty());
    for (int i = 0; i < 2; ++i) {
        auto* team = new CTeam;
        team->id = i;
        team->teamType = TEAM_TYPE_NATIONAL;
        g_NationalTeamList.append(team);
    }
    g_NationalTeamList[0]->headCoachId = 1;  // the club coach of the same id
    g_NationalTeamList[1]->headCoachId = 2;

    ASSERT_TRUE(m_db->SaveGame());
    ASSERT_TRUE(reload());

    ASSERT_EQ(g_NationalTeamList.size(), 2);
    EXPECT_EQ(g_NationalTeamList[0]->headCoachId, -1);
    EXPECT_EQ(g_NationalTeamList[1]->headCoachId, 2);
}

TEST_F(SaveLoadTest, ClosingPutsTheSimulationBackToItsNewGameState)
{
    CSim sim;
    CSim* previous = g_CSim;
    g_CSim = &sim;
    Game game;
    CPlayer* stale = reinterpret_cast<CPlayer*>(&game);
    sim.setAllStarTuningValues();
    sim.game = &game;
    sim.strengthSituation = STRENGTH_5_ON_3;
    sim.homeUnitCodes[UNIT_CODE_SPECIAL_FORWARDS] = 7;
    sim.homeGoalie = sim.pulledGoalie = sim.lastInjuredPlayer = stale;
    sim.extraAttackers[SIDE_AWAY][1] = stale;
    sim.shootoutShooters[SIDE_HOME][4] = stale;
    sim.misconductPlayers.append(stale);
    sim.goaliePulled[SIDE_AWAY] = true;
    sim.homeAggregateGoals = 3;
    sim.gameState = 11;
    sim.stepText = QStringLiteral("a#b");

    m_db->CloseGame(false);
    g_CSim = previous;

    EXPECT_DOUBLE_EQ(sim.saveWeightClose, 14.17);
    EXPECT_EQ(sim.game, nullptr);
    EXPECT_EQ(sim.strengthSituation, STRENGTH_5_ON_5);
    EXPECT_EQ(sim.homeUnitCodes[UNIT_CODE_EVEN_DEFENCE], 21);
    EXPECT_EQ(sim.homeUnitCodes[UNIT_CODE_SPECIAL_FORWARDS], -1);
    EXPECT_EQ(sim.homeGoalie, nullptr);
    EXPECT_EQ(sim.pulledGoalie, nullptr);
    EXPECT_EQ(sim.lastInjuredPlayer, nullptr);
    EXPECT_EQ(sim.extraAttackers[SIDE_AWAY][1], nullptr);
    EXPECT_EQ(sim.shootoutShooters[SIDE_HOME][4], nullptr);
    EXPECT_TRUE(sim.misconductPlayers.isEmpty());
    EXPECT_FALSE(sim.goaliePulled[SIDE_AWAY]);
    EXPECT_EQ(sim.homeAggregateGoals, -1);
    EXPECT_EQ(sim.gameState, 0);
    EXPECT_TRUE(sim.stepText.isEmpty());
}

TEST(DatabaseObjectTest, GameNameTextIsTheOpenGamesOwnName)
{
    DATABASE* previous = g_DATABASE;
    g_DATABASE = nullptr;
    EXPECT_EQ(DATABASE::GetGameNameText(), nullptr);
    DATABASE db{QStringLiteral("Season1.lg")};
    g_DATABASE = &db;
    ASSERT_EQ(DATABASE::GetGameNameText(), &db.m_sGameName);
    *DATABASE::GetGameNameText() = QStringLiteral("Renamed");
    EXPECT_EQ(db.m_sGameName, QStringLiteral("Renamed"));
    EXPECT_EQ(DATABASE::GetGameName(), QStringLiteral("Season1.lg"));  // the folder stays
    g_DATABASE = previous;
}

}  // namespace

TEST_F(SaveLoadTest, CentralScoutsAndTheirReportsSurviveSaveAndLoad)
{
    CLeague* league = g_LeagueList[0];
    auto* scout = new CPersonal;
    scout->teamId = -1;
    scout->evaluateAbilities = 14;
    scout->scoutingRegionId = 3;
    league->m_lCentralScouts.append(scout);
    CPlayer* player = g_PlayerList[0];
    auto* central = new ScoutReport;
    central->teamId = -1;
    central->playerId = player->id;
    central->level = 2;
    central->scout = scout;
    player->ScoutReports.append(central);
    // A report of a club that does not exist is dropped on loading.
    auto* orphan = new ScoutReport;
    orphan->teamId = 77;
    orphan->playerId = player->id;
    player->ScoutReports.append(orphan);

    ASSERT_TRUE(m_db->SaveGame());
    ASSERT_TRUE(reload());
    league = g_LeagueList[0];
    ASSERT_EQ(league->m_lCentralScouts.size(), 1);
    EXPECT_EQ(league->m_lCentralScouts[0]->evaluateAbilities, 14);
    EXPECT_EQ(league->m_lCentralScouts[0]->scoutingRegionId, 3);
    player = g_PlayerList[0];
    ASSERT_EQ(player->ScoutReports.size(), 1);
    EXPECT_EQ(player->ScoutReports[0]->teamId, -1);
    EXPECT_EQ(player->ScoutReports[0]->level, 2);
    // The report finds its scout again through the league's central scouting staff.
    EXPECT_EQ(player->ScoutReports[0]->scout, league->m_lCentralScouts[0]);
}

// An older build left a club's claim standing after the player left waivers; the load frees such a claim's slot
// and keeps the claim on a player still on the club's league's list.
TEST_F(SaveLoadTest, ALoadFreesTheWaiverClaimsOnPlayersNoLongerOnWaivers)
{
    CTeam* club = nullptr;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && CLeague::get(team->leagueId)) {
            club = team;
            break;
        }
    ASSERT_NE(club, nullptr);
    CLeague* league = CLeague::get(club->leagueId);
    const int32_t waiting = g_PlayerList.at(0)->id;
    const int32_t gone = g_PlayerList.at(1)->id;
    league->m_vWaivers = {waiting, 3};
    club->waiverClaims.fill(-1);
    club->waiverClaims[0] = gone;
    club->waiverClaims[4] = waiting;
    ASSERT_EQ(club->CountWaiverClaims(), 2);

    ASSERT_TRUE(m_db->SaveGame());
    const int32_t clubId = club->id;
    ASSERT_TRUE(reload());
    club = CTeam::get(clubId);
    ASSERT_NE(club, nullptr);
    EXPECT_EQ(club->waiverClaims[0], -1) << "his waivers are over: the slot is free";
    EXPECT_EQ(club->waiverClaims[4], waiting);
    EXPECT_EQ(club->CountWaiverClaims(), 1);
}

TEST_F(SaveLoadTest, ACentralScoutingFileOfMoreLeaguesReadsTheLeaguesThereAre)
{
    auto* scout = new CPersonal;
    scout->teamId = -1;
    scout->evaluateAbilities = 12;
    g_LeagueList[0]->m_lCentralScouts.append(scout);
    ASSERT_TRUE(m_db->SaveGame());
    // One block more than the world has leagues, with a scout of its own.
    QFile file(gameDir().filePath(QStringLiteral("central_scouting.dat")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QDataStream stream(&file);
    int32_t version = 0;
    int32_t count = 0;
    stream >> version >> count;
    ASSERT_EQ(count, g_LeagueList.size());
    file.seek(4);
    stream << int32_t(count + 1);
    file.seek(file.size());
    stream << int32_t(1);
    CPersonal extra;
    extra.Save(stream);
    file.close();

    ASSERT_TRUE(reload()) << "the leagues there are are read";
    ASSERT_EQ(g_LeagueList[0]->m_lCentralScouts.size(), 1);
    EXPECT_EQ(g_LeagueList[0]->m_lCentralScouts[0]->evaluateAbilities, 12);
}

// Without the text of a category (a damaged or missing template file) a letter gets the text engine's error text;
// it never reaches the game's message files, where it would stay after the template file is mended.
TEST_F(SaveLoadTest, TheTextEnginesErrorTextIsNeverWrittenIntoTheGame)
{
    delete g_TextEngine;
    g_TextEngine = nullptr;  // no texts at all: every category reads as not found
    auto* letter = new Message;
    letter->StampPersonal(g_PersonalList.first());
    letter->SetTitle(categoryText(1234));
    letter->SetBody(QStringLiteral("Dear coach, ") + categoryText(1235));
    letter->AppendBody(categoryText(1236));
    DeliverMessage(letter, false);
    ASSERT_TRUE(QString(categoryText(1234)).startsWith(QStringLiteral("#Error")));
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    const FolderBytes texts = messageTexts(*m_db);
    ASSERT_FALSE(texts.isEmpty());
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        EXPECT_FALSE(it.value().contains("#Error")) << it.key().toStdString();
        EXPECT_TRUE(it.value().contains("Dear coach, ")) << it.key().toStdString();
    }
    for (const QByteArray& bytes : folderBytes(gameDir()))
        EXPECT_FALSE(bytes.contains("#Error"));
}
