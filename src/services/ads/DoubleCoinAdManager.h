#pragma once

#include <QDateTime>

#include "core/IService.h"

namespace nelka {

/// The win panel's offer to multiply a level's coins for an ad: three times in each period of the trusted clock.
/// The level flow pays the coins when it hears OnDoubleCoinAdEnd.
class DoubleCoinAdManager : public IService {
public:
    static constexpr int unlockLevelIndex = 15;
    static constexpr int NumberOfAdsInPeriod = 3;

    /// Starts a new period when the current one is over.
    bool CanShowDoubleCoinAd();
    /// For a normal level that has just been won: 3, or 2 when it has cost the player a heart.
    int GetRewardMultiplier() const;
    void ShowDoubleCoinAd();

    /// The end of the period that holds that moment: 09:00, 17:00 or 01:00.
    static QDateTime SetAdTimePeriods(const QDateTime& currentTime);

private:
    void CheckDoubleCoinAd(const QDateTime& nowTime);
    void onAdFinished();
    void StopListening();
};

}  // namespace nelka
