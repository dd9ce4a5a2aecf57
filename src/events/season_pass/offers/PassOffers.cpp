/*
 * Sells the paid passes in popups that share one base: it shows the banner, counts the season
 * down, prices the buttons and starts the purchase. The popups differ in the buttons that they
 * pass to Sell. Closing by button, by the season's end or after a purchase goes through the
 * virtual Close, which tells the opener. OpenPassOffer picks the popup by the pass that the player
 * holds, OpenPassOfferFor by the pass that is needed.
 */
#include "events/season_pass/offers/PassOffers.h"

#include "core/Call.h"
#include "core/audio/AudioManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "economy/purchase/PurchaseTexts.h"
#include "events/season_pass/SeasonScreens.h"

namespace nelka {

PassOfferPopup::PassOfferPopup() {
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
}

void PassOfferPopup::SetUp(std::function<void()> onClose) {
    onPanelClose = std::move(onClose);
    ShowBanner(Child<Image>("bannerIcon"), SeasonPass().smallBanner);
    TrustedCountdown season = SeasonCountdown(Child<Label>("timerText"));
    // The end of this season: the home screen behind may start the next one first.
    season.end = [end = SeasonPass().GetFinishDate()] { return end; };
    season.onEnded = [this](const QDateTime&) { Close(); };
    countdown = CountDown(*this, season);
}

void PassOfferPopup::Close() {
    // Close can be asked for again while the popup is closing, as when the season ends just then;
    // the check keeps onPanelClose from running twice.
    if (IsClosing()) return;
    Call(onPanelClose);
    Popup::Close();
}

void PassOfferPopup::Sell(TavoPassType kind, const QString& buttonName) {
    const Button button = Child<Button>(buttonName);
    button.SetText(PriceText(SeasonPass().BundleOf(kind)));
    button.OnClick(*this, [this, kind] { Purchase(kind); });
}

void PassOfferPopup::Purchase(TavoPassType kind) {
    if (ServiceLocator::Find<PurchaseManager>().IsPurchasing()) return;
    AudioManager::PlaySound_Tap();
    // The callback only serves the popup: the promotion comes with the purchase's own grant, so it
    // does not depend on this screen.
    SeasonPass().PurchasePass(kind, Guard([this](bool success, PurchaseFailReason, const BundleData&) {
                                  Close();
                                  if (!success) ShowPurchaseFailed();
                              }));
}

Popup_Promote::Popup_Promote() {
    Sell(TavoPassType::BattlePass, "normalButton");
    Sell(TavoPassType::PremimumPass, "premiumButton");
}

void Popup_Promote::Close() {
    // Checked before the base closes, so that a repeated call makes no second sound.
    if (!IsClosing()) AudioManager::PlaySound_Tap();
    PassOfferPopup::Close();
}

void OpenPassOffer(std::function<void()> onPanelClose) {
    switch (SeasonPass().GetAccountType()) {
        case TavoPassType::Normal: return OpenOverlayOnTop<Popup_Promote>().SetUp(std::move(onPanelClose));
        case TavoPassType::BattlePass: return OpenOverlayOnTop<Popup_PromoteToPremium>().SetUp(std::move(onPanelClose));
        // No popup opens here, so onPanelClose is not called either.
        case TavoPassType::PremimumPass: return;
    }
}

void OpenPassOfferFor(TavoPassType kind) {
    if (kind == TavoPassType::PremimumPass) return OpenOverlayOnTop<Popup_PromoteToPremium>().SetUp();
    OpenOverlayOnTop<Popup_PromoteToTavoPass>().SetUp();
}

}  // namespace nelka
