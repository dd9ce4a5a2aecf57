#pragma once

#include "engine/Owner.h"

namespace nelka {

/// How often the display has use for a frame. Every frame while the player or the game does something, and a moment
/// after. While only ornaments that move for ever are left, at the rate of a film, or more seldom where their frames
/// are dear, so that a screen at rest costs at most a small share of a processor.
class Pace : public SingleInstance<Pace> {
public:
    static constexpr double livelySeconds = 0.016;
    static constexpr double calmSeconds = 0.041;
    /// Below this the motion of ornaments falls apart.
    static constexpr double slowestSeconds = 0.25;
    /// Of one processor, for the frames of a screen at rest.
    static constexpr double restShare = 0.035;

    /// Something that will come to an end has moved in this frame.
    static void NoteMotion();
    void NoteInput();
    /// The processor time that the display spent on the frame that has just been drawn.
    void NoteFrameCost(double seconds);

    bool IsLively() const;
    double FrameSeconds() const;

private:
    void StayLively(double seconds);

    /// On the loop's real clock, which begins anew with each game.
    double livelyUntil = 0;
    /// Of the latest calm frames, each counting for less as it ages.
    double calmFrameCost = 0;
};

}  // namespace nelka
