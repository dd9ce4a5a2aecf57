/*
 * Draws the sunburst as an upright picture, one pixel of frame to one pixel of screen. The setters
 * store a value and ask for a repaint; the next Show turns the item's size into a pixel count,
 * fetches the map for it and hands both to the node. The node redraws on a new size, turn or tint,
 * and otherwise just moves its picture.
 */
#include "engine/quick/Sunburst.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>

#include "engine/quick/PictureCache.h"
#include "engine/quick/PictureNode.h"
#include "engine/quick/SunburstLight.h"

namespace nelka {
namespace {

/// Two frames, so that the one drawn next is never the one that the renderer still holds.
class SunburstNode : public QSGNode {
public:
    explicit SunburstNode(QQuickWindow& window) : window(window), image(window.createImageNode()) {
        image->setFiltering(QSGTexture::Nearest);
        appendChildNode(image);
    }

    void Show(std::shared_ptr<const SunburstLight::Map> newMap, int pixels, double turn, QColor tint) {
        if (pixels != size) {
            // The node's share keeps the map alive, as MapOf holds it weakly. Both frames start
            // transparent because Draw leaves the pixels outside the round untouched.
            map = std::move(newMap);
            size = pixels;
            for (QImage& frame : frames) {
                frame = QImage(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
                frame.fill(Qt::transparent);
            }
        } else if (turn == shownTurn && tint == shownTint) {
            return;
        }
        const int next = 1 - shown;
        // Dropped before drawing: if the texture still shared the image's pixels, the first write
        // would copy the whole frame.
        textures[next].reset();
        SunburstLight::Draw(frames[next], *map, turn, tint);
        textures[next].reset(window.createTextureFromImage(frames[next]));
        image->setTexture(textures[next].get());
        image->setSourceRect(frames[next].rect());
        shown = next;
        shownTurn = turn;
        shownTint = tint;
    }

    void Place(const QRectF& rect) { image->setRect(rect); }

private:
    QQuickWindow& window;
    QSGImageNode* image;
    std::shared_ptr<const SunburstLight::Map> map;
    int size = 0;
    QImage frames[2];
    std::unique_ptr<QSGTexture> textures[2];
    int shown = 0;
    double shownTurn = std::nan("");
    QColor shownTint;
};

}  // namespace

Sunburst::Sunburst(QQuickItem* parent) : Painted(parent) {}

Sunburst::~Sunburst() = default;

void Sunburst::SetTurn(double degrees) {
    if (degrees == turn) return;
    turn = degrees;
    Q_EMIT turnChanged();
    update();
}

void Sunburst::SetTint(const QColor& colour) {
    if (colour == tint) return;
    tint = colour;
    Q_EMIT tintChanged();
    update();
}

QSGNode* Sunburst::Show(QSGNode* old) {
    const double pixelsPerUnit = PictureCache::Instance()->PixelsPerUnit(*this);
    const double side = std::min(width(), height());
    const int pixels = int(std::lround(side * pixelsPerUnit));
    if (pixels <= 0) {
        delete old;
        return nullptr;
    }
    auto* const node = old ? static_cast<SunburstNode*>(old) : new SunburstNode(*window());
    node->Show(SunburstLight::MapOf(pixels), pixels, turn, tint);
    // An item of 300 by 200 at 1.5 pixels per unit has a side of 200, a frame of 300 pixels and
    // its square at (50, 0).
    const QRectF square((width() - side) / 2, (height() - side) / 2, side, side);
    node->Place(PictureNode::PixelAligned(square, {pixels, pixels}, pixelsPerUnit));
    return node;
}

}  // namespace nelka
