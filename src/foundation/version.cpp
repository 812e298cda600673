// The program's version numbers, as the build gives them from the project's version, and its version text.
#include "foundation/version.h"

#if !defined(RKV_VERSION_MAJOR) || !defined(RKV_VERSION_MINOR) || !defined(RKV_VERSION_BUILD)
#error "the build gives this file the project's version numbers"
#endif

const int kVersionMajor = RKV_VERSION_MAJOR;
const int kVersionMinor = RKV_VERSION_MINOR;
const int kVersionBuild = RKV_VERSION_BUILD;

QString versionText()
{
    return QStringLiteral("%1.%2%3 Build %4").arg(kVersionMajor).arg(kVersionMinor).arg(QString()).arg(kVersionBuild);
}
