#pragma once

#include <vector>

#include "engine/Record.h"

namespace nelka {

/// A clan's coat of arms: a picture on a shield of one colour.
struct ClanEmblem {
    QString picture;
    QString color;
};
NELKA_RECORD(ClanEmblem, picture, color)

/// The icons, cities and emojis that clans choose from. Icons and emojis travel as positions, so only append to them.
struct ClanContent {
    std::vector<ClanEmblem> Icons;
    ClanEmblem defaultIcon;
    std::vector<QString> Cities;
    std::vector<QString> Emojies;

    /// Read once from content/clans.json.
    static const ClanContent& Get();

    /// The icon that a clan's AvatarUrl names: the first for a text that is no number, the default outside the table.
    const ClanEmblem& IconOf(const QString& avatarUrl) const;
    /// The emoji that a message names, clamped to the list.
    const QString& EmojiOf(const QString& indexText) const;

    void Check() const;
};
NELKA_RECORD(ClanContent, Icons, defaultIcon, Cities, Emojies)

}  // namespace nelka
