#include "home/album/gems/GemCardData.h"

#include "core/ServiceLocator.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Assets.h"
#include "server/save/PimloSave.h"

namespace nelka {

NELKA_RECORD(GemCardData, cardID, gemName, picture, tone, minLevel, maxLevel, coinValue)

std::vector<GemCardData> GemCardData::LoadAll() {
    return LoadContent<std::vector<GemCardData>>("gem_cards.json");
}

CardState GemCardData::StateAt(int levelIndex) const {
    if (maxLevel < levelIndex) return CardState::Achieved;
    return levelIndex < minLevel ? CardState::Lock : CardState::Unlock;
}

bool GemCardData::IsClaimed() const {
    return PimloSave::Load(cardID, false);
}

void GemCardData::Claim() const {
    if (IsClaimed()) return;
    PimloSave::Save(cardID, true);
    ServiceLocator::Find<CurrencyManager>().UpdateCurrency(CurrencyType::COIN, coinValue, "Others");
}

}  // namespace nelka
