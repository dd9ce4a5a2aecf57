#pragma once

#include <QPointF>
#include <QString>

#include "engine/Tween.h"

namespace nelka {

/// Something that stands and moves on the board, in world units: a tile is one unit wide and y grows upwards.
/// It is plain data with tweens; BoardView draws it.
class Sprite : public Owner {
public:
    struct Pose {
        QPointF position;
        double scale = 1;
        double rotation = 0;   ///< Degrees, clockwise.
        double order = 0;      ///< Higher is drawn over lower.
        bool inFront = false;  ///< Drawn over everything that is not.

        double Depth() const { return order + (inFront ? 10000 : 0); }
    };

    Pose pose;

    /// Each takes over from the one of its kind that is still running.
    Tween MoveTo(QPointF target, double seconds);
    Tween MoveAlong(double seconds, std::function<QPointF(double)> path);
    Tween ScaleTo(double scale, double seconds);

    bool IsMoving() const { return move.IsRunning(); }
    void StopMoving() { move.Stop(); }

    /// Takes it off the screen and ends its tweens and tasks. The object itself lasts until the stage ends.
    void Destroy() { EndLife(); }

private:
    Tween move;
    Tween scaling;
};

/// A picture that flies over the board: a kite, a golden icon, the guide's hand.
class Prop : public Sprite {
public:
    QString picture;
};

inline QPointF Lerp(QPointF from, QPointF to, double weight) {
    return from + (to - from) * weight;
}

}  // namespace nelka
