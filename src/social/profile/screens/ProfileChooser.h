#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

namespace nelka {

enum class ProfileEditTabState { ProfilePicuture, ProfileFrame };

/// A grid of all avatars or all frames, one of them marked. A frame that needs a pass offers that pass instead.
class ProfileChooser : public Behaviour {
public:
    ProfileChooser();
    void Setup(ProfileEditTabState itemType, std::optional<int> selectedItem, std::function<void(int)> onSelect);

private:
    void OnEnable() override;
    void Refresh();
    void Select(int index);
    void OfferPassOf(int frameIndex);

    const ScrollList list = Child<ScrollList>("list");
    const Label tip = Child<Label>("tip");
    std::vector<Node> profileItems;
    ProfileEditTabState currentItemType = ProfileEditTabState::ProfilePicuture;
    std::optional<int> selectedItem;
    std::function<void(int)> onSelect;
};

}  // namespace nelka
