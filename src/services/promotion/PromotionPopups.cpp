/*
 * Holds the popups behind the promotion slot and the Torvik button. Each takes two presses of one
 * main button: the first opens a page or an ad, the second claims through PromotionManager and
 * closes. Popup_NoPromotion is the exception, with just a countdown to the end of the rest.
 */
#include "services/promotion/PromotionPopups.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/audio/TapButton.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/popups/Popup_TimedMessage.h"
#include "core/time/CountDown.h"
#include "core/time/TrustedCountdown.h"
#include "services/ads/AdManager.h"
#include "services/promotion/PromotionManager.h"

namespace nelka {
namespace {

PromotionManager& Promotions() {
    return ServiceLocator::Find<PromotionManager>();
}

}  // namespace

Task ShowPromotionCountdown(Owner& owner, Label timer, std::function<void()> onEnded) {
    const auto finish = [onEnded](const QDateTime&) {
        // Callers may leave `onEnded` out, and calling an empty std::function throws.
        if (onEnded) onEnded();
    };
    return CountDown(owner, {.end = [] { return Promotions().GetPromotionRestartDate(); },
                             .onTick = ShowTimeLeft(timer, ShortCountdownText),
                             .onEnded = finish});
}

PromotionSlotPopup::PromotionSlotPopup() {
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
    Child<Label>("rewardText").SetNumber(PromotionManager::rewardCount);
}

// Further calls while the popup is already closing stay silent.
void PromotionSlotPopup::Close() {
    if (!IsClosing()) AudioManager::PlaySound_Tap();
    Popup::Close();
}

Popup_Promotion::Popup_Promotion() {
    Child<TapButton>("mainButton").OnClick(*this, [this] {
        // exchange returns the old value while setting the flag: false on the first press, which
        // opens the page, and true on the next, which claims.
        std::exchange(oppenedPromotion, true) ? Claim() : OpenPage();
    });
}

void Popup_Promotion::Setup(const PromotionData& promotionData) {
    // Copied because the manager may replace its record while the popup is open.
    targetURL = promotionData.targetURL;
    Child<RtlLabel>("title").SetText(promotionData.title);
    Child<RtlLabel>("text").SetText(promotionData.promotionText);
    Child<Image>("bannerImage").SetPicture(Promotions().BannerTexture());
}

void Popup_Promotion::OpenPage() {
    PromotionManager::Visit(targetURL);
    Child<Label>("buttonText").SetText(Extention::ToFixFarsi("دریافت"));
    // The sentence spells out the 10 coins, so it has to change together with rewardCount.
    Child<RtlLabel>("buttonInstruction")
        .SetText("روی دکمه زیر بزن و 10 تا سکه‌ات رو بگیر.");
}

// Closes even when GetReward pays nothing, as it does without the trusted time.
void Popup_Promotion::Claim() {
    Promotions().GetReward();
    Close();
}

Popup_CoinAd::Popup_CoinAd() {
    Child<TapButton>("mainButton").OnClick(*this, [this] { OnMainButton(); });
    WhileActive(EventBroker::CoinAdEnd, [this] { OnAdEnd(); });
    WhileActive(EventBroker::CoinAdCancel, [this] { Close(); });
    WhileActive(EventBroker::AdWasntLoaded, [this] { OnAdNotLoaded(); });
}

// Ad events are broadcast, so the test runs at the moment of each event and not when the listener
// is added.
void Popup_CoinAd::WhileActive(Event<>& event, std::function<void()> listener) {
    event.Add(*this, [this, listener] {
        if (node.IsActive() && !IsClosing()) listener();
    });
}

void Popup_CoinAd::OnMainButton() {
    if (panelState == PanelState::AfterWatchinAd) {
        Close();
        return Promotions().GetReward();
    }
    // Shown before the ad is requested, so that a failure reported during ShowAd itself still
    // finds the image on and hides it.
    loadingImage.SetActive(true);
    ServiceLocator::Find<AdManager>().ShowAd(AdType::Coin);
}

// Pays nothing yet: the new state turns the next press of the main button into the claim.
void Popup_CoinAd::OnAdEnd() {
    loadingImage.SetActive(false);
    panelState = PanelState::AfterWatchinAd;
    node.Set("watched", true);
}

// The state stays as it was, so another press asks for an ad again.
void Popup_CoinAd::OnAdNotLoaded() {
    loadingImage.SetActive(false);
    OpenOverlayOnTop<Popup_TimedMessage>().Setup("مشکل اتصال به اینترنت", 2);
}

void Popup_NoPromotion::Setup() {
    ShowPromotionCountdown(*this, Child<Label>("timer"), [this] { Close(); });
}

Popup_TorvikPromotion::Popup_TorvikPromotion() {
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
    Child<Button>("mainButton").OnClick(*this, [this] {
        std::exchange(oppenedPromotion, true) ? Claim() : OpenPage();
    });
    Child<Label>("rewardText").SetNumber(PromotionManager::rewardCount);
    Say("یه خبر خوب!!\n بازی جدید تورویک منتشر شد.\n اگه اهل رقابتی، تورویک رو نصب کن و جایزه بگیر!!!", "بزن بریم!");
}

void Popup_TorvikPromotion::OpenPage() {
    PromotionManager::Visit(Promotions().TorvikPage());
    Say("جایزت آمادست!\n"
        " مرسی که از ما حمایت می‌کنی.\n"
        " امیدواریم از بازی لذت ببری.",
        "دریافت");
}

// Paying raises the update event, on which TorvikPromotionUI finds the flag set and hides its
// button.
void Popup_TorvikPromotion::Claim() {
    Promotions().GetTorvikPromotionReward();
    Close();
}

// The caption goes into a plain Label and so passes through ToFixFarsi first; the RtlLabel gets
// its text as written.
void Popup_TorvikPromotion::Say(const QString& info, const QString& caption) {
    Child<RtlLabel>("infoText").SetText(info);
    Child<Label>("buttonText").SetText(Extention::ToFixFarsi(caption));
}

}  // namespace nelka
