#pragma once

#include "engine/Behaviour.h"

namespace nelka {

struct JoinRequest;

/// An application to the clan, which an officer accepts or declines in the chat.
class ClanMessageJoinRequest : public Behaviour {
public:
    static QVariantMap Look(const JoinRequest& request);

    explicit ClanMessageJoinRequest(const JoinRequest& request);
};

}  // namespace nelka
