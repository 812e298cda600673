// The match day's backgrounds of the default skin: the match-up screens' backdrop and the live game's arena.
#pragma once

#include <QtCore/QString>

// Draws into the skin's "match_day" folder "match_up_bg.png" (behind the game preview and the final score) and
// "game_screen_1280.png" and "game_screen_1920.png" (the live game's arena by window width). False when a file
// cannot be written.
bool drawMatchUpArt(const QString& skinFolder);
