#pragma once

#include "core/IService.h"
#include "core/time/StoredPeriod.h"

namespace nelka {

/// The double-reward period, during which a won level pays twice.
class MultiplyingRewardManager : public IService {
public:
    /// Starts the period, or lengthens the running one, by so many minutes.
    void SetUpNewStreakEvent(double timeDuriation) { period.Extend(timeDuriation); }
    /// 2 during the period, else 1.
    int MultiplayerAmount() const { return period.IsRunning() ? 2 : 1; }
    QDateTime GetFinishDate() const { return period.End(); }

private:
    StoredPeriod period{"MULTIPLAYING-REWARD-FINISH-TIME-KEY"};
};

}  // namespace nelka
