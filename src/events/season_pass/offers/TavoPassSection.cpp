#include "events/season_pass/offers/TavoPassSection.h"

#include "core/audio/TapButton.h"
#include "events/season_pass/SeasonScreens.h"
#include "events/season_pass/offers/PassOffers.h"

namespace nelka {

TavoPassSection::TavoPassSection(AfterOffer afterOffer) {
    Refresh();
    Self<TapButton>().OnClick(*this, [this, afterOffer] {
        OpenPassOffer(Guard([this, afterOffer] { afterOffer == AfterOffer::Stays ? Refresh() : SetActive(false); }));
    });
}

void TavoPassSection::Refresh() {
    SetActive(SeasonPass().IsOnSale());
    node.Set("upgrade", SeasonPass().GetAccountType() != TavoPassType::Normal);
}

}  // namespace nelka
