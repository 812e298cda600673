// DATABASE: construction, folders, world-list lookups, inbox storage, the world and message files and clearing.
#include "database/database.h"

#include "foundation/chelper.h"
#include "database/message_text_check.h"
#include "platform/durable_files.h"
#include "platform/folder_files.h"
#include "foundation/file_utils.h"
#include "foundation/progress_sink.h"
#include "ai/trade_history.h"
#include "ai/trade_offer.h"
#include "database/backup_texts.h"
#include "database/concern_table.h"
#include "database/game_folder.h"
#include "database/game_folder_layout.h"
#include "database/league_event_calendar.h"
#include "news/achievements.h"
#include "news/storyline.h"
#include "engine/sim.h"
#include "database/storyline_roles.h"
#include "database/world_hooks.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "database/load_checks.h"
#include "database/message_offers.h"
#include "news/message.h"
#include "news/message_text_bytes.h"
#include "database/world_files.h"
#include "foundation/program_data_notices.h"
#include "foundation/stream_utils.h"
#include "world/texts/text_engine.h"
#include "world/arena.h"
#include "world/beard_style.h"
#include "world/city.h"
#include "world/concern.h"
#include "world/continent.h"
#include "world/players/archived_player_moves.h"
#include "world/leagues/award.h"
#include "world/leagues/draft.h"
#include "world/face_data.h"
#include "world/leagues/game.h"
#include "world/game_settings.h"
#include "world/hist_challenges.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/players/player_template.h"
#include "world/players/retired_players_file.h"
#include "world/record_book.h"
#include "world/region.h"
#include "world/save_slot_index.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"
#include "engine/tactic.h"
#include "engine/tactic_template.h"

#include <cstdio>
#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QSet>

DATABASE* g_DATABASE = nullptr;
MessageRecordHooks g_MessageRecordHooks;
QList<int32_t> g_OlympicHostCityList;
QDir* g_pMessageTextDir = nullptr;
HallOfFame g_HallOfFame;

int32_t g_iContinentFileVersion = 0;
int32_t g_iCityFileVersion = 0;
int32_t g_iStateFileVersion = 0;
int32_t g_iNationFileVersion = 0;
int32_t g_iRegionFileVersion = 0;
int32_t g_iPlayerFileVersion = 0;
int32_t g_iTemplateFileVersion = 0;
int32_t g_iTeamFileVersion = 0;
int32_t g_iAllStarTeamFileVersion = 0;
int32_t g_iLeagueFileVersion = 0;
int32_t g_iRulesFileVersion = 0;
int32_t g_iTournamentFileVersion = 0;
int32_t g_iArenaFileVersion = 0;
int32_t g_iDraftFileVersion = 0;
int32_t g_iInjuryFileVersion = 0;
int32_t g_iRecordFileVersion = 0;
int32_t g_iLeagueEventFileVersion = 0;
int32_t g_iNameFileVersion = 0;
int32_t g_iPlayerRoleFileVersion = 0;
int32_t g_iWorldFileVersion = 0;
int32_t g_iMessageFileVersion = 0;

namespace {

constexpr int32_t kWorldFileVersion = 16;
constexpr int32_t kGeneratorStateVersion = 13;  // the program-wide generator's state joined world.dat
constexpr int32_t kHallOfFameBallotVersion = 14;  // the manager's ballot and nomination marks joined world.dat
constexpr int32_t kSigningQueueVersion = 15;  // the computer clubs' signing queue and its daily quota
constexpr int32_t kManagerMarksVersion = 16;  // the human managers' end-of-career draw and season summary marks
constexpr int32_t kMessageFileVersion = 3;
constexpr int kEthnicityRows = 104;

template <class T>
T* at(const QList<T*>& list, int32_t index)
{
    return index >= 0 && index < list.size() ? list.at(index) : nullptr;
}

template <class T>
void deleteAll(QList<T*>& list)
{
    qDeleteAll(list);
    list.clear();
}

void writeIntList(QDataStream& out, const QList<int32_t>& list)
{
    out << int32_t(list.size());
    for (int32_t v : list)
        out << v;
}

void readIntList(QDataStream& in, QList<int32_t>& list)
{
    const int32_t n = readCount(in, 4);
    for (int32_t i = 0; i < n && streamOk(in); ++i) {
        int32_t v = 0;
        in >> v;
        list.append(v);
    }
}

void writeShortList(QDataStream& out, const QList<uint16_t>& list)
{
    out << uint16_t(list.size());
    for (uint16_t v : list)
        out << v;
}

void readShortList(QDataStream& in, QList<uint16_t>& list)
{
    uint16_t n = 0;
    in >> n;
    for (uint16_t i = 0; i < n && streamOk(in); ++i) {
        uint16_t v = 0;
        in >> v;
        list.append(v);
    }
}

// Game-folder hooks of the person and staff code, installed while a world is open.
QDate hookCurrentDate()
{
    return GetCurrentDate();
}
uint16_t hookGameMode()
{
    return g_WorldState ? g_WorldState->game_mode : 0;
}
bool hookGameOpen()
{
    return g_DATABASE && g_DATABASE->m_bGameLoaded;
}
QString hookPictureFolder(bool player)
{
    QDir* dir = g_DATABASE ? (player ? g_DATABASE->m_pPlayerPicsDir : g_DATABASE->m_pPersonnelPicsDir) : nullptr;
    return dir ? dir->absolutePath() : QString();
}
QString hookPhotofitFolder()
{
    return g_DATABASE && g_DATABASE->m_pFaceGenFilesDir ? g_DATABASE->m_pFaceGenFilesDir->absolutePath() : QString();
}
QString hookPhotoFolder()
{
    return g_DATABASE && g_DATABASE->m_pPhotosDir ? g_DATABASE->m_pPhotosDir->absolutePath() : QString();
}
bool hookLoadPhotos()
{
    return g_DATABASE && g_DATABASE->m_bLoadPhotoDir;
}
bool hookLoadPhotofits()
{
    return g_DATABASE && g_DATABASE->m_bLoadFGDir;
}
int32_t hookTeamLeagueId(int32_t teamId)
{
    const CTeam* team = CTeam::get(teamId);
    return team ? team->GetLeagueId() : -1;
}
void hookFarmTeamIds(int32_t teamId, QList<int32_t>& out)
{
    for (int i = 0; i < g_TeamList.size(); ++i) {
        const CTeam* team = g_TeamList.at(i);
        if (team && i != teamId && team->IsParentTeam(teamId))
            out.append(i);
    }
}

// The generator state read from the world.dat of a saved game, put in place once the whole load is done: what the
// load itself draws (ordering the storylines of an imported file) must not move it.
struct LoadedGenerator {
    bool present = false;
    uint32_t words[RandomGenerator::N] = {};
    int32_t remaining = 0;
};
LoadedGenerator g_loadedGenerator;

}  // namespace

void forgetLoadedGenerator()
{
    g_loadedGenerator.present = false;
}

void restoreLoadedGenerator()
{
    if (g_loadedGenerator.present)
        g_Random.setState(g_loadedGenerator.words, g_loadedGenerator.remaining);
    g_loadedGenerator.present = false;
}

// ---- MessageLink ----

void MessageLink::Save(QDataStream& out) const
{
    out << linkId << deleted << read << popUp << done << messageId << personId;
}

void MessageLink::Load(QDataStream& in)
{
    in >> linkId >> deleted >> read >> popUp >> done >> messageId >> personId;
}

// ---- Hall of Fame ----

HallOfFame::HallOfFame()
{
    reset();
}

void HallOfFame::reset()
{
    m_sName = QStringLiteral("Hockey Hall Of Fame");
    m_nReserved1 = 4;
    m_nReserved2 = 2;
    m_nYearsRetired = 3;
    m_nReserved3 = 0;
    m_nReserved4 = 18;
    m_NextInductionDate = QDate((g_WorldState ? g_WorldState->current_year : 2017) + 1, 6, 26);
    m_nInductionType = 1;
    m_nMinCriteria = 3;
    m_nMinPlusMinusOff = 300;
    m_nMinPointsOff = 1000;
    m_nMinGoalsOff = 375;
    m_nMinAssistsOff = 625;
    m_nMinGamesDef = 1450;
    m_nMinPointsDef = 400;
    m_nMinGoalsDef = 200;
    m_nMinPlusMinusDef = 300;
    m_nMinGamesGoalies = 775;
    m_nMinWinsGoalies = 325;
    m_dMinSvPctGoalies = 0.91;
    m_nMinShutoutsGoalies = 60;
    clearLists();
}

void HallOfFame::clearLists()
{
    m_lInductees.clear();
    m_nInducteeCount = 0;
    m_lCandidates.clear();
    m_nCandidateCount = 0;
    m_lReservedList1.clear();
    m_nReservedCount = 0;
    m_lReservedList2.clear();
    m_lSuggestions.clear();
    m_nSuggestionCount = 0;
    m_lElected.clear();
    m_lLoadedElectedIds.clear();
    m_nBallotRound = 0;
    m_nManagerVoteRound = 0;
    m_bManagerNominated = false;
}

// ---- DATABASE ----

void installInboxServices();  // database_news.cpp

DATABASE::DATABASE(const QString& name)
    : m_pMessagesDir(nullptr),
      m_pGameDir(nullptr),
      m_pPlayerPicsDir(nullptr),
      m_pPersonnelPicsDir(nullptr),
      m_pLeagueLogoDir(nullptr),
      m_pTournamentLogoDir(nullptr),
      m_pTeamLogoDir(nullptr),
      m_pScreenBackgroundDir(nullptr),
      m_pHelmetPicsDir(nullptr),
      m_pJerseyPicsDir(nullptr),
      m_pFaceGenFilesDir(nullptr),
      m_pPhotosDir(nullptr),
      m_pGoalHornDir(nullptr),
      m_pBackgroundSoundDir(nullptr),
      m_pStorylineEngine(nullptr),
      m_bLoadPhotoDir(true),
      m_bLoadFGDir(true),
      m_iWorldOption(3),
      m_bGameLoaded(false),
      m_iDefaultFirstNameId(0),
      m_iDefaultLastNameId(0),
      m_bStorylinesOn(true)
{
    setObjectName(QStringLiteral("DATABASE"));
    // The name becomes the game folder's name: a name that is not a plain folder name (a separator, "..", an
    // absolute path) gives a game without a name and folder, which is never saved and loads nothing.
    if (isSafeFolderName(name)) {
        m_sGameName = name;
        if (m_sGameName.size() > 3 && m_sGameName.endsWith(QStringLiteral(".lg")))
            m_sGameName.chop(3);
        m_sGameFolder = name;
    } else if (!name.isEmpty() && g_trace_mode) {
        writeTraceLine(QStringLiteral("Database - the game name is not a plain folder name"), name);
    }
    g_iPlayerFileVersion = 0;
    m_pStorylineEngine = new STORYLINE_ENGINE;
    m_pStorylineEngine->role_callback = storylineRoleCallback;
    m_pStorylineEngine->callback_user = this;
    installInboxServices();
    installPersonTextHooks();
}

DATABASE::~DATABASE()
{
    for (QDir** dir : {&m_pMessagesDir, &m_pGameDir, &m_pPlayerPicsDir, &m_pPersonnelPicsDir, &m_pLeagueLogoDir,
                       &m_pTournamentLogoDir, &m_pTeamLogoDir, &m_pScreenBackgroundDir, &m_pHelmetPicsDir,
                       &m_pJerseyPicsDir, &m_pFaceGenFilesDir, &m_pPhotosDir, &m_pGoalHornDir,
                       &m_pBackgroundSoundDir}) {
        if (g_pMessageTextDir == *dir)
            g_pMessageTextDir = nullptr;
        delete *dir;
        *dir = nullptr;
    }
    deleteAll(m_lLeagueEvents);
    ClearMessages();
    delete m_pStorylineEngine;
    m_pStorylineEngine = nullptr;
    if (g_DATABASE == this)
        g_DATABASE = nullptr;
}

void DATABASE::progress(int step, const QString& text)
{
    emit UpdateProgressBar(step, text);
    pumpProgressEvents();
}

void DATABASE::installWorldServices()
{
    installInboxServices();
    g_PersonWorldServices.currentDate = hookCurrentDate;
    g_PersonWorldServices.gameMode = hookGameMode;
    g_PersonWorldServices.gameOpen = hookGameOpen;
    g_PersonWorldServices.pictureFolder = hookPictureFolder;
    g_PersonWorldServices.photofitFolder = hookPhotofitFolder;
    g_PersonWorldServices.photoFolder = hookPhotoFolder;
    g_PersonWorldServices.loadGlobalPhotos = hookLoadPhotos;
    g_PersonWorldServices.loadPhotofitFiles = hookLoadPhotofits;
    g_StaffWorldServices.teamLeagueId = hookTeamLeagueId;
    g_StaffWorldServices.farmTeamIds = hookFarmTeamIds;
    installOpenWorldHooks();
    setLeagueEventCalendar(&m_lLeagueEvents);
}

void DATABASE::OpenBuiltWorld()
{
    m_bGameLoaded = true;
    installWorldServices();
    if (m_bStorylinesOn)
        load_storylines();  // a storyline file that cannot be read is kept aside and the storylines imported
}

// ---- folders ----

bool DATABASE::CreateGameFolders()
{
    struct Row {
        QDir** field;
        bool custom;
        QStringList path;
        const char* what;
    };
    using namespace GameFolderLayout;
    const QString game = m_sGameFolder;
    const QString gfx = QLatin1String(kGraphics);
    const QString sounds = QLatin1String(kSounds);
    // The pictures' folders the game reads through a folder of its own (the rest are read by their paths).
    const auto pictures = [&](const char* name) { return QStringList{game, gfx, QLatin1String(name)}; };
    const Row rows[] = {
        {&m_pGameDir, false, {game}, "game_folder_name"},
        {&m_pMessagesDir, false, {game, QLatin1String(kMessages)}, kMessages},
        {&m_pTeamLogoDir, false, pictures(kTeamLogos), kTeamLogos},
        {&m_pScreenBackgroundDir, false, pictures(kScreenBackgrounds), kScreenBackgrounds},
        {&m_pLeagueLogoDir, false, pictures(kLeagueLogos), kLeagueLogos},
        {&m_pTournamentLogoDir, false, pictures(kTournamentLogos), kTournamentLogos},
        {&m_pPlayerPicsDir, false, pictures(kPlayerPictures), kPlayerPictures},
        {&m_pFaceGenFilesDir, true, {QStringLiteral("fg_files")}, "fg_files"},
        {&m_pPhotosDir, true, {QStringLiteral("photos")}, "photos"},
        {&m_pPersonnelPicsDir, false, pictures(kPersonnelPictures), kPersonnelPictures},
        {&m_pHelmetPicsDir, false, pictures(kHelmetPictures), kHelmetPictures},
        {&m_pJerseyPicsDir, false, pictures(kJerseyPictures), kJerseyPictures},
        {&m_pGoalHornDir, false, {game, sounds, QLatin1String(kGoalHorns)}, "goal horns"},
        {&m_pBackgroundSoundDir, false, {game, sounds, QLatin1String(kBackgroundSounds)}, kBackgroundSounds},
    };
    const bool safeGame = isSafeFolderName(game);
    for (const Row& row : rows) {
        if (g_pMessageTextDir == *row.field)
            g_pMessageTextDir = nullptr;
        delete *row.field;
        const QString base = baseFolder(row.custom ? DUDA_CUST_DATA : DUDA_SAVEDGAMES);
        *row.field = new QDir(base);
        QDir* dir = *row.field;
        bool ok = !base.isEmpty() && dir->exists() && (row.custom || safeGame);
        for (const QString& level : row.path) {
            if (!ok)
                break;
            if (level.isEmpty() || (!dir->cd(level) && !(dir->mkdir(level) && dir->cd(level))))
                ok = false;
        }
        if (!ok && g_trace_mode)
            writeTraceLine(QStringLiteral("Database - could not create or open the %1 folder").arg(row.what), QString());
    }
    return true;
}

void DATABASE::BuildInWorkFolder(const QString& workFolder, const QString& gameFolder)
{
    if (!isSafeFolderName(workFolder) || !isSafeFolderName(gameFolder))
        return;
    m_sGameFolder = workFolder;
    m_sGameName = gameFolder.endsWith(QStringLiteral(".lg")) ? gameFolder.chopped(3) : gameFolder;
    m_sNameAfterFirstSave = gameFolder;
    // Held while the world is built and until its first save: another running copy never takes the working folder
    // for one a crashed copy left.
    (void)takeGameLock();
}

QString DATABASE::GetGameName()
{
    return g_DATABASE ? g_DATABASE->m_sGameFolder : QString();
}

QString* DATABASE::GetGameNameText()
{
    return g_DATABASE ? &g_DATABASE->m_sGameName : nullptr;
}

// ---- lookups ----

Nation* DATABASE::FindNationById(int32_t id) const
{
    if (id >= g_NationList.size())
        return nullptr;
    for (Nation* nation : g_NationList)
        if (nation && nation->id == id)
            return nation;
    return nullptr;
}

void DATABASE::MarkTeamFacesChanged(CTeam* team)
{
    if (!team)
        return;
    const int32_t id = team->GetId();
    auto mark = [id](CPerson* person) {
        if (person && person->GetTeamId() == id && person->face) {
            person->face->homePictureOutdated = true;
            person->face->awayPictureOutdated = true;
        }
    };
    for (CPlayer* p : g_PlayerList)
        mark(p);
    for (CPersonal* p : g_PersonalList)
        mark(p);
}

// ---- inbox ----

Message* DATABASE::GetMessage(int32_t id) const
{
    return id <= 0 || id > m_lMessages.size() ? nullptr : m_lMessages.at(id - 1);
}

namespace {

// How far the open game's message list is known to hold no free slot. A slot is freed only where the list is
// read from a file or emptied, which start the count again; so a new message looks for a free slot only past the
// ones looked at before, and the day's news does not walk every message of the seasons behind it.
struct MessageSlotScan {
    const DATABASE* db = nullptr;
    int taken = 0;
};
MessageSlotScan g_messageSlotScan;

// The slots of the open game's messages by the offer slot their action names (Message::action >= 0): the list's
// slots before `noted` were looked at, and a message placed in one of them later is noted as it is placed.
struct MessageOfferIndex {
    const DATABASE* db = nullptr;
    int noted = 0;
    QHash<int32_t, QVector<int32_t>> byOffer;
};
MessageOfferIndex g_messageOffers;

void noteMessageSlot(const DATABASE& db, int slot, const Message& message)
{
    MessageOfferIndex& index = g_messageOffers;
    if (index.db == &db && slot < index.noted && message.action >= 0)
        index.byOffer[message.action].append(slot);
}

}  // namespace

QVector<int32_t> takeMessageSlotsNamingOffer(const DATABASE& db, int32_t offerId)
{
    MessageOfferIndex& index = g_messageOffers;
    if (index.db != &db || index.noted > db.m_lMessages.size())
        index = MessageOfferIndex{&db, 0, {}};
    for (; index.noted < db.m_lMessages.size(); ++index.noted) {
        const Message* message = db.m_lMessages.at(index.noted);
        if (message && message->action >= 0)
            index.byOffer[message->action].append(index.noted);
    }
    return index.byOffer.take(offerId);
}

void DATABASE::AddMessage(Message* message)
{
    if (!message)
        return;
    // The text preparation belongs to the message record; the slot reuse is the store's.
    const MessageRecordHooks& h = g_MessageRecordHooks;
    MessageSlotScan& scan = g_messageSlotScan;
    if (scan.db != this || scan.taken > m_lMessages.size())
        scan = MessageSlotScan{this, 0};
    for (int i = scan.taken; i < m_lMessages.size(); ++i) {
        Message* old = m_lMessages.at(i);
        if (!old || (h.isDeleted && h.isDeleted(*old))) {
            if (old && h.destroy)
                h.destroy(old);
            m_lMessages[i] = message;
            scan.taken = i + 1;
            noteMessageSlot(*this, i, *message);
            return;
        }
    }
    m_lMessages.append(message);
    scan.taken = m_lMessages.size();
}

void DATABASE::AddMessageLink(MessageLink* link)
{
    if (!link)
        return;
    for (int i = 0; i < m_lMessageLinks.size(); ++i) {
        MessageLink* old = m_lMessageLinks.at(i);
        if (!old || old->deleted) {
            delete old;
            m_lMessageLinks[i] = link;
            link->linkId = i + 1;
            return;
        }
    }
    m_lMessageLinks.append(link);
    link->linkId = m_lMessageLinks.size();
}

MessageLink* DATABASE::FindMessageLink(int32_t messageId, int32_t personId) const
{
    for (MessageLink* link : m_lMessageLinks)
        if (link && !link->deleted && link->messageId == messageId && link->personId == personId)
            return link;
    return nullptr;
}

void DATABASE::ClearMessages()
{
    for (Message* message : m_lMessages)
        if (message && g_MessageRecordHooks.destroy)
            g_MessageRecordHooks.destroy(message);
    m_lMessages.clear();
    deleteAll(m_lMessageLinks);
    g_messageSlotScan = MessageSlotScan();
    g_messageOffers = MessageOfferIndex();
}

bool writeMessageFile(DATABASE& db, QDataStream& out);

namespace {

// Each letter whose text changed since its file was written, with the path of its text file and of that file staged;
// none when the message records or the letters' folder are missing. A letter the folder's saved game does not hold
// (db.m_iLettersInFolder) has its own name as its staged path, so that its text is written there with nothing to
// rename: a season's news is thousands of new letters, and renaming each into a folder of tens of thousands of files
// was a third of a save.
template <typename Visit>
void forEachChangedText(DATABASE& db, Visit visit)
{
    const MessageRecordHooks& h = g_MessageRecordHooks;
    if (!(h.create && h.save && h.textChanged && h.saveText) || !db.m_pMessagesDir)
        return;
    const QString folder = db.m_pMessagesDir->path();
    for (int i = 0; i < db.m_lMessages.size(); ++i) {
        Message* message = db.m_lMessages.at(i);
        if (!message || !h.textChanged(*message))
            continue;
        const int32_t id = i + 1;
        const QString target = QStringLiteral("%1/message%2.txt").arg(folder).arg(id);
        const bool beyondTheFolder = db.m_iLettersInFolder >= 0 && id > db.m_iLettersInFolder;
        visit(*message, target, beyondTheFolder ? target : QStringLiteral("%1/tmp_message%2.txt").arg(folder).arg(id));
    }
}

}  // namespace

std::vector<int32_t> lettersWithChangedTexts(DATABASE& db)
{
    // The letters forEachChangedText visits, by the number their text file is named with (the place + 1).
    const MessageRecordHooks& h = g_MessageRecordHooks;
    std::vector<int32_t> ids;
    if (!(h.create && h.save && h.textChanged && h.saveText) || !db.m_pMessagesDir)
        return ids;
    for (int i = 0; i < db.m_lMessages.size(); ++i)
        if (const Message* message = db.m_lMessages.at(i); message && h.textChanged(*message))
            ids.push_back(i + 1);
    return ids;
}

void takeBackupLetterTexts(DATABASE& db, const QString& generationFolder)
{
    const MessageRecordHooks& h = g_MessageRecordHooks;
    if (generationFolder.isEmpty())
        return;
    QDir folder(generationFolder);
    for (const int32_t id : BackupTexts::ownTexts(generationFolder)) {
        if (id > db.m_lMessages.size())
            break;
        Message* message = db.m_lMessages.at(id - 1);
        if (!message || (h.isDeleted && h.isDeleted(*message)) || message->id != id)
            continue;
        g_pMessageTextDir = &folder;
        const bool read = loadMessageText(*message);
        g_pMessageTextDir = db.m_pMessagesDir;
        if (read)
            message->textDirty = true;
        else
            message->ReleaseSavedText();  // a text that cannot be read is left to the game folder's, read when asked
    }
}

bool writeMessageFile(DATABASE& db, QDataStream& out)
{
    const MessageRecordHooks& h = g_MessageRecordHooks;
    g_pMessageTextDir = db.m_pMessagesDir;
    const bool records = h.create && h.save;
    // A text that cannot be written keeps its changed flag for the next save, and this save fails. Each text is
    // staged beside its file and put in place with the save's commit.
    bool textsWritten = true;
    forEachChangedText(db, [&](Message& message, const QString& target, const QString& staged) {
        // A text written under its own name replaces a file of that name by one of its own, never writing into it:
        // a backup may hold the old file under a second name.
        if (staged == target)
            platform::removeFile(target);
        if (h.saveText(message, staged))
            db.m_lStagedMessageTexts.append({&message, staged, target});
        else
            textsWritten = false;
    });
    out << kMessageFileVersion << int32_t(records ? db.m_lMessages.size() : 0);
    if (records) {
        for (int i = 0; i < db.m_lMessages.size(); ++i) {
            if (!db.m_lMessages.at(i)) {
                Message* placeholder = h.create();
                if (h.markDeleted)
                    h.markDeleted(*placeholder, i + 1);
                db.m_lMessages[i] = placeholder;
            }
            h.save(*db.m_lMessages.at(i), out);
        }
    }
    out << int32_t(db.m_lMessageLinks.size());
    for (int i = 0; i < db.m_lMessageLinks.size(); ++i) {
        if (!db.m_lMessageLinks.at(i)) {
            auto* placeholder = new MessageLink;
            placeholder->deleted = true;
            placeholder->linkId = i + 1;
            db.m_lMessageLinks[i] = placeholder;
        }
        db.m_lMessageLinks.at(i)->Save(out);
    }
    return textsWritten && streamOk(out);
}

void takeMessageTextsToStage(DATABASE& db, std::vector<std::pair<QString, QString>>& texts)
{
    g_pMessageTextDir = db.m_pMessagesDir;
    forEachChangedText(db, [&](Message& message, const QString& target, const QString& staged) {
        texts.emplace_back(message.GetTitle(), message.GetBody());
        // The flag the file's record is written with once its text is staged, as saveText leaves it; a save that
        // does not complete sets it again.
        message.textDirty = false;
        db.m_lStagedMessageTexts.append({&message, staged, target});
    });
}

void DATABASE::ReleaseSavedMessageTexts()
{
    const MessageRecordHooks& h = g_MessageRecordHooks;
    if (!h.releaseSavedText || !m_pMessagesDir)
        return;
    // A message's file is named by its place in the list (its id, place + 1).
    for (int i = 0; i < m_lMessages.size(); ++i)
        if (Message* message = m_lMessages.at(i))
            h.releaseSavedText(*message, i + 1);
}

void DATABASE::DiscardStagedMessageTexts()
{
    for (const StagedMessageText& t : qAsConst(m_lStagedMessageTexts)) {
        if (!t.staged.isEmpty())  // empty: nothing was staged under it
            QFile::remove(t.staged);
        if (t.message && g_MessageRecordHooks.markTextChanged)
            g_MessageRecordHooks.markTextChanged(*t.message);
    }
    m_lStagedMessageTexts.clear();
}

MessageFileRecords::~MessageFileRecords()
{
    for (Message* message : qAsConst(messages))
        if (message && g_MessageRecordHooks.destroy)
            g_MessageRecordHooks.destroy(message);
    qDeleteAll(links);
}

bool readMessageRecords(QDataStream& in, MessageFileRecords& read)
{
    const MessageRecordHooks& h = g_MessageRecordHooks;
    in >> read.version;
    if (!streamOk(in) || read.version < 0 || read.version > kMessageFileVersion)
        return false;
    // The smallest message record (version 0): fifteen fields, 91 bytes.
    const int32_t count = readCount(in, 91);
    if (count > 0 && !(h.create && h.load))
        return false;  // messages without the message code to read them
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        Message* message = h.create();
        read.messages.append(message);
        h.load(*message, in, read.version);
    }
    const int32_t links = readCount(in, 4 + 4 + 4 + 4);
    for (int32_t i = 0; i < links && streamOk(in); ++i) {
        auto* link = new MessageLink;
        read.links.append(link);
        link->Load(in);
    }
    return streamOk(in);
}

void takeMessageRecords(DATABASE& db, MessageFileRecords& read)
{
    g_iMessageFileVersion = read.version;
    g_messageSlotScan = MessageSlotScan();  // messages read as deleted are free slots again
    g_messageOffers = MessageOfferIndex();
    db.m_lMessages.append(read.messages);
    db.m_lMessageLinks.append(read.links);
    read.messages.clear();
    read.links.clear();
}

int32_t lettersInMessageFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QDataStream in(&file);
    int32_t version = -1;
    int32_t count = -1;
    in >> version >> count;
    return streamOk(in) && version >= 0 && version <= kMessageFileVersion && count >= 0 ? count : -1;
}

bool readMessageFile(DATABASE& db, QDataStream& in)
{
    MessageFileRecords read;
    const bool ok = readMessageRecords(in, read);
    g_iMessageFileVersion = read.version;
    if (!ok)
        return false;
    takeMessageRecords(db, read);
    return true;
}

QString DATABASE::MessageTextProblem() const
{
    if (!m_pMessagesDir)
        return QString();
    // A long career keeps tens of thousands of letters: each is looked up in the open folder by its name, and the
    // name is made in place, without a text of its own.
    const platform::FolderFiles texts(m_pMessagesDir->absolutePath());
    return messageTextProblem(m_lMessages, [&texts](int id) {
        char name[32];
        std::snprintf(name, sizeof name, "message%d.txt", id);
        return texts.regularFileSize(name);
    });
}

// ---- world.dat ----

QByteArray letterTextFileBytes(const QString& title, const QString& body)
{
    return messageTextBytes(title, body);
}

void keepAchievementsAndChallenges()
{
    const QString customData = baseFolder(DUDA_CUST_DATA);
    if (!customData.isEmpty()) {
        // Reached achievements outlive the game: they are kept with the installation. An empty list (the
        // start-up did not run) would wipe the user's file, so it is not written. They are the user's, not the
        // game's: one that cannot be written leaves the save done, and the user is told.
        const QString achievements = achievementFilePath();
        if (!g_AchievementList.isEmpty() && !writeAchievementFile(achievements, g_AchievementList))
            addProgramDataNotice(DATABASE::tr("The achievements reached could not be kept: %1 could not be written.")
                                     .arg(QDir::toNativeSeparators(achievements)));
        const QString challenges = QDir(customData).filePath(QStringLiteral("database/hist_challenges.dat"));
        if (!writeHistChallengeFile(challenges, g_HistChallengeList))
            addProgramDataNotice(DATABASE::tr("The historical challenges completed could not be kept: %1 could not be "
                                    "written.").arg(QDir::toNativeSeparators(challenges)));
    }
}

bool DATABASE::WriteWorld(QDataStream& out)
{
    WorldState fallback;
    const WorldState& ws = g_WorldState ? *g_WorldState : fallback;
    out << kWorldFileVersion;
    writeIntList(out, g_OlympicHostCityList);
    out << ws.current_date << ws.online_league << ws.current_year << ws.game_mode;
    writeShortList(out, ws.jersey_pool_goalies);
    writeShortList(out, ws.jersey_pool_defence);
    writeShortList(out, ws.jersey_pool_forwards);
    out << ws.season_score_value;
    writeIntList(out, ws.season_score_list);
    out << ws.start_year;
    const HallOfFame& h = g_HallOfFame;
    out << h.m_sName << h.m_nReserved1 << h.m_nReserved2 << h.m_nYearsRetired << h.m_nReserved3 << h.m_nReserved4;
    out << h.m_NextInductionDate << h.m_nInductionType;
    out << h.m_nMinGamesDef << h.m_nMinPointsDef << h.m_nMinGoalsDef << h.m_nMinPlusMinusDef;
    out << h.m_nMinPlusMinusOff << h.m_nMinPointsOff << h.m_nMinGoalsOff << h.m_nMinAssistsOff;
    out << h.m_nMinGamesGoalies << h.m_nMinWinsGoalies << h.m_dMinSvPctGoalies << h.m_nMinShutoutsGoalies;
    out << h.m_nMinCriteria << h.m_nInducteeCount;
    writeIntList(out, h.m_lInductees);
    out << h.m_nReservedCount;
    writeIntList(out, h.m_lReservedList1);
    writeIntList(out, h.m_lReservedList2);
    out << uint16_t(g_CurrentManagerIndex) << m_iWorldOption;
    out << int32_t(g_BeardStyleList.size());
    for (const BeardStyle* beard : g_BeardStyleList)
        out << int32_t(beard ? beard->id : 0) << int16_t(beard ? beard->weight : 0);
    out << int32_t(g_EthnicityList.size());
    for (const QVector<uint16_t>& row : g_EthnicityList)
        for (int i = 0; i < 5; ++i)
            out << row.value(i);
    out << m_bLoadPhotoDir << m_bLoadFGDir;
    out << h.m_nSuggestionCount;
    writeIntList(out, h.m_lSuggestions);
    out << h.m_nCandidateCount;
    writeIntList(out, h.m_lCandidates);
    out << int32_t(h.m_lElected.size());
    for (const CPlayer* player : h.m_lElected)
        out << int32_t(g_RetiredPlayerList.indexOf(const_cast<CPlayer*>(player)));
    out << qint64(ws.created_time);
    // The generator goes on where it stood: a game saved and loaded draws what the game played on draws.
    uint32_t words[RandomGenerator::N];
    int32_t remaining = 0;
    g_Random.getState(words, remaining);
    out << remaining;
    for (uint32_t word : words)
        out << word;
    out << h.m_nBallotRound << h.m_nManagerVoteRound << h.m_bManagerNominated;
    writeIntList(out, ws.signing_queue);
    out << ws.signing_quota;
    // Whether the year's end of the career was drawn and the season's summary shown: a game saved on 1 July or on
    // the season's last day neither repeats them after a load nor skips them.
    QList<int32_t> marks;
    for (int32_t i = 0; i < g_PersonalList.size(); ++i) {
        const CPersonal* person = g_PersonalList.at(i);
        if (person && (person->careerDrawYear >= 0 || person->seasonSummaryYear >= 0))
            marks << i << person->careerDrawYear << person->seasonSummaryYear;
    }
    writeIntList(out, marks);
    return streamOk(out);
}

void DATABASE::applyLoadedManagerMarks()
{
    for (int i = 0; i + 2 < m_lLoadedManagerMarks.size(); i += 3)
        if (CPersonal* person = CPersonal::get(m_lLoadedManagerMarks.at(i))) {
            person->careerDrawYear = m_lLoadedManagerMarks.at(i + 1);
            person->seasonSummaryYear = m_lLoadedManagerMarks.at(i + 2);
        }
    m_lLoadedManagerMarks.clear();
}

bool DATABASE::ReadWorld(QDataStream& in, bool fromQuickStart)
{
    in >> g_iWorldFileVersion;
    const int32_t version = g_iWorldFileVersion;
    if (!streamOk(in) || version < 0 || version > kWorldFileVersion) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    WorldState scratch;
    WorldState& ws = (!fromQuickStart && g_WorldState) ? *g_WorldState : scratch;
    QList<int32_t> hosts;
    if (version > 2)
        readIntList(in, hosts);
    const QDate date = readDate(in);
    in >> ws.online_league >> ws.current_year >> ws.game_mode;
    ws.current_date = date;
    // A world state that held another game keeps nothing of it: the lists are replaced, not appended to.
    ws.season_score_list.clear();
    ws.jersey_pool_goalies.clear();
    ws.jersey_pool_defence.clear();
    ws.jersey_pool_forwards.clear();
    readShortList(in, ws.jersey_pool_goalies);
    readShortList(in, ws.jersey_pool_defence);
    readShortList(in, ws.jersey_pool_forwards);
    in >> ws.season_score_value;
    readIntList(in, ws.season_score_list);
    in >> ws.start_year;
    if (!fromQuickStart)
        g_OlympicHostCityList = hosts;

    HallOfFame& h = g_HallOfFame;
    in >> h.m_sName >> h.m_nReserved1 >> h.m_nReserved2 >> h.m_nYearsRetired >> h.m_nReserved3 >> h.m_nReserved4;
    h.m_NextInductionDate = readDate(in);
    in >> h.m_nInductionType;
    in >> h.m_nMinGamesDef >> h.m_nMinPointsDef >> h.m_nMinGoalsDef >> h.m_nMinPlusMinusDef;
    in >> h.m_nMinPlusMinusOff >> h.m_nMinPointsOff >> h.m_nMinGoalsOff >> h.m_nMinAssistsOff;
    in >> h.m_nMinGamesGoalies >> h.m_nMinWinsGoalies >> h.m_dMinSvPctGoalies >> h.m_nMinShutoutsGoalies;
    in >> h.m_nMinCriteria >> h.m_nInducteeCount;
    readIntList(in, h.m_lInductees);
    in >> h.m_nReservedCount;
    readIntList(in, h.m_lReservedList1);
    if (version <= 10) {
        QList<int32_t> dropped;
        readIntList(in, dropped);
    }
    readIntList(in, h.m_lReservedList2);
    if (fromQuickStart)
        return streamOk(in);  // the saved-game items that follow are not the quick start's

    uint16_t manager = 0;
    in >> manager >> m_iWorldOption;
    g_CurrentManagerIndex = manager;
    const int32_t beards = readCount(in, 6);
    for (int32_t i = 0; i < beards && streamOk(in); ++i) {
        int32_t id = 0;
        int16_t weight = 0;
        in >> id >> weight;
        if (BeardStyle* beard = at(g_BeardStyleList, i)) {
            beard->id = id;
            beard->weight = weight;
        }
    }
    g_EthnicityList.clear();
    const int32_t rows = readCount(in, 10);
    for (int32_t r = 0; r < rows && streamOk(in); ++r) {
        QVector<uint16_t> row(5);
        for (int i = 0; i < 5; ++i)
            in >> row[i];
        if (r < kEthnicityRows)
            g_EthnicityList.append(row);
    }
    CreateConcernTable();
    if (version == 1)
        for (int i = 0; i < 10; ++i) {
            QList<int32_t> dropped;
            readIntList(in, dropped);
        }
    if (version > 5)
        in >> m_bLoadPhotoDir >> m_bLoadFGDir;
    if (version == 10) {
        QList<int32_t> dropped;
        readIntList(in, dropped);
    }
    if (version > 10) {
        in >> h.m_nSuggestionCount;
        readIntList(in, h.m_lSuggestions);
        in >> h.m_nCandidateCount;
        readIntList(in, h.m_lCandidates);
        // The retired players are read after this file: the ids wait for HallOfFame::ResolveLoaded.
        const int32_t n = readCount(in, 4);
        for (int32_t i = 0; i < n && streamOk(in); ++i) {
            int32_t id = -1;
            in >> id;
            h.m_lLoadedElectedIds.append(id);
        }
    }
    if (version > 11) {
        qint64 online = 0;
        in >> online;
        ws.created_time = online;
    }
    if (version >= kGeneratorStateVersion) {
        LoadedGenerator& g = g_loadedGenerator;
        in >> g.remaining;
        for (uint32_t& word : g.words)
            in >> word;
        if (streamOk(in) && (g.remaining < 0 || g.remaining > RandomGenerator::N)) {
            in.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
        // A quick start copied for a new game keeps the program's own generator: every new game draws afresh.
        g.present = streamOk(in) && !QuickStartCopyLoad::active();
    }
    if (version >= kHallOfFameBallotVersion)
        in >> h.m_nBallotRound >> h.m_nManagerVoteRound >> h.m_bManagerNominated;
    ws.signing_queue.clear();
    ws.signing_quota = 0;
    if (version >= kSigningQueueVersion) {
        readIntList(in, ws.signing_queue);
        in >> ws.signing_quota;
    }
    // Older saves kept no marks: their managers are drawn and shown as if nothing had been that day.
    m_lLoadedManagerMarks.clear();
    if (version >= kManagerMarksVersion)
        readIntList(in, m_lLoadedManagerMarks);
    return streamOk(in);
}

// ---- saved-games index ----

bool DATABASE::WriteIndexEntry()
{
    if (!g_SaveSlotIndex)
        return false;
    int32_t leagueIndex = 0;
    QString leagueText = QStringLiteral("-");
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (manager && manager->GetTeamId() >= 0) {
        const CTeam* team = CTeam::get(manager->GetTeamId());
        leagueIndex = team ? team->GetLeagueId() : 0;
    }
    if (const CLeague* league = CLeague::get(leagueIndex))
        leagueText = league->GetName();
    return g_SaveSlotIndex->UpdateGameEntry(baseFolder(DUDA_SAVEDGAMES), m_sGameName,
                                            m_pGameDir ? m_pGameDir->absolutePath() : QString(), GetCurrentDate(),
                                            leagueText);
}

// ---- clearing ----

void DATABASE::removeUnsavedWorkFolder()
{
    if (m_sNameAfterFirstSave.isEmpty() || !GameFolder::isGameWorkFolder(m_sGameFolder) ||
        !isSafeFolderName(m_sGameFolder) || baseFolder(DUDA_SAVEDGAMES).isEmpty())
        return;
    const QString savedGames = baseFolder(DUDA_SAVEDGAMES);
    const QString folder = QDir(savedGames).filePath(m_sGameFolder);  // as takeGameLock names it
    // Only the folder this game holds as its own, and only while nothing of a save is in it.
    if (!m_gameLock || m_sLockedFolder != folder || m_gameLock->heldByOthersInProcess() ||
        GameFolder::holdsAnythingSaved(folder))
        return;
    m_gameLock.reset();
    m_sLockedFolder.clear();
    GameFolder::removeGameFolder(folder, savedGames);
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("CloseGame"),
                       QStringLiteral("removed the working folder of %1, closed before its first save")
                           .arg(m_sNameAfterFirstSave));
    m_sNameAfterFirstSave.clear();
}

void DATABASE::LeaveGameFolder()
{
    // Before its lock goes: the folder is this game's until then.
    removeUnsavedWorkFolder();
    m_gameLock.reset();  // the game may be opened by another copy from now on
    m_sLockedFolder.clear();
}

void DATABASE::CloseGame(bool showProgress)
{
    LeaveGameFolder();
    forgetRetiredFileMemo();  // its records go with the world
    archivedPlayerMoves().clear();  // its moves name this world's players
    noteWorldClosed();
    auto step = [&](int n, const char* text) {
        if (showProgress)
            progress(n, tr(text));
    };
    g_CurrentManagerIndex = 0;
    if (g_GameSettings)
        g_GameSettings->Reset();
    deleteAll(g_InjuryTypeList);
    g_EthnicityList.clear();
    if (g_TextEngine) {
        g_TextEngine->Clear();
        delete g_TextEngine;
        g_TextEngine = nullptr;
    }
    g_PlayerSearchList.clear();
    // The screens' result lists, the last game's play-by-play and the notices of reached achievements and
    // challenges belong to the world being closed: the next world starts without them.
    g_PlayerResultList.clear();
    g_UnfilteredPlayerList.clear();
    g_StaffResultList.clear();
    g_StaffSearchList.clear();
    g_LeagueStatsList.clear();
    g_PlayByPlayLog.clear();
    g_NewAchievementQueue.clear();
    g_CompletedChallengeQueue.clear();
    g_HallOfFame.clearLists();

    step(1, "Clear World...");
    deleteAll(g_ContinentList);
    deleteAll(g_CityList);
    deleteAll(g_StateList);
    deleteAll(g_NationList);
    deleteAll(g_RegionList);
    step(3, "Clear Players...");
    // Teams and tournaments hold player and game references: they go before what they point to is
    // reused, but every list is emptied before anything reads it again.
    deleteAll(g_PlayerList);
    step(4, "Clear Templates...");
    deleteAll(g_PlayerTemplateList);
    step(5, "Clear Teams...");
    deleteAll(g_TeamList);
    deleteAll(g_AllStarTeamList);
    deleteAll(g_NationalTeamList);
    step(6, "Clear Leagues...");
    for (CLeague* league : g_LeagueList)
        if (league) {
            qDeleteAll(league->m_lGames);
            qDeleteAll(league->m_lAllStarGames);
            qDeleteAll(league->m_lCentralScouts);
        }
    deleteAll(g_LeagueList);
    step(7, "Clear Personnel...");
    deleteAll(g_PersonalList);
    g_HumanManagerList.clear();
    deleteAll(g_RetiredPlayerList);
    step(8, "Clear Rules...");
    deleteAll(g_RulesList);
    step(9, "Clear Playoffs...");
    // The tournament's destructor leaves its games and its award definitions; a definition is shared with the
    // tournaments of the later seasons made from it, and goes once.
    QSet<Award*> tournamentAwards;
    for (CTournament* tournament : g_TournamentList)
        if (tournament) {
            qDeleteAll(tournament->m_lGames);
            tournament->m_lGames.clear();
            for (Award* award : qAsConst(tournament->m_lAwards))
                if (award)
                    tournamentAwards.insert(award);
            tournament->m_lAwards.clear();
        }
    qDeleteAll(tournamentAwards);
    deleteAll(g_TournamentList);
    step(10, "Clear Arenas...");
    deleteAll(g_ArenaList);
    step(11, "Clear Draft...");
    deleteAll(g_DraftList);
    step(12, "Clear Trades...");
    deleteAll(g_TradeOfferList);
    deleteAll(g_TradeHistoryList);
    step(13, "Clear States...");
    deleteAll(g_StateList);
    deleteAll(g_ConcernList);
    deleteAll(g_TacticTemplateList);
    step(14, "Clear Names...");
    clearNameTable();
    step(15, "Clear Tactics...");
    deleteAll(g_TacticList);
    step(16, "Clear Roles...");
    deleteAll(g_PlayerRoleList);
    step(16, "Clear Records...");
    g_RecordLists.clear();
    // The Olympic hosts name the closed world's cities: a world made next (a custom or historical game) keeps none.
    g_OlympicHostCityList.clear();
    g_FirstNamesByKind.clear();
    g_LastNamesByKind.clear();
    g_FirstNameWeightSums.clear();
    g_LastNameWeightSums.clear();
    g_pMessageTextDir = nullptr;
    // The person and staff code read a closed world as a program without an open game.
    g_PersonWorldServices.pictureFolder = nullptr;
    g_PersonWorldServices.currentDate = nullptr;
    g_PersonWorldServices.gameMode = nullptr;
    g_PersonWorldServices.gameOpen = nullptr;
    g_PersonWorldServices.photofitFolder = nullptr;
    g_PersonWorldServices.photoFolder = nullptr;
    g_PersonWorldServices.loadGlobalPhotos = nullptr;
    g_PersonWorldServices.loadPhotofitFiles = nullptr;
    g_StaffWorldServices.teamLeagueId = nullptr;
    g_StaffWorldServices.farmTeamIds = nullptr;
    setLeagueEventCalendar(nullptr);
    // The portraits of people without a photo go back to the program's: a game's own would otherwise show in the
    // next game made without a load (a custom or historical one).
    if (g_CHelper)
        g_CHelper->LoadDefaultPictures(QString(), QString());
    step(17, "Reset Sim...");
    if (g_CSim)
        g_CSim->ResetForNewGame();
    CSim::ResetDayGameSims();
}

// ---- current date ----

QDate GetCurrentDate()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}
int GetCurrentYear()
{
    return GetCurrentDate().year();
}
int GetCurrentMonth()
{
    return GetCurrentDate().month();
}
