// The about box's version line: the word Version, the build's version text, a comma and the notice, on one line.
#include "app/start/about_text.h"
#include "foundation/version.h"

#include <gtest/gtest.h>

TEST(AboutText, TheVersionLineCarriesTheBuildVersionAndTheNotice)
{
    const QString line = aboutVersionLine();
    EXPECT_EQ(line, QStringLiteral("Version ") + versionText() + QStringLiteral(", ") + aboutNotice());
    EXPECT_TRUE(line.contains(QStringLiteral("%1.%2").arg(kVersionMajor).arg(kVersionMinor)));
    EXPECT_TRUE(line.contains(QStringLiteral("Build %1").arg(kVersionBuild)));
    EXPECT_FALSE(line.contains(QLatin1Char('\n')));
    EXPECT_FALSE(aboutNotice().isEmpty());
    EXPECT_FALSE(aboutDetailLines().isEmpty());
}
