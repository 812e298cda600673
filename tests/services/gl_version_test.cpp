// The OpenGL version a driver reports and what it allows the faces.
#include "services/gl_version.h"

#include <gtest/gtest.h>

// Feeds a table of driver version texts to classifyGlVersion and checks the level, the software
// flag and what isOpenGlVersionUsable makes of the result.
TEST(GlVersion, Classification)
{
    struct Case
    {
        const char* text;
        int level;
        bool usable;
        bool software;
    };
    // Level 0 has two kinds: "1.3" is a real version that is too old, so software stays false,
    // while "0.0.0" and "OpenGL ES 3.0" are marked as software.
    const Case cases[] = {
        {"2.1 Mesa 22.3.6", 2, true, false}, {"4.5 (Core Profile) Mesa", 2, true, false},
        {"1.4", 1, true, false},             {"1.5.3 Vendor", 1, true, false},
        {"1.3", 0, false, false},            {"", 0, false, true},
        {"OpenGL ES 3.0", 0, false, true},   {"0.0.0", 0, false, true},
    };
    for (const Case& c : cases) {
        const GlVersion v = classifyGlVersion(QString::fromLatin1(c.text));
        EXPECT_EQ(v.level, c.level) << c.text;
        EXPECT_EQ(isOpenGlVersionUsable(v), c.usable) << c.text;
        EXPECT_EQ(v.softwareRender, c.software) << c.text;
    }
}
