#pragma once

#include <QDateTime>

#include "core/IService.h"

namespace nelka {

/// The bubble streak: from the 101st level on, wins in a row bring free boosters at the start of the next level.
class BubbleManager : public IService {
public:
    static constexpr int unlockAtLevelIndex = 100;
    /// Stage 1 brings a kite, stage 2 a spring too, and the last one an extra slot as well.
    static constexpr int lastStage = 3;

    bool IsAvailable() const;
    int GetBubbleStreak() const;
    int Stage() const { return std::clamp(GetBubbleStreak(), 0, lastStage); }
    void AddBubbleStreak();
    void ResetBubbleStreak();

    /// The end of the countdown beside the streak's bar, renewed once it has passed. Nothing else depends on it.
    QDateTime endTime();
};

}  // namespace nelka
