import Kit

/// A reward as it pops out of a claimed chest.
RewardTile { bare: true; size: 150 }
