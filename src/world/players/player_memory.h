// The pool the players' records come from, for the reports and checks that look at it.
#pragma once

#include <cstddef>

class SlotPool;

// Every CPlayer made with new (active, retired and the archive's placeholders) comes from this pool of large-page
// chunks; it lives as long as the program.
const SlotPool& playerRecordPool();
// The bytes the pool holds from the system.
size_t playerRecordPoolBytes();
