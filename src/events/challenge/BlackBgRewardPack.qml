import Kit

/// The challenge's prize, on a dark card.
RewardWell { tone: Theme.challenge; cellSize: 170 }
