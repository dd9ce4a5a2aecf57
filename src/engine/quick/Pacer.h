#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "engine/Owner.h"

class QWindow;

namespace nelka {

/// Whether the display has use for every frame: while the player or the game does something, and a moment after.
/// Ornaments that move for ever leave it calm.
class Liveliness : public SingleInstance<Liveliness> {
public:
    /// Something that will come to an end has moved in this frame.
    static void NoteMotion();
    void NoteInput();
    bool IsLively() const;

private:
    void StayLively(double seconds);

    /// On the loop's real clock, which begins anew with each game.
    double livelyUntil = 0;
};

/// Steps the loop in real time, as often as the window has use for: at the full rate while it is lively, at that of a
/// film while it is calm, and a few times a second while the window is hidden.
class Pacer : public QObject {
public:
    static constexpr int livelyMilliseconds = 16;
    static constexpr int calmMilliseconds = 41;

    Pacer(QWindow& window, Liveliness& liveliness);

private:
    bool eventFilter(QObject*, QEvent* event) override;
    void Step();
    void ChooseRate();

    QWindow& window;
    Liveliness& liveliness;
    QTimer timer;
    QElapsedTimer sinceLastFrame;
};

}  // namespace nelka
