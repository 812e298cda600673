// A goalie's heat level in the lines editors: how many flames his slot shows and its tool tip.
#pragma once

#include <QtCore/QString>

// Levels 1-5 show that many flames; 0 and any other value one cold icon.
int heatLevelFlames(int level);
// "Heat Level 3: "Warm"" ...; 0 and any other value "Heat Level 0: "Cold"".
QString heatLevelToolTip(int level);
