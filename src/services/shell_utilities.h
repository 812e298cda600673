// Small helpers several screens share: the percentage chance test and the name of the last game played.
#pragma once

#include <QtCore/QString>

// True with chance (p - 1) / 100: one draw of the program-wide generator u in [0, 1], success when 1 + 100 u < p.
bool rollChance(int percent);

// The settings' name of the last game played; empty without settings.
QString lastGameName();
