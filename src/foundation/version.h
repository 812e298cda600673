// The program's version numbers and version text.
#pragma once

#include <QtCore/QString>

constexpr int kVersionMajor = 4;
constexpr int kVersionMinor = 0;
constexpr int kVersionBuild = 35;

// "4.0 Build 35"
QString versionText();
