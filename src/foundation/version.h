// The program's version numbers and version text.
#pragma once

#include <QtCore/QString>

// The project's version as the build gives it (major.minor.build).
extern const int kVersionMajor;
extern const int kVersionMinor;
extern const int kVersionBuild;

// "4.0 Build 35"
QString versionText();
