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

// The file version of "retired.dat" in the compact form. Its frame (version, count) is followed by the record
// version of the fields the records hold (CPlayer::kRecordVersion when written); the records hold the stream
// form's values in the same order, in fewer bytes. Files of versions 0 to CPlayer::kRecordVersion hold records in
// the stream form, as "players.dat" does; readPlayersFile reads both.
constexpr int32_t kCompactRetiredFileVersion = 100;

// Writes the retired list in the compact form.
bool writeRetiredPlayersFile(QDataStream& out, const QList<CPlayer*>& players);

// The retired players' file read on a thread of its own while the load reads the files before it. The records are
// built apart from the world: the program-wide counts and lists of touched clubs their building moves are held
// until take(), and the file's memo is kept only then, so a file never taken leaves the world as if it had not been
// read.
class RetiredPlayersAhead
{
public:
    using Outcome = AheadOutcome;  // Read: every record read and taken

    // Starts reading the file at `path`.
    explicit RetiredPlayersAhead(const QString& path);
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
// The records just read from the file at `path` become its memo; called once the loaded world is complete.
void keepReadRetiredFile(const QString& path, const QList<CPlayer*>& players);
// Forgets the memo and any records written or read since (a failed save, a new load).
void forgetRetiredFileMemo();
// The records the last writeRetiredPlayersFile took from the folder's file rather than encoding them.
int retiredRecordsTakenFromFile();
// Whether the last writeRetiredPlayersFile found every record as the folder's file holds it (checked against the
// file) and wrote only the file's head: the save must then leave that file as it is, and not write the bytes.
bool retiredFileWrittenUnchanged();
