#include "core/startup/GameInitializer.h"

#include "engine/Failure.h"
#include "engine/Time.h"

namespace nelka {
namespace {

GameInitializer* instance = nullptr;

bool OffersPurchases(const GameData& data) {
    return data.market != Market::GooglePlay || data.inIran.value_or(DeviceClock::ZoneName() == "Asia/Tehran");
}

}  // namespace

GameInitializer::GameInitializer(GameData configuration)
    : gameData(std::move(configuration)), hasPurchase(OffersPurchases(gameData)) {
    instance = this;
}

GameInitializer::~GameInitializer() {
    if (instance == this) instance = nullptr;
}

GameInitializer& GameInitializer::Instance() {
    if (!instance) throw Failure("the game has not been started");
    return *instance;
}

}  // namespace nelka
