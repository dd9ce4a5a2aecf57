#pragma once

#include <QElapsedTimer>
#include <QTimer>

class QWindow;

namespace nelka {

/// Steps the loop in real time, as often as the window has use for.
class Pacer {
public:
    explicit Pacer(QWindow& window);

private:
    void Step();

    QWindow& window;
    QTimer timer;
    QElapsedTimer sinceLastFrame;
};

}  // namespace nelka
