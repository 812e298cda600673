// The draws of the move, pass, dump-in, clear, stoppage and turnover resolvers, and the rounding they share.
#pragma once

#include "foundation/random_generator.h"

#include <QtCore/QtGlobal>

namespace playdraws {

// A uniform draw from 0 (included) to 1 (excluded).
inline double unit()
{
    return double(g_Random.randInt()) / 4294967296.0;
}

// A roll of 1 to 100 from one uniform draw.
inline int roll()
{
    return int(100.0 * unit() + 1.0);
}

// A fair coin on the generator's closed draw: true for the first of the two choices.
inline bool coin()
{
    return g_Random.rand() <= 0.5;
}

inline int clampTo(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

}  // namespace playdraws
