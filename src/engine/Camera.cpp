/*
 * Shows a world with y up by moving and scaling one content node inside the camera's own. Changes
 * of position, zoom or view size all end in Aim, which places the content anew.
 */
#include "engine/Camera.h"

#include "engine/quick/NodeState.h"
#include "engine/quick/Picture.h"

namespace nelka {

Camera::Camera(double pixelsPerUnit) : pixelsPerUnit(pixelsPerUnit) {
    node.On("widthChanged", *this, [this] { Aim(); });
    node.On("heightChanged", *this, [this] { Aim(); });
    Aim();
}

void Camera::SetPosition(QPointF worldPoint) {
    position = worldPoint;
    Aim();
}

void Camera::SetZoom(double zoom) {
    if (zoom == Zoom()) return;
    content.SetScale(zoom);
    // Aim multiplies by the zoom, so it must follow SetScale.
    Aim();
    // A single change is sharp at once; a glide is rasterised anew only when it has come to rest.
    if (!sharpening.IsRunning()) Sharpen();
    sharpening = SharpenWhenStill();
}

double Camera::ZoomToFit(QSizeF worldSize) const {
    // A view of 1000 by 800 and a world of 5 by 8 at 100 pixels per unit give min(200, 100) / 100
    // = 1.
    return std::min(node.Size().width() / worldSize.width(), node.Size().height() / worldSize.height()) / pixelsPerUnit;
}

QPointF Camera::ToContent(QPointF worldPoint) const {
    return QPointF(worldPoint.x(), -worldPoint.y()) * pixelsPerUnit;
}

QPointF Camera::FromContent(QPointF contentPoint) const {
    return QPointF(contentPoint.x(), -contentPoint.y()) / pixelsPerUnit;
}

std::vector<Node> Camera::Pick(QPointF screenPoint) const {
    std::vector<Node> hits = content.ChildNodes();
    std::erase_if(hits, [&](const Node& child) { return !child.IsActive() || !child.Contains(screenPoint); });
    std::ranges::stable_sort(hits, {}, &Node::Order);
    // Among children of equal order, the reversal puts the later one first.
    std::ranges::reverse(hits);
    return hits;
}

QImage Camera::Render(QSize pixels) const {
    return node.Render(pixels);
}

void Camera::Aim() {
    // For a 1000 by 800 view, position (2, 3), 100 pixels per unit and zoom 0.5, this is (500,
    // 400) - (200, -300) * 0.5 = (400, 550).
    content.SetPosition(QRectF({}, node.Size()).center() - ToContent(position) * Zoom());
}

Task Camera::SharpenWhenStill() {
    co_await Frames(3);
    Sharpen();
}

void Camera::Sharpen() {
    if (std::exchange(NodeState::Of(*content.Item()).resolution, Zoom()) != Zoom())
        Picture::RedrawAllIn(*content.Item());
}

}  // namespace nelka
