// The live game panels' pictures of the default skin: the small rink of the highlight cards.
#pragma once

#include <QtCore/QString>

// Draws "game/pbp_rink.png" (140 x 70, the rink seen from above, ends left and right) into the skin folder. False
// when the file cannot be written.
bool drawMatchPanelsArt(const QString& skinFolder);
