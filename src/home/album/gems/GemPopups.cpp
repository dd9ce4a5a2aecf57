/*
 * Presents gem cards in popups: one for claiming, one that enlarges a listed card, one that
 * explains. The enlarging popup flies its own copy from the listed card's place to the centre and
 * back, with the listed card invisible meanwhile.
 */
#include "home/album/gems/GemPopups.h"

#include "home/album/gems/GemCard.h"

namespace nelka {
namespace {

constexpr double duration = 0.2;

}  // namespace

void Popup_GemRewardClaim::Setup(const GemCardData& card, std::function<void()> CollectCoins) {
    Child<GemCard>("card", card);
    popupButton.Set("price", Extention::ToFixFarsi(card.coinValue));
    popupButton.OnClick(*this, [this, CollectCoins] {
        // Runs before Close, so the caller can queue its next popup while this one is still open.
        CollectCoins();
        Close();
    });
}

void Popup_GemAnimation::Setup(const GemCard& listed) {
    Attach<GemCard>(card, listed.data);
    original = listed.node;
    popupButton.OnClick(*this, [this] { Close(); });
    flight = Enlarge();
}

Task Popup_GemAnimation::Enlarge() {
    co_await Until([this] { return node.IsActive(); });
    // Only made transparent, so it remains in the list and PutBack can read its position and size.
    original.SetOpacity(0);
    card.SetActive(true);
    card.SetScreenPosition(original.ScreenPosition());
    // Matches the listed width: 200 in the list against 400 here starts at 0.5.
    card.SetScale(original.Size().width() / card.Size().width());
    FadeTo(Child<Node>("background"), 1, duration);
    ScaleTo(card, 1, duration);
    co_await MoveOnScreenTo(card, node.ScreenPosition(), duration);
    popupButton.SetInteractable(true);
}

void Popup_GemAnimation::Close() {
    // The first call sets the flag; later ones do nothing, so the return flight starts once.
    if (!std::exchange(isGoingBack, true)) flight = PutBack();
}

Task Popup_GemAnimation::PutBack() {
    // Enlarge's tweens may still be running and would pull against those below.
    card.StopTweens();
    FadeTo(Child<Node>("background"), 0, duration);
    ScaleTo(card, original.Size().width() / card.Size().width(), duration);
    co_await MoveOnScreenTo(card, original.ScreenPosition(), duration);
    original.SetOpacity(1);
    Popup::Close();
}

Popup_GemFlow::Popup_GemFlow() {
    for (const char* name : {"closeButton", "okButton"}) Child<Button>(name).OnClick(*this, [this] { Close(); });
}

}  // namespace nelka
