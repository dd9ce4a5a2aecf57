/*
 * Keeps the stock, prices and free periods of the power-ups, and the stock and selection of the
 * pre-level boosters. Counts go to PimloSave and the flags of unannounced periods to DeviceStore,
 * while the armed free uses and the booster selection live only in memory. A free use needs both a
 * running period and its armed bit, so a new level must arm it again through
 * ResetLimitedTimePowerUp.
 */
#include "play/powerups/PowerupManager.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/startup/GameInitializer.h"
#include "core/time/StoredPeriod.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

const QString unannouncedKey = "GOLDEN-POWERUP-KEY";

struct PowerupRules {
    QString countKey;
    int defaultCount;
    int price;
    int raisedPrice;  ///< For the players of the price experiment.
    StoredPeriod period;
};

// Returns null for a type without rules, which callers must test. The pointer stays valid, as the
// table is built once and never changes.
const PowerupRules* RulesOf(Powerups type) {
    using namespace SaveAndLoadData;
    static const std::map<Powerups, PowerupRules> table{
        {Powerups::Stash, {stashNumberID, 0, 45, 50, StoredPeriod("LIMITED-STASH-KEY")}},
        {Powerups::Undo, {undoNumberID, 0, 10, 10, StoredPeriod("LIMITED-UNDO-KEY")}},
        {Powerups::Shuffle, {shuffleNumberID, 0, 20, 30, StoredPeriod("LIMITED-SHUFFLE-KEY")}},
        {Powerups::Magnet, {magnetNumberID, 1, 40, 40, StoredPeriod("LIMITED-MAGNET-KEY")}},
    };
    return table.contains(type) ? &table.at(type) : nullptr;
}

// One bit for each type: value 3 gives 1 << 2, which is 4. A type without rules gives 0, so
// setting, clearing or testing it has no effect. A type added to the table needs a value of at
// least 1.
int FlagOf(Powerups type) {
    return RulesOf(type) ? 1 << (int(type) - 1) : 0;
}

int Unannounced() {
    return DeviceStore::Load(unannouncedKey, 0);
}

bool IsInLevel() {
    return GameInitializer::Instance().currentGameState == GameStates::InGame;
}

struct BoosterRules {
    int price = 0;
    int unlockLevel = 0;
};

BoosterRules RulesOf(PreBoosterType type) {
    switch (type) {
        case PreBoosterType::Kite: return {45, 24};
        case PreBoosterType::Spring: return {75, 25};
        case PreBoosterType::ExtraSlot: return {90, 29};
        default: return {};
    }
}

// A PreBoosterType can also hold several flags, as ActivePreBoosters does. A value that
// allPreBoosters does not list is kept out of the save.
bool IsBooster(PreBoosterType type) {
    return std::ranges::count(allPreBoosters, type) > 0;
}

QString CountKey(PreBoosterType type) {
    return "PRE-BOOSTER-COUNT-" + EnumName(type);
}

void StoreCount(PreBoosterType type, int count) {
    if (IsBooster(type)) PimloSave::Save(CountKey(type), count);
}

}  // namespace

int PowerupManager::GetCount(Powerups type) const {
    const PowerupRules* rules = RulesOf(type);
    return rules ? PimloSave::Load(rules->countKey, rules->defaultCount) : 0;
}

void PowerupManager::AddPowerup(Powerups type, int amount) {
    // A negative amount takes from the stock. With nothing saved GetCount answers the default, so
    // a first magnet added to the default 1 stores 2.
    if (const PowerupRules* rules = RulesOf(type)) PimloSave::Save(rules->countKey, GetCount(type) + amount);
}

int PowerupManager::GetPrice(Powerups type) const {
    const PowerupRules* rules = RulesOf(type);
    if (!rules) return 0;
    const bool isRaised = ServiceLocator::Find<BIManager>().GetRemoteConfigsValue("powerup_sink_t1") == "sh30_st50";
    // Only stash and shuffle differ: 45 becomes 50 and 20 becomes 30.
    return isRaised ? rules->raisedPrice : rules->price;
}

void PowerupManager::SetLimitedPowerUp(Powerups powerUpType, double addTime) {
    if (const PowerupRules* rules = RulesOf(powerUpType)) {
        // Read before Extend moves the end, or a period that had run out would look like one still
        // going.
        const bool isNewPeriod = rules->period.End() < DeviceClock::Now();
        rules->period.Extend(addTime);
        if (isNewPeriod && !IsInLevel()) DeviceStore::Save(unannouncedKey, Unannounced() | FlagOf(powerUpType));
        ResetLimitedTimePowerUp(powerUpType);
    }
    EventBroker::CallShowPowerupNumbers(powerUpType);
}

std::optional<QDateTime> PowerupManager::TryGetLimitedTimePowerup(Powerups powerUpType) const {
    const bool isArmed = powerupFlags & FlagOf(powerUpType);
    // The armed test also guards the dereference, since a type without rules has flag 0 and
    // returns here.
    if (!isArmed || !RulesOf(powerUpType)->period.IsRunning()) return std::nullopt;
    return GetLimitedEnd(powerUpType);
}

QDateTime PowerupManager::GetLimitedEnd(Powerups powerUpType) const {
    const PowerupRules* rules = RulesOf(powerUpType);
    return rules ? rules->period.End() : QDateTime();
}

void PowerupManager::ResetLimitedTimePowerUp(Powerups powerUpType) {
    powerupFlags |= FlagOf(powerUpType);
}

void PowerupManager::UseLimitedTimePowerup(Powerups powerUpType) {
    powerupFlags &= ~FlagOf(powerUpType);
}

bool PowerupManager::CanShowLimitedTimePanel(Powerups powerUpType) const {
    // The flag outlives the period until LimitedTimePanelShown clears it, so IsDue also asks for
    // an available free use.
    return Unannounced() & FlagOf(powerUpType);
}

void PowerupManager::LimitedTimePanelShown(Powerups powerUpType) {
    DeviceStore::Save(unannouncedKey, Unannounced() & ~FlagOf(powerUpType));
}

int PowerupManager::GetBossterPrice(PreBoosterType type) {
    return RulesOf(type).price;
}

int PowerupManager::GetBossterUnlockLevel(PreBoosterType type) {
    return RulesOf(type).unlockLevel;
}

int PowerupManager::GetPreboosterAmount(PreBoosterType type) const {
    return IsBooster(type) ? PimloSave::Load(CountKey(type), 1) : 0;
}

void PowerupManager::AddPreBooster(PreBoosterType type, int amount) {
    // An unsaved stock counts as 1, so a first gift of 2 stores 3.
    if (amount > 0) StoreCount(type, GetPreboosterAmount(type) + amount);
}

void PowerupManager::ResetPreBooster(PreBoosterType type) {
    StoreCount(type, 0);
}

void PowerupManager::SelectPreBooster(PreBoosterType type) {
    if (GetPreboosterAmount(type) > 0) ActivePreBoosters = ActivePreBoosters | type;
}

void PowerupManager::DeselectPreBooster(PreBoosterType type) {
    ActivePreBoosters = Without(ActivePreBoosters, type);
}

void PowerupManager::UsePreBooster(PreBoosterType type) {
    DeselectPreBooster(type);
    // The floor keeps an empty stock at 0.
    StoreCount(type, std::max(GetPreboosterAmount(type) - 1, 0));
}

}  // namespace nelka
