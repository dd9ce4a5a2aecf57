/*
 * Starts the sprite's tweens, with one handle for moving and one for scaling, so that the two can
 * run together.
 */
#include "play/board/Sprite.h"

namespace nelka {

Tween Sprite::MoveTo(QPointF target, double seconds) {
    // The start is copied now, so a move that replaces another goes on from where the sprite is.
    return MoveAlong(seconds, [from = pose.position, target](double t) { return Lerp(from, target, t); });
}

Tween Sprite::MoveAlong(double seconds, std::function<QPointF(double)> path) {
    move.Stop();
    return move = Tween(*this, seconds, [this, path = std::move(path)](double t) { pose.position = path(t); });
}

Tween Sprite::ScaleTo(double scale, double seconds) {
    scaling.Stop();
    return scaling = Tween::Value(*this, pose.scale, scale, seconds, [this](double value) { pose.scale = value; });
}

}  // namespace nelka
