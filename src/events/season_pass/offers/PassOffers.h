#pragma once

#include "core/overlay/Overlay.h"
#include "events/season_pass/TavoPassType.h"

namespace nelka {

/// Sells one or both of the paid passes, for as long as the season lasts.
class PassOfferPopup : public Popup {
public:
    PassOfferPopup();

    /// `onPanelClose` runs however the popup closes; wrap it in the opener's Guard.
    void SetUp(std::function<void()> onPanelClose = {});
    void Close() override;

protected:
    void Sell(TavoPassType kind, const QString& buttonName);

private:
    void Purchase(TavoPassType kind);

    std::function<void()> onPanelClose;
    SoleTask countdown;
};

/// Both passes, side by side.
class Popup_Promote : public PassOfferPopup {
public:
    Popup_Promote();
    void Close() override;
};

class Popup_PromoteToTavoPass : public PassOfferPopup {
public:
    Popup_PromoteToTavoPass() { Sell(TavoPassType::BattlePass, "normalButton"); }
};

class Popup_PromoteToPremium : public PassOfferPopup {
public:
    Popup_PromoteToPremium() { Sell(TavoPassType::PremimumPass, "premiumButton"); }
};

/// Offers, on top, every pass that is better than the player's; nothing when they have the best.
void OpenPassOffer(std::function<void()> onPanelClose = {});
/// Offers, on top, the paid pass that something locked needs.
void OpenPassOfferFor(TavoPassType kind);

}  // namespace nelka
