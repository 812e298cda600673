// The player profile's pictures of the default skin: the rating bars, the injury heat map, the rating circles and
// the scouting icons.
#pragma once

#include <QtCore/QString>

// Draws into the skin's "images" folder "rating_bar_bg.png", "rating_bar_00.png" to "rating_bar_20.png", the body
// figure "heat_map_bg.png" and its coloured parts "in_head_1.png" ... "in_arms_4.png"; into its "icons" folder the
// rating circles "ap_circle_00.png", "ap_circle_05.png" ... "ap_circle_50.png" and the scouting report's icons
// "scouting_icon_personality.png" ... "scouting_icon_potential.png". False when a file cannot be written.
bool drawProfileArt(const QString& skinFolder);
