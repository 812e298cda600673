// WorldState: defaults, its part of "world.dat" and the typical jersey-number pools.
#include "world/world_state.h"

#include <algorithm>

#include "foundation/stream_utils.h"
#include "foundation/trace_log.h"
#include "world/world_file_frame.h"

#include <QtCore/QDataStream>
#include <QtCore/QIODevice>

// Null until a world state is assigned, so code that can run earlier has to test it, as
// InitJerseyNumberPools does.
WorldState* g_WorldState = nullptr;

namespace {

// The 16-bit count of a jersey pool, held to what the stream still holds like readCount.
uint16_t readShortCount(QDataStream& in)
{
    uint16_t count = 0;
    in >> count;
    // A failed read leaves no count to rely on. As the stream keeps its error status, later pools
    // also come back empty once it has failed.
    if (!streamOk(in))
        return 0;
    QIODevice* device = in.device();
    // Each number takes two bytes: a count of 500 needs 1000, so with 600 left the stream is
    // marked corrupt and the pool stays empty. Sequential devices skip the test because their
    // bytesAvailable covers only what has arrived so far.
    if (device && !device->isSequential() && int64_t(count) * 2 > device->bytesAvailable()) {
        in.setStatus(QDataStream::ReadCorruptData);
        return 0;
    }
    return count;
}

void readPool(QDataStream& in, QList<uint16_t>& pool)
{
    pool.clear();
    const uint16_t count = readShortCount(in);
    // The status is tested on each pass, so a stream that fails midway ends the loop early rather
    // than running to the full count.
    for (uint16_t i = 0; i < count && streamOk(in); ++i) {
        uint16_t number = 0;
        in >> number;
        pool.append(number);
    }
}

void writePool(QDataStream& out, const QList<uint16_t>& pool)
{
    // The count is 16-bit: a longer pool keeps its first 65535 numbers, the count and the list agree.
    const int count = qMin(pool.size(), 0xFFFF);
    // Written as 16 bits to match readShortCount; another width would shift everything after it in
    // the file.
    out << uint16_t(count);
    for (int i = 0; i < count; ++i)
        out << pool.at(i);
}

const uint16_t kGoaliePool[] = {1,  30, 31, 35, 33, 29, 28, 32, 20, 27, 32, 40, 39, 36, 50, 37, 38,
                                41, 45, 44, 46, 42, 43, 60, 80, 52, 70, 75, 55, 65, 85, 90, 95, 47,
                                48, 49, 53, 72, 82, 92, 25, 26, 21, 22, 23, 24, 51, 54, 55, 56, 57,
                                58, 59, 61, 62, 63, 64, 71, 73, 74, 81, 83, 84, 91, 93, 94};
const uint16_t kDefencePool[] = {4,  2,  3,  5,  6,  20, 22, 25, 21, 23, 24, 26, 27, 28, 29, 40, 44,
                                 55, 19, 18, 17, 7,  16, 15, 14, 12, 11, 10, 9,  8,  52, 33, 42, 43,
                                 41, 13, 53, 54, 62, 72, 82, 92, 7,  32, 31, 33, 34, 35, 36, 37, 38,
                                 39, 45, 46, 47, 48, 49, 50, 51, 56, 57, 58, 59, 60, 61, 63, 64, 65,
                                 75, 85, 95, 70, 80, 90, 71, 73, 74, 81, 83, 94, 91, 93, 94, 98, 97};
const uint16_t kForwardPool[] = {9,  10, 8,  7,  16, 11, 12, 14, 17, 18, 19, 27, 22, 28, 29, 20, 21, 22, 23,
                                 24, 25, 26, 13, 44, 77, 88, 6,  5,  4,  68, 89, 87, 86, 31, 35, 34, 33, 32,
                                 36, 37, 38, 39, 40, 41, 42, 43, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55,
                                 56, 57, 58, 59, 60, 61, 62, 64, 65, 67, 69, 70, 71, 72, 73, 74, 75, 76, 78,
                                 79, 80, 81, 82, 83, 84, 85, 90, 91, 92, 93, 94, 95, 96, 97, 98, 66, 99};
// These counts must be changed together with the arrays; a number dropped or added by mistake
// stops the build.
static_assert(sizeof(kGoaliePool) / sizeof(kGoaliePool[0]) == 66, "goalie pool");
static_assert(sizeof(kDefencePool) / sizeof(kDefencePool[0]) == 85, "defence pool");
static_assert(sizeof(kForwardPool) / sizeof(kForwardPool[0]) == 94, "forward pool");

}  // namespace

// The year and the date are set together, so a new state starts on 15 August 2017 with
// current_year 2017. The lists start empty.
WorldState::WorldState()
    : online_league(false),
      created_time(0),
      current_year(2017),
      start_year(0),
      game_mode(0),
      season_score_value(0),
      current_date(2017, 8, 15)
{
}

// Reads the fields in exactly the order Save writes them. The members' types set how many bytes
// are taken, so changing a type or the order breaks existing files.
bool WorldState::Load(QDataStream& in)
{
    current_date = readDate(in);
    in >> online_league >> current_year >> game_mode;
    readPool(in, jersey_pool_goalies);
    readPool(in, jersey_pool_defence);
    readPool(in, jersey_pool_forwards);
    in >> season_score_value;
    // Replaced rather than appended to: a second load in one session must not keep the last game's values.
    season_score_list.clear();
    // The 4 is the size in bytes of one stored value. Unlike the pools' counts, this one is
    // 32-bit.
    const int32_t count = readCount(in, 4);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        int32_t value = 0;
        in >> value;
        season_score_list.append(value);
    }
    in >> start_year;
    return true;
}

bool WorldState::Save(QDataStream& out) const
{
    // The signing queue, its quota and created_time are not written here, so a new member needs a
    // line in both Save and Load to survive a reload.
    out << current_date << online_league << current_year << game_mode;
    writePool(out, jersey_pool_goalies);
    writePool(out, jersey_pool_defence);
    writePool(out, jersey_pool_forwards);
    out << season_score_value << int32_t(season_score_list.size());
    for (int32_t value : season_score_list)
        out << value;
    out << start_year;
    return true;
}

void InitJerseyNumberPools()
{
    if (!g_WorldState)
        return;
    // Appended in array order, so each pool keeps the sequence of its table.
    for (uint16_t n : kGoaliePool)
        g_WorldState->jersey_pool_goalies.append(n);
    for (uint16_t n : kDefencePool)
        g_WorldState->jersey_pool_defence.append(n);
    for (uint16_t n : kForwardPool)
        g_WorldState->jersey_pool_forwards.append(n);
}

void WorldState::DropUnknownSigningClubs(int clubCount)
{
    // remove_if moves the kept ids forward in their order and erase cuts off the rest, so the turn
    // order survives. With 30 clubs the ids 0 to 29 stay, while -1 and 30 go; a count of 0 empties
    // the queue. The quota is left as it is.
    signing_queue.erase(std::remove_if(signing_queue.begin(), signing_queue.end(),
                                       [clubCount](int32_t id) { return id < 0 || id >= clubCount; }),
                        signing_queue.end());
}
