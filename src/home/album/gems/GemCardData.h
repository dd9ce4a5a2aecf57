#pragma once

#include <QString>
#include <vector>

namespace nelka {

enum class CardState { None, Achieved, Unlock, Lock };

/// A gem of the album stands for a range of levels, and pays its coins once when all of them are won.
struct GemCardData {
    /// The synced key of its claim.
    QString cardID;
    QString gemName;
    QString picture;
    /// The name of one of the theme's tones.
    QString tone;
    /// Level indexes; both belong to the range.
    int minLevel = 0;
    int maxLevel = 0;
    int coinValue = 0;

    /// content/gem_cards.json
    static std::vector<GemCardData> LoadAll();

    CardState StateAt(int levelIndex) const;
    bool IsClaimed() const;
    /// Pays the coins and marks the card in one frame, unless it is marked already.
    void Claim() const;
};

}  // namespace nelka
