#pragma once

#include "core/audio/TapButton.h"
#include "engine/Behaviour.h"

namespace nelka {

class ClanBar;
class ClanManager;
class ClanTab_Join;
class PlayerClan;
struct Group;

/// The menu's clan page: the chat for a member, the ways into a clan for anyone else, or the reason why it has neither.
class ClanTab : public Behaviour {
public:
    enum class CollectionTabState { Create, Search, join };

    ClanTab();

private:
    void Start() override;
    void Listen();
    void Reload();
    void StartSetup() { setup = Setup(); }
    Task Setup();
    void CheckIsJoin(const Group& group);
    void ChangeTabState(CollectionTabState tab);
    void DisconnectNakama();
    void RetryConnection();
    /// One of the views that the template knows.
    void Show(const char* view) { node.Set("view", view); }

    ClanManager& clanManager;
    ClanTab_Join& tabJoin;
    ClanBar& clanBar;
    PlayerClan& playerClan;
    const Node loadingImage = Child<Node>("loadingImage");
    const TapButton ReTry = Child<TapButton>("ReTry");
    SoleTask setup;
};

}  // namespace nelka
