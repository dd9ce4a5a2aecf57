#pragma once

#include "core/audio/TapButton.h"
#include "core/overlay/Overlay.h"
#include "server/records/Groups.h"

namespace nelka {

class ClanManager;
struct ClanMember;

/// One clan with its members. An outsider can join it here, a member leave it, and an officer run it.
class Popup_information : public Popup {
public:
    static void Open(const QString& groupId);

    Popup_information();

    /// Reads the clan and then its members; again after every change to either.
    void SelectGroup(const QString& groupId);

private:
    void ShowDetails(const Group& group);
    Task LoadPlayerList();
    void ShowMembers(const std::vector<GroupUser>& users);
    Task ShowRows(std::vector<ClanMember> members, bool isListed);
    void OnFailure();
    void JoinGroup();
    void LeaveGroup();
    void PopupEditClan();
    std::function<void()> Refresher();

    ClanManager& clanManager;
    Group currentGroup;
    GroupState playerState = GroupState::Member;
    SoleTask listing;
    SoleTask filling;
    const ScrollList parentContainer = Child<ScrollList>("parentContainer");
    const TapButton joinButton = Child<TapButton>("joinButton");
    const TapButton leaveButton = Child<TapButton>("leaveButton");
    const TapButton clanEditButton = Child<TapButton>("clanEditButton");
};

}  // namespace nelka
