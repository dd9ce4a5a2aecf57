/*
 * Loads one clan step by step and lets the viewer join, leave or edit it. SelectGroup reads the
 * clan, ShowDetails fills the labels and starts the member list, ShowMembers derives the viewer's
 * role and buttons, and ShowRows builds the rows. The retry button, the edit popup and the member
 * rows all get a Refresher, which starts this chain again. `currentGroup` and `playerState` carry
 * the results from step to step, and the role is known only after the member list has arrived.
 */
#include "social/clans/information/Popup_information.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "server/NakamaManager.h"
#include "server/save/SaveAndLoadData.h"
#include "social/Toasts.h"
#include "social/clans/ClanIcon.h"
#include "social/clans/ClanManager.h"
#include "social/clans/admin/Popup_ClanEdit.h"
#include "social/clans/admin/Popup_LeaveGroup.h"
#include "social/clans/information/ClanMemberProfile.h"

namespace nelka {

void Popup_information::Open(const QString& groupId) {
    OpenOverlay<Popup_information>().SelectGroup(groupId);
}

Popup_information::Popup_information() : clanManager(ServiceLocator::Find<ClanManager>()) {
    joinButton.OnClick(*this, &Popup_information::JoinGroup);
    leaveButton.OnClick(*this, &Popup_information::LeaveGroup);
    clanEditButton.OnClick(*this, &Popup_information::PopupEditClan);
    Child<TapButton>("listRetryButton").OnClick(*this, Refresher());
    Child<TapButton>("closeButton").OnClick(*this, [this] { Close(); });
    clanManager.membershipChanged.Add(*this, [this] { Close(); });
}

void Popup_information::SelectGroup(const QString& groupId) {
    // Stored before the request, so that a retry after a failed first read still knows which clan
    // to ask for. The other fields keep their old values until ShowDetails.
    currentGroup.Id = groupId;
    clanManager.nakamaManager.GetGroup(
        groupId, {*this, [this](const Group& group) { ShowDetails(group); }, [this] { OnFailure(); }});
}

std::function<void()> Popup_information::Refresher() {
    // The id is read when the refresher runs, not when it is made. The copy keeps SelectGroup's
    // parameter from referring to the very field that it writes.
    return Guard([this] { SelectGroup(QString(currentGroup.Id)); });
}

void Popup_information::ShowDetails(const Group& group) {
    // Comes first, because the member list, the rows and joining all read the clan from here.
    currentGroup = group;
    const ClanDetails details(group);
    Child<ClanIcon>("groupIconId").Show(group.AvatarUrl);
    Child<RtlLabel>("groupNameText").SetText(details.name);
    Child<RtlLabel>("groupBioText").SetText(details.description);
    Child<Label>("groupTypeText").SetText(Extention::ToFixFarsi(ClanRules::TypeText(group.Open.value)));
    Child<Label>("groupCityText").SetText(Extention::ToFixFarsi(details.city));
    Child<Label>("groupCapacityText").SetText(details.capacityText);
    Child<Label>("groupLevelText").SetNumber(details.requiredLevel);
    joinButton.SetText(group.Open.value ? "عضویت" : "درخواست عضویت");
    Child<Node>("informationBox").SetActive(true);
    listing = LoadPlayerList();
}

Task Popup_information::LoadPlayerList() {
    // No request goes out before the manager has its group data. The clan's id is read after the
    // wait.
    co_await Until([&] { return clanManager.TryGetGroupData() != nullptr; });
    clanManager.nakamaManager.ListGroupUsers(
        currentGroup.Id, {*this, [this](const auto& users) { ShowMembers(users); }, [this] { OnFailure(); }});
}

void Popup_information::ShowMembers(const std::vector<GroupUser>& users) {
    // An outsider has no entry: `own` is null, the role falls back to Member, and the join button
    // shows in place of the leave button.
    const GroupUser* const own = ClanRules::FindUser(users, clanManager.nakamaManager.UserID());
    playerState = own ? own->state : GroupState::Member;
    joinButton.SetActive(!own);
    leaveButton.SetActive(own);
    clanEditButton.SetActive(ClanRules::IsOfficer(playerState));

    const std::vector<ClanMember> members = ClanRules::Ranked(users);
    // The clan's score is the sum of its members' levels: 10, 25 and 7 give 42.
    qint64 score = 0;
    for (const ClanMember& member : members) score += member.player.levelNumber;
    Child<Label>("groupScoreText").SetNumber(score);
    // The list goes by value, since ShowRows can still be running after this method has returned.
    // `own` is reduced to whether the viewer is listed, which picks the kind of row.
    filling = ShowRows(members, own);
}

/// The first list comes in over several frames, those in view first, so that the popup opens smoothly. A later one
/// replaces it at once, and so keeps its scroll position.
Task Popup_information::ShowRows(std::vector<ClanMember> members, bool isListed) {
    const int rowsInView = node.Get("rowsInView").toInt();
    const Node rows = parentContainer.Container();
    // Must be read before Clear, or every list would count as the first.
    const bool isFirstList = rows.ChildNodes().empty();
    parentContainer.Clear();
    parentContainer.SetStatus(ScrollList::Status::Ready);
    for (int rank = 1; rank <= int(members.size()); ++rank) {
        // With 8 rows in view, ranks 1 to 8 are made without a pause, and from rank 9 on each row
        // waits for the next frame.
        if (isFirstList && rank > rowsInView) co_await NextFrame();
        const ClanMember& member = members[rank - 1];
        // Only a viewer on the list gets rows with actions; an outsider gets plain ones.
        if (isListed) {
            InstantiateInState<ClanMemberProfile>(ClanMemberProfile::Look(member, rank, playerState), rows, member)
                .Setup(currentGroup.Id, playerState, Refresher());
        } else {
            InstantiateInState<UserProfile>(UserProfile::Look(member, rank), rows, member);
        }
    }
}

void Popup_information::OnFailure() {
    // A failed refresh leaves the rows already listed in place; only an empty list turns to the
    // offline state.
    if (parentContainer.Container().ChildNodes().empty()) parentContainer.SetStatus(ScrollList::Status::Offline);
    ShowConnectionFailure();
}

void Popup_information::JoinGroup() {
    const int required = ClanDetails(currentGroup).requiredLevel;
    // The index is one less than the level: index 19 meets a requirement of 20, and index 18 does
    // not. Both checks return before the button is disabled, so it stays usable.
    if (SaveAndLoadData::LevelIndex() + 1 < required)
        return ShowShortMessage(QString("برای عضو شدن توی این گروه باید حداقل تا مرحله %1 رفته باشی!").arg(required));
    if (currentGroup.EdgeCount >= currentGroup.MaxCount) return ShowShortMessage("این گروه جای خالی نداره");

    // Success closes the popup either way. Only for a clan that is not open does a message follow,
    // since joining is then just an application.
    const auto onJoined = [this] {
        Close();
        if (!currentGroup.Open.value) ShowShortMessage("درخواست عضویت به گروه ارسال شد.");
    };
    const auto onFailure = [this] {
        joinButton.SetInteractable(true);
        ShowConnectionFailure();
    };
    // Disabled before the request, so that a second tap cannot send another. Only failure enables
    // it again.
    joinButton.SetInteractable(false);
    clanManager.JoinGroup(currentGroup, {*this, onJoined, onFailure});
}

void Popup_information::LeaveGroup() {
    OpenOverlayOnTop<Popup_LeaveGroup>().Setup(currentGroup.Id, playerState);
}

void Popup_information::PopupEditClan() {
    OpenOverlayOnTop<Popup_ClanEdit>().Setup(currentGroup, Refresher());
}

}  // namespace nelka
