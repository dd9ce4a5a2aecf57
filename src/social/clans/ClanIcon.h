#pragma once

#include "engine/Node.h"
#include "social/clans/ClanContent.h"

namespace nelka {

/// A ClanIcon template, showing a clan's coat of arms.
class ClanIcon : public Node {
public:
    void Show(const ClanEmblem& emblem) const {
        Set("picture", emblem.picture);
        Set("color", emblem.color);
    }
    void Show(const QString& avatarUrl) const { Show(ClanContent::Get().IconOf(avatarUrl)); }
};

}  // namespace nelka
