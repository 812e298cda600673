// DATABASE: the open game, its inbox, league events and folders, and loading, saving and clearing its world.
#pragma once

#include "platform/folder_lock.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <memory>

struct ArchivedPlayerMove;
class Arena;
class CAchievements;
class CHistChallenges;
class City;
class CLeague;
class Concern;
class Continent;
class CPersonal;
class DATABASE;
class CPlayer;
class CTactic;
class CTeam;
class CTournament;
class Draft;
class Game;
class InjuryType;
class LeagueEvent;
class LeagueRules;
class Message;
class NameEntry;
class Nation;
class PlayerTemplate;
class QColor;
class QDataStream;
class QImage;
class Region;
class State;
class STORYLINE_ENGINE;
struct DataObjectSpec;
struct StorylineCondition;
struct StorylineObjectBlock;
class TacticTemplate;
class TradeHistoryEntry;
class TradeOffer;

// One inbox link: which staff member received which message, with his flags. Owned by m_lMessageLinks.
struct MessageLink {
    int32_t messageId = 0;  // the message's id (its index + 1 in m_lMessages)
    int32_t personId = 0;   // the receiving staff member (index in g_PersonalList)
    bool read = false;
    bool deleted = false;  // skipped by every inbox query; the slot is reused by the next link
    bool popUp = false;
    bool done = false;
    int32_t linkId = 0;  // index + 1 in m_lMessageLinks

    // Stream form: linkId, deleted, read, popUp, done, messageId, personId.
    void Save(QDataStream& out) const;
    void Load(QDataStream& in);
};

// The message record lives with the news code; the database stores, frees and streams messages through
// these hooks, which that code installs. Without them a game has no messages and "messages.dat" holds
// an empty message list.
struct MessageRecordHooks {
    Message* (*create)() = nullptr;                              // a new message with its defaults
    void (*destroy)(Message* message) = nullptr;                 // frees it with its loaded texts
    void (*save)(const Message& message, QDataStream& out) = nullptr;
    void (*load)(Message& message, QDataStream& in, int32_t fileVersion) = nullptr;  // a record of that version
    bool (*isDeleted)(const Message& message) = nullptr;
    void (*markDeleted)(Message& message, int32_t id) = nullptr;  // a placeholder for an empty slot
    bool (*textChanged)(const Message& message) = nullptr;
    // Writes title and body into the file at `path`; clears the message's changed flag on success.
    bool (*saveText)(Message& message, const QString& path) = nullptr;
    void (*markTextChanged)(Message& message) = nullptr;  // its text file must be written again
    // A text the file of this id holds leaves memory until it is read again (a message of another id keeps it).
    void (*releaseSavedText)(Message& message, int32_t fileId) = nullptr;
};
extern MessageRecordHooks g_MessageRecordHooks;

// The records of "messages.dat" read apart from the open game (a load reads them on a thread of its own): the
// file's record version, its messages and their links. What is still held when it goes is freed.
struct MessageFileRecords {
    MessageFileRecords() = default;
    ~MessageFileRecords();
    MessageFileRecords(const MessageFileRecords&) = delete;
    MessageFileRecords& operator=(const MessageFileRecords&) = delete;

    int32_t version = 0;
    QList<Message*> messages;
    QList<MessageLink*> links;
};
// Reads the whole file's records; false when they could not be read (what was read stays in `read`).
bool readMessageRecords(QDataStream& in, MessageFileRecords& read);
// Hands the records read to the game's lists, after the ones it holds, and starts its free-slot and offer
// indexes afresh; `read` holds nothing afterwards.
void takeMessageRecords(DATABASE& db, MessageFileRecords& read);

// City ids of the Olympic hosts already drawn; kept in "world.dat".
extern QList<int32_t> g_OlympicHostCityList;
// The folder of the message text files of the open game; null when no game is open.
extern QDir* g_pMessageTextDir;
// Record versions of the world files being read (the ones not kept beside their record's own code).
extern int32_t g_iContinentFileVersion;
extern int32_t g_iCityFileVersion;
extern int32_t g_iStateFileVersion;
extern int32_t g_iNationFileVersion;
extern int32_t g_iRegionFileVersion;
extern int32_t g_iPlayerFileVersion;
extern int32_t g_iTemplateFileVersion;
extern int32_t g_iTeamFileVersion;
extern int32_t g_iAllStarTeamFileVersion;
extern int32_t g_iLeagueFileVersion;
extern int32_t g_iRulesFileVersion;
extern int32_t g_iTournamentFileVersion;
extern int32_t g_iArenaFileVersion;
extern int32_t g_iDraftFileVersion;
extern int32_t g_iInjuryFileVersion;
extern int32_t g_iRecordFileVersion;
extern int32_t g_iLeagueEventFileVersion;
extern int32_t g_iNameFileVersion;
extern int32_t g_iPlayerRoleFileVersion;
extern int32_t g_iWorldFileVersion;
extern int32_t g_iMessageFileVersion;

// The Hall of Fame of the open world, kept in "world.dat": its settings, the inductees and the working lists of the
// yearly election (hall_of_fame.cpp runs the election). Player ids are indexes into g_RetiredPlayerList.
struct HallOfFame {
    HallOfFame();
    void reset();  // the constructor's values, with the lists empty
    // Empties the lists and zeroes their counts; the settings stay (closing a world).
    void clearLists();

    bool IsInducted(const CPlayer* player) const;
    void AddInductee(int32_t playerId);  // with the year of the current date
    // Removes the first candidate triple naming this very player; nothing when none does.
    void RemoveCandidate(const CPlayer* player);
    bool IsCandidate(int32_t playerId) const;
    // Places still open in this year's class: 4 less the players elected, never below 0.
    int OpenPlaces() const;

    // The human manager's part. Nominate puts a suggestion on the ballot (its score, no votes): only while
    // nominations are open, once a year, and never a player who already stands. Vote gives one vote to each
    // named candidate of the running ballot: at most OpenPlaces() of them, each once, and once per ballot.
    // Nominate answers whether he was put on the ballot, Vote whether the ballot took his answer (none is one).
    bool NominateCandidate(int32_t playerId);
    bool CastManagerVotes(const QList<int32_t>& playerIds);
    bool ManagerMayVote() const { return m_nBallotRound > 0 && m_nManagerVoteRound != m_nBallotRound; }

    // After a load, once the retired players are read: the elected ids become players (unresolved ids are
    // skipped) and a count that disagrees with its list takes the list's size; each repair is traced.
    void ResolveLoaded();
    // A reason when a list cannot be what it stands for (pairs or triples cut short); empty when sound.
    QString DamageReason() const;

    QString m_sName;
    uint16_t m_nReserved1;
    uint16_t m_nYearsRetired;
    uint16_t m_nReserved2;
    uint16_t m_nReserved3;
    uint16_t m_nReserved4;
    QDate m_NextInductionDate;  // 26 June of the year after the current one
    QList<int32_t> m_lInductees;  // pairs (player id, induction year)
    // The inductees' rows: the count of (player id, year) pairs and the player id of row i (-1 past the end).
    int MemberCount() const { return m_lInductees.size() / 2; }
    int32_t GetMemberId(int row) const { return row >= 0 && row < MemberCount() ? m_lInductees.at(2 * row) : -1; }
    uint16_t m_nInducteeCount;
    QList<int32_t> m_lCandidates;  // triples (player id, score, votes)
    uint16_t m_nCandidateCount;
    QList<int32_t> m_lReservedList1;
    uint16_t m_nReservedCount;
    QList<int32_t> m_lReservedList2;
    uint16_t m_nInductionType;  // 0 disabled, 1 automatic, 2 committee
    uint16_t m_nMinCriteria;
    uint16_t m_nMinPlusMinusOff;
    uint16_t m_nMinPointsOff;
    uint16_t m_nMinGoalsOff;
    uint16_t m_nMinAssistsOff;
    uint16_t m_nMinGamesDef;
    uint16_t m_nMinPointsDef;
    uint16_t m_nMinGoalsDef;
    uint16_t m_nMinPlusMinusDef;
    uint16_t m_nMinGamesGoalies;
    uint16_t m_nMinWinsGoalies;
    double m_dMinSvPctGoalies;
    uint16_t m_nMinShutoutsGoalies;
    QList<int32_t> m_lSuggestions;  // pairs (player id, score)
    uint16_t m_nSuggestionCount;
    QList<CPlayer*> m_lElected;  // elected this year, not yet inducted; not owned
    // The manager's part in this year's election (saved from world.dat version 14): the running ballot (0 none,
    // 1 the first, 2 and up the runoffs), the ballot he last voted in, and whether he has nominated.
    uint16_t m_nBallotRound;
    uint16_t m_nManagerVoteRound;
    bool m_bManagerNominated;
    // The elected ids of a load, until the retired players are read.
    QList<int32_t> m_lLoadedElectedIds;
};
extern HallOfFame g_HallOfFame;

class DATABASE : public QObject
{
    Q_OBJECT

public:
    explicit DATABASE(const QString& name);
    ~DATABASE() override;
    DATABASE(const DATABASE&) = delete;
    DATABASE& operator=(const DATABASE&) = delete;

    QList<Message*> m_lMessages;
    QList<MessageLink*> m_lMessageLinks;
    QList<LeagueEvent*> m_lLeagueEvents;
    QDir* m_pMessagesDir;
    QDir* m_pGameDir;
    QDir* m_pPlayerPicsDir;
    QDir* m_pPersonnelPicsDir;
    QDir* m_pLeagueLogoDir;
    QDir* m_pTournamentLogoDir;
    QDir* m_pTeamLogoDir;
    QDir* m_pScreenBackgroundDir;
    QDir* m_pHelmetPicsDir;
    QDir* m_pJerseyPicsDir;
    QDir* m_pFaceGenFilesDir;
    QDir* m_pPhotosDir;
    QDir* m_pGoalHornDir;
    QDir* m_pBackgroundSoundDir;
    STORYLINE_ENGINE* m_pStorylineEngine;  // owned; the storyline code creates it
    bool m_bLoadPhotoDir;
    bool m_bLoadFGDir;
    int32_t m_iWorldOption;
    QString m_sGameFolder;
    QString m_sGameName;
    bool m_bGameLoaded;
    int32_t m_iDefaultFirstNameId;
    int32_t m_iDefaultLastNameId;
    bool m_bStorylinesOn;

    // Folder tree of the game; always true, failures are traced.
    bool CreateGameFolders();
    // A new world is built, and saved the first time, in its hidden working folder `workFolder` (made by
    // GameFolder::createGameWorkFolder beside the saved games), and takes its folder name `gameFolder`
    // ("<name>.lg") only once that first save is whole on the disk: a build or a first save stopped half-way (a
    // crash, a kill, a full disk) leaves no folder of the game's name, which would block the name and show a half
    // game in the list of saved games. The game holds the working folder's lock from here on. Call before
    // CreateGameFolders.
    void BuildInWorkFolder(const QString& workFolder, const QString& gameFolder);
    // The folder name the game takes with its first save while it is built in its working folder; else empty.
    const QString& NameAfterFirstSave() const { return m_sNameAfterFirstSave; }

    // Reads the world files of the game folder (or of the historical quick start). A save interrupted after
    // its commit is finished first, and the staged files of one interrupted before it are removed. False,
    // with every world list left empty and a message naming the file in LastError(), when the data version
    // differs, a required world file is missing, damaged, cut short or longer than its records, or a
    // reference, date or rule value read is out of range.
    bool LoadGame(bool fromHistoricalQuickStart);
    // The world a new game's builder made in memory becomes the open game, as a load makes a saved one: the game
    // counts as open, the services the world asks of it (the date, the pictures' folders, the league events'
    // calendar, the texts' hooks) answer, and its storylines are read when they are on.
    void OpenBuiltWorld();
    // The rolling backup slots of a game folder, "rs_one" and "rs_two".
    static const QStringList& BackupSlots();
    // Makes the next LoadGame read the rolling backup slot (one of BackupSlots()) of the game folder instead of
    // the folder's own files; empty: the folder's own files. A game loaded from a slot does not refresh a slot on
    // its next save, so the damaged files of the folder never replace the good copy in a slot; that save then
    // writes the folder's own files anew. The letters read from a slot take the texts the slot keeps of its own (those
    // a later save replaced or removed in the game folder) and the game folder's for the rest; that save writes the
    // slot's own into the game folder.
    void SetLoadSlot(const QString& slot) { m_sLoadSlot = slot; }
    // The damaged program data the last load met and mended or did without (a storyline file that could not be
    // read, naming the file and the line); empty when there was none. The roads into a game tell the user.
    const QStringList& DataProblems() const { return m_lDataProblems; }
    // The letters of the open game whose text file is missing or empty, named (the first few) in one notice for
    // the user; empty when every letter has its text.
    QString MessageTextProblem() const;
    // The reason of the last failed load or save, for the user.
    const QString& LastError() const { return m_sLastError; }
    // Whether the last load stopped because the game names a data version other than the program's (a version
    // was read and differs); false when the version could not be read at all or the load failed otherwise.
    bool LastLoadFoundOtherVersion() const { return m_bOtherDataVersion; }
    // Whether the last load or save was refused because another running copy of the program holds the game
    // folder's lock (LastError() names it).
    bool LastRefusalWasHeldGame() const { return m_bGameHeld; }
    // The game folder's lock file, held from the game's load (or first save) to its close: one program to a game.
    static const QString& GameLockFileName();
    // Holds the lock of the game's folder as a load or save takes it, letting go of the folder held before once the
    // new one is held. False, with the reason in LastError() and LastRefusalWasHeldGame() set, when another running
    // copy of the program holds it; true as well when there is no folder to hold.
    bool HoldGameFolder() { return takeGameLock(); }

    // Refuses, touching nothing, a world that would not load again (checkLoadedWorld: an id that names nothing, a
    // date or rule value out of range). Writes every world file and the changed message texts as synced "tmp_"
    // files, then commits them as one generation (a commit record, the renames, synced folders): whenever the
    // save stops, the folder loads as the previous save or as this one. A rolling backup slot is refreshed the
    // same way first. Then the saved-games index and the settings are written. True only when the new save is
    // complete on disk and the index and settings were written; false, with the reason in LastError(), otherwise
    // (a save that failed before its commit leaves the previous save as it was).
    bool SaveGame(void* unused = nullptr);

    bool WriteWorld(QDataStream& out);
    bool ReadWorld(QDataStream& in, bool fromQuickStart);
    void ClearMessages();
    bool WriteIndexEntry();

    // Inbox storage and small lookups.
    Message* GetMessage(int32_t id) const;
    void AddMessage(Message* message);
    void AddMessageLink(MessageLink* link);
    // The first link, in list order, that is not deleted and ties the message to the person; null when none.
    MessageLink* FindMessageLink(int32_t messageId, int32_t personId) const;
    void MarkTeamFacesChanged(CTeam* team);
    Nation* FindNationById(int32_t id) const;
    static QString GetGameName();
    // Appends the record books of a new world to g_RecordLists (database_record_books.cpp): for every active,
    // playable league and each of its clubs the 25 single-game records and 16 career and season leaderboards,
    // their playoff books when the league's rules name a playoff tournament, and the single-game records of
    // the national teams and national-team tournaments. Every leaderboard holds ten places. With blankRecords
    // every book starts empty; otherwise the career leaderboards are filled from the players' career totals
    // and the season leaderboards from their seasons 1917 to 2016.
    static void CreateRecordBooks(bool blankRecords);
    // The record books of a league or a club that enters the world later: empty books for the league (when it is
    // active and playable; its rules' tournament's books too) and for the club (its league's running playoffs' books
    // too). Either may be null.
    static void CreateRecordBooks(CLeague* league, CTeam* team);
    // Turns the loaded all-seasons historical database into the world of the season starting in seasonYear: the
    // season's leagues, clubs and players with new ids, its rules, schedules, ratings, contracts, new staff,
    // calendar and record books, and the shared pictures and sounds copied into gameFolder (already made, empty).
    // A folder that cannot be made stops it with the message: *failed is set, the world is cleared and the new
    // folder removed. The open database sends the progress and the message.
    static void CreateWorld(QDir gameFolder, bool* failed, quint16 seasonYear, bool initialDraft, bool challengeMode,
                            QString gameName);

    // Test seam: called with each world file's name before its temporary file is committed, and with the path of
    // each picture or sound a quick start copies; returning false makes that write fail as a full disk would.
    std::function<bool(const QString& fileName)> m_WriteFault;
    // The game gives up its folder, as closing it does, but leaves the world in the lists: a new world never saved
    // takes its working folder with it (removeUnsavedWorkFolder), and the folder's lock is released. CloseGame
    // starts with it; a builder that makes a new game in place of the open one, keeping the world it has built,
    // calls it before it lets the old game go.
    void LeaveGameFolder();

public slots:
    // Deletes every world object and empties the world lists; resets the simulation.
    void CloseGame(bool showProgress = true);

signals:
    // A failure the user is to be told of (the window shows it as a message box).
    void messageForUser(QString title, QString text, QString ok, QString cancel, QString help);
    void UpdateProgressBar(int step, QString text);
    void OpenProgressBar(int maximum);
    void CloseProgressBar();

public:
    // Writes the open world into the quick-start folder "<name>.quick" of the custom data folder with its
    // graphics, sounds and "info.dat", then the saved-games index and the settings. The quick start is made in a
    // staging folder beside it (GameFolder::quickStartStagingFolderName) and renamed into place last; what an
    // earlier save of the name left when it stopped half-way is cleared first. False, leaving no quick start of
    // that name, when one of that name exists ("This quickstart name already exists!" in LastError()), or when
    // a file, the index or the settings cannot be written (the reason in LastError()). The world files named in
    // `leftOut` are not written (a kind of quick start without them).
    bool SaveQuickStart(const QString& name, const QString& description, const QStringList& leftOut = {});

private:
    // A save's and a load's steps, walked by SaveGame and LoadGame (database_save.cpp, database_load.cpp).
    struct SaveRun;
    struct LoadRun;
    void progress(int step, const QString& text);
    void installWorldServices();
    bool failLoad(const QString& message);
    QString m_sLastError;
    bool m_bOtherDataVersion = false;
    bool m_bGameHeld = false;
    std::unique_ptr<platform::FolderLock> m_gameLock;  // null while no game folder is held
    QString m_sLockedFolder;                            // the game folder m_gameLock holds
    // Takes the game folder's lock; false, with LastError() naming the other program, when another copy holds
    // it. A folder that is missing or takes no lock file is left to the steps that read or write it.
    bool takeGameLock();
    QStringList m_lDataProblems;
    QString m_sLoadSlot;                  // the backup slot LoadGame reads; empty: the folder's own files
    bool m_bKeepBackupsOnNextSave = false;  // loaded from a slot: the next save leaves the slots as they are
    // The human managers' once-a-year marks read from "world.dat" (staff id, the year of his last end-of-career
    // draw, the season of the last summary shown), three values each: the staff are read after that file.
    QList<int32_t> m_lLoadedManagerMarks;
    void applyLoadedManagerMarks();
    QString m_sNameAfterFirstSave;  // see BuildInWorkFolder
    // After the first save of a new world, whole in the working folder `work`: syncs it and gives it the game's
    // name, and the game holds its folder under that name. False, with the reason in LastError(), when it cannot;
    // the game then stays in its working folder for a later save to try again.
    bool takeNameOfNewGame(const QDir& work);
    // A new world closed before its first save was whole: its working folder goes, unless a save wrote anything
    // into it (a first save that could not take the game's name leaves the game there) or another holder in this
    // program holds it (a new game of the same name being made in it).
    void removeUnsavedWorkFolder();

public:
    // League event calendar (league_event_calendar.cpp); today is the world's current date.
    void AddLeagueEvent(const QDate& date, int32_t type, int32_t league, const char* text, int32_t parameter);
    LeagueEvent* FindLeagueEvent(int32_t type, int32_t league, int32_t parameter) const;
    LeagueEvent* FindLeagueEventToday(int32_t type, int32_t league) const;
    bool IsLeagueEventDay(int32_t type, int32_t league, bool tomorrow) const;
    bool IsLeagueEventOnDate(int32_t type, int32_t league, const QDate& date) const;
    bool IsLeagueEventWithinDays(int32_t type, int32_t league, int32_t days) const;

    // Storylines (storyline_file.cpp, storyline_roles.cpp, storyline_conditions.cpp).
    bool load_storylines();
    bool MatchStorylineRoles(const QList<DataObjectSpec>& roles, StorylineObjectBlock* block,
                             bool skipEventChecks);
    void RelinkOngoingStories();
    bool CheckLeagueConditions(CLeague* league, const QList<StorylineCondition>& conditions);
    bool CheckTeamConditions(CTeam* team, const QList<StorylineCondition>& conditions);
    bool CheckPlayerConditions(CPlayer* player, const QList<StorylineCondition>& conditions, bool mainActor);
    bool CheckPersonnelConditions(CPersonal* staff, const QList<StorylineCondition>& conditions,
                                  bool mainActor);
    bool HasLeadingRole(int32_t kind, const void* object) const;

    // Name table, name links and concern table (name_table_import.cpp, person_name_links.cpp,
    // concern_table.cpp).
    static bool ImportNameTable();
    static NameEntry* FindNameEntry(const QString& text, bool fromEnd, int32_t kind);
    void LinkPersonNames();
    static void CreateConcernTable();

public:
    // Trade offer slots (database_finders.cpp).
    // A trade offer ready to be filled: the first closed offer of g_TradeOfferList, reset and keeping its
    // id, else a new offer appended with its index as id. Never null. The open game's letters that named the
    // reused slot (their action) name no offer afterwards.
    static TradeOffer* NewTradeOffer();
    // The open game's letters that name the offer slot (their action) name no offer afterwards, and their answers
    // are settled: what they told of the offer is no longer what the slot holds.
    static void ReleaseTradeOfferLetters(int32_t offerId);

    // Storyline events (storyline_events.cpp). Raises the event dated today with up to ten objects and
    // their object type codes (the first is the league the event happened in). When a story starts, its
    // first article takes effect and reaches the inbox through the storyline hooks. False with storylines
    // off, without an engine, or when no story started.
    bool TriggerStorylineEvent(int32_t eventId, std::initializer_list<std::pair<void*, int32_t>> objects);
    // The short form: the league first, then up to three (object, type) pairs; pairs with no object stay empty.
    bool TriggerStoryline(int32_t eventId, CLeague* league, void* first = nullptr, int32_t firstType = 0,
                          void* second = nullptr, int32_t secondType = 0, void* third = nullptr,
                          int32_t thirdType = 0);
    // The league's daily event (id 0), with the league as its only object.
    bool TriggerLeagueStoryline(CLeague* league);
    // The day's step of the running stories: every story whose next article is due today moves on, each
    // article taking effect and reaching the inbox. Returns how many articles were posted.
    int ProceedDueStories();
    // The manager's reply to the waiting question of a story: the reply article takes effect and reaches the
    // inbox. False, changing nothing, when the story is unknown, no longer waits, or the article is no reply.
    bool AnswerStory(int32_t storyId, int32_t articleId);
    // The running stories of the game, kept with the save ("storyline_stories.dat"): a story is found again
    // after loading with its objects by their ids. Reading a damaged file keeps no story (with a trace line).
    bool WriteOngoingStories(QDataStream& out) const;
    bool ReadOngoingStories(QDataStream& in);
    // Logos (database_logos.cpp). LoadLogo loads "<baseName>.png" from the folder into target, or the
    // version of that logo for the current season when the folder holds season versions; with
    // allowFallback a missing or unreadable logo is replaced by the default league logo. While logo caching
    // is on, a copy of what was loaded is kept in cacheSlot (replacing its old picture). On failure target
    // is null and cacheSlot untouched.
    bool LoadLogo(const QDir* folder, QImage*& cacheSlot, const QString& baseName, QImage& target,
                  bool allowFallback) const;
    bool LoadLogo(const QDir* folder, std::unique_ptr<QImage>& cacheSlot, const QString& baseName, QImage& target,
                  bool allowFallback) const;
    // Writes a logo made from a random pair of the logo templates, the two layers tinted with colour1 and
    // colour2, as fileName into folder (replacing an older file). False when the templates folder is missing
    // or the file cannot be written.
    bool create_random_logo(const QDir* folder, const QString& fileName, const QColor& colour1,
                            const QColor& colour2);
    // The template pair (1 to 100) that one 32-bit draw of the generator picks; every draw names a pair that
    // exists, the largest as well.
    static uint32_t LogoTemplatePair(uint32_t draw);
    // A random logo under the record's logo file name in its logo folder; false for a null record.
    bool create_random_league_logo(const CLeague* league);
    bool create_random_team_logo(const CTeam* team);

public:
    // Message texts of a save in progress: written as "tmp_message<id>.txt" beside their final names and
    // put in place only once every world file of the save was written (database.cpp).
    struct StagedMessageText {
        Message* message;
        QString staged;
        QString target;
    };
    QList<StagedMessageText> m_lStagedMessageTexts;
    // While a save runs, how many letters the folder's own "messages.dat" holds (-1 not known). A letter beyond them
    // is one no save in the folder names: its text is written under its own name at once, with nothing to rename
    // (its entry in m_lStagedMessageTexts has the same staged and target path), and a failed save removes it.
    int32_t m_iLettersInFolder = -1;
    // Removes the staged texts; their messages count as changed again.
    void DiscardStagedMessageTexts();
    // After a completed save: the texts now in their files leave memory, to be read back when asked.
    void ReleaseSavedMessageTexts();

    // News lists of the news screens (database_news.cpp), newest first: the messages not deleted that go
    // to subscribers and name the league (or team) in a slot, of the folder's categories (2012-2020 one
    // category each, 2021 transactions and contracts for leagues only, any other code all).
    void GetLeagueNews(QList<Message*>& out, int32_t leagueId, int32_t folderCode) const;
    void GetTeamNews(QList<Message*>& out, int32_t teamId, int32_t folderCode) const;
    // Stores the message (taking the first deleted slot; its id is its 1-based position) and gives every human
    // manager it reaches an unread inbox link carrying needsAnswer, raising his unread counter: the recipient
    // alone (delivery 0), everybody (2), or by subscription (1: its league, then team, then tournament slots
    // asked with its category). A letter to a manager with a club, outside a new world, may raise the club's
    // trade-offer stop (an offer to a human-run club, his trade break on) or message stop (any other letter,
    // his message break on). Takes ownership; the texts are put in their inbox form first.
    void DeliverMessage(Message* message, uint8_t needsAnswer);
    // The messages that name an archived player by his place in the active list (his letters' and news items'
    // player slots, and the player links of their texts) are pointed at his place in the retired list, so that a
    // new player who takes the active place later is never what a farewell's link opens. Only messages dated on or
    // before each move are changed, and only those whose player slots name him (their texts are read for nothing
    // else).
    void PointMessagesAtArchivedPlayers(const QVector<ArchivedPlayerMove>& moves);
    // The current manager's inbox, newest link first: 2011 the unread messages, 2012-2014 and 2016-2020 one
    // category each, any other code every message. Deleted links and links whose message is gone are left
    // out. Without a current manager the list is left as it was.
    void GetInboxMessages(QList<Message*>& out, int32_t folderCode) const;

public:
    // Applies the effects of the storyline engine's current article to the objects bound in its slots
    // (storyline_effects.cpp); nothing without an engine or without effects. Installed as the article hook.
    void ApplyArticleEffects();

public:
    // The open game's name as a text the name editors change in place; null without a database.
    static QString* GetGameNameText();
};

// The open game; null when none is open.
extern DATABASE* g_DATABASE;

// What the world does with a storyline article once a story started: apply its effects to the bound objects
// and post it to the inbox. Installed by the code that owns effects and messages; without them a started
// story changes nothing and posts nothing.
struct StorylineArticleHooks {
    void (*applyEffects)(DATABASE& db) = nullptr;
    void (*post)(DATABASE& db) = nullptr;
};
extern StorylineArticleHooks g_StorylineArticleHooks;

// The world's current date and its parts (the world state must exist).
QDate GetCurrentDate();
int GetCurrentYear();
int GetCurrentMonth();
