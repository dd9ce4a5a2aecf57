#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

struct PlayerCard;

/// Asks an officer whether they really mean to do something to a member.
class RoleQuestion : public Popup {
public:
    void Setup(const PlayerCard& member, std::function<void()> onConfirm);
};

class Popup_PromoteMember : public RoleQuestion {};
class Popup_DemoteMember : public RoleQuestion {};
class Popup_Kikout : public RoleQuestion {};

}  // namespace nelka
