#pragma once

#include "engine/Node.h"
#include "social/profile/AvatarData.h"
#include "social/profile/PlayerCard.h"

namespace nelka {

/// The kit's Avatar, showing a player's picture in their frame.
class AvatarView : public Node {
public:
    void Show(int avatarIndex, int frameIndex) const {
        Set("name", AvatarData::Get().AvatarAt(avatarIndex));
        Set("frame", AvatarData::Get().FrameAt(frameIndex).sprite);
    }
    void Show(const PlayerCard& player) const { Show(player.avatarIndex, player.frameIndex); }
};

}  // namespace nelka
