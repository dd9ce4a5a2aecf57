#include "home/room/ScreenShot.h"

#include <QPainter>

#include "core/content/MediaCache.h"
#include "home/room/RoomSystem.h"

namespace nelka {
namespace {

constexpr QSize pixels{540, 672};

QString FileName(int index) {
    return QString("cameracapture%1.png").arg(index);
}

/// As much of the middle of the background, which is the first piece, as the picture's shape holds.
QImage Render(const Art::Pieces& pieces) {
    const QRectF bounds = pieces.first().area;
    QRectF view({}, QSizeF(pixels).scaled(bounds.size(), Qt::KeepAspectRatio));
    view.moveCenter(bounds.center());
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Art::Paint(painter, pieces, view, pixels);
    return image;
}

}  // namespace

void ScreenShot::GetScreen(const RoomSystem& room, bool cache) {
    cachedIndex = room.currentRoomIndex;
    cachedPieces = room.Pieces();
    cachedTex = {};
    if (!cache) MediaCache::SaveImage(RoomImage(cachedIndex), FileName(cachedIndex));
}

QImage ScreenShot::RoomImage(int index) {
    if (index != cachedIndex) return MediaCache::LoadImage(FileName(index));
    if (cachedTex.isNull()) cachedTex = Render(cachedPieces);
    return cachedTex;
}

bool ScreenShot::SaveFromStore(int index) {
    const std::optional<RoomContent> room = RoomContent::Load(index);
    if (!room || room->isDefault) return false;
    return MediaCache::SaveImage(Render(room->data.Pieces(RoomChoices(index))), FileName(index));
}

}  // namespace nelka
