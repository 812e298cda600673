// The list icons of the default skin: rating stars, the dressed mark, the injury marks and the mood faces.
#pragma once

#include <QtCore/QString>

// Draws into the skin's "icons" folder: "star_gold.png", "star_silver.png" and their halves "star_half_gold.png" and
// "star_half_silver.png"; "icon_dressed.png"; "player_status_injured.png" and "player_status_lightly_injured.png";
// the seven "player_mood_*.png" faces from "great" to "angry"; the season score's marks "check.png", "check_bad.png" and "miss.png";
// and the achievement medals "<family>_<1|2|3|n>.png" of the families awards, international, league, player and
// transaction. False when a file cannot be written.
bool drawTableIconArt(const QString& skinFolder);
