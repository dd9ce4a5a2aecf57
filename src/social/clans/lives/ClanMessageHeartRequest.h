#pragma once

#include "core/audio/TapButton.h"
#include "social/clans/chat/ChatRules.h"
#include "social/clans/chat/ClanMessage.h"

namespace nelka {

/// A member's request for lives in the chat, with how many have come and a button to give one.
class ClanMessageHeartRequest : public ClanMessage {
public:
    static QVariantMap Look(const ClanMessageData& data);

    explicit ClanMessageHeartRequest(const ClanMessageData& data);

    void Show(const HeartRequest& request);
    /// It is another's request, and the player has not answered it yet.
    bool CanGive() const;

private:
    void AddHeart();

    HeartRequest request;
    const TapButton addHeart = Child<TapButton>("addHeart");
};

}  // namespace nelka
