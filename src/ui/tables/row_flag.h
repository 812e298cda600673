// A nation's flag as the tables' rows show it.
#pragma once

#include <QtGui/QPixmap>

class Nation;

// The flag within 24 x 14 in its own proportions (the flag pictures are drawn far larger, and a row shows them
// neither cut nor stretched); a null pixmap without a nation or a flag.
QPixmap rowFlag(const Nation* nation);
constexpr int kRowFlagWidth = 24;
constexpr int kRowFlagHeight = 14;

// The flag within `box` in its own proportions, centred on a clear picture of the box's size: a column of flags of
// every shape then gives every row the same height (a square flag stood taller than a wide one, and its row with
// it). A null pixmap without a nation or a flag.
QPixmap boxedFlag(const Nation* nation, const QSize& box);
