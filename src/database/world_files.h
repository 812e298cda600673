// The world's record files of a game folder described once: each file's name, reader and writer, its places in the
// save's and the load's orders and their progress steps; with what the save and the load of a folder share.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class DATABASE;
class GameSettings;
class QDataStream;
class TradeHistoryEntry;

// A staged file's prefix: a file is written as "tmp_<name>" and renamed into place by the save's commit.
extern const QString kTmp;
// The storylines with their usage counters, and the text engine's selection state: written by the save after the
// record files, read apart by the load (a damaged one loses only itself).
extern const QString kStorylinesFileName;
extern const QString kTextStateFileName;
// The running stories, read apart by the load as the two above.
extern const QString kOngoingStoriesFileName;

// One world file of a game folder.
struct WorldFile {
    QString name;
    // The save's progress report (step 0: none) and writer; where the writer makes the file's bytes in parts written
    // one after the other, that encoder too, given the size of the previous save's file (none: `write`).
    int saveStep = 0;
    const char* saveText = "";
    std::function<bool(QDataStream&)> write;
    std::function<bool(std::vector<QByteArray>&, qint64 previousBytes)> encodeParts;
    // The file's place in the load's walk (-1: read apart, or not at all), its progress report (step 0: none),
    // whether only a saved game holds it (a quick start has none), and its reader.
    int loadOrder = -1;
    int loadStep = 0;
    const char* loadText = "";
    bool savedOnly = false;
    std::function<bool(QDataStream&)> read;
};

// What the writers and readers work with: the game saved or loaded, the settings a save writes, whether a load reads
// a saved game (not a quick start), and the version the load read the leagues' file with (the tournaments' awards
// are read with it).
struct WorldFileUse {
    DATABASE& db;
    const GameSettings* settings = nullptr;
    bool saved = true;
    const int32_t* leaguesFileVersionRead = nullptr;
};

// Every world file of a game folder in the order of saving, the storylines' and the text state's files only when the
// game has them to write. The writers and readers keep `use.db` (which outlives the list) and copies of the rest.
QList<WorldFile> worldFiles(const WorldFileUse& use);
// The files the load walks, in its order.
QList<WorldFile> worldFilesToLoad(const WorldFileUse& use);

// Whether the world file's writer only reads the world and changes nothing the others read or write (the retired
// file's writer keeps its own memo, read once it is done), so that it may be encoded on a thread of its own while
// the main thread goes on with the other files. Each is one of the largest of a long career.
bool encodesAside(const QString& name);

// The trade history read on a thread of the load once the players' step is over: its entries name players, clubs and
// picks by their ids alone. Entries never taken go with it.
struct TradeHistoryRead {
    TradeHistoryRead() = default;
    ~TradeHistoryRead();
    TradeHistoryRead(const TradeHistoryRead&) = delete;
    TradeHistoryRead& operator=(const TradeHistoryRead&) = delete;

    QList<TradeHistoryEntry*> entries;
};
bool readTradeHistoryRecords(QDataStream& in, TradeHistoryRead& read);
// The entries join the world's trade history.
void takeTradeHistoryRecords(TradeHistoryRead& read);

// The errors the storylines' import met, for the user (none without a storyline engine).
QStringList storylineImportErrors(const DATABASE& db);

// The settings a save writes: the game's own, or defaults made only when there are none. A settings object made
// needlessly would empty the face system's beard-style list (its construction starts a game's list afresh) and
// strand the styles the face system owns.
const GameSettings& settingsToSave(std::optional<GameSettings>& defaults);

// The held game folder a game object last loaded or saved whole: its messages folder holds no staged texts, and
// the object's next save need not look through the letters' files for any.
struct FolderKnownWhole {
    const DATABASE* db = nullptr;
    QString folder;
};
extern FolderKnownWhole g_folderKnownWhole;

// The letters' file and texts (database.cpp).
bool writeMessageFile(DATABASE& db, QDataStream& out);
bool readMessageFile(DATABASE& db, QDataStream& in);
// The count of letters a "messages.dat" holds, read from its head; -1 when it cannot be read.
int32_t lettersInMessageFile(const QString& path);
// The changed letters' texts a save stages beside their files from a thread of its own: each is listed in
// db.m_lStagedMessageTexts (a failed save removes them and marks their letters changed again) and its title and body
// in `texts`, in the same order. The letters' changed flags are cleared, as the records written after them say.
void takeMessageTextsToStage(DATABASE& db, std::vector<std::pair<QString, QString>>& texts);
// A letter's text file's bytes.
QByteArray letterTextFileBytes(const QString& title, const QString& body);
// The achievements reached and the historical challenges completed are the user's, kept with the installation:
// one that cannot be written leaves the save done, and the user is told (a program data notice).
void keepAchievementsAndChallenges();
void forgetLoadedGenerator();
void restoreLoadedGenerator();
// The letters whose texts the next save writes (their ids, in rising order).
std::vector<int32_t> lettersWithChangedTexts(DATABASE& db);
// The letters of a game opened from a backup whose texts the backup's generation keeps of its own (in
// `generationFolder`) take them into memory, each marked as changed so that the next save writes it into the game
// folder, whose text of that number is a later save's.
void takeBackupLetterTexts(DATABASE& db, const QString& generationFolder);
