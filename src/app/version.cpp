// The program's version text.
#include "app/version.h"

#include "foundation/random_generator.h"

// Builds the version text from the header's constants and tests percentage chances.
QString versionText()
{
    return QStringLiteral("%1.%2%3 Build %4").arg(kVersionMajor).arg(kVersionMinor).arg(QString()).arg(kVersionBuild);
}

bool rollChance(int percent)
{
    const double u = double(g_Random.randInt()) / 4294967295.0;
    // The comparison is strict: 1 or less never succeeds, and 50 succeeds while u is below 0.49.
    return 1.0 + 100.0 * u < double(percent);
}
