#pragma once

#include <QDateTime>

#include "core/IService.h"
#include "core/content/Banner.h"
#include "core/startup/StoredCounter.h"
#include "economy/purchase/PurchaseManager.h"
#include "engine/Node.h"
#include "events/season_pass/TavoPassData.h"

namespace nelka {

enum class BattlePassRewardState { None = 0, Claimed = 1, Claimable = 2, UnClaimable = 4, Locked = 8 };

enum class TavoPassStats { None, TavoPassCupsClaimed, TavopassAccountPromote };
NELKA_ENUM(TavoPassStats, None, TavoPassCupsClaimed, TavopassAccountPromote)

/// What becomes of the pass's strip once the player has seen its offer.
enum class AfterPassOffer { Hides, Stays };

/// The strip with which another screen advertises the pass, lent in the place of `marker`: a hidden item of that
/// screen's row or column, whose width the strip takes if it has one. It shows only while a better pass is on sale.
void PlaceTavoPassSection(const Node& marker, AfterPassOffer afterOffer = AfterPassOffer::Hides);

/// The season pass, "the golden road": for a week, won levels earn trophies (painted eggs) that climb a ladder of
/// tiers, each with rewards for the free pass or a bought one.
class TavoPassManager : public IService {
public:
    static constexpr int unlockAtLevel = 50;
    static constexpr int TavoPassTierCount = TavoPassTiers::lastTier;
    static constexpr int maxTrophieForLevel = 3;
    static constexpr int RequiredPromotesToGetFreePass = 4;
    static inline const QString channel = "RewardTavoPass";

    TavoPassManager();

    // The season

    /// The player has reached the pass, it is switched on for them, and purchases are offered.
    static bool IsAvailable();
    /// The player has reached the pass and, by the device's clock, a season runs: won levels earn trophies.
    bool IsRunning() const;
    /// Whether other screens may advertise a better pass.
    bool IsOnSale() const;
    /// Invalid before the first season.
    QDateTime GetFinishDate() const;
    /// Pays the vault and starts the next season. `now` is the trusted time. Button and panel hear of it through
    /// OnSetUpTavoPassUI, whichever of them noticed the end.
    void SetUpNewEvent(const QDateTime& now);

    // Trophies and tiers

    int GetClaimableTrophieCount() const { return levelTrophies.Get(); }
    /// A level was lost or abandoned.
    void SubtractClaimableTrophie();
    /// Collects a won level's trophies, whether or not a season runs.
    void ClaimTrophie();
    /// A level was won. Gives the trophies that it earned, before any doubling; 0 outside a season.
    int SettleWin();
    /// The tier being worked on; all below it are reached.
    int GetCurrentTierNumber() const { return tierNumber.Get(); }
    int GetCurrentTierTrophie() const;
    int GetTierTrophie(int tier) const { return GetTierData().CostOf(tier); }
    const TavoPassTiers& GetTierData() const { return tavoPassData.tavoPassTiers; }

    // Rewards

    BattlePassRewardState GetRewardState(const TavoPassTierData& row) const;
    /// Grants the whole row, if it can be claimed.
    bool ClaimReward(const TavoPassTierData& row);
    int GetVaultCoinCount() const;

    // Kinds of pass

    TavoPassType GetAccountType() const;
    const BundleData& BundleOf(TavoPassType kind) const;
    /// The account is promoted with the payment, whatever has become of the screen that asked.
    void PurchasePass(TavoPassType kind, PurchaseManager::DonePurchase donePurchase);
    void PromoteAccount(TavoPassType kind, const std::function<void()>& onComplete = {});
    /// The promotions that count towards the next free pass.
    int GetPromoteCount() const;
    bool CanGetFreePass() const { return GetPromoteCount() >= RequiredPromotesToGetFreePass; }
    void ResetFreePassCounter();

    // What the screens have shown

    StoredFlag mustGetNotified{"TAVO-PASS-NOTIF", true};
    StoredFlag mustShowIntroPanel{"TAVO-PASS-SHOW-INTRO-PANEL", true};
    StoredFlag showCupAnimation{"TAVO-PASS-SHOW-CUP-IN-MAIN-MENU"};
    StoredCounter lastShownProgress{StoredCounter::Device, "TAVO-PASS-LAST-SHOWN-PROGRESS-KEY"};
    StoredCounter lastShownTierNumber{StoredCounter::Device, "TAVO-PASS-LAST-SHOWN-Tier-NUMBER"};
    bool tavoPassShownInSession = false;

    Banner banner{"TavopassBanner.png", {1500, 826}};
    Banner smallBanner{"TavopassSmallBanner.png", {1202, 707}};

private:
    /// Buying a pass promotes the account, also when the purchase is granted again at the next start.
    void DefinePassGrant();
    void PayVault();
    void ResetSeason();
    void UpdateTrophies();

    const TavoPassData tavoPassData;
    StoredCounter tierNumber{StoredCounter::Synced, "TAVO-PASS-TIER-NUMBER", 1};
    StoredCounter trophyCount{StoredCounter::Synced, "TAVO-PASS-TROPHIE-COUNT"};
    StoredCounter levelTrophies{StoredCounter::Synced, "TAVO-PASS-CURRENT-LEVEL-TROPHIE"};
    StoredCounter accountPromoteCount{StoredCounter::Device, "TAVO-PASS-PROMOTE-START-NUM"};
    /// A pass that is granted while its purchase is not yet on disk.
    std::optional<TavoPassType> passOnItsWay;
};

}  // namespace nelka
