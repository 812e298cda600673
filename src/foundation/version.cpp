// The program's version text.
#include "foundation/version.h"

QString versionText()
{
    return QStringLiteral("%1.%2%3 Build %4").arg(kVersionMajor).arg(kVersionMinor).arg(QString()).arg(kVersionBuild);
}
