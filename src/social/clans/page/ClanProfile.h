#pragma once

#include "engine/Behaviour.h"

namespace nelka {

struct Group;

/// One clan in a list. A tap opens its information, where it can be joined.
class ClanProfile : public Behaviour {
public:
    explicit ClanProfile(const Group& group);
};

}  // namespace nelka
