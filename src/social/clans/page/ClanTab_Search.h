#pragma once

#include "engine/Behaviour.h"

namespace nelka {

class ClanList;

/// The tab that finds clans by name.
class ClanTab_Search : public Behaviour {
public:
    ClanTab_Search();

private:
    void OnSearchInputChanged();
    void CloseGroupList();

    ClanList& groupListContainer;
    const TextField searchInput = Child<TextField>("searchInput");
};

}  // namespace nelka
