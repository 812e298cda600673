// How far the OpenGL driver's version lets the faces be drawn.
#pragma once

#include <QtCore/QString>
#include <cstdint>

struct GlVersion
{
    uint16_t major = 0;
    uint16_t minor = 0;
    uint16_t release = 0;
    bool softwareRender = false;  // the version read 0.0
    int level = 0;                // 2 shaders, 1 no shaders (1.4 to below 2.0), 0 not usable
};

// Parses the leading "major.minor.release" of the driver's version text (missing parts stay 0), classifies it and
// writes the classification's trace lines.
GlVersion classifyGlVersion(const QString& versionText);
// Whether the faces may be drawn with that version: 1.4 and above.
bool isOpenGlVersionUsable(const GlVersion& version);
