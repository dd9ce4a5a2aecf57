/*
 * Loads the clan tables once, on first use, and turns the texts that stand for positions into
 * entries of them. Both lookups return references into that one shared content, whatever text they
 * are given.
 */
#include "social/clans/ClanContent.h"

#include <QColor>

#include "engine/Art.h"
#include "engine/Assets.h"

namespace nelka {

const ClanContent& ClanContent::Get() {
    static const ClanContent content = LoadContent<ClanContent>("clans.json");
    return content;
}

const ClanEmblem& ClanContent::IconOf(const QString& avatarUrl) const {
    const int index = avatarUrl.toInt();
    return index >= 0 && index < int(Icons.size()) ? Icons[index] : defaultIcon;
}

const QString& ClanContent::EmojiOf(const QString& indexText) const {
    // With 10 emojis "12" gives the last, while "-3" and "abc" give the first. The upper bound
    // needs a list that is not empty, which Check demands.
    return Emojies[std::clamp(indexText.toInt(), 0, int(Emojies.size()) - 1)];
}

void ClanContent::Check() const {
    const auto isWhole = [](const ClanEmblem& icon) {
        return Art::Exists(icon.picture) && QColor(icon.color).isValid();
    };
    Require(!Icons.empty() && std::ranges::all_of(Icons, isWhole), "Icons", "each needs a known picture and a colour");
    Require(isWhole(defaultIcon), "defaultIcon", "needs a known picture and a colour");
    Require(!Cities.empty(), "Cities", "must not be empty");
    Require(!Emojies.empty(), "Emojies", "must not be empty");
}

}  // namespace nelka
