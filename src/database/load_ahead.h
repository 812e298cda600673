// The world files a load reads on threads of their own beside its main walk, and the gates those threads wait at.
#pragma once

#include "foundation/stream_utils.h"
#include "foundation/world_file_bytes.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/record_book.h"
#include "world/teams/team.h"
#include "world/teams/team_files.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <future>
#include <memory>
#include <optional>

// The record books of a game folder as a thread of the load read them: whether the file could be opened, whether its
// records were read, and whether they were all it holds; their references wait to be looked up.
struct RecordBooksRead {
    bool opened = false;
    bool read = false;
    bool whole = false;
    bool resolved = false;  // the references are looked up (they can be only once)
    RecordLists lists;
    RecordBookReferences references;
};

// Once the books are read, `playersWhole` says whether both lists of players became whole (the clubs and leagues
// are then whole too): their references are then looked up on the same thread.
inline std::unique_ptr<RecordBooksRead> readRecordBooks(const QString& path, const std::shared_future<bool>& playersWhole)
{
    auto books = std::make_unique<RecordBooksRead>();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return books;
    books->opened = true;
    {
        WorldFileBytes bytes(file);
        QDataStream in(bytes.device());
        books->read = loadRecordLists(in, books->lists, books->references) && streamOk(in);
        books->whole = in.atEnd();
    }
    // A long career's books name tens of thousands of holders.
    if (books->read && books->whole && playersWhole.get()) {
        books->references.resolve(books->lists);
        books->resolved = true;
    }
    return books;
}

// A world file that fills in records already in the world, read on a thread of its own from the step after which
// those records are all read, and waited for at the file's own place in the load's order. The files read in
// between touch none of what it fills in. A load that fails first waits for the thread before the world is taken
// down.
class WorldFileBeside
{
public:
    WorldFileBeside(const QString& path, std::function<bool(QDataStream&)> reader)
        : m_read(std::async(std::launch::async,
                            [path, reader = std::move(reader)] { return readWorldFileBytes(path, reader); }))
    {
    }
    ~WorldFileBeside()
    {
        if (m_read.valid())
            m_read.wait();
    }
    WorldFileBeside(const WorldFileBeside&) = delete;
    WorldFileBeside& operator=(const WorldFileBeside&) = delete;

    // Waits for the read and tells how it went.
    AheadOutcome take() { return m_read.valid() ? m_read.get() : AheadOutcome::NotOpened; }

private:
    std::future<AheadOutcome> m_read;
};

// A world file read on a thread of its own into records of its own kind R, apart from the world, and handed to the
// world at the file's own place in the load's order. Its reader reads nothing the main thread builds meanwhile;
// what the records name in the world is looked up where they are taken. A load that fails first waits for the
// thread, and R frees what it holds: none of it reached the world.
template <class R>
class FileRecordsAhead
{
public:
    using Reader = std::function<bool(QDataStream&, R&)>;

    FileRecordsAhead(const QString& path, Reader reader)
        : m_read(std::async(std::launch::async, [path, reader = std::move(reader)] {
              Read read;
              read.records = std::make_unique<R>();
              R& records = *read.records;
              read.outcome = readWorldFileBytes(path, [&](QDataStream& in) { return reader(in, records); });
              return read;
          }))
    {
    }
    ~FileRecordsAhead()
    {
        if (m_read.valid())
            m_read.wait();
    }
    FileRecordsAhead(const FileRecordsAhead&) = delete;
    FileRecordsAhead& operator=(const FileRecordsAhead&) = delete;

    // Waits for the read and tells how it went; when it read the whole file, `records` holds what it read.
    AheadOutcome take(std::unique_ptr<R>& records)
    {
        if (!m_read.valid())
            return AheadOutcome::NotOpened;
        Read read = m_read.get();
        if (read.outcome == AheadOutcome::Read)
            records = std::move(read.records);
        return read.outcome;
    }

private:
    struct Read {
        AheadOutcome outcome = AheadOutcome::NotOpened;
        std::unique_ptr<R> records;
    };
    std::future<Read> m_read;
};

// A team file's records read on a thread of their own before the active players are: their player references
// wait in `references` until the records are taken.
struct TeamFileRead {
    TeamFileRead() = default;
    ~TeamFileRead() { qDeleteAll(teams); }
    TeamFileRead(const TeamFileRead&) = delete;
    TeamFileRead& operator=(const TeamFileRead&) = delete;

    QList<CTeam*> teams;
    int32_t version = 0;
    TeamPlayerReferences references;
};

using TeamFileAhead = FileRecordsAhead<TeamFileRead>;

inline void startTeamFile(std::optional<TeamFileAhead>& ahead, const QString& path, const QString& fileName)
{
    ahead.emplace(path, [fileName](QDataStream& in, TeamFileRead& read) {
        return readTeamFile(in, read.teams, fileName, &read.version, &read.references);
    });
}

// Takes a team file read on its thread into `list`, its players looked up now that they are read.
inline AheadOutcome takeTeamFile(std::optional<TeamFileAhead>& ahead, QList<CTeam*>& list, int32_t& version)
{
    std::unique_ptr<TeamFileRead> read;
    const AheadOutcome outcome = ahead->take(read);
    ahead.reset();
    if (outcome != AheadOutcome::Read)
        return outcome;
    list.append(read->teams);
    read->teams.clear();
    read->references.resolve();
    version = read->version;
    return outcome;
}

// The leagues' file read on a thread of its own once the active players are read. The leagues do not own their
// games: leagues never taken go with theirs.
struct LeaguesFileRead {
    LeaguesFileRead() = default;
    ~LeaguesFileRead()
    {
        for (CLeague* league : qAsConst(leagues)) {
            qDeleteAll(league->m_lGames);
            qDeleteAll(league->m_lAllStarGames);
        }
        qDeleteAll(leagues);
    }
    LeaguesFileRead(const LeaguesFileRead&) = delete;
    LeaguesFileRead& operator=(const LeaguesFileRead&) = delete;

    QList<CLeague*> leagues;
    int32_t version = 0;
};

// The tournaments' file read on a thread of its own before the retired players are taken: their games' players wait
// in `players` until both lists of players are whole (or the records are taken).
struct TournamentsFileRead {
    TournamentsFileRead() = default;
    ~TournamentsFileRead() { discardTournamentRecords(tournaments); }
    TournamentsFileRead(const TournamentsFileRead&) = delete;
    TournamentsFileRead& operator=(const TournamentsFileRead&) = delete;

    QList<CTournament*> tournaments;
    int32_t version = 0;
    int32_t playerFileVersion = 0;  // the version the games were read with
    GamePlayerReferences players;  // looked up on the thread once both lists of players are whole
};

// Opens once what a thread of the load waits for is in the world, with what the thread goes on with; a load that
// stops before then opens it shut (the thread then takes nothing from the world). It opens shut when it goes at the
// latest, so it lives shorter than the threads that wait for it.
template <class T>
class LoadGate
{
public:
    explicit LoadGate(T shut) : m_shut(shut) {}
    ~LoadGate() { open(m_shut); }
    LoadGate(const LoadGate&) = delete;
    LoadGate& operator=(const LoadGate&) = delete;

    void open(T value)
    {
        if (m_opened)
            return;
        m_opened = true;
        m_promise.set_value(value);
    }
    void shut() { open(m_shut); }
    std::shared_future<T> waiter() const { return m_value; }

private:
    T m_shut;
    std::promise<T> m_promise;
    std::shared_future<T> m_value = m_promise.get_future().share();
    bool m_opened = false;
};

// The leagues taken into the world, with the file versions the tournaments are read with: the leagues' file's, and
// the players' file's, which the retired players' file shares.
struct LeaguesTaken {
    bool taken = false;
    int32_t leaguesFileVersion = 0;
    int32_t playerFileVersion = 0;
};
