#pragma once

#include <vector>

#include "engine/Record.h"
#include "play/powerups/Powerups.h"
#include "play/powerups/PreBoosterType.h"

namespace nelka {

/// Everything that the game gives away or sells. The numbers are stored and sent; "LT" is limited-time.
/// A new type goes before EndOfTypes, with its row in RewardTypes.cpp.
enum class BundleRewardType {
    None,
    Shuffle,
    Stash,
    Undo,
    InfiniteEnergy,
    Coin,
    Multiple,
    Magnet,
    LTShuffle,
    LTStash,
    LTUndo,
    LTMagnet,
    Kite,
    Spring,
    ExtraSlot,
    EndOfTypes  ///< not a type: it lets the build count the rows of RewardTypes.cpp
};
NELKA_ENUM(BundleRewardType, None, Shuffle, Stash, Undo, InfiniteEnergy, Coin, Multiple, Magnet, LTShuffle, LTStash,
           LTUndo, LTMagnet, Kite, Spring, ExtraSlot)

/// One reward. The amount is minutes for the timed types, and pieces or coins for the others.
struct BundleReward {
    BundleRewardType type = BundleRewardType::None;
    int amount = 0;

    bool operator==(const BundleReward&) const = default;
};
NELKA_RECORD(BundleReward, type, amount)

using RewardList = std::vector<BundleReward>;

/// False for None, and for a number that a newer server has sent.
bool IsKnownReward(BundleRewardType type);
bool IsTimedReward(BundleRewardType type);
/// False when none of the rewards is one that this game can give: such a bundle must not be sold.
bool GrantsAnything(const RewardList& rewards);

// The enumerations are ordered differently, so they are never cast. Each of these gives None where nothing matches.

/// The power-up of a plain or a limited-time power-up reward.
Powerups PowerupOf(BundleRewardType type);
PreBoosterType BoosterOf(BundleRewardType type);
BundleRewardType RewardTypeOf(Powerups powerup, bool isLimitedTime = false);
BundleRewardType RewardTypeOf(PreBoosterType booster);

/// The shaped amount: a plain number, or a duration in whole hours or else in minutes.
QString RewardAmountText(const BundleReward& reward);
QString DurationText(int minutes);

}  // namespace nelka
