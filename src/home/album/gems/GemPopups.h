#pragma once

#include "core/overlay/Overlay.h"
#include "home/album/gems/GemCardData.h"

namespace nelka {

class GemCard;

// The pager ignores touches that begin on an overlay, so none of these needs a swipe blocker.

/// Presents an achieved card. It leaves only through the claim.
class Popup_GemRewardClaim : public Popup {
public:
    void Setup(const GemCardData& card, std::function<void()> CollectCoins);

private:
    const Button popupButton = Child<Button>("claimButton");
};

/// Lifts a card out of the list and shows it enlarged, until a tap puts it back.
class Popup_GemAnimation : public Popup {
public:
    void Setup(const GemCard& listed);
    using Popup::Close;
    void Close() override;

private:
    Task Enlarge();
    Task PutBack();

    Node original;
    const Node card = Child<Node>("card");
    const Button popupButton = Child<Button>("popupButton");
    SoleTask flight;
    bool isGoingBack = false;
};

/// Explains the gem album.
class Popup_GemFlow : public Popup {
public:
    Popup_GemFlow();
};

}  // namespace nelka
