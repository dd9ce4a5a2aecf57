#include "home/room/RoomObject.h"

#include <QLineF>

#include "engine/Random.h"

namespace nelka {
namespace {

constexpr double rollerReach = 80;
/// A tap this close counts, or a chandelier or a table on thin legs could hardly be hit.
constexpr double fingerReach = 24;
/// Shadows and glows are fainter than this.
constexpr int solidAlpha = 200;
/// A mask has one pixel for a square of the room with this side.
constexpr double maskCell = 12;

/// Tells where a picture is solid.
class Mask {
public:
    Mask(const QString& picture, QRectF area)
        : area(area), image(Art::Render(picture, (area.size() / maskCell).toSize())) {}

    bool Covers(QPointF point) const {
        const QPoint cell = ((point - area.topLeft()) / maskCell - QPointF(0.5, 0.5)).toPoint();
        return image.valid(cell) && qAlpha(image.pixel(cell)) > solidAlpha;
    }

private:
    QRectF area;
    QImage image;
};

}  // namespace

RoomObject::RoomObject(ObjectData data, const Node& markerLayer, double zoom)
    : objectData(std::move(data)),
      roller(Node::Instantiate("RoomMarker", markerLayer, {{"cost", objectData.costAmount}})) {
    node.SetSize(objectData.rect.Rect().size());
    node.SetPosition(objectData.rect.Rect().center());
    node.SetOrder(objectData.drawOrder);
    node.Set("resolution", zoom);
    roller.SetName(objectData.nameToSave + "Roller");
    roller.SetPosition(objectData.marker.Point());
}

void RoomObject::SetObject(std::optional<int> option) {
    indexToSave = option;
    spriteRenderer.SetPicture(objectData.PictureOf(option));
}

void RoomObject::SetOptionSprite(std::optional<int> option) {
    spriteRenderer.SetPicture(objectData.PictureOf(option ? option : indexToSave));
    if (option) Animator(node).Play("Try");
}

void RoomObject::StripeChidleManage(bool canShowStripe) const {
    // Where nothing stands yet, the first option lends its outline.
    const QString shown = spriteRenderer.PictureName();
    node.Set("outline", !canShowStripe ? QString() : shown.isEmpty() ? objectData.PictureOf(0) : shown);
}

void RoomObject::Shine() const {
    Animator(node).Play("Shine");
}

bool RoomObject::IsRollerAt(QPointF point) const {
    return roller.IsActive() && QLineF(point, objectData.marker.Point()).length() <= rollerReach;
}

bool RoomObject::IsOpaqueAt(QPointF point) const {
    const QRectF area = objectData.rect.Rect();
    if (!area.contains(point)) return false;
    const Mask mask(spriteRenderer.PictureName(), area);
    const QPointF fingertip[] = {{0, 0}, {-fingerReach, 0}, {fingerReach, 0}, {0, -fingerReach}, {0, fingerReach}};
    return std::ranges::any_of(fingertip, [&](QPointF offset) { return mask.Covers(point + offset); });
}

std::vector<QPointF> RoomObject::SurfacePoints(int count, const QRectF& within) const {
    // An ornament must not draw from the chance that deals the levels.
    static Random chance(1);
    const Mask mask(spriteRenderer.PictureName(), objectData.rect.Rect());
    const QRectF area = objectData.tapArea.Rect() & within;
    std::vector<QPointF> points;
    for (int tries = 20 * count; tries > 0 && std::ssize(points) < count; --tries) {
        const QPointF point = area.topLeft() + QPointF(chance.Value() * area.width(), chance.Value() * area.height());
        if (mask.Covers(point)) points.push_back(point);
    }
    return points;
}

}  // namespace nelka
