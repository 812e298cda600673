// Where the players' records live: a pool of 2 MiB chunks the system is asked to back with large pages.
#include "world/players/player.h"
#include "world/players/player_memory.h"

#include "foundation/slot_pool.h"

#include <new>

namespace {

// Never destroyed: a record freed while the program ends still goes back to a pool that is there.
SlotPool& recordPool()
{
    static SlotPool* pool = new SlotPool(sizeof(CPlayer), SlotPool::Pages::Large);
    return *pool;
}

}  // namespace

const SlotPool& playerRecordPool()
{
    return recordPool();
}

size_t playerRecordPoolBytes()
{
    return recordPool().heldBytes();
}

void* CPlayer::operator new(size_t bytes)
{
    return bytes == sizeof(CPlayer) ? recordPool().allocate() : ::operator new(bytes);
}

void CPlayer::operator delete(void* record, size_t bytes) noexcept
{
    if (bytes == sizeof(CPlayer))
        recordPool().release(record);
    else
        ::operator delete(record);
}
