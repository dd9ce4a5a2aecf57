#pragma once

#include <QElapsedTimer>
#include <QTimer>

class QWindow;

namespace nelka {

/// Steps the loop in real time, as often as the window has use for: at the full rate while the player or the game does
/// something, at that of a film while only ornaments move, and a few times a second while the window is hidden.
class Pacer : public QObject {
public:
    explicit Pacer(QWindow& window);

    /// Something that will come to an end has moved in this frame.
    static void NoteMotion();

private:
    bool eventFilter(QObject*, QEvent* event) override;
    void Step();
    void ChooseRate();

    QWindow& window;
    QTimer timer;
    QElapsedTimer sinceLastFrame;
};

}  // namespace nelka
