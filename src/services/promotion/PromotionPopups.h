#pragma once

#include "core/overlay/Overlay.h"
#include "engine/Event.h"

namespace nelka {

struct PromotionData;

/// Counts down in a label until the slot has rested.
Task ShowPromotionCountdown(Owner& owner, Label timer, std::function<void()> onEnded = {});

/// A popup of the promotion slot: it closes with a tap's sound.
class PromotionSlotPopup : public Popup {
public:
    PromotionSlotPopup();

    using Popup::Close;
    void Close() override;
};

/// The sponsor. The first press opens its page, and the second takes the coins.
class Popup_Promotion : public PromotionSlotPopup {
public:
    Popup_Promotion();
    void Setup(const PromotionData& promotionData);

private:
    void OpenPage();
    void Claim();

    QString targetURL;
    bool oppenedPromotion = false;
};

/// Coins for an ad. The first press shows the ad, and one after its end takes the coins.
class Popup_CoinAd : public PromotionSlotPopup {
public:
    Popup_CoinAd();

private:
    enum class PanelState { BeforWatchingAd, AfterWatchinAd };

    void OnMainButton();
    void OnAdEnd();
    void OnAdNotLoaded();
    /// One that waits behind another popup has asked for no ad.
    void WhileActive(Event<>& event, std::function<void()> listener);

    const Node loadingImage = Child<Node>("loadingImage");
    PanelState panelState = PanelState::BeforWatchingAd;
};

/// Tells how long the slot still rests, and closes when that is over.
class Popup_NoPromotion : public PromotionSlotPopup {
public:
    void Setup();
};

/// Our other game. The first press opens its store page, and the second takes the coins.
class Popup_TorvikPromotion : public Popup {
public:
    Popup_TorvikPromotion();

private:
    void OpenPage();
    void Claim();
    void Say(const QString& info, const QString& caption);

    bool oppenedPromotion = false;
};

}  // namespace nelka
