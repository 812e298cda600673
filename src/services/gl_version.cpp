// How far the OpenGL driver's version lets the faces be drawn.
#include "services/gl_version.h"

#include "foundation/trace_message.h"

#include <QtCore/QRegularExpression>

GlVersion classifyGlVersion(const QString& versionText)
{
    GlVersion v;
    static const QRegularExpression leading(QStringLiteral("^\\s*(\\d+)(?:\\.(\\d+)(?:\\.(\\d+))?)?"));
    const QRegularExpressionMatch m = leading.match(versionText);
    if (m.hasMatch()) {
        v.major = uint16_t(m.captured(1).toUShort());
        v.minor = uint16_t(m.captured(2).toUShort());
        v.release = uint16_t(m.captured(3).toUShort());
    }
    traceMessage(QStringLiteral("GLWidget - GL_VERSION = %1 - Version = %2.%3.%4")
              .arg(versionText)
              .arg(v.major)
              .arg(v.minor)
              .arg(v.release));
    if (v.major == 0 && v.minor == 0) {
        traceMessage(QStringLiteral("opengl version is 0.0, so it looks like software render is used"));
        v.softwareRender = true;
        v.level = 0;
    } else if (v.major > 1) {
        v.level = 2;
        traceMessage(QStringLiteral("GLWidget - Success: OpenGL 2.0 compatible GPU found!"));
    } else if (v.minor > 3) {
        v.level = 1;
        traceMessage(QStringLiteral("GLWidget - Problem - OpenGL version is less than 2.0, but >= 1.4. Shaders are disabled "
                             "because they are not supported."));
    } else {
        v.level = 0;
        traceMessage(QStringLiteral("GLWidget - Problem - OpenGL version is less than 1.4. OpenGL will be disabled. Please "
                             "update your graphics card driver!"));
    }
    return v;
}

bool isOpenGlVersionUsable(const GlVersion& v)
{
    if (v.major == 0 && v.minor == 0) {
        traceMessage(QStringLiteral("is_opengl_available: opengl version is 0.0, so it looks like software render is used"));
        return false;
    }
    if (v.major > 1 || v.minor > 3) {
        traceMessage(QStringLiteral("OpenGL version is greater than 1.4 - is_opengl_available returns true!"));
        return true;
    }
    traceMessage(QStringLiteral("OpenGL version is less than 1.4 - is_opengl_available returns false!"));
    return false;
}
