#pragma once

#include <QImage>

namespace nelka {

/// Grows the shape in an Alpha8 image by `radius` pixels all round, with smooth edges. For lettering this is many
/// times faster than stroking its curves. The image must have that much room around the shape.
QImage Outline(const QImage& shape, double radius);

}  // namespace nelka
