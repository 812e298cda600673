// The program's version numbers and version text, and the percentage chance test.
#pragma once

#include <QtCore/QString>

constexpr int kVersionMajor = 4;
constexpr int kVersionMinor = 0;
constexpr int kVersionBuild = 35;

// "4.0 Build 35"
QString versionText();

// True with chance (p - 1) / 100: one draw of the program-wide generator u in [0, 1], success when 1 + 100 u < p.
bool rollChance(int percent);
