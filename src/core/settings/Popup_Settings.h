#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// The sound switches, the account's auto-save, and the ways to support, friends and gifts.
class Popup_Settings : public Popup {
public:
    Popup_Settings();

    using Popup::Close;
    void Close() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void SupportButton();
    void InviteButton();
    void InstagramButton();
    void GiftCodeButton();

    Button instagramButton = Child<Button>("instagramButton");
};

}  // namespace nelka
