#pragma once

#include "economy/rewards/BundleReward.h"
#include "engine/Behaviour.h"

namespace nelka {

/// The reward cell of every screen: a picture over its amount, or a chest beside its contents. Its template takes a
/// `size`, from which all its parts follow. For a list of rewards see RewardRows.
class SingleRewardPack : public Behaviour {
public:
    static constexpr double claimSeconds = 0.5;

    /// A reward of an unknown type hides the cell.
    void SetUp(const BundleReward& singleReward);
    void SetUpChest(const RewardList& chestReward);
    void SetupGem(int amount);
    /// For a prize outside the reward vocabulary, such as a chest key.
    void SetUpPicture(const QString& picture, const QString& amountText);

    /// Ticks the cell off, or puts a lock on it.
    void SetClaimed(bool claimed) { node.Set("claimed", claimed); }
    void SetLocked(bool locked) { node.Set("locked", locked); }
    /// Dissolves the reward in sparkles.
    Task ClaimReward();

    const Image rewardImage = Child<Image>("rewardImage");

private:
    const Label rewardAmountText = Child<Label>("rewardAmountText");
    const Node chestBox = Child<Node>("chestBox");
    const Node sparkleMaker = Child<Node>("sparkleMaker");
};

}  // namespace nelka
