// The live game screen's backgrounds: a dark arena with its ice, at the two window widths the screen knows.
#pragma once

#include <QtCore/QString>

// Draws "live_game_1280.png" (1280 x 768) and "live_game_1920.png" (1920 x 1080) into the skin folder. False when a
// file cannot be written.
bool drawLiveGameArt(const QString& skinFolder);
