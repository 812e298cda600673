// GLOffscreenContext: the OpenGL probe.
#include "app/shell/gl_offscreen_context.h"

#include "app/trace_log.h"

#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFramebufferObject>
#include <QtGui/QOpenGLFunctions>

namespace {
void trace(const QString& text)
{
    if (g_trace_mode)
        writeTraceLine(QString(), text);
}
}  // namespace

GLOffscreenContext::GLOffscreenContext()
{
    m_surface = std::make_unique<QOffscreenSurface>();
    m_surface->create();

    QSurfaceFormat format;
    format.setDepthBufferSize(24);
    format.setVersion(2, 0);
    format.setSamples(0);
    format.setProfile(QSurfaceFormat::CoreProfile);
    m_context = std::make_unique<QOpenGLContext>();
    m_context->setFormat(format);
    if (m_context->create()) {
        trace(QStringLiteral("GLWidget - Successfully created OpenGL Context version 2.0"));
    } else {
        trace(QStringLiteral("GLWidget - OpenGL Context creation version 2.0 failed, trying version 1.4"));
        format.setVersion(1, 4);
        m_context->setFormat(format);
        trace(m_context->create() ? QStringLiteral("GLWidget - Successfully created OpenGL Context version 1.4")
                                  : QStringLiteral("GLWidget - OpenGL Context creation version 1.4 failed"));
    }
    const bool current = m_context->isValid() && m_surface->isValid() && m_context->makeCurrent(m_surface.get());
    trace(current ? QStringLiteral("GLWidget - Offscreen render surface creation successful")
                  : QStringLiteral("GLWidget - Offscreen render surface creation failed"));
    if (!m_context->isValid() || !current) {
        trace(QStringLiteral("GLWidget - glContext not valid. Bailing out, OpenGL will be disabled"));
        m_context.reset();
        return;
    }
    trace(QStringLiteral("GLWidget - glContext successfully created"));
    trace(QStringLiteral("GLWidget - FBO check"));
    trace(m_context->hasExtension(QByteArrayLiteral("GL_EXT_framebuffer_object"))
              ? QStringLiteral("GLWidget - FBO supported")
              : QStringLiteral("GLWidget - FBO not supported"));
    if (QOpenGLFramebufferObject::hasOpenGLFramebufferObjects()) {
        m_fbo = std::make_unique<QOpenGLFramebufferObject>(512, 512, QOpenGLFramebufferObject::Depth);
        if (!m_fbo->isValid())
            trace(QStringLiteral("GLWidget - FBO not valid"));
    } else {
        trace(QStringLiteral("GLWidget - no FBO"));
    }
    const auto* text = reinterpret_cast<const char*>(m_context->functions()->glGetString(GL_VERSION));
    m_version = classifyGlVersion(QString::fromLatin1(text ? text : ""));
}

GLOffscreenContext::~GLOffscreenContext()
{
    if (m_context && m_surface && m_context->makeCurrent(m_surface.get())) {
        m_fbo.reset();
        m_context->doneCurrent();
    }
}

bool GLOffscreenContext::is_opengl_available()
{
    if (!m_context || !m_context->isValid()) {
        trace(QStringLiteral("is_opengl_available - glContext not valid. Bailing out, OpenGL is not enabled"));
        return false;
    }
    return isOpenGlVersionUsable(m_version);
}
