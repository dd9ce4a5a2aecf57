#include "home/room/ScreenShot.h"

#include <QPainter>

#include "core/content/MediaCache.h"
#include "engine/quick/SavedPictures.h"
#include "home/room/RoomSystem.h"

namespace nelka {
namespace {

constexpr QSize pixels{540, 672};

/// The pieces, in order, and their pictures' lasting ids say all of a snapshot's pixels, so that a later run reads
/// the one that an earlier run drew. None when a picture cannot be told apart from another one under its name.
std::optional<QString> KeyOf(const Art::Pieces& pieces) {
    QString key = QString("room snapshot %1x%2").arg(pixels.width()).arg(pixels.height());
    for (const auto& [name, area] : pieces) {
        const std::optional<QString> id = Art::LastingId(name);
        if (!id) return std::nullopt;
        key += '\n' + name + ' ' + *id;
        for (const double edge : {area.x(), area.y(), area.width(), area.height()}) {
            key += ' ' + QString::number(edge, 'g', 17);
        }
    }
    return key;
}

/// As much of the middle of the background, which is the first piece, as the picture's shape holds.
QImage Draw(const Art::Pieces& pieces) {
    const QRectF bounds = pieces.first().area;
    QRectF view({}, QSizeF(pixels).scaled(bounds.size(), Qt::KeepAspectRatio));
    view.moveCenter(bounds.center());
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Art::Paint(painter, pieces, view, pixels);
    return image;
}

/// Drawing a room takes as long as several frames, and the album asks for the same picture in every run.
QImage Render(const Art::Pieces& pieces) {
    const std::optional<QString> key = KeyOf(pieces);
    if (!key) return Draw(pieces);
    QImage image = SavedPictures::Load(*key);
    if (image.isNull()) {
        image = Draw(pieces);
        SavedPictures::Save(*key, image);
    }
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

QImage ScreenShot::FromStore(int index) {
    const std::optional<RoomContent> room = RoomContent::Load(index);
    return room && !room->isDefault ? Render(room->data.Pieces(RoomChoices(index))) : QImage();
}

bool ScreenShot::SaveFromStore(int index) {
    const QImage picture = FromStore(index);
    return !picture.isNull() && MediaCache::SaveImage(picture, FileName(index));
}

QString ScreenShot::FileName(int index) {
    return QString("cameracapture%1.png").arg(index);
}

}  // namespace nelka
