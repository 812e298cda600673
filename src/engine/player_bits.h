// playerBit: one bit of 64 for a player, from his address, to pass over the players of a short list quickly.
#pragma once

#include <cstdint>

class CPlayer;

namespace engine {

// A list of n players sets at most n bits: a player whose bit is clear is not in it, and only the few others need
// comparing with it one by one. The golden-ratio multiply spreads the heap's aligned addresses over the bits.
inline uint64_t playerBit(const CPlayer* player)
{
    return uint64_t(1) << ((uint64_t(reinterpret_cast<uintptr_t>(player)) * 0x9E3779B97F4A7C15ull) >> 58);
}

}  // namespace engine
