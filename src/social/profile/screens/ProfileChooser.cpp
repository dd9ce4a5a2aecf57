/*
 * Shows avatars or frames through one set of item nodes, made the first time the grid is enabled.
 * Setup stores the kind, the mark and the callback; Refresh writes them into the nodes and does
 * nothing while there are none. A tap goes to Select, which either moves the mark and calls back
 * or, on a locked frame, leads to the pass offer or to a tip with the obstacle.
 */
#include "social/profile/screens/ProfileChooser.h"

#include "core/EventBroker.h"
#include "core/audio/TapButton.h"
#include "core/overlay/TipCloser.h"
#include "events/season_pass/offers/PassOffers.h"
#include "social/profile/ProfileRules.h"

namespace nelka {

ProfileChooser::ProfileChooser() {
    Attach<TipCloser>(tip);
    // A pass that is bought in the offer over this screen unlocks its frames.
    EventBroker::OnChangeInputBlockers.Add(*this, [this](int) { Refresh(); });
}

// The grid is most of what the screens around it cost to open, and the sign-in shows it only at its second step.
void ProfileChooser::OnEnable() {
    if (!profileItems.empty()) return;
    const AvatarData& choices = AvatarData::Get();
    // The longer list sets the number of nodes: 12 avatars and 8 frames make 12, and Refresh hides
    // the last 4 while frames are shown.
    for (int index = 0; index < int(std::max(choices.Avatars.size(), choices.frameColors.size())); ++index) {
        profileItems.push_back(Node::Instantiate("ProfileItem", list.Container()));
        As<TapButton>(profileItems.back()).OnClick(*this, [this, index] { Select(index); });
    }
    Refresh();
}

void ProfileChooser::Setup(ProfileEditTabState itemType, std::optional<int> selectedItem,
                           std::function<void(int)> onSelect) {
    currentItemType = itemType;
    this->selectedItem = selectedItem;
    this->onSelect = std::move(onSelect);
    Refresh();
    list.SetOffset(0);
}

void ProfileChooser::Refresh() {
    const AvatarData& choices = AvatarData::Get();
    const bool showsFrames = currentItemType == ProfileEditTabState::ProfileFrame;
    for (int index = 0; const Node& item : profileItems) {
        item.SetActive(index < int(showsFrames ? choices.frameColors.size() : choices.Avatars.size()));
        item.Set("avatar", showsFrames ? QString() : choices.AvatarAt(index));
        item.Set("frame", showsFrames ? choices.FrameAt(index).sprite : QString());
        item.Set("locked", showsFrames && ProfileRules::IsLocked(choices.FrameAt(index)));
        // An empty selectedItem equals no index, so nothing is marked.
        item.Set("checked", index == selectedItem);
        ++index;
    }
}

void ProfileChooser::Select(int index) {
    // The lock is read as the last Refresh left it, and a locked frame does not reach onSelect.
    if (profileItems[index].Get("locked").toBool()) return OfferPassOf(index);
    selectedItem = index;
    Refresh();
    onSelect(index);
}

void ProfileChooser::OfferPassOf(int frameIndex) {
    const TavoPassType pass = AvatarData::Get().FrameAt(frameIndex).accoutType;
    const QString obstacle = ProfileRules::WhyPassIsUnavailable(pass);
    if (obstacle.isEmpty()) return OpenPassOfferFor(pass);
    tip.SetText(obstacle);
    // The tip points at the tapped item, whose screen position is turned into this node's
    // coordinates.
    tip.Set("target", node.FromScreen(profileItems[frameIndex].ScreenPosition()));
    tip.SetActive(true);
}

}  // namespace nelka
