#include "events/season_pass/offers/TavoPassSection.h"

#include "core/audio/AudioManager.h"
#include "events/season_pass/SeasonScreens.h"
#include "events/season_pass/offers/PassOffers.h"

namespace nelka {

TavoPassSection::TavoPassSection() {
    SetActive(SeasonPass().IsOnSale());
    node.Set("upgrade", SeasonPass().GetAccountType() != TavoPassType::Normal);
    Self<Button>().OnClick(*this, [this] {
        AudioManager::PlaySound_Tap();
        OpenPassOffer(Guard([this] { SetActive(false); }));
    });
}

}  // namespace nelka
