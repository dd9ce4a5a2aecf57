#include "app/Services.h"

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

// The order is fixed: a constructor may look up only the services above its own line.
void RegisterServices(const GameData& gameData) {
    auto analytics = std::make_unique<BIManager>(gameData.market, gameData.sandbox);

    ServiceLocator::Create<PimloSave>().Patch();
    ServiceLocator::Create<NakamaManager>(gameData.nakamaConfigData, *analytics);
    ServiceLocator::Find<PimloSave>().GetPlayerProgress();
    ServiceLocator::Create<AssetLoader>();
    ServiceLocator::Create<AudioManager>();
    ServiceLocator::Create<CurrencyManager>();
    ServiceLocator::Create<ServerConnection>();
    ServiceLocator::Create<ProfileManager>();
    ServiceLocator::Create<TimeManager>().GetServerTime();
    ServiceLocator::Create<OffersEventManager>();
    ServiceLocator::Create<StatManager>();
    ServiceLocator::Register(std::move(analytics));
    ServiceLocator::Create<AndroidVersionManager>();
    ServiceLocator::Create<NotificationManager>();
    ServiceLocator::Create<GoldenReserveManager>();
    ServiceLocator::Create<LuckyBonusManager>();
    ServiceLocator::Create<ChestManager>();
    ServiceLocator::Create<WinStreakManager>();
    ServiceLocator::Create<DailyPazzleManager>();
    ServiceLocator::Create<TavoPassManager>();
    ServiceLocator::Create<KoiFishManager>();
    ServiceLocator::Create<AdManager>();
    ServiceLocator::Create<MultiplyingRewardManager>();
    ServiceLocator::Create<PromotionManager>();
    ServiceLocator::Create<ChallengeManager>();
    ServiceLocator::Create<EnergyManager>();
    ServiceLocator::Create<RewardManager>();
    ServiceLocator::Create<UpdateRewardManager>();
    ServiceLocator::Create<WelcomeBackManager>();
    ServiceLocator::Create<ServiceManager>().GetServiceData();
    ServiceLocator::Create<LeaderBoardManager>(ServiceLocator::Find<NakamaManager>());
    ServiceLocator::Create<PurchaseManager>();
    ServiceLocator::Create<ReferralManager>();
    ServiceLocator::Create<PlayerSegmentManager>();
    ServiceLocator::Create<PowerupManager>();
    ServiceLocator::Create<BubbleManager>();
    ServiceLocator::Create<DoubleCoinAdManager>();
    ServiceLocator::Create<TournamentManager>(ServiceLocator::Find<NakamaManager>());
    ServiceLocator::Create<GiftManager>();
    ServiceLocator::Create<ClanManager>(ServiceLocator::Find<NakamaManager>());
    ServiceLocator::Create<LinkFallback>();
}

}  // namespace nelka
