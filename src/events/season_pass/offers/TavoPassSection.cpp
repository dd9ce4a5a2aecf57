#include "events/season_pass/offers/TavoPassSection.h"

#include "core/audio/TapButton.h"
#include "events/season_pass/SeasonScreens.h"
#include "events/season_pass/offers/PassOffers.h"

namespace nelka {

TavoPassSection::TavoPassSection() {
    SetActive(SeasonPass().IsOnSale());
    node.Set("upgrade", SeasonPass().GetAccountType() != TavoPassType::Normal);
    Self<TapButton>().OnClick(*this, [this] { OpenPassOffer(Guard([this] { SetActive(false); })); });
}

}  // namespace nelka
