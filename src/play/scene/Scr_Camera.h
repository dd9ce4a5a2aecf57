#pragma once

#include "engine/Camera.h"
#include "play/level/LevelSO.h"

namespace nelka {

/// The board's camera. Its size is half the height, in tiles, that the design screen shows.
class Scr_Camera : public Camera {
public:
    struct Framing {
        QPointF position;
        double size;
    };

    Scr_Camera();

    static Framing Fit(QPoint levelSize, bool hasPacks, QPointF customPosition, double customSize, CameraSizeMode mode);

    /// Jumps to the left of the board and glides back to it.
    Task SweepIn();
    /// The world point under a point of the screen when the camera is at rest.
    QPointF RestingScreenToWorld(QPointF screenPoint) const;

private:
    void Frame(const Framing& framing);

    QPointF restingPosition;
};

}  // namespace nelka
