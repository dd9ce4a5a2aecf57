#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// Shows a world (the board, a room) in its node's rectangle. This is the one place where world units, with y up,
/// become pixels. Things in the world are children of Content(), laid out at `pixelsPerUnit`.
class Camera : public Behaviour {
public:
    explicit Camera(double pixelsPerUnit = 100);

    Node Content() const { return content; }

    /// The world point in the middle of the view.
    QPointF Position() const { return position; }
    void SetPosition(QPointF worldPoint);
    /// Design pixels on screen for each pixel of the content.
    double Zoom() const { return content.Scale(); }
    void SetZoom(double zoom);
    /// The zoom at which that much of the world just fits the view.
    double ZoomToFit(QSizeF worldSize) const;

    /// Between the world and the positions of the content's children.
    QPointF ToContent(QPointF worldPoint) const;
    QPointF FromContent(QPointF contentPoint) const;
    QPointF WorldToScreen(QPointF worldPoint) const { return content.ToScreen(ToContent(worldPoint)); }
    QPointF ScreenToWorld(QPointF screenPoint) const { return FromContent(content.FromScreen(screenPoint)); }

    /// The visible children of the content under a point of the screen, the topmost first.
    std::vector<Node> Pick(QPointF screenPoint) const;
    /// What the camera sees, as an image.
    QImage Render(QSize pixels) const;

private:
    void Aim();
    Task SharpenWhenStill();
    void Sharpen();

    const double pixelsPerUnit;
    const Node content = Node::Create(node);
    QPointF position;
    SoleTask sharpening;
};

}  // namespace nelka
