/*
 * Derives the hearts from a stored count, the stored start of the current refill and the device's
 * clock. Methods that change hearts save first and then call Evaluate, which turns elapsed refills
 * into hearts, picks the state and raises the UI event. WatchFinishTime calls it again once the
 * state's finish time has passed.
 */
#include "economy/energy/EnergyManager.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/time/SetAhead.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"
#include "services/notifications/NotificationManager.h"
#include "social/profile/ProfileManager.h"

namespace nelka {
namespace {

constexpr int heartsWithoutPass = 5;
constexpr int heartsWithPass = 8;
const QString countKey = "ENERGY-COUNT-KEY";
const QString refillStartKey = "ENERGY-LOSE-TIME";
const QString refillGrant = "FillHearts";

TavoPassType PassKind() {
    return ServiceLocator::Find<ProfileManager>().AccountType();
}

qint64 RefillSeconds() {
    // Only PremimumPass shortens a refill to 20 minutes, while each kind other than Normal raises
    // the maximum to 8.
    return (PassKind() == TavoPassType::PremimumPass ? 20 : 30) * 60;
}

QDateTime RefillStart() {
    // With no start stored, no time counts as elapsed.
    return DeviceStore::Load(refillStartKey, DeviceClock::Now());
}

/// Hearts added move the refill's start forward, at most by a whole refill. One that lies further ahead was begun
/// while the device's clock stood ahead: it would end later than a whole refill takes, so it begins again now.
void BringRefillBack(const QDateTime& now, int maxHearts) {
    // With 5 hearts at 30 minutes each, a start up to 150 minutes ahead is left alone.
    if (LiesTooFarAhead(RefillStart(), maxHearts * RefillSeconds(), now)) DeviceStore::Save(refillStartKey, now);
}

QDateTime AfterRefills(int hearts) {
    return RefillStart().addSecs(hearts * RefillSeconds());
}

}  // namespace

EnergyManager::EnergyManager() {
    Evaluate();
    WatchFinishTime();
    ExtraGrants::Define(*this, refillGrant, [this](const QString&) { AddEnergy(GetMaxEnergyAmount()); });
}

ExtraGrant EnergyManager::Refill() {
    return {refillGrant};
}

bool EnergyManager::LoseEnergy() {
    if (currentState == EnergyState::Infinite) return true;
    const int count = GetEnergyAmount();
    if (count <= 0) return false;
    // The first loss from full begins a refill. Later losses leave the start alone, so progress
    // towards the next heart is kept.
    if (count == GetMaxEnergyAmount()) DeviceStore::Save(refillStartKey, DeviceClock::Now());
    DeviceStore::Save(countKey, count - 1);
    Evaluate();
    return true;
}

void EnergyManager::AddEnergy(int amount) {
    DeviceStore::Save(countKey, std::min(GetEnergyAmount() + amount, GetMaxEnergyAmount()));
    // Moving the start by whole refills keeps the remainder: 70 minutes at 30 each give 2 hearts,
    // and 10 minutes count towards the next.
    DeviceStore::Save(refillStartKey, AfterRefills(amount));
    Evaluate();
}

void EnergyManager::SetInifinite(double inifiniteMinutes) {
    infinitePeriod.Extend(inifiniteMinutes);
    Evaluate();
}

void EnergyManager::PromoteMaxEnergy() {
    // A player who was full may have an old start; with room for more hearts, all the time since
    // then would turn into hearts at once.
    DeviceStore::Save(refillStartKey, DeviceClock::Now());
    Evaluate();
}

int EnergyManager::GetEnergyAmount() const {
    // A count that was never stored reads as a full set.
    return std::clamp(DeviceStore::Load(countKey, GetMaxEnergyAmount()), 0, heartsWithPass);
}

int EnergyManager::GetMaxEnergyAmount() const {
    return PassKind() == TavoPassType::Normal ? heartsWithoutPass : heartsWithPass;
}

void EnergyManager::Evaluate() {
    const QDateTime now = DeviceClock::Now();
    BringRefillBack(now, GetMaxEnergyAmount());
    // AddEnergy moves the start and calls Evaluate again, and that inner call sets the state, so
    // this one must stop here.
    if (const int refills = int(RefillStart().secsTo(now) / RefillSeconds()); refills >= 1) return AddEnergy(refills);

    // Infinite is tested before the count, so LoseEnergy takes no heart during the period even
    // from a full set.
    if (infinitePeriod.End() >= now) {
        currentState = EnergyState::Infinite;
        stateFinishTime = infinitePeriod.End();
    } else if (GetEnergyAmount() == GetMaxEnergyAmount()) {
        // No finish time is set for Full; WatchFinishTime skips that state and so does not act on
        // the old value.
        currentState = EnergyState::Full;
    } else {
        currentState = EnergyState::NotFull;
        stateFinishTime = AfterRefills(1);
    }
    if (currentState != EnergyState::Infinite) UpdateReminder();
    EventBroker::CallOnUpdateEnergyUI();
}

void EnergyManager::UpdateReminder() const {
    NotificationManager& notifications = ServiceLocator::Find<NotificationManager>();
    const int missing = GetMaxEnergyAmount() - GetEnergyAmount();
    if (missing > 0) {
        // Two missing hearts at 30 minutes put the reminder one hour after the refill's start.
        notifications.RegisterEnergyNotification(AfterRefills(missing));
    } else {
        notifications.CancelEnergyNotification();
    }
}

Task EnergyManager::WatchFinishTime() {
    while (true) {
        co_await RealSeconds(1);
        if (currentState != EnergyState::Full && stateFinishTime < DeviceClock::Now()) Evaluate();
    }
}

}  // namespace nelka
