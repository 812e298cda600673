// The sub-menu strip's pictures of the default skin.
#pragma once

#include <QtCore/QString>

// Draws the strip's background ("sub_menu_strip.png") and its tab separator ("dark_overlay_20.png") into the skin
// folder. False when a file cannot be written.
bool drawSubMenuStripArt(const QString& skinFolder);
