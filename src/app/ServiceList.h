#pragma once

#include <tuple>

#include "competition/gifts/GiftManager.h"
#include "competition/referral/ReferralManager.h"
#include "competition/tournament/TournamentManager.h"
#include "core/ServiceLocator.h"
#include "core/StatManager.h"
#include "core/audio/AudioManager.h"
#include "core/content/AssetLoader.h"
#include "core/links/LinkFallback.h"
#include "core/startup/AndroidVersionManager.h"
#include "core/startup/GameData.h"
#include "core/switches/ServiceManager.h"
#include "core/time/TimeManager.h"
#include "economy/double_reward/MultiplyingRewardManager.h"
#include "economy/energy/EnergyManager.h"
#include "economy/golden_reserve/GoldenReserveManager.h"
#include "economy/offers/OffersEventManager.h"
#include "economy/purchase/PurchaseManager.h"
#include "economy/rewards/RewardManager.h"
#include "economy/update_reward/UpdateRewardManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "events/challenge/ChallengeManager.h"
#include "events/chests/ChestManager.h"
#include "events/daily_puzzle/DailyPazzleManager.h"
#include "events/fish_race/KoiFishManager.h"
#include "events/lucky_bonus/LuckyBonusManager.h"
#include "events/season_pass/TavoPassManager.h"
#include "events/welcome_back/WelcomeBackManager.h"
#include "events/win_streak/WinStreakManager.h"
#include "play/bubble/BubbleManager.h"
#include "play/powerups/PowerupManager.h"
#include "play/segments/PlayerSegmentManager.h"
#include "server/NakamaManager.h"
#include "server/save/PimloSave.h"
#include "services/ads/AdManager.h"
#include "services/ads/DoubleCoinAdManager.h"
#include "services/analytics/BIManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/promotion/PromotionManager.h"
#include "social/clans/ClanManager.h"
#include "social/leaderboards/LeaderBoardManager.h"
#include "social/profile/ProfileManager.h"

namespace nelka {

/// Which test fixture (tests/support/) makes a service besides the game. Each fixture stands on the one before it and
/// makes the services of its own group: ProfileTest those of Profile, ServerTest of Server, EconomyTest of Economy.
/// Those of Game only the game makes; a test makes what it needs of them itself.
enum class ServiceGroup {
    Profile,  ///< what every service stands on: the synced store and the sound
    Server,   ///< the server's client, analytics and notifications
    Economy,  ///< what nearly every feature pays or is paid through, and what those look up as they are made
    Game,
};

template <class T, ServiceGroup inGroup>
struct ServiceEntry {
    using Service = T;
    static constexpr ServiceGroup group = inGroup;
};

// clang-format off
/// Every service of the game, in the order in which it is made and registered: a constructor may look up only the
/// services above its own, and they are destroyed in the reverse order. A service added here is made by the game and
/// by the fixture of its group, and the start-up test expects it in its place. How those that need more than their
/// constructor are made is in Services.cpp and in the fixtures.
using GameServices = std::tuple<
    ServiceEntry<PimloSave, ServiceGroup::Profile>,
    ServiceEntry<NakamaManager, ServiceGroup::Server>,
    ServiceEntry<AssetLoader, ServiceGroup::Game>,
    ServiceEntry<AudioManager, ServiceGroup::Profile>,
    ServiceEntry<CurrencyManager, ServiceGroup::Economy>,
    ServiceEntry<ServerConnection, ServiceGroup::Game>,
    ServiceEntry<ProfileManager, ServiceGroup::Economy>,
    ServiceEntry<TimeManager, ServiceGroup::Game>,
    ServiceEntry<OffersEventManager, ServiceGroup::Game>,
    ServiceEntry<StatManager, ServiceGroup::Economy>,
    ServiceEntry<BIManager, ServiceGroup::Server>,
    ServiceEntry<AndroidVersionManager, ServiceGroup::Game>,
    ServiceEntry<NotificationManager, ServiceGroup::Server>,
    ServiceEntry<GoldenReserveManager, ServiceGroup::Game>,
    ServiceEntry<LuckyBonusManager, ServiceGroup::Game>,
    ServiceEntry<ChestManager, ServiceGroup::Game>,
    ServiceEntry<WinStreakManager, ServiceGroup::Game>,
    ServiceEntry<DailyPazzleManager, ServiceGroup::Game>,
    ServiceEntry<TavoPassManager, ServiceGroup::Game>,
    ServiceEntry<KoiFishManager, ServiceGroup::Game>,
    ServiceEntry<AdManager, ServiceGroup::Game>,
    ServiceEntry<MultiplyingRewardManager, ServiceGroup::Economy>,
    ServiceEntry<PromotionManager, ServiceGroup::Game>,
    ServiceEntry<ChallengeManager, ServiceGroup::Game>,
    ServiceEntry<EnergyManager, ServiceGroup::Economy>,
    ServiceEntry<RewardManager, ServiceGroup::Economy>,
    ServiceEntry<UpdateRewardManager, ServiceGroup::Economy>,
    ServiceEntry<WelcomeBackManager, ServiceGroup::Game>,
    ServiceEntry<ServiceManager, ServiceGroup::Economy>,
    ServiceEntry<LeaderBoardManager, ServiceGroup::Game>,
    ServiceEntry<PurchaseManager, ServiceGroup::Economy>,
    ServiceEntry<ReferralManager, ServiceGroup::Game>,
    ServiceEntry<PlayerSegmentManager, ServiceGroup::Economy>,
    ServiceEntry<PowerupManager, ServiceGroup::Economy>,
    ServiceEntry<BubbleManager, ServiceGroup::Economy>,
    ServiceEntry<DoubleCoinAdManager, ServiceGroup::Game>,
    ServiceEntry<TournamentManager, ServiceGroup::Game>,
    ServiceEntry<GiftManager, ServiceGroup::Game>,
    ServiceEntry<ClanManager, ServiceGroup::Game>,
    ServiceEntry<LinkFallback, ServiceGroup::Game>>;
// clang-format on

/// Calls `make.template operator()<Service>()` for each service of the list, in its order.
template <class Make>
void ForEachService(Make&& make) {
    [&]<class... Entry>(std::tuple<Entry...>*) {
        (make.template operator()<typename Entry::Service>(), ...);
    }(static_cast<GameServices*>(nullptr));
}

/// The same for the services of one group alone.
template <ServiceGroup group, class Make>
void ForEachServiceIn(Make&& make) {
    [&]<class... Entry>(std::tuple<Entry...>*) {
        const auto visit = [&]<class Listed>() {
            if constexpr (Listed::group == group) make.template operator()<typename Listed::Service>();
        };
        (visit.template operator()<Entry>(), ...);
    }(static_cast<GameServices*>(nullptr));
}

/// Makes a service that needs only the services before it; one that sends requests of its own is handed the client.
template <class T>
T& MakeService() {
    if constexpr (std::is_constructible_v<T, NakamaManager&>) {
        return ServiceLocator::Create<T>(ServiceLocator::Find<NakamaManager>());
    } else {
        return ServiceLocator::Create<T>();
    }
}

}  // namespace nelka
