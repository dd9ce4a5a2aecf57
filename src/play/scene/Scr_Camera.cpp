#include "play/scene/Scr_Camera.h"

#include "core/EventBroker.h"

namespace nelka {
namespace {

constexpr double tilePixels = 128;
/// Eight tiles just fit the screen's width, and the middle of a level's grid lies between header and stash.
constexpr Scr_Camera::Framing defaultFraming{{3.5, -5}, 7.5};
constexpr double sweepDistance = 15;

}  // namespace

Scr_Camera::Scr_Camera() : Camera(tilePixels) {
    Frame(defaultFraming);
    EventBroker::OnAdjustGameCamera.Add(*this, [this](auto... level) { Frame(Fit(level...)); });
}

Scr_Camera::Framing Scr_Camera::Fit(QPoint levelSize, bool hasPacks, QPointF customPosition, double customSize,
                                    CameraSizeMode mode) {
    if (mode == CameraSizeMode::Costum) return {{customPosition.x(), -customPosition.y()}, customSize};
    if (mode != CameraSizeMode::Auto) return defaultFraming;
    const int width = levelSize.x() / 2;
    const int height = levelSize.y() / 2;
    const QPointF position((width - 1) * 0.5, -((height + (hasPacks ? 4 : 0) - 1) * 0.5 + 2));
    // The collect bar is drawn to the tiles' scale, and would not fit the screen any closer.
    return {position, std::max<double>(std::max(width, height) + (hasPacks ? 2 : 0), defaultFraming.size)};
}

void Scr_Camera::Frame(const Framing& framing) {
    restingPosition = framing.position;
    SetPosition(framing.position);
    SetZoom(defaultFraming.size / framing.size);
}

Task Scr_Camera::SweepIn() {
    const auto standBack = [this](double distance) { SetPosition(restingPosition - QPointF(distance, 0)); };
    standBack(sweepDistance);
    co_await Tween::Value(*this, sweepDistance, 0, 1, standBack).SetEase(Ease::OutSine);
}

QPointF Scr_Camera::RestingScreenToWorld(QPointF screenPoint) const {
    return restingPosition + FromContent((screenPoint - node.ScreenPosition()) / Zoom());
}

}  // namespace nelka
