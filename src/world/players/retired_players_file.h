// "retired.dat": the retired players' records, written in the compact form of the record codec.
#pragma once

#include "foundation/world_file_bytes.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>
#include <future>
#include <memory>

class CPlayer;
class QDataStream;

// The file version of the player files in the compact form ("players.dat", "retired.dat" and the recent file). Its
// frame (version, count) is followed by the record version of the fields the records hold (CPlayer::kRecordVersion
// when written); the records hold the stream form's values in the same order, in fewer bytes. Files of versions 0
// to CPlayer::kRecordVersion hold records in the stream form, as every earlier build wrote them; files of
// kUnpackedCompactFileVersion the compact form with each double in its 64 bits, and files of
// kUncodedTextsCompactFileVersion that form with packed doubles and the transactions' texts written out in full.
// readPlayersFile reads them all.
constexpr int32_t kCompactRetiredFileVersion = 102;
constexpr int32_t kUncodedTextsCompactFileVersion = 101;
constexpr int32_t kUnpackedCompactFileVersion = 100;

// The retired files a save may leave as they are, each with a memo of its own (below): "retired.dat" and the recent
// file. None names a reading or writing that keeps no memo.
enum class KeptRetiredFile : int { None = -1, Main = 0, Recent = 1 };

// Writes the retired list in the compact form, as the memo of `file` lets it (taking unchanged records from the
// folder's copy of that file); the list is the records the file holds, its first one first.
bool writeRetiredPlayersFile(QDataStream& out, const QList<CPlayer*>& players,
                             KeptRetiredFile file = KeptRetiredFile::Main);

// A saved game keeps its retired players in three files, in list order: "retired.dat", the first of them;
// "retired_recent.dat", those retired since; and "retired_latest.dat", those retired since the recent file was
// written. A long career's retired files hold tens of MiB, and a season adds a few hundred records to them: without
// the later files each save wrote them whole again. The first two stay as they are while their records do, and the
// latest file is written by every save. Once the latest file's records outnumber the recent file's, the save writes
// them into the recent file and the latest holds none; once the recent and the latest records together outnumber the
// first file's, the save writes them all into "retired.dat" again and the later files hold none. Each file at most
// doubles between two such saves, so a record is written again a few times in a career, and a save writes about a
// season's retirements more than it must. A folder without the latest file (an older save) has its retired players
// in the first two, and one without the recent file too (older still) has them all in "retired.dat".
extern const QString kRecentRetiredFileName;  // "retired_recent.dat"
extern const QString kLatestRetiredFileName;  // "retired_latest.dat"

// Plans the save's split of the retired list for the sources set last (setRetiredFileSource): "retired.dat" gets the
// records the folder's file holds (its memo's, by place), unless the list does not start with them or the rest would
// outnumber them; then every record. The recent file, once the first keeps its records, gets the records its own
// memo knows next in the list, unless the list does not go on with them or the rest would outnumber them; then all
// the rest. A new source forgets the plan.
void planRetiredFiles(const QList<CPlayer*>& players);
// How many of the list's first records the planned save writes into "retired.dat": all of them without a plan.
int retiredRecordsInMainFile(const QList<CPlayer*>& players);
// How many records after those the planned save writes into the recent file: all the rest without a plan of its own.
int retiredRecordsInRecentFile(const QList<CPlayer*>& players);

// Writes the records of the list from `first` on in the compact form and with the frame of "retired.dat" (the
// latest file's writer, and the form every later retired file has); it keeps no memo.
bool writeRecentRetiredPlayersFile(QDataStream& out, const QList<CPlayer*>& players, int first);
// Reads a later retired file's records onto the end of the list (the frame and forms of readPlayersFile). It keeps
// the memo of `file` from them, and none without one, so that the first file's stays.
bool readRecentRetiredPlayersFile(QDataStream& in, QList<CPlayer*>& players,
                                  KeptRetiredFile file = KeptRetiredFile::None);

// The retired players' file read on a thread of its own while the load reads the files before it. The records are
// built apart from the world: the program-wide counts and lists of touched clubs their building moves are held
// until take(), and the file's memo is kept only then, so a file never taken leaves the world as if it had not been
// read.
class RetiredPlayersAhead
{
public:
    using Outcome = AheadOutcome;  // Read: every record read and taken

    // Starts reading the file at `path`, whose records become the memo of `file` once taken (none: no memo).
    explicit RetiredPlayersAhead(const QString& path, KeptRetiredFile file = KeptRetiredFile::Main);
    // Waits for the thread; records not taken are let go.
    ~RetiredPlayersAhead();
    RetiredPlayersAhead(const RetiredPlayersAhead&) = delete;
    RetiredPlayersAhead& operator=(const RetiredPlayersAhead&) = delete;

    // Waits for the read; when it read the whole file, appends the records to `players` and hands over what reading
    // them in place would have left: the program-wide counts, the touched clubs, the record version (*versionOut)
    // and the records' ends for the memo. Any other outcome takes nothing.
    Outcome take(QList<CPlayer*>& players, int32_t* versionOut);

private:
    struct Read;
    std::future<std::unique_ptr<Read>> m_read;
    KeptRetiredFile m_file = KeptRetiredFile::Main;
};

// How a read of a player file (either) went: the records it took from its later parts, read on threads beside the
// first part (0 when it was read in one).
struct PlayerFileReading
{
    int readBeside = 0;
};
// readPlayersFile, telling how it read.
bool readPlayersFile(QDataStream& in, QList<CPlayer*>& players, bool retiredList, PlayerFileReading& reading);

// A save need not encode again the retired records it wrote into the same folder before: archived records do not
// change. The memo keeps, for each kept file of a folder (KeptRetiredFile) as the last load or save left it, each
// record's end in the file and a fingerprint of the record in memory (its own bytes, the sizes and the bytes of the
// items it owns). The next save into that folder copies the file's bytes of the records whose fingerprints still hold
// at their places and encodes the rest; a file that is not as the memo knew it is not read, and the records are all
// encoded.
//
// Names the folder's copy of the file the next writeRetiredPlayersFile of it may take its leading records from (empty:
// none).
void setRetiredFileSource(const QString& path, KeptRetiredFile file = KeptRetiredFile::Main);
// The records just written into the file become its memo, at `path`, which now holds them (after its commit).
void keepWrittenRetiredFile(const QString& path, KeptRetiredFile file = KeptRetiredFile::Main);
// The records just read from the file at `path` become its memo; called once the loaded world is complete, the first
// file's before the recent file's. `players` is the whole retired list: it starts with the first file's records, and
// the recent file's follow them.
void keepReadRetiredFile(const QString& path, const QList<CPlayer*>& players,
                         KeptRetiredFile file = KeptRetiredFile::Main);
// Forgets the memos and any records written or read since (a failed save, a new load).
void forgetRetiredFileMemo();
// The records the last writeRetiredPlayersFile of the file took from the folder's copy rather than encoding them.
int retiredRecordsTakenFromFile(KeptRetiredFile file = KeptRetiredFile::Main);
// Whether the last writeRetiredPlayersFile of the file found every record as the folder's copy holds it (checked
// against it) and wrote only the file's head: the save must then leave that file as it is, and not write the bytes.
bool retiredFileWrittenUnchanged(KeptRetiredFile file = KeptRetiredFile::Main);
