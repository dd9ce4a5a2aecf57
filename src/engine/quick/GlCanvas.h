#pragma once

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuickRenderControl>

namespace nelka {

/// Has a headless display drawn by OpenGL, so that the gallery can show what a graphics card makes of every screen.
class GlCanvas {
public:
    GlCanvas(QQuickRenderControl& control, QSize pixels);

    QImage Draw();

private:
    QQuickRenderControl& control;
    const QSize pixels;
    QOpenGLContext context;
    QOffscreenSurface surface;
    GLuint framebuffer = 0;
};

}  // namespace nelka
