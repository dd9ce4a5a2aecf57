#pragma once

#include <optional>

#include "core/IService.h"
#include "core/switches/ServiceData.h"
#include "core/time/Backoff.h"

namespace nelka {

/// The remote switches. They are read from the server once a run and kept on the device, so that offline the game
/// goes on with the last ones it saw.
class ServiceManager : public IService {
public:
    /// The last level index of the Onboarding audience.
    static constexpr int OnboardingLevels = 100;

    /// Reads the record, and tries again at doubling intervals until that succeeds.
    void GetServiceData();
    /// Takes a record as this run's and stores its switches.
    void Apply(const ServiceData& record);

    /// Nothing until this run's read has succeeded.
    std::optional<ServiceData> serviceData;

    static bool bubbleActive();
    static bool socialActive();
    static bool doubleCoinAdActive();
    static QString TavoPassBannerUrl();
    static QString TavoPassSmallBannerUrl();
    static QString DPBannerUrl();
    /// A link in which "{0}" stands for the report.
    static QString SupportUrl();

    /// Whether the event is on for this player at that level: their test group decides, or else the switches do.
    static bool IsLiveOpsActive(HomeScreenLiveOps liveOps, int levelIndex);

private:
    Backoff getCooldown{2};
};

}  // namespace nelka
