#include "core/startup/GameInitializer.h"

#include "core/ServiceLocator.h"
#include "core/content/AssetLoader.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"
#include "server/NakamaManager.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

GameInitializer* instance = nullptr;

bool OffersPurchases(const GameData& data) {
    return data.market != Market::GooglePlay || data.inIran.value_or(DeviceClock::ZoneName() == "Asia/Tehran");
}

void RecordVersionCode(int code) {
    auto codes = DeviceStore::Load(SaveAndLoadData::playerClientVersionCodes, std::vector<int>());
    if (std::ranges::count(codes, code) > 0) return;
    codes.push_back(code);
    DeviceStore::Save(SaveAndLoadData::playerClientVersionCodes, codes);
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

void GameInitializer::OnServicesRegistered() {
    currentGameState = GameStates::Start;
    ServiceLocator::Find<BIManager>().Setup(ServiceLocator::Find<NakamaManager>());
    ServiceLocator::Find<AssetLoader>().TryDownloadRemoteLevels();
    RecordVersionCode(gameData.clientVersionCode);
}

}  // namespace nelka
