#include "app/Services.h"

#include "app/ServiceList.h"

namespace nelka {
namespace {

/// Makes the game's services from their list. Most need their constructor alone; those below need more.
class GameServiceMaker {
public:
    explicit GameServiceMaker(const GameData& gameData)
        : gameData(gameData), analytics(std::make_unique<BIManager>(gameData.market, gameData.sandbox)) {}

    template <class T>
    void operator()() {
        MakeService<T>();
    }

private:
    const GameData& gameData;
    /// Made first, since the server's client reports to it, and registered in its place.
    std::unique_ptr<BIManager> analytics;
};

template <>
void GameServiceMaker::operator()<PimloSave>() {
    ServiceLocator::Create<PimloSave>().Patch();
}

template <>
void GameServiceMaker::operator()<NakamaManager>() {
    ServiceLocator::Create<NakamaManager>(gameData.nakamaConfigData, *analytics);
    ServiceLocator::Find<PimloSave>().GetPlayerProgress();
}

template <>
void GameServiceMaker::operator()<BIManager>() {
    ServiceLocator::Register(std::move(analytics));
}

template <>
void GameServiceMaker::operator()<TimeManager>() {
    ServiceLocator::Create<TimeManager>().GetServerTime();
}

template <>
void GameServiceMaker::operator()<ServiceManager>() {
    ServiceLocator::Create<ServiceManager>().GetServiceData();
}

}  // namespace

void RegisterServices(const GameData& gameData) {
    ForEachService(GameServiceMaker(gameData));
}

}  // namespace nelka
