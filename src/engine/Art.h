#pragma once

#include <QImage>
#include <optional>

namespace nelka {

/// The pictures of art/, by name: "rewards/coin" is art/rewards/coin.svg, .webp or .png.
namespace Art {

/// No side of a picture is longer; a longer one is taken for damaged.
inline constexpr int largestSide = 16384;

bool Exists(const QString& name);
/// Tells the picture's pixels apart from those of every other picture once shown under the name, so that they can be
/// kept beyond this run: empty for a packed picture, a digest of the bytes of a provided one. None while other files
/// stand in for the pack, or when there is no such picture.
std::optional<QString> LastingId(const QString& name);
/// They are SVG, PNG, JPEG or WebP, whole and read without a complaint, and neither empty nor too large.
bool IsPicture(const QByteArray& bytes);
/// Makes a picture from outside the pack (SVG, PNG or WebP bytes) known under a name; empty bytes forget it.
void Provide(const QString& name, const QByteArray& bytes);

/// The size that it was drawn at; empty when there is no such picture.
QSizeF NaturalSize(const QString& name);
/// A part of it (by default all), stretched to `pixels`. Null when there is no such picture.
QImage Render(const QString& name, QSize pixels, QRectF part = {});

/// A picture in its place among others.
struct Piece {
    QString name;
    QRectF area;
    bool operator==(const Piece&) const = default;
};
using Pieces = QList<Piece>;

/// Paints the pieces over one another, so that `view`, a part of their space, fills `target`.
void Paint(QPainter& painter, const Pieces& pieces, QRectF view, QSizeF target);

}  // namespace Art
}  // namespace nelka
