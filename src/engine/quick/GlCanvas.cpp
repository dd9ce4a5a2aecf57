/*
 * Draws a Qt Quick window into a texture and reads each frame back as an image. The constructor
 * makes the context current, builds the texture and its framebuffer, and hands context and texture
 * to Qt Quick; Draw relies on all of that.
 */
#include "engine/quick/GlCanvas.h"

#include <QOpenGLFunctions>
#include <QQuickGraphicsDevice>
#include <QQuickRenderTarget>
#include <QQuickWindow>

#include "engine/Failure.h"

namespace nelka {

GlCanvas::GlCanvas(QQuickRenderControl& control, QSize pixels) : control(control), pixels(pixels) {
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface)) throw Failure("OpenGL is not available");
    QOpenGLFunctions& gl = *context.functions();
    GLuint texture = 0;
    gl.glGenTextures(1, &texture);
    gl.glBindTexture(GL_TEXTURE_2D, texture);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl.glGenFramebuffers(1, &framebuffer);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);

    // The device has to be set before initialize(), or Qt Quick would make a context of its own
    // that does not know this texture.
    control.window()->setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(&context));
    if (!control.initialize()) throw Failure("Qt Quick cannot draw with this OpenGL");
    control.window()->setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(texture, pixels));
}

QImage GlCanvas::Draw() {
    control.beginFrame();
    control.sync();
    control.render();
    control.endFrame();

    // Four bytes a pixel leave no padding between rows, so one read fills the image.
    QImage image(pixels, QImage::Format_RGBX8888);
    // Rendering may leave another framebuffer bound, so the one to read from is bound again.
    context.makeCurrent(&surface);
    context.functions()->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    context.functions()->glReadPixels(0, 0, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    // OpenGL's rows begin at the bottom, those of QImage at the top.
    return image.mirrored();
}

}  // namespace nelka
