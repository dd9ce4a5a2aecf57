#pragma once

#include "engine/Behaviour.h"

namespace nelka {

struct Group;

/// The head of the chat: the player's clan and how many of it are online. A tap opens its information.
class ClanBar : public Behaviour {
public:
    ClanBar();

    void Setup(const Group& group);

private:
    void UpdateOnlineUsers(int count);

    QString groupid;
    const RtlLabel onlineUsersText = Child<RtlLabel>("onlineUsersText");
};

}  // namespace nelka
