/*
 * Loads the gem cards from content, places each against a level index, and pays its coins once.
 * The claim is a saved flag under the card's ID, separate from the state, which is computed anew
 * on each call.
 */
#include "home/album/gems/GemCardData.h"

#include "core/ServiceLocator.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Art.h"
#include "engine/Assets.h"
#include "server/save/PimloSave.h"

namespace nelka {

NELKA_RECORD(GemCardData, cardID, gemName, picture, tone, minLevel, maxLevel, coinValue)

namespace {

struct GemCards : std::vector<GemCardData> {
    void Check() const {
        for (const GemCardData& card : *this) {
            Require(Art::Exists(card.picture), card.cardID + ": picture", "there is no such picture");
            // Keeps the range at least one level long, which GemCard relies on when it divides by
            // the length.
            Require(card.minLevel <= card.maxLevel, card.cardID + ": maxLevel", "must not be below minLevel");
        }
    }
};

}  // namespace

std::vector<GemCardData> GemCardData::LoadAll() {
    return LoadContent<GemCards>("gem_cards.json");
}

CardState GemCardData::StateAt(int levelIndex) const {
    // Level maxLevel itself must be won: for 10 to 19, index 19 is still Unlock and 20 is
    // Achieved.
    if (maxLevel < levelIndex) return CardState::Achieved;
    return levelIndex < minLevel ? CardState::Lock : CardState::Unlock;
}

bool GemCardData::IsClaimed() const {
    return PimloSave::Load(cardID, false);
}

void GemCardData::Claim() const {
    if (IsClaimed()) return;
    // The flag is what makes a second call return early, so cardID must be unique among the cards.
    PimloSave::Save(cardID, true);
    ServiceLocator::Find<CurrencyManager>().UpdateCurrency(CurrencyType::COIN, coinValue, "Others");
}

}  // namespace nelka
