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
// to CPlayer::kRecordVersion hold records in the stream form, as every earlier build wrote them; readPlayersFile
// reads both.
constexpr int32_t kCompactRetiredFileVersion = 100;

// Writes the retired list in the compact form.
bool writeRetiredPlayersFile(QDataStream& out, const QList<CPlayer*>& players);

// A saved game keeps its retired players in two files: "retired.dat", the first of them, which a save leaves as it
// is while its records are unchanged, and "retired_recent.dat", those retired since, which every save writes. A
// long career's retired file holds tens of MiB, and a season adds a few hundred records to it: without the second
// file each save wrote it whole again. Once the recent records outnumber the first file's, the save writes them all
// into "retired.dat" again and the recent file holds none: the first file doubles at most between two such saves, so
// a record is written again a few times in a career, not once a save. A folder without the recent file (an older
// save) has all its retired players in "retired.dat".
extern const QString kRecentRetiredFileName;  // "retired_recent.dat"

// Plans the save's split of the retired list for the source set last (setRetiredFileSource): "retired.dat" gets the
// records the folder's file holds (the memo's, by place), unless the list does not start with them or the rest would
// outnumber them; then every record. A new source forgets the plan.
void planRetiredFiles(const QList<CPlayer*>& players);
// How many of the list's first records the planned save writes into "retired.dat": all of them without a plan.
int retiredRecordsInMainFile(const QList<CPlayer*>& players);

// Writes the records of the list from `first` on into the recent file, in the compact form and with the frame of
// "retired.dat"; it keeps no memo.
bool writeRecentRetiredPlayersFile(QDataStream& out, const QList<CPlayer*>& players, int first);
// Reads the recent file's records onto the end of the list (the frame and forms of readPlayersFile); it keeps no memo
// either, so that the first file's stays.
bool readRecentRetiredPlayersFile(QDataStream& in, QList<CPlayer*>& players);

// The retired players' file read on a thread of its own while the load reads the files before it. The records are
// built apart from the world: the program-wide counts and lists of touched clubs their building moves are held
// until take(), and the file's memo is kept only then, so a file never taken leaves the world as if it had not been
// read.
class RetiredPlayersAhead
{
public:
    using Outcome = AheadOutcome;  // Read: every record read and taken

    // Starts reading the file at `path`; the recent file's reader keeps no memo (`keepsMemo` false).
    explicit RetiredPlayersAhead(const QString& path, bool keepsMemo = true);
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
    bool m_keepsMemo = true;
};

// The records the last read of a player file (either) took from its later part, read on a thread beside the first
// part; 0 when it was read in one.
int playerRecordsReadBeside();

// A save need not encode again the retired records it wrote into the same folder before: archived records do not
// change. The memo keeps, for the "retired.dat" of a folder as the last load or save left it, each record's end in
// the file and a fingerprint of the record in memory (its own bytes, the sizes and the bytes of the items it owns).
// The next save into that folder copies the file's bytes of the records whose fingerprints still hold at their
// places and encodes the rest; a file that is not as the memo knew it is not read, and the records are all encoded.
//
// Names the folder's file the next writeRetiredPlayersFile may take its leading records from (empty: none).
void setRetiredFileSource(const QString& path);
// The records just written become the memo of the file at `path`, which now holds them (after its commit).
void keepWrittenRetiredFile(const QString& path);
// The records just read from the file at `path` become its memo; called once the loaded world is complete. The list
// starts with them (the recent file's follow).
void keepReadRetiredFile(const QString& path, const QList<CPlayer*>& players);
// Forgets the memo and any records written or read since (a failed save, a new load).
void forgetRetiredFileMemo();
// The records the last writeRetiredPlayersFile took from the folder's file rather than encoding them.
int retiredRecordsTakenFromFile();
// Whether the last writeRetiredPlayersFile found every record as the folder's file holds it (checked against the
// file) and wrote only the file's head: the save must then leave that file as it is, and not write the bytes.
bool retiredFileWrittenUnchanged();
