#pragma once

#include "engine/Behaviour.h"
#include "events/daily_puzzle/MonthChests.h"

namespace nelka {

/// The bar of a month's won days with its three chests, each over what it holds.
class MonthChestBar : public Behaviour {
public:
    MonthChestBar(Behaviour& panel, PersianMonth month);

private:
    void MakeChests();
    void SetUpChest(int chest);
    void ShowChest(int chest) const;
    void OnClickClaim(int chest);

    Behaviour& panel;
    const MonthChests chests;
    std::vector<Node> chestTransforms;
};

}  // namespace nelka
