// The start screen's pictures: background, product, maker and partner logos, menu tiles and the logo strip.
#pragma once

#include <QtCore/QString>

// Draws them into the skin folder, the strip's club and conference pictures into its "entry_screen" folder (one
// logo for each club of the start screen, named by the strip's file-name rule). False when a file cannot be written.
bool drawStartScreenArt(const QString& skinFolder);
