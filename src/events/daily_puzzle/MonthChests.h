#pragma once

#include "events/daily_puzzle/PersianMonth.h"

namespace nelka {

/// The three chests that a month's won days earn: at 3 wins, at 9, and with every day won.
class MonthChests {
public:
    static constexpr int chestCount = 3;

    explicit MonthChests(PersianMonth month);

    int WinsNeeded(int chest) const;
    /// From 0 to 1, with the chests at the thirds.
    double BarValue() const;

    bool IsClaimed(int chest) const;
    bool CanClaim(int chest) const { return wins >= WinsNeeded(chest) && !IsClaimed(chest); }
    /// Grants the chest's rewards; false when it cannot be claimed.
    bool Claim(int chest) const;

    const PersianMonth month;
    const int wins;

private:
    QString ClaimKey(int chest) const;
};

}  // namespace nelka
