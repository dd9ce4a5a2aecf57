/*
 * Keeps the reserve as one number on the device, held between 0 and UpperLimit both when saved and
 * when read. The constructor defines the emptying grant by name, and Emptying hands out that name
 * for a purchase to carry.
 */
#include "economy/golden_reserve/GoldenReserveManager.h"

#include "platform/store/DeviceStore.h"

namespace nelka {
namespace {

const QString valueKey = "GOLDEN_RESERVE_VALUE";
const QString emptyingGrant = "EmptyGoldenReserve";

}  // namespace

GoldenReserveManager::GoldenReserveManager() {
    // Any negative amount empties the reserve, so -1 does not mean one coin less.
    ExtraGrants::Define(*this, emptyingGrant, [this](const QString&) { AddCoin(-1); });
}

ExtraGrant GoldenReserveManager::Emptying() {
    return {emptyingGrant};
}

void GoldenReserveManager::AddCoin(int coinAmount) {
    const int held = GetGoldenReserveValue();
    // With 470 held, adding 30 takes min(30, 10) and saves 480. Comparing with the room left also
    // keeps a huge amount from overflowing the sum.
    DeviceStore::Save(valueKey, coinAmount < 0 ? 0 : held + std::min(coinAmount, UpperLimit - held));
}

int GoldenReserveManager::GetGoldenReserveValue() const {
    return std::clamp(DeviceStore::Load(valueKey, 0), 0, UpperLimit);
}

ReserveState GoldenReserveManager::State() const {
    // Asked first, because a full reserve is within the valid limit too.
    if (IsFull()) return ReserveState::FULL;
    return IsInValidLimit() ? ReserveState::InLimit : ReserveState::NotEnough;
}

}  // namespace nelka
