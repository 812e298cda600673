// Loading a game folder or the historical quick start: the world files walked in their order, those read on threads
// of their own taken at their places, then the world checked and mended and its services started.
#include "database/database.h"

#include "database/backup_texts.h"
#include "database/game_folder_layout.h"
#include "database/load_ahead.h"
#include "database/load_checks.h"
#include "database/load_completion.h"
#include "database/message_text_check.h"
#include "database/save_generation.h"
#include "database/storyline_file.h"
#include "database/world_files.h"
#include "foundation/file_utils.h"
#include "foundation/free_memory.h"
#include "foundation/globals.h"
#include "foundation/stream_utils.h"
#include "foundation/trace_log.h"
#include "foundation/world_file_bytes.h"
#include "platform/durable_files.h"
#include "platform/folder_files.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_file_parts.h"
#include "world/players/retired_players_file.h"
#include "world/record_book.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/teams/team_files.h"
#include "world/texts/text_engine.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"
#include "world/leagues/league_event.h"

#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace {


// Older saves could leave a club's staff slots naming the human manager after he moved on, or a head coach
// who works elsewhere.
void reconcileTeamsAndManagers()
{
    CPersonal* manager = nullptr;
    for (CPersonal* staff : g_PersonalList)
        if (staff && staff->humanManager && !staff->retired) {
            manager = staff;
            break;
        }
    for (CTeam* team : g_TeamList) {
        if (!team)
            continue;
        const CPersonal* gm = CPersonal::get(team->generalManagerId);
        const bool humanGm = gm && gm->humanManager;
        if (!humanGm && !team->IsHumanControlled())
            continue;
        if (manager && (!humanGm || manager->GetTeamId() != team->id)) {
            if (team->generalManagerId == manager->id)
                team->generalManagerId = -1;
            if (team->headCoachId == manager->id)
                team->headCoachId = -1;
        }
        const CPersonal* coach = CPersonal::get(team->headCoachId);
        if (coach && coach->GetTeamId() != team->id)
            team->headCoachId = -1;
    }
    // A national team's coach holds the post through his national-team id; a head coach slot naming anyone
    // else (a club's coach of the same id) would give the games that coach's hand.
    for (CTeam* team : g_NationalTeamList) {
        const CPersonal* coach = team ? CPersonal::get(team->headCoachId) : nullptr;
        if (coach && coach->nationalTeamId != team->id)
            team->headCoachId = -1;
    }
}

// Older saves could repeat the first player of the list in a franchise roster; the repeats go, his own
// entry stays.
void removeRepeatedFirstPlayer()
{
    for (CTeam* team : g_TeamList) {
        if (!team)
            continue;
        bool seen = false;
        for (int i = 0; i < team->franchiseRoster.size();) {
            const CPlayer* player = team->franchiseRoster.at(i);
            if (player && player->id == 0) {
                if (seen) {
                    team->franchiseRoster.removeAt(i);
                    continue;
                }
                seen = true;
            }
            ++i;
        }
    }
}


// The sizes of the letters' texts read beside the decoding, and what brought the letters' folder back to one save.
struct TextsAside {
    std::vector<platform::FolderFiles::NumberedSize> sizes;
    QString error;  // the letters' folder could not be brought back to one save
};

const QString kRetiredName = QStringLiteral("retired.dat");
const QString kStaffName = QStringLiteral("personal.dat");
const QString kTradeHistoryName = QStringLiteral("trade_history.dat");
const QString kTournamentsName = QStringLiteral("tournaments.dat");
const QString kChemistryName = QStringLiteral("line_chemistry.dat");
const QString kScoutingName = QStringLiteral("scouting.dat");
const QString kMessagesName = QStringLiteral("messages.dat");
const QString kLeaguesName = QStringLiteral("leagues.dat");
const QString kRecordsName = QStringLiteral("records.dat");

}  // namespace

// One load of a game folder (or of the historical quick start), step by step. The members are declared in the order
// they must go in: the threads reading beside the main walk are waited for (the gates they wait at opening shut
// first) before what they read into goes.
struct DATABASE::LoadRun {
    LoadRun(DATABASE& database, bool fromHistoricalQuickStart);

    DATABASE& db;
    const bool fromHistorical;
    const bool saved;  // a saved game, not the historical quick start
    // A failed load of the historical start names that quick start, not a saved game.
    std::optional<QuickStartCopyLoad> historical;
    QDir source;
    bool fromSlot = false;
    QString textFolder;
    // When the game folder itself holds nothing staged, what an interrupted save may have left among the letters'
    // texts touches those texts alone, which the load reads only when a letter is opened: that folder, of tens of
    // thousands of files in a long career, is looked at once, beside the decoding, in the pass that reads the
    // texts' sizes. A test's file-step seam sees the steps in their order on this thread.
    bool textsRecoveredAside = false;
    std::future<TextsAside> textSizes;
    TextsAside texts;
    // The version leagues.dat was read with: the tournaments' awards are read with it. The central scouting file,
    // read between the two, leaves its own version in the world's league file version.
    int32_t leaguesFileVersionRead = -1;
    QList<WorldFile> files;

    // The retired players' records are read on threads of their own from the start, and taken into the world at
    // their places in the load's order.
    std::optional<RetiredPlayersAhead> retiredAhead;
    std::optional<RetiredPlayersAhead> recentRetiredAhead;
    std::optional<RetiredPlayersAhead> latestRetiredAhead;
    // So are the staff records; the players they name are sifted once the players are read, where they are taken.
    std::optional<StaffFileAhead> staffAhead;
    // The trade history names players, clubs and picks by their ids alone: it is read on a thread of its own once the
    // players' step is over. The tournaments name clubs, leagues and the players of both lists: their file is read
    // into memory from the start, its records once the leagues are taken, and their games' players are looked up
    // once both lists are whole. Each is taken at its file's place in the order.
    std::optional<FileRecordsAhead<TradeHistoryRead>> tradeHistoryAhead;
    std::optional<FileRecordsAhead<TournamentsFileRead>> tournamentsAhead;
    // The line chemistry fills in the players of both lists: its thread starts once both are whole.
    std::optional<WorldFileBeside> chemistryBeside;
    // The scouting reports and the letters name what they name by ids and places alone: both are read on threads
    // of their own from the start, and the reports' scouts are looked up where they are taken.
    std::optional<FileRecordsAhead<ScoutingFileRead>> scoutingAhead;
    std::optional<FileRecordsAhead<MessageFileRecords>> messagesAhead;
    // The three team files read the tactics, and keep their player references until they are taken: their threads
    // start once the tactics are read.
    std::optional<TeamFileAhead> teamsAhead;
    std::optional<TeamFileAhead> allStarTeamsAhead;
    std::optional<TeamFileAhead> nationalTeamsAhead;
    // The leagues name active players, and retired ones in their games, whose list is taken after theirs: their
    // thread starts once the active players are read, with the version of their file.
    std::optional<FileRecordsAhead<LeaguesFileRead>> leaguesAhead;
    // The record books name clubs, leagues and players by their places alone: they are read on a thread of their own
    // from the start, and what they name is looked up on it once the players are whole (or where they are taken).
    std::future<std::unique_ptr<RecordBooksRead>> recordsAhead;
    // Both lists of players are whole from the retired players' last file on; the threads of the tournaments and the
    // record books look up what they name from then, beside the files read here meanwhile (none of which changes
    // either list). The clubs are all taken before the leagues. Declared after the threads that wait for them, the
    // gates open (shut, if not yet open) before those are waited for.
    LoadGate<bool> playerListsWhole{false};
    LoadGate<LeaguesTaken> leaguesTaken{LeaguesTaken{}};
    // The line chemistry's file while its thread, past the file's place in the order, is not yet waited for.
    const WorldFile* chemistryAwaited = nullptr;
    // The retired players' files a folder may lack (a save of an older build has none): when a file read after
    // them fails, the one missing is named too, as its records are what the later file misses.
    QStringList retiredFilesMissing;

    // The steps LoadGame walks; each false when the load fails, the world then taken down (failLoad) and the reason
    // in LastError().
    bool openSource();
    bool recoverFolder();
    void startTextSizes();
    bool checkDataVersion();
    void startReadingAhead();
    bool readFiles();
    bool finishWorld();
    void readStorylines();
    void readTextState();
    void checkLetterTexts();
    void finish();

    bool readFile(const WorldFile& f);
    bool takeRecordBooks(const WorldFile& f, bool& taken);
    AheadOutcome takeReadAhead(const WorldFile& f, bool& staffTaken, bool& awaited);
    void afterFile(const WorldFile& f);
    void endReadingAhead();
    QString readProblem(const WorldFile& f, QFile& file, AheadOutcome ahead, bool readHere) const;
    QString chemistryProblem();
    bool failReading(const QString& message);
    bool failLoaded(const QString& message);
    void startChemistry();
};

DATABASE::LoadRun::LoadRun(DATABASE& database, bool fromHistoricalQuickStart)
    : db(database), fromHistorical(fromHistoricalQuickStart), saved(!fromHistoricalQuickStart)
{
    if (fromHistorical)
        historical.emplace(QStringLiteral("Historical.quick"));
}

// The folder read: the game's, one of its backup slots, or the historical quick start. False, with the reason, when
// the game's folder name or slot is not one to open.
bool DATABASE::LoadRun::openSource()
{
    source = QDir(baseFolder(fromHistorical ? DUDA_CUST_DATA : DUDA_SAVEDGAMES));
    if (fromHistorical) {
        source.cd(QLatin1String(GameFolderLayout::kQuickStarts));
        source.cd(QStringLiteral("Historical.quick"));
    } else if (!isSafeFolderName(db.m_sGameFolder)) {
        db.m_sLastError = tr("The game folder cannot be opened.");
        return false;
    } else if (!source.cd(db.m_sGameFolder)) {
        source.setPath(source.filePath(db.m_sGameFolder));  // missing: nothing is read, the version check fails
    }
    fromSlot = saved && !db.m_sLoadSlot.isEmpty();
    if (fromSlot) {
        if (!BackupSlots().contains(db.m_sLoadSlot)) {
            db.m_sLastError = tr("The game folder cannot be opened.");
            return false;
        }
        source.setPath(source.filePath(db.m_sLoadSlot));
    }
    textFolder = saved && db.m_pMessagesDir ? db.m_pMessagesDir->absolutePath() : QString();
    return true;
}

// A save that was interrupted after its commit is finished first, and the staged files of one interrupted before it
// are removed: the folder then holds one whole save.
bool DATABASE::LoadRun::recoverFolder()
{
    if (!saved)
        return true;
    // Another running copy holding the game may be in the middle of a save: its staged files are not an
    // interrupted save, and the game is not opened a second time.
    if (!db.takeGameLock())
        return false;
    textsRecoveredAside = !fromSlot && !textFolder.isEmpty() && !platform::fileStepSeamInstalled() &&
                          QFileInfo(textFolder) == QFileInfo(source.absoluteFilePath(QLatin1String(GameFolderLayout::kMessages))) &&
                          folderHoldsNothingStaged(source);
    QString error;
    // A slot's own sub-folder is that of its letters' texts (BackupTexts).
    const QStringList subFolders = fromSlot              ? QStringList{BackupTexts::kFolderName}
                                   : textsRecoveredAside ? QStringList()
                                                         : QStringList{QLatin1String(GameFolderLayout::kMessages)};
    if (!recoverSaveFolder(source, subFolders, error))
        return db.failLoad(error);
    return true;
}

// The sizes of the letters' texts, which the load checks once the letters are read, are read beside the decoding: a
// long career keeps tens of thousands of them.
void DATABASE::LoadRun::startTextSizes()
{
    if (textFolder.isEmpty())
        return;
    textSizes = std::async(std::launch::async, [textFolder = textFolder, textsRecoveredAside = textsRecoveredAside,
                                                game = source.absolutePath()] {
        TextsAside read;
        bool staged = false;
        read.sizes = platform::FolderFiles(textFolder)
                         .numberedRegularFileSizes("message", ".txt", textsRecoveredAside ? "tmp_" : nullptr, &staged);
        if (staged) {
            // Rare: an interrupted save's texts, finished or removed as the whole folder's recovery does it.
            if (!recoverSaveFolder(QDir(game), {QLatin1String(GameFolderLayout::kMessages)}, read.error))
                return read;
            read.sizes = platform::FolderFiles(textFolder).numberedRegularFileSizes("message", ".txt");
        }
        return read;
    });
}

// Data version first: a folder of another data version loads nothing.
bool DATABASE::LoadRun::checkDataVersion()
{
    db.progress(15, tr("Load Continents ..."));
    QFile file(source.filePath(QStringLiteral("continents.dat")));
    QString version;
    const bool present = file.exists();
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        in >> version;
    }
    if (version == g_DataVersion)
        return true;
    // Only a version text of another build is another version; a missing or damaged file is damage.
    db.m_bOtherDataVersion = isDataVersionText(version);
    if (db.m_bOtherDataVersion)
        db.m_sLastError = tr("Invalid Database Version!");
    else if (!present)
        db.m_sLastError = tr("The saved game is damaged: %1 is missing.").arg(QStringLiteral("continents.dat"));
    else
        db.m_sLastError = tr("The saved game is damaged: %1 could not be read.").arg(QStringLiteral("continents.dat"));
    db.m_sLastError = QuickStartCopyLoad::toldAsQuickStart(db.m_sLastError);
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("%1 - %2").arg(version, g_DataVersion), db.m_sLastError);
    return false;
}

void DATABASE::LoadRun::startReadingAhead()
{
    retiredAhead.emplace(source.filePath(kRetiredName));
    recentRetiredAhead.emplace(source.filePath(kRecentRetiredFileName), KeptRetiredFile::Recent);
    latestRetiredAhead.emplace(source.filePath(kLatestRetiredFileName), KeptRetiredFile::None);
    staffAhead.emplace(source.filePath(kStaffName));
    scoutingAhead.emplace(source.filePath(kScoutingName), readScoutingRecords);
    if (saved)
        messagesAhead.emplace(source.filePath(kMessagesName), readMessageRecords);
    recordsAhead = std::async(std::launch::async, readRecordBooks, source.filePath(kRecordsName),
                              playerListsWhole.waiter());
    tournamentsAhead.emplace(source.filePath(kTournamentsName),
                             [leagues = leaguesTaken.waiter(), whole = playerListsWhole.waiter()](
                                 QDataStream& i, TournamentsFileRead& read) {
                                 const LeaguesTaken taken = leagues.get();
                                 if (!taken.taken)
                                     return false;
                                 read.playerFileVersion = taken.playerFileVersion;
                                 bool ok = false;
                                 {
                                     const GamePlayerReferences::Scope pending(read.players);
                                     ok = readTournamentsFile(i, read.tournaments, taken.leaguesFileVersion,
                                                              taken.playerFileVersion, &read.version);
                                 }
                                 // A long career's tournaments keep every game they played.
                                 if (ok && whole.get())
                                     read.players.resolve();
                                 return ok;
                             });
}

// Waits for the threads reading beside the walk (and lets go of what they read and was not taken), the line
// chemistry's once it is no longer awaited.
void DATABASE::LoadRun::endReadingAhead()
{
    playerListsWhole.shut();
    leaguesTaken.shut();
    retiredAhead.reset();
    recentRetiredAhead.reset();
    latestRetiredAhead.reset();
    staffAhead.reset();
    tradeHistoryAhead.reset();
    tournamentsAhead.reset();
    if (!chemistryAwaited)
        chemistryBeside.reset();
    scoutingAhead.reset();
    messagesAhead.reset();
    teamsAhead.reset();
    allStarTeamsAhead.reset();
    nationalTeamsAhead.reset();
    leaguesAhead.reset();
}

// What reading a file came to, as the load tells it (empty: read whole): the outcome of a thread's reading, or the
// file read here. The records are read from the file's bytes in memory: a file device costs more per value than the
// value itself, and the larger files hold hundreds of thousands of small values.
QString DATABASE::LoadRun::readProblem(const WorldFile& f, QFile& file, AheadOutcome ahead, bool readHere) const
{
    if (ahead == AheadOutcome::Damaged)
        return tr("The saved game is damaged: %1 could not be read.").arg(f.name);
    if (ahead == AheadOutcome::NotWhole)
        return tr("The saved game is damaged: %1 holds more than its records.").arg(f.name);
    if (!readHere)
        return QString();
    WorldFileBytes bytes(file);
    QDataStream in(bytes.device());
    if (!f.read(in) || !streamOk(in))
        return tr("The saved game is damaged: %1 could not be read.").arg(f.name);
    // Bytes after the last record mean the counts do not describe the file (a quick start reads only the head of
    // its world.dat).
    const bool readsWhole = saved || f.name != QStringLiteral("world.dat");
    if (readsWhole && !in.atEnd())
        return tr("The saved game is damaged: %1 holds more than its records.").arg(f.name);
    return QString();
}

// Waits for the line chemistry's thread when it is awaited, and tells its file's problem (empty: none).
QString DATABASE::LoadRun::chemistryProblem()
{
    if (!chemistryAwaited)
        return QString();
    const WorldFile& f = *chemistryAwaited;
    chemistryAwaited = nullptr;
    const AheadOutcome outcome = chemistryBeside->take();
    chemistryBeside.reset();
    QFile file(source.filePath(f.name));
    if (outcome == AheadOutcome::NotOpened && !file.open(QIODevice::ReadOnly))
        return tr("The saved game cannot be read: %1 cannot be opened.").arg(f.name);
    return readProblem(f, file, outcome, outcome == AheadOutcome::NotOpened);
}

// A file's problem is told after the line chemistry's, whose file comes before any file still read once its thread
// is awaited. A load that fails waits for the threads before the world they read beside is taken down.
bool DATABASE::LoadRun::failReading(const QString& message)
{
    const QString earlier = chemistryProblem();
    endReadingAhead();
    const QString told = earlier.isEmpty() ? message : earlier;
    if (retiredFilesMissing.isEmpty())
        return db.failLoad(told);
    return db.failLoad(told + QLatin1Char(' ') + tr("(%1 is missing.)").arg(retiredFilesMissing.join(QStringLiteral(", "))));
}

// The same for a problem of the loaded world, found once every file is read.
bool DATABASE::LoadRun::failLoaded(const QString& message)
{
    const QString earlier = chemistryProblem();
    return earlier.isEmpty() ? db.failLoad(message) : failReading(earlier);
}

// Once both lists of players are whole.
void DATABASE::LoadRun::startChemistry()
{
    playerListsWhole.open(true);
    chemistryBeside.emplace(source.filePath(kChemistryName), [](QDataStream& i) {
        return readLineChemistryFile(i, g_PlayerList, g_RetiredPlayerList);
    });
}

bool DATABASE::LoadRun::readFiles()
{
    files = worldFilesToLoad(WorldFileUse{db, nullptr, saved, &leaguesFileVersionRead});
    startReadingAhead();
    db.ClearMessages();
    for (const WorldFile& f : files)
        if (!readFile(f))
            return false;
    endReadingAhead();
    // The letters' folder is whole (or the load fails) before anything reads it.
    if (textSizes.valid()) {
        texts = textSizes.get();
        if (!texts.error.isEmpty())
            return failLoaded(texts.error);
    }
    return true;
}

bool DATABASE::LoadRun::readFile(const WorldFile& f)
{
    if (f.loadStep > 0 && (saved || !f.savedOnly || f.name == kMessagesName))
        db.progress(f.loadStep, tr(f.loadText));
    if (f.savedOnly && !saved)
        return true;
    QFile file(source.filePath(f.name));
    if (!file.exists()) {
        // A game without one of its world files would load as a different world (no clubs, the first default
        // date) and is refused; only the optional ones may be missing.
        if (!isOptionalWorldFile(f.name, fromHistorical || QuickStartCopyLoad::active()))
            return failReading(tr("The saved game is damaged: %1 is missing.").arg(f.name));
        if (f.name == kRecentRetiredFileName || f.name == kLatestRetiredFileName)
            retiredFilesMissing.append(f.name);
        if (f.name == kLatestRetiredFileName)
            startChemistry();
        return true;
    }
    if (!file.open(QIODevice::ReadOnly))
        return failReading(tr("The saved game cannot be read: %1 cannot be opened.").arg(f.name));
    bool booksTaken = false;
    if (!takeRecordBooks(f, booksTaken))
        return false;
    if (booksTaken)
        return true;
    bool staffTaken = false;
    bool awaited = false;
    const AheadOutcome fileAhead = takeReadAhead(f, staffTaken, awaited);
    if (awaited)
        return true;
    const QString problem = readProblem(f, file, fileAhead, fileAhead != AheadOutcome::Read && !staffTaken);
    if (!problem.isEmpty())
        return failReading(problem);
    afterFile(f);
    return true;
}

// The record books read on their thread are taken at their file's place; false when they are damaged.
bool DATABASE::LoadRun::takeRecordBooks(const WorldFile& f, bool& taken)
{
    if (f.name != kRecordsName || !recordsAhead.valid())
        return true;
    playerListsWhole.open(true);  // already open: the retired players' files come before
    const std::unique_ptr<RecordBooksRead> ahead = recordsAhead.get();
    if (!ahead->opened)
        return true;
    if (!ahead->read)
        return failReading(tr("The saved game is damaged: %1 could not be read.").arg(f.name));
    if (!ahead->whole)
        return failReading(tr("The saved game is damaged: %1 holds more than its records.").arg(f.name));
    if (!ahead->resolved)
        ahead->references.resolve(ahead->lists);
    g_RecordLists.swap(ahead->lists);
    taken = true;
    return true;
}

// The files read on threads of their own are taken here, at their places in the order: how the thread's reading
// went (NotOpened: the file is read here). `awaited`: the line chemistry, whose thread is waited for once the loaded
// world is checked (the files read after it, the checks and the names' links touch no player's line chemistry, nor
// either list of players).
AheadOutcome DATABASE::LoadRun::takeReadAhead(const WorldFile& f, bool& staffTaken, bool& awaited)
{
    AheadOutcome fileAhead = AheadOutcome::NotOpened;
    if (f.name == kRetiredName && retiredAhead) {
        fileAhead = retiredAhead->take(g_RetiredPlayerList, &g_iPlayerFileVersion);
        retiredAhead.reset();
    } else if (f.name == kRecentRetiredFileName && recentRetiredAhead) {
        fileAhead = recentRetiredAhead->take(g_RetiredPlayerList, nullptr);
        recentRetiredAhead.reset();
    } else if (f.name == kLatestRetiredFileName && latestRetiredAhead) {
        fileAhead = latestRetiredAhead->take(g_RetiredPlayerList, nullptr);
        latestRetiredAhead.reset();
    } else if (f.name == kStaffName && staffAhead) {
        staffTaken = staffAhead->take();
        staffAhead.reset();
    } else if (f.name == kTradeHistoryName && tradeHistoryAhead) {
        std::unique_ptr<TradeHistoryRead> read;
        fileAhead = tradeHistoryAhead->take(read);
        tradeHistoryAhead.reset();
        if (read)
            takeTradeHistoryRecords(*read);
    } else if (f.name == kTournamentsName && tournamentsAhead) {
        playerListsWhole.open(true);  // already open: the retired players' files come before
        std::unique_ptr<TournamentsFileRead> read;
        fileAhead = tournamentsAhead->take(read);
        tournamentsAhead.reset();
        // Read with the players' file version the retired players' step leaves; a folder whose two player files
        // differ in it has the file read here instead.
        if (read && read->playerFileVersion != g_iPlayerFileVersion)
            fileAhead = AheadOutcome::NotOpened;
        else if (read) {
            g_TournamentList.append(read->tournaments);
            read->tournaments.clear();
            read->players.resolve();
            g_iTournamentFileVersion = read->version;
        }
    } else if (f.name == kChemistryName && chemistryBeside) {
        chemistryAwaited = &f;
        awaited = true;
    } else if (f.name == kTeamsFile && teamsAhead) {
        fileAhead = takeTeamFile(teamsAhead, g_TeamList, g_iTeamFileVersion);
    } else if (f.name == kAllStarTeamsFile && allStarTeamsAhead) {
        fileAhead = takeTeamFile(allStarTeamsAhead, g_AllStarTeamList, g_iAllStarTeamFileVersion);
    } else if (f.name == kNationalTeamsFile && nationalTeamsAhead) {
        fileAhead = takeTeamFile(nationalTeamsAhead, g_NationalTeamList, g_iTeamFileVersion);
    } else if (f.name == kLeaguesName && leaguesAhead) {
        std::unique_ptr<LeaguesFileRead> read;
        fileAhead = leaguesAhead->take(read);
        leaguesAhead.reset();
        if (read) {
            g_LeagueList.append(read->leagues);
            read->leagues.clear();
            g_iLeagueFileVersion = read->version;
        }
    } else if (f.name == kScoutingName && scoutingAhead) {
        std::unique_ptr<ScoutingFileRead> read;
        fileAhead = scoutingAhead->take(read);
        scoutingAhead.reset();
        // A file of blocks for another number of players is damaged, as reading it here finds.
        if (read && !takeScoutingRecords(*read, g_PlayerList))
            fileAhead = AheadOutcome::Damaged;
    } else if (f.name == kMessagesName && messagesAhead) {
        std::unique_ptr<MessageFileRecords> read;
        fileAhead = messagesAhead->take(read);
        messagesAhead.reset();
        if (read) {
            g_pMessageTextDir = db.m_pMessagesDir;
            takeMessageRecords(db, *read);
        }
    }
    return fileAhead;
}

// What a file read whole sets going or mends.
void DATABASE::LoadRun::afterFile(const WorldFile& f)
{
    if (f.name == QStringLiteral("regions.dat") && g_iRegionFileVersion == 0) {
        // Older saves kept Quebec's states only in the provinces' regions.
        for (Region* quebec : g_RegionList) {
            if (!quebec || quebec->name != QStringLiteral("Quebec") || !quebec->states.isEmpty())
                continue;
            for (Region* r : g_RegionList) {
                if (!r || !r->name.contains(QStringLiteral("CANADIAN PROVINCE: Qu")))
                    continue;
                quebec->states.append(r->states);
                for (Nation* nation : r->nations)
                    for (State* state : g_StateList)
                        if (state && nation && state->nationIndex == g_NationList.indexOf(nation))
                            quebec->states.append(state);
            }
        }
    }
    // A saved signing queue names clubs of this list only.
    if (f.name == QStringLiteral("teams.dat") && saved && g_WorldState)
        g_WorldState->DropUnknownSigningClubs(g_TeamList.size());
    if (f.name == QStringLiteral("tactics.dat")) {
        startTeamFile(teamsAhead, source.filePath(kTeamsFile), kTeamsFile);
        startTeamFile(allStarTeamsAhead, source.filePath(kAllStarTeamsFile), kAllStarTeamsFile);
        startTeamFile(nationalTeamsAhead, source.filePath(kNationalTeamsFile), kNationalTeamsFile);
    }
    if (f.name == QStringLiteral("players.dat")) {
        tradeHistoryAhead.emplace(source.filePath(kTradeHistoryName), readTradeHistoryRecords);
        leaguesAhead.emplace(source.filePath(kLeaguesName),
                             [players = g_iPlayerFileVersion](QDataStream& i, LeaguesFileRead& read) {
                                 return readLeaguesFile(i, read.leagues, players, &read.version);
                             });
    }
    if (f.name == kLeaguesName) {
        // The file versions the records are read with are the ones reading them at the retired players' step would
        // see: the leagues' file's, and the players' file's, which the retired players' file shares.
        leaguesTaken.open(LeaguesTaken{true, g_iLeagueFileVersion, g_iPlayerFileVersion});
        leaguesFileVersionRead = g_iLeagueFileVersion;
    }
    if (f.name == kLatestRetiredFileName)
        startChemistry();
}

// The world read whole is checked, mended where older saves left it wrong, and given its services.
bool DATABASE::LoadRun::finishWorld()
{
    if (saved) {
        g_HallOfFame.ResolveLoaded();
        db.applyLoadedManagerMarks();
    }
    {
        QString fileName;
        QString problem;
        if (!checkLoadedWorld(saved, fileName, problem))
            return failLoaded(tr("The saved game is damaged: %1: %2.").arg(fileName, problem));
    }
    if (saved)
        reconcileTeamsAndManagers();
    db.LinkPersonNames();
    if (saved)
        loadDefaultPictures(db);
    // The players are whole from here on.
    {
        const QString problem = chemistryProblem();
        if (!problem.isEmpty())
            return failReading(problem);
    }
    db.progress(38, tr("Check Players ..."));
    if (saved)
        removeRepeatedFirstPlayer();
    db.progress(39, tr("Finished Loading ..."));
    db.installWorldServices();
    if (saved) {
        // After the world services: the job that ends is dated with the loaded game's date.
        releaseComputerManagersOfHumanTeams();
        dropOrphanScoutReports();
        dropStaleWaiverClaims();
        // Only the new game made from a quick start fills the pools: the world it saves holds them, and a later
        // load gives the world that was saved, which the national teams' own routines have since changed.
        if (QuickStartCopyLoad::active())
            topUpNationalTeamPools();
        initHumanTacticKnowledge();
    }
    return true;
}

void DATABASE::LoadRun::readStorylines()
{
    if (!saved || !db.m_bStorylinesOn)
        return;
    if (fromSlot) {
        // A game opened from a backup reads the slot's storyline file and writes nothing into the damaged folder
        // (nor into the slot: without a file there, or with a damaged one, the storylines are imported afresh and
        // kept in memory).
        loadStorylines(db.m_pStorylineEngine, source.absolutePath(), db.m_bStorylinesOn, true);
        db.m_lDataProblems = storylineImportErrors(db);
    } else {
        db.load_storylines();  // a storyline file that cannot be read is kept aside and the storylines imported
    }
    // The running stories go on where they stood; a save of an older build has none, and a damaged file loses only
    // them.
    QFile stories(source.filePath(kOngoingStoriesFileName));
    if (stories.exists() && stories.open(QIODevice::ReadOnly)) {
        QDataStream in(&stories);
        if (!db.ReadOngoingStories(in) && db.m_pStorylineEngine) {
            // The next save writes the file anew: its damaged bytes are kept beside it (a backup opened writes
            // nothing into its slot), and the user is told.
            stories.close();
            QString told = tr("The saved game's running stories (%1) could not be read: the storylines go on "
                              "without them.")
                               .arg(kOngoingStoriesFileName);
            const QString kept = fromSlot ? QString() : keepDamagedFile(stories.fileName(), false);
            if (!kept.isEmpty())
                told += QLatin1Char(' ') + tr("The damaged file is kept as %1.").arg(QFileInfo(kept).fileName());
            db.m_lDataProblems.append(told);
        }
    }
    db.RelinkOngoingStories();
}

// A save of an older build has no selection state, and a damaged one loses only it: the texts then start afresh as
// they do in a new session.
void DATABASE::LoadRun::readTextState()
{
    if (!saved || !g_TextEngine || QuickStartCopyLoad::active())
        return;
    QFile state(source.filePath(kTextStateFileName));
    if (state.exists() && state.open(QIODevice::ReadOnly)) {
        QDataStream in(&state);
        if (!g_TextEngine->ReadSelectionState(in) && g_trace_mode)
            writeTraceLine(QStringLiteral("LoadGame"), QStringLiteral("%1 could not be read").arg(kTextStateFileName));
    }
}

// Letters whose texts are gone still load (they show empty), and the user is told which.
void DATABASE::LoadRun::checkLetterTexts()
{
    if (!saved)
        return;
    // A backup's letters whose texts a later save replaced or removed in the game folder read the backup's own.
    if (fromSlot)
        takeBackupLetterTexts(db, BackupTexts::generationFolder(source));
    QString letters;
    if (!textFolder.isEmpty() && db.m_pMessagesDir && db.m_pMessagesDir->absolutePath() == textFolder) {
        const std::vector<platform::FolderFiles::NumberedSize>& sizes = texts.sizes;
        size_t from = 0;
        letters = messageTextProblem(db.m_lMessages, [&sizes, &from](int id) {
            return platform::FolderFiles::sizeOfNumber(sizes, id, from);
        });
        // A save writes a new letter's text under its own name before its commit; one stopped before the commit
        // leaves texts of letters the saved game never held. They go, so that the folder holds the loaded save alone
        // and a later letter of that number starts from nothing.
        // Only a letters' file read says which texts are the save's: a folder that lost it keeps every text (a
        // backup's letters' file put back finds them), and the user is told.
        const bool lettersRead = QFileInfo::exists(source.filePath(kMessagesName));
        // A backup whose letters name such a text keeps it first; one that cannot leaves the texts in place (a later
        // letter of that number replaces its text by a file of its own).
        if (!fromSlot && lettersRead) {
            const QDir textDir(textFolder);
            std::vector<int32_t> beyond;
            for (auto it = sizes.crbegin(); it != sizes.crend() && it->number > db.m_lMessages.size(); ++it)
                beyond.insert(beyond.begin(), int32_t(it->number));
            QString keepError;
            if (BackupTexts::keepBeforeChange(source, BackupSlots(), beyond, keepError)) {
                for (const int32_t id : beyond)
                    platform::removeFile(textDir.absoluteFilePath(QStringLiteral("message%1.txt").arg(id)));
            } else if (g_trace_mode) {
                writeTraceLine(QStringLiteral("LoadGame"), keepError);
            }
        }
        if (!lettersRead && !sizes.empty())
            db.m_lDataProblems.append(tr("The saved game's letters (%1) are missing: the inbox starts empty, and the "
                                         "letters' texts are kept in its messages folder.")
                                          .arg(kMessagesName));
    } else {
        letters = db.MessageTextProblem();
    }
    if (!letters.isEmpty()) {
        db.m_lDataProblems.append(letters);
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("LoadGame"), letters);
    }
}

// What the load leaves for the save that follows it.
void DATABASE::LoadRun::finish()
{
    restoreLoadedGenerator();
    // The load finished or removed whatever an interrupted save had staged in the folder it holds.
    g_folderKnownWhole = saved && !fromSlot ? FolderKnownWhole{&db, source.absolutePath()} : FolderKnownWhole();
    if (saved && !fromSlot) {
        // The first file's memo first: the recent file's records follow those it counts.
        keepReadRetiredFile(source.absoluteFilePath(kRetiredName), g_RetiredPlayerList, KeptRetiredFile::Main);
        keepReadRetiredFile(source.absoluteFilePath(kRecentRetiredFileName), g_RetiredPlayerList,
                            KeptRetiredFile::Recent);
    } else {
        forgetRetiredFileMemo();
    }
    db.m_bKeepBackupsOnNextSave = fromSlot;
    if (fromSlot && g_trace_mode)
        writeTraceLine(QStringLiteral("LoadGame"),
                       QStringLiteral("loaded the backup %1 of %2").arg(db.m_sLoadSlot, db.m_sGameFolder));
}

bool DATABASE::failLoad(const QString& message)
{
    m_sLastError = QuickStartCopyLoad::toldAsQuickStart(message);
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("LoadGame"), message);
    CloseGame(false);
    ClearMessages();
    qDeleteAll(m_lLeagueEvents);
    m_lLeagueEvents.clear();
    g_OlympicHostCityList.clear();
    return false;
}

bool DATABASE::LoadGame(bool fromHistoricalQuickStart)
{
    // The records are built on several threads at once: their arenas grow in large steps, not waiting on each other.
    const HeapGrowthInLargeSteps largeSteps;
    g_folderKnownWhole = FolderKnownWhole();
    forgetRetiredFileMemo();
    forgetLoadedGenerator();
    m_sLastError.clear();
    m_bOtherDataVersion = false;
    LoadRun run(*this, fromHistoricalQuickStart);
    if (!run.openSource() || !run.recoverFolder())
        return false;
    run.startTextSizes();
    if (!run.checkDataVersion() || !run.readFiles() || !run.finishWorld())
        return false;
    run.readStorylines();
    run.readTextState();
    run.checkLetterTexts();
    run.finish();
    return true;
}

const QStringList& DATABASE::BackupSlots()
{
    static const QStringList names = {QStringLiteral("rs_one"), QStringLiteral("rs_two")};
    return names;
}
