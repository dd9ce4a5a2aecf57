/*
 * Runs the pass's main screen: the ladder of tier rows, the progress bar, the vault and the free
 * pass. SetUp rebuilds it all, at the opening and again on OnSetUpTavoPassUI, which a new season
 * and a promotion both call. It needs the trusted time; without it the list stays empty and the
 * player is asked to connect. Rows are made on demand by RowOf, first those in sight, then the
 * rest over several frames, while the animation plays the climb from the last shown tier to the
 * current one.
 */
#include "events/season_pass/panel/Panel_TavoPass.h"

#include "core/EventBroker.h"
#include "core/audio/AudioManager.h"
#include "core/audio/TapButton.h"
#include "core/startup/GameInitializer.h"
#include "core/time/TrustedCountdown.h"
#include "engine/Persian.h"
#include "events/common/EventRewards.h"
#include "events/season_pass/Popup_TavoPassFlow.h"
#include "events/season_pass/SeasonScreens.h"
#include "events/season_pass/offers/PassOffers.h"
#include "events/season_pass/panel/Panel_TavoPass_Tier.h"
#include "events/season_pass/panel/PassCloud.h"
#include "services/analytics/BIManager.h"

namespace nelka {

namespace {

constexpr int lastTier = TavoPassManager::TavoPassTierCount;
/// From this tier on the bar reads "complete", and the vault's bar is full.
constexpr int completeTier = 30;
// The coins of completeTier: 30 tiers at the manager's 20 coins each. The three numbers must
// change together.
constexpr int fullVaultCoins = 600;
/// Rows that the list shows at once, about the one that it opens at.
constexpr int tiersInSight = 5;

}  // namespace

Panel_TavoPass::Panel_TavoPass() : cloud(Child<PassCloud>("cloud")) {
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
    Child<Button>("infoButton").OnClick(*this, FlowPopup::Open<Popup_TavoPassFlow>);
    freePassButton.OnClick(*this, &Panel_TavoPass::ClaimFreePass);
    As<TapButton>(promoteButton).OnClick(*this, [] { OpenPassOffer(); });
    Child<TapButton>("listRetryButton").OnClick(*this, &Panel_TavoPass::SetUp);
    EventBroker::OnSetUpTavoPassUI.Add(*this, &Panel_TavoPass::SetUp);
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign("LiveOps", "TavoPass", "Open");
}

void Panel_TavoPass::SetUp() {
    // The tasks use the rows, so they stop before the rows are destroyed.
    tierMaking.Stop();
    countdown.Stop();
    progressAnimation.Stop();
    panel_TavoPass_Tiers.clear();
    tierSection.DestroyChildren();
    ShowAccount();
    // Without the time the season may be over unnoticed, and the next one would wipe a pass that is taken now.
    for (const Button& button : {promoteButton, freePassButton}) button.SetInteractable(TrustedNow().has_value());
    if (!TrustedNow()) return AskForTheTime();
    scrollRect.SetStatus(ScrollList::Status::Ready);
    // One slot for each tier from 0 to 20. RowOf indexes this list, so it must not be called
    // before this.
    panel_TavoPass_Tiers.assign(lastTier + 1, nullptr);
    // The last shown tier may lie beyond the table or above the current one: 24 shown and 24
    // reached open at 20.
    const int opening =
        std::clamp(std::min(SeasonPass().lastShownTierNumber.Get(), SeasonPass().GetCurrentTierNumber()), 0, lastTier);
    MakeTiersInSight(opening);
    tierMaking = MakeTheOtherTiers(opening);
    countdown = CountDown(*this, RenewingSeasonCountdown(timerText));
    progressAnimation = PlayAnimaiton();
}

void Panel_TavoPass::AskForTheTime() {
    scrollRect.SetStatus(ScrollList::Status::Loading);
    OpenPassNeedsInternet({.onSuccess = Guard([this] { SetUp(); }),
                           .onClose = Guard([this] { Close(); }),
                           .onFailure = Guard([this] { scrollRect.SetStatus(ScrollList::Status::Offline); })});
}

void Panel_TavoPass::Close() {
    if (IsClosing()) return;
    AudioManager::PlaySound_Tap();
    // The channel and the coin tally are those that ClaimReward grants with. The check above keeps
    // this to once per closing.
    FlyEventRewardsHome(TavoPassManager::channel, GameInitializer::Instance().earnedTavoPassCoins);
    Panel::Close();
}

void Panel_TavoPass::ShowAccount() {
    const TavoPassManager& pass = SeasonPass();
    promoteButton.SetActive(pass.GetAccountType() != TavoPassType::PremimumPass);
    node.Set("kind", int(pass.GetAccountType()));
    freePassButton.Set("promotions", pass.GetPromoteCount());
    freePassButton.Set("shines", pass.CanGetFreePass() && pass.GetAccountType() == TavoPassType::Normal);
    ShowVault();
}

void Panel_TavoPass::ShowVault() {
    const int coins = SeasonPass().GetVaultCoinCount();
    // Waits for the last shown tier to pass the table, so the vault appears only after the climb
    // has been played; PlayAnimaiton then calls this again. At tier 21 the bar stands at 420 / 600
    // = 0.7.
    const bool isShown = coins > 0 && SeasonPass().lastShownTierNumber.Get() > lastTier;
    vaultProgressBar.SetActive(isShown);
    vaultProgressBar.SetValue(double(coins) / fullVaultCoins);
    tavoPassProgressText.SetText(QString("%1/%2").arg(fullVaultCoins).arg(coins));
    bGImage.SetPicture(isShown ? "season_pass/vault" : "banners/season_pass");
    if (!isShown) ShowBanner(bGImage, SeasonPass().banner);
}

void Panel_TavoPass::ClaimFreePass() {
    AudioManager::PlaySound_Tap();
    TavoPassManager& pass = SeasonPass();
    if (!pass.CanGetFreePass()) {
        // The text spells out the 4 of RequiredPromotesToGetFreePass, so both must change
        // together.
        cloud.Show(freePassButton, "4 بار اشتراک مسیر طلایی رو بخر تا یک اشتراک رایگان بگیری");
    } else if (pass.GetAccountType() != TavoPassType::Normal) {
        cloud.Show(freePassButton,
                   "با شروع دور بعدی مسیر طلایی، روی این دکمه بزن تا یک مسیر طلایی ویژه مهمون ما باشی!");
    } else {
        // PromoteAccount counts this promotion too and then runs the callback, before the panel is
        // redrawn. With 4 counted it becomes 5, and the reset brings it to 0; a reset made earlier
        // would leave 1.
        pass.PromoteAccount(TavoPassType::PremimumPass, [&pass] { pass.ResetFreePassCounter(); });
    }
}

Task Panel_TavoPass::PlayAnimaiton() {
    const int lastShown = SeasonPass().lastShownTierNumber.Get();
    const int current = SeasonPass().GetCurrentTierNumber();
    tierNumber.SetNumber(lastShown);
    co_await NextFrame();
    scrollRect.SetOffset(SnapTo(std::min(lastShown, current)));
    // No tier was climbed, so only the trophies within the tier are animated.
    if (lastShown >= current) {
        co_await SetUpProgressBar();
        co_return;
    }
    co_await PlayCompletedTiers(lastShown, current);
    // Stored only after the climb has played: if it is stopped earlier, the next opening starts
    // again from the same tier.
    SeasonPass().lastShownTierNumber.Set(current);
    if (current <= lastTier) {
        PropertyTo(scrollRect, "contentY", SnapTo(current), 1);
        RowOf(current).PlayTierSelectAnimation();
    }
    ShowVault();
    co_await SetUpProgressBar();
}

Task Panel_TavoPass::PlayCompletedTiers(int from, int to) {
    const int cost = SeasonPass().GetTierTrophie(from);
    // Tier 0 costs nothing: meanwhile the bar shows the way to tier 1.
    co_await FillBar(SeasonPass().lastShownProgress.Get(), cost, SeasonPass().GetTierTrophie(std::max(from, 1)));
    // The next tier's bar starts empty, from which SetUpProgressBar fills it.
    SeasonPass().lastShownProgress.Set(0);
    // The extra tiers have no rows to animate.
    if (from > lastTier) co_return;
    co_await RowOf(from).PlayTierDeselectAnimation();
    // Going from 18 to 23 fills rows 18, 19 and 20; going from 18 to 20 fills 18 and 19, as 20 is
    // still being worked on.
    for (int tier = from; tier < std::min(to, lastTier + 1); ++tier) co_await RowOf(tier).FillProgressWithAnimation();
}

Task Panel_TavoPass::SetUpProgressBar() {
    TavoPassManager& pass = SeasonPass();
    tierNumber.SetNumber(pass.lastShownTierNumber.Get());
    if (pass.GetCurrentTierNumber() >= completeTier) {
        TierProgress.SetValue(1);
        TierProgressText.SetText("تکمیل");
        co_return;
    }
    const int trophies = pass.GetCurrentTierTrophie();
    co_await FillBar(pass.lastShownProgress.Get(), trophies, pass.GetTierTrophie(pass.GetCurrentTierNumber()));
    pass.lastShownProgress.Set(trophies);
}

// Needs a maximum above 0, as it divides by it. A current value above the target shows the target
// at once, so the bar never runs backwards. With 3, 7 and 10 it starts at 0.3 and reaches 0.7 in a
// second.
Task Panel_TavoPass::FillBar(int current, int target, int maximum) {
    const auto show = [this, maximum](double value) {
        TierProgress.SetValue(value / maximum);
        TierProgressText.SetText(QString("%1/%2").arg(maximum).arg(std::min(int(value), maximum)));
    };
    show(std::min(current, target));
    if (current < target) co_await Tween::Value(*this, current, target, 1, show).SetEase(Ease::Linear);
}

/// The panel opens at `middle`: the rows around it are made at once, and the vault's card after the last of them.
void Panel_TavoPass::MakeTiersInSight(int middle) {
    // Opening at 10 makes rows 8 to 12. Near the ends RowOf clamps: opening at 0 asks for -2 to 2
    // and makes 0 to 2.
    for (int tier = middle - tiersInSight / 2; tier <= middle + tiersInSight / 2; ++tier) RowOf(tier);
    // The full height for all 21 rows is set from one of them, before the others exist.
    tierSection.Set("height", (lastTier + 1) * RowOf(middle).node.Size().height());
    if (middle + tiersInSight / 2 >= lastTier) vaultCard.Set("active", true);
}

/// The rows out of sight follow a few a frame, the nearest first.
Task Panel_TavoPass::MakeTheOtherTiers(int middle) {
    // At most two rows a frame, one on each side. Opening at 10, the first two rounds find their
    // rows made, and the third makes 7 and 13.
    for (int distance = 1; distance <= lastTier; ++distance) {
        co_await NextFrame();
        for (const int tier : {middle - distance, middle + distance}) {
            if (tier >= 0 && tier <= lastTier) RowOf(tier);
        }
    }
    vaultCard.Set("active", true);
}

double Panel_TavoPass::SnapTo(int tier) {
    return scrollRect.OffsetOf(RowOf(tier).node);
}

// Gives the tier's row, making it on first use; a tier outside the table gives the nearest row.
// The new row's place is the number of rows already made below it: with 8 to 12 present, 7 goes to
// place 0 and 13 to place 5.
Panel_TavoPass_Tier& Panel_TavoPass::RowOf(int tier) {
    tier = std::clamp(tier, 0, lastTier);
    // A reference to the slot itself, so that the assignment below stores the new row in the list.
    Panel_TavoPass_Tier*& row = panel_TavoPass_Tiers[tier];
    if (row) return *row;
    row = &InstantiateInState<Panel_TavoPass_Tier>({{"number", tier}}, tierSection, tier, cloud);
    // The finder counts the rows in the order of their tiers.
    row->node.SetSiblingIndex(int(std::count_if(panel_TavoPass_Tiers.begin(), panel_TavoPass_Tiers.begin() + tier,
                                                [](const Panel_TavoPass_Tier* made) { return made; })));
    return *row;
}

}  // namespace nelka
