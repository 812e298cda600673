// GLOffscreenContext: the OpenGL probe.
#include "app/shell/gl_offscreen_context.h"

#include "foundation/trace_message.h"

#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFramebufferObject>
#include <QtGui/QOpenGLFunctions>

// Probes OpenGL by making an off-screen context, first for version 2.0 and then for 1.4, and keeps
// the version the driver reports. The constructor does all the work; is_opengl_available() only
// judges its result. A context that cannot be made current is dropped, and its absence then stands
// for "not available". The framebuffer checks are logged but do not affect the answer.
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
        traceMessage(QStringLiteral("GLWidget - Successfully created OpenGL Context version 2.0"));
    } else {
        traceMessage(QStringLiteral("GLWidget - OpenGL Context creation version 2.0 failed, trying version 1.4"));
        format.setVersion(1, 4);
        m_context->setFormat(format);
        traceMessage(m_context->create() ? QStringLiteral("GLWidget - Successfully created OpenGL Context version 1.4")
                                  : QStringLiteral("GLWidget - OpenGL Context creation version 1.4 failed"));
    }
    // The order matters: makeCurrent() is tried only once both context and surface are valid.
    const bool current = m_context->isValid() && m_surface->isValid() && m_context->makeCurrent(m_surface.get());
    traceMessage(current ? QStringLiteral("GLWidget - Offscreen render surface creation successful")
                  : QStringLiteral("GLWidget - Offscreen render surface creation failed"));
    if (!m_context->isValid() || !current) {
        traceMessage(QStringLiteral("GLWidget - glContext not valid. Bailing out, OpenGL will be disabled"));
        // With the context gone, is_opengl_available() returns false without looking at m_version,
        // and the destructor has nothing to release.
        m_context.reset();
        return;
    }
    traceMessage(QStringLiteral("GLWidget - glContext successfully created"));
    traceMessage(QStringLiteral("GLWidget - FBO check"));
    traceMessage(m_context->hasExtension(QByteArrayLiteral("GL_EXT_framebuffer_object"))
              ? QStringLiteral("GLWidget - FBO supported")
              : QStringLiteral("GLWidget - FBO not supported"));
    if (QOpenGLFramebufferObject::hasOpenGLFramebufferObjects()) {
        m_fbo = std::make_unique<QOpenGLFramebufferObject>(512, 512, QOpenGLFramebufferObject::Depth);
        if (!m_fbo->isValid())
            traceMessage(QStringLiteral("GLWidget - FBO not valid"));
    } else {
        traceMessage(QStringLiteral("GLWidget - no FBO"));
    }
    // glGetString() needs the context that was made current above, and it can return null, which
    // is replaced before the conversion.
    const auto* text = reinterpret_cast<const char*>(m_context->functions()->glGetString(GL_VERSION));
    m_version = classifyGlVersion(QString::fromLatin1(text ? text : ""));
}

GLOffscreenContext::~GLOffscreenContext()
{
    // A framebuffer object must be freed with its context current, so it is released here, ahead
    // of the members' own destruction.
    if (m_context && m_surface && m_context->makeCurrent(m_surface.get())) {
        m_fbo.reset();
        m_context->doneCurrent();
    }
}

bool GLOffscreenContext::is_opengl_available()
{
    // A valid context is not enough: the version read by the constructor must also be one the
    // faces can use.
    if (!m_context || !m_context->isValid()) {
        traceMessage(QStringLiteral("is_opengl_available - glContext not valid. Bailing out, OpenGL is not enabled"));
        return false;
    }
    return isOpenGlVersionUsable(m_version);
}
