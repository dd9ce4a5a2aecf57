import Kit

/// The coins that a promotion pays.
RewardTile {
    name: "rewards/coins_2"
    textName: "rewardText"
    size: 200
}
