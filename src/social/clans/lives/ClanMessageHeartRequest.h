#pragma once

#include "core/audio/TapButton.h"
#include "engine/Event.h"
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

    /// The server took the player's life, before its update of the request comes.
    Event<> given;

private:
    void AddHeart();

    HeartRequest request;
    bool hasGiven = false;
    const TapButton addHeart = Child<TapButton>("addHeart");
};

}  // namespace nelka
