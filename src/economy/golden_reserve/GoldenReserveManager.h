#pragma once

#include "core/IService.h"
#include "economy/purchase/ExtraGrants.h"

namespace nelka {

enum class ReserveState { FULL, InLimit, NotEnough };

/// The piggy bank: every won level puts coins into it, and once it holds enough the player can buy them all.
class GoldenReserveManager : public IService {
public:
    static constexpr int LowerLimit = 320;
    static constexpr int UpperLimit = 480;

    GoldenReserveManager();
    /// What buying the reserve does besides granting its coins: it empties the reserve.
    static ExtraGrant Emptying();

    /// Fills it up to the upper limit. A negative amount empties it.
    void AddCoin(int coinAmount);
    int GetGoldenReserveValue() const;

    bool IsFull() const { return GetGoldenReserveValue() == UpperLimit; }
    /// It can be bought.
    bool IsInValidLimit() const { return GetGoldenReserveValue() >= LowerLimit; }
    ReserveState State() const;
};

}  // namespace nelka
