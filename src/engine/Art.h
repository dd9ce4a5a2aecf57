#pragma once

#include <QImage>

namespace nelka {

/// The pictures of art/, by name: "rewards/coin" is art/rewards/coin.svg, .webp or .png.
namespace Art {

bool Exists(const QString& name);
/// Makes a picture from outside the pack (SVG, PNG or WebP bytes) known under a name; empty bytes forget it.
void Provide(const QString& name, const QByteArray& bytes);

/// The size that it was drawn at; empty when there is no such picture.
QSizeF NaturalSize(const QString& name);
/// A part of it (by default all), stretched to `pixels`. Null when there is no such picture.
QImage Render(const QString& name, QSize pixels, QRectF part = {});

}  // namespace Art
}  // namespace nelka
