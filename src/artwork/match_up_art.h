// The match-up screens' background of the default skin.
#pragma once

#include <QtCore/QString>

// Draws into the skin's "match_day" folder "match_up_bg.png" (behind the game preview and the final score). False
// when the file cannot be written.
bool drawMatchUpArt(const QString& skinFolder);
