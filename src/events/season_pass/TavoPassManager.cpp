#include "events/season_pass/TavoPassManager.h"

#include "core/Call.h"
#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/StatManager.h"
#include "core/startup/GameInitializer.h"
#include "core/switches/ServiceManager.h"
#include "core/time/SetAhead.h"
#include "core/time/TimeManager.h"
#include "economy/double_reward/MultiplyingRewardManager.h"
#include "economy/energy/EnergyManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Assets.h"
#include "engine/Time.h"
#include "events/common/EventGate.h"
#include "events/common/EventRewards.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"
#include "services/notifications/NotificationManager.h"
#include "social/clans/ClanManager.h"
#include "social/profile/ProfileManager.h"

namespace nelka {
namespace {

using SaveAndLoadData::LevelIndex;

const QString endTimeKey = "TAVO-PASS-END-TIME-KEY";
/// What buying a pass does besides granting its bundle; its argument is the pass kind's name.
const QString passGrant = "PromotePass";
constexpr int vaultCoinsPerTier = 20;
constexpr int lastCallSeconds = 2 * 3600;

QString ClaimKey(TavoPassType kind, int tier) {
    return "TAVO-PASS-CLAIM" + EnumName(kind) + QString::number(tier);
}

QStringList AllClaimKeys() {
    QStringList keys;
    for (int tier = 0; tier <= TavoPassTiers::lastTier; ++tier) {
        for (const TavoPassType kind : EnumValues<TavoPassType>()) keys << ClaimKey(kind, tier);
    }
    return keys;
}

/// The start of the next Saturday, never that of the same day.
QDateTime SeasonEndAfter(const QDateTime& time) {
    const QDate day = DeviceClock::InZone(time).date();
    return day.addDays(7 - (day.dayOfWeek() + 7 - Qt::Saturday) % 7).startOfDay(DeviceClock::Zone());
}

/// A season ends at most a week after any moment of it; a day more allows for a device's clock a little ahead.
constexpr qint64 seasonSeconds = 8 * 86400;

/// The later of the device's clock and the trusted one, once that is known: a season's end lies no further ahead of
/// either. A device's clock alone may lag far behind.
std::optional<QDateTime> LaterNow() {
    const TimeManager* const clock = ServiceLocator::TryFind<TimeManager>();
    const std::optional<QDateTime> trusted = clock ? clock->TryGetTime() : std::nullopt;
    if (!trusted) return std::nullopt;
    return std::max(DeviceClock::Now(), *trusted);
}

void RemindOfSeasonEnd(const QDateTime& end) {
    NotificationManager& reminders = ServiceLocator::Find<NotificationManager>();
    reminders.RegisterTavoPassLast2HourNotification(end.addSecs(-lastCallSeconds));
    reminders.RegisterTavoPassStartNotification(end);
}

int Multiplier() {
    return ServiceLocator::Find<MultiplyingRewardManager>().MultiplayerAmount();
}

int Promotions() {
    return ServiceLocator::Find<StatManager>().LoadStat(TavoPassStats::TavopassAccountPromote);
}

void Report(const QString& action, int tier) {
    const qint64 level = LevelIndex() + 1;
    BIManager& analytics = ServiceLocator::Find<BIManager>();
    analytics.GameAnalyticsDesign("LiveOps", "TavoPass", action, QString::number(tier), QString::number(level));
    analytics.FirebaseCostumeEvent("liveOps", {{"liveops_type", "tavopass"},
                                               {"tavopass_action", action},
                                               {"level", level},
                                               {"tavopass_state", qint64(tier)}});
}

}  // namespace

TavoPassManager::TavoPassManager() : tavoPassData(LoadContent<TavoPassData>("season_pass.json")) {
    showCupAnimation.Set(false);
    // Reading a synced value puts it into the progress copy, so that a restore overwrites another season's.
    tierNumber.Get();
    trophyCount.Get();
    for (const QString& key : AllClaimKeys()) PimloSave::Load(key, false);
    banner.FetchFromSwitch(ServiceManager::TavoPassBannerUrl);
    smallBanner.FetchFromSwitch(ServiceManager::TavoPassSmallBannerUrl);
    DefinePassGrant();
}

void TavoPassManager::DefinePassGrant() {
    const auto promote = [this](const QString& kindName) {
        const std::optional<TavoPassType> kind = EnumFromName<TavoPassType>(kindName);
        if (!kind) throw Failure("there is no pass of the kind " + kindName);
        // One granted late, as a purchase owed since a kill, is a pass of the season that runs now.
        const QDateTime now = ServiceLocator::Find<TimeManager>().TryGetTime().value_or(DeviceClock::Now());
        if (GetFinishDate() <= now) SetUpNewEvent(now);
        passOnItsWay = *kind;
        PromoteAccount(*kind);
        if (ClanManager* clan = ServiceLocator::TryFind<ClanManager>()) clan->SendSeasonPassMessage();
    };
    const auto keep = [this](const QString&) { passOnItsWay.reset(); };
    ExtraGrants::Define(*this, passGrant, promote, keep);
}

bool TavoPassManager::IsAvailable() {
    return IsEventOpen(HomeScreenLiveOps::TavoPass, unlockAtLevel) && GameInitializer::Instance().hasPurchase;
}

bool TavoPassManager::IsRunning() const {
    return LevelIndex() >= unlockAtLevel && GetFinishDate() > DeviceClock::Now();
}

bool TavoPassManager::IsOnSale() const {
    return IsAvailable() && IsRunning() && GetAccountType() != TavoPassType::PremimumPass;
}

/// A season begun while the device's clock stood far ahead ends at the next Saturday from now, as one begun now would,
/// and keeps what the player has won and bought in it.
QDateTime TavoPassManager::GetFinishDate() const {
    const QDateTime end = PimloSave::Load(endTimeKey, QDateTime());
    const std::optional<QDateTime> now = LaterNow();
    if (!now || !LiesTooFarAhead(end, seasonSeconds, *now)) return end;
    const QDateTime fromNow = SeasonEndAfter(*now);
    PimloSave::Save(endTimeKey, fromNow);
    RemindOfSeasonEnd(fromNow);
    return fromNow;
}

void TavoPassManager::SetUpNewEvent(const QDateTime& now) {
    QDateTime end = SeasonEndAfter(DeviceClock::Now());
    // A device whose date lags would otherwise start, and so wipe, a season at every home screen.
    if (end <= now) end = SeasonEndAfter(now);
    PimloSave::Save(endTimeKey, end);
    PayVault();
    ResetSeason();
    RemindOfSeasonEnd(end);
    EventBroker::CallOnOnSetUpTavoPassUI();
}

void TavoPassManager::PayVault() {
    const int coins = GetVaultCoinCount();
    if (coins <= 0) return;
    ServiceLocator::Find<CurrencyManager>().UpdateCurrency(CurrencyType::COIN, coins, channel);
    Report("Vault", GetCurrentTierNumber());
}

void TavoPassManager::ResetSeason() {
    trophyCount.Set(0);
    tierNumber.Set(1);
    lastShownTierNumber.Set(0);
    levelTrophies.Set(maxTrophieForLevel);
    // A pass whose purchase waits for the disk as the season ends is granted after it, and so goes with the new one.
    ServiceLocator::Find<ProfileManager>().SetAccountType(passOnItsWay.value_or(TavoPassType::Normal));
    mustShowIntroPanel.Set(true);
    mustGetNotified.Set(true);
    for (const QString& key : AllClaimKeys()) PimloSave::Save(key, false);
}

void TavoPassManager::SubtractClaimableTrophie() {
    levelTrophies.Set(std::max(levelTrophies.Get() - 1, 1));
}

void TavoPassManager::ClaimTrophie() {
    showCupAnimation.Set(true);
    trophyCount.Add(levelTrophies.Get() * Multiplier());
    UpdateTrophies();
    levelTrophies.Set(maxTrophieForLevel);
}

int TavoPassManager::SettleWin() {
    if (!IsRunning()) return 0;
    const int earned = GetClaimableTrophieCount();
    ServiceLocator::Find<StatManager>().AddStat(TavoPassStats::TavoPassCupsClaimed, earned * Multiplier());
    ClaimTrophie();
    return earned;
}

void TavoPassManager::UpdateTrophies() {
    const int tier = GetTierData().TierInProgress(trophyCount.Get());
    if (tier == tierNumber.Get()) return;
    Report("TierUp-" + EnumName(GetAccountType()), tier);
    tierNumber.Set(tier);
    mustGetNotified.Set(true);
}

int TavoPassManager::GetCurrentTierTrophie() const {
    return trophyCount.Get() - GetTierData().TotalFor(GetCurrentTierNumber() - 1);
}

BattlePassRewardState TavoPassManager::GetRewardState(const TavoPassTierData& row) const {
    using enum BattlePassRewardState;
    if (GetAccountType() < row.Kind()) return Locked;
    if (row.tierNumber >= GetCurrentTierNumber()) return UnClaimable;
    return PimloSave::Load(ClaimKey(row.Kind(), row.tierNumber), false) ? Claimed : Claimable;
}

bool TavoPassManager::ClaimReward(const TavoPassTierData& row) {
    if (GetRewardState(row) != BattlePassRewardState::Claimable) return false;
    PimloSave::Save(ClaimKey(row.Kind(), row.tierNumber), true);
    GiverRewards(row.Rewards(), channel, GameInitializer::Instance().earnedTavoPassCoins);
    Report("Claim" + EnumName(row.Kind()), row.tierNumber);
    return true;
}

int TavoPassManager::GetVaultCoinCount() const {
    const bool hasVault = GetAccountType() == TavoPassType::PremimumPass && GetCurrentTierNumber() > TavoPassTierCount;
    return hasVault ? GetCurrentTierNumber() * vaultCoinsPerTier : 0;
}

TavoPassType TavoPassManager::GetAccountType() const {
    return ServiceLocator::Find<ProfileManager>().AccountType();
}

const BundleData& TavoPassManager::BundleOf(TavoPassType kind) const {
    return (kind == TavoPassType::PremimumPass ? tavoPassData.premiumPassData : tavoPassData.noramlPassData).Sold();
}

void TavoPassManager::PurchasePass(TavoPassType kind, PurchaseManager::DonePurchase donePurchase) {
    ServiceLocator::Find<PurchaseManager>().Purchase(
        {BundleOf(kind), "TavoPassPanel", BundleType::Others, {{passGrant, EnumName(kind)}}}, std::move(donePurchase));
}

void TavoPassManager::PromoteAccount(TavoPassType kind, const std::function<void()>& onComplete) {
    ServiceLocator::Find<ProfileManager>().SetAccountType(kind);
    ServiceLocator::Find<StatManager>().AddStat(TavoPassStats::TavopassAccountPromote, 1);
    Call(onComplete);
    EventBroker::CallOnOnSetUpTavoPassUI();
    ServiceLocator::Find<EnergyManager>().PromoteMaxEnergy();
}

int TavoPassManager::GetPromoteCount() const {
    return Promotions() - accountPromoteCount.Get();
}

void TavoPassManager::ResetFreePassCounter() {
    accountPromoteCount.Set(Promotions());
}

}  // namespace nelka
