// GLOffscreenContext: the probe that tells whether faces can be drawn with OpenGL off screen.
#pragma once

#include "services/gl_version.h"

#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

class GLOffscreenContext
{
public:
    // Creates the off-screen surface and a 2.0 context (falling back to 1.4), makes it current, checks for
    // framebuffer objects and reads the driver's version.
    GLOffscreenContext();
    ~GLOffscreenContext();
    GLOffscreenContext(const GLOffscreenContext&) = delete;
    GLOffscreenContext& operator=(const GLOffscreenContext&) = delete;

    bool is_opengl_available();
    int capabilityLevel() const { return m_version.level; }

private:
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    GlVersion m_version;
};
