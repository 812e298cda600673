// The live game's rink pictures, highlight flags and heat icons of the default skin.
#pragma once

#include <QtCore/QString>

// Draws into the skin folder: "game/rink.png" (640 x 320, the rink panel's ice, away end left), "game/zone_rink.png"
// (540 x 270) with "game/zone_01_active.png" to "game/zone_24_active.png" (the same size, one zone lit on a
// transparent ground), the four highlight flags "game/flag_red_goal.png", "game/flag_blue_goal.png",
// "game/flag_yellow.png" and "game/flag_green.png", and the heat icons "icons/player_status_hot.png" and
// "icons/player_status_cold.png".
// False when a file cannot be written.
bool drawRinkArt(const QString& skinFolder);
