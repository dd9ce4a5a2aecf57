#pragma once

#include "engine/Behaviour.h"

namespace nelka {

class CurrencyCounter;
class GemCard;
struct GemCardData;

/// The album's gem tab. It fills when it is first shown, and then offers the coins of every card not yet claimed.
class GemManager : public Behaviour {
public:
    explicit GemManager(CurrencyCounter& coinCounter);

private:
    void Start() override;
    Task Fill();
    GemCard& MakeCard(const GemCardData& data);
    Task OfferRewards(std::vector<GemCard*> achieved);
    void OfferReward(std::vector<const GemCard*> unclaimed, size_t index);
    Task CollectCoins(const GemCard* card);

    CurrencyCounter& coinCounter;
};

}  // namespace nelka
