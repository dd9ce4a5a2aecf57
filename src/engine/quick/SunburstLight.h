#pragma once

#include <QColor>
#include <QImage>
#include <memory>

/// The frames of a sunburst: twelve wedges of light from the middle of a square, brightest there and fading out to
/// its edge, drawn upright for each turn.
namespace nelka::SunburstLight {

/// Where each pixel of a square of some size lies about its middle, so that drawing a frame asks for no trigonometry.
class Map;

/// Shared while some frame of that size is drawn.
std::shared_ptr<const Map> MapOf(int pixels);
/// Into a premultiplied frame of the map's size, turned `turn` degrees clockwise. What lies outside the round is left
/// as it was.
void Draw(QImage& frame, const Map& map, double turn, QColor tint);

}  // namespace nelka::SunburstLight
