#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "engine/quick/Pace.h"

class QWindow;

namespace nelka {

/// Steps the loop in real time, at the pace that the display has use for, and a few times a second while the window is
/// hidden.
class Pacer : public QObject {
public:
    Pacer(QWindow& window, Pace& pace);

private:
    bool eventFilter(QObject*, QEvent* event) override;
    void Step();
    void ChooseRate();

    QWindow& window;
    Pace& pace;
    QTimer timer;
    QElapsedTimer sinceLastFrame;
    double processorAtLastFrame = 0;
};

}  // namespace nelka
