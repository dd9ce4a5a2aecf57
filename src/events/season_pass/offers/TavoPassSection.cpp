/*
 * Places and runs the strip that advertises the pass on other screens. A tap opens the offer that
 * fits the player's pass; when that closes, the strip either hides or is refreshed, which shows
 * the upgrade look after a first purchase and hides it once the best pass is held.
 */
#include "events/season_pass/offers/TavoPassSection.h"

#include "core/audio/TapButton.h"
#include "events/season_pass/SeasonScreens.h"
#include "events/season_pass/offers/PassOffers.h"

namespace nelka {

void PlaceTavoPassSection(const Node& marker, AfterPassOffer afterOffer) {
    // Under the name that the strip had when screens declared it themselves.
    QVariantMap state{{"objectName", "tavoPassSection"}};
    // A marker without a width, or with 0, leaves the strip its own.
    if (const double width = marker.Get("width").toDouble(); width > 0) state["width"] = width;
    InstantiateInState<TavoPassSection>(state, marker.Parent(), afterOffer).node.StackAfter(marker);
}

TavoPassSection::TavoPassSection(AfterPassOffer afterOffer) {
    Refresh();
    Self<TapButton>().OnClick(*this, [this, afterOffer] {
        OpenPassOffer(
            Guard([this, afterOffer] { afterOffer == AfterPassOffer::Stays ? Refresh() : SetActive(false); }));
    });
}

void TavoPassSection::Refresh() {
    SetActive(SeasonPass().IsOnSale());
    node.Set("upgrade", SeasonPass().GetAccountType() != TavoPassType::Normal);
}

}  // namespace nelka
