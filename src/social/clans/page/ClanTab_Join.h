#pragma once

#include "social/clans/page/ClanList.h"

namespace nelka {

/// The tab that suggests clans to join.
class ClanTab_Join : public ClanList {
public:
    ClanTab_Join() : ClanList("parentInJoin") {}

    void RefreshListGroups() {
        Clear();
        Load({});
    }
};

}  // namespace nelka
