#pragma once

#include "core/overlay/Overlay.h"
#include "social/clans/ClanTerms.h"

namespace nelka {

struct Group;

/// Lets an officer change the clan's description and who may join. It stays open after saving.
class Popup_ClanEdit : public Popup {
public:
    /// `refreshInfo` runs after each successful save.
    void Setup(const Group& group, std::function<void()> refreshInfo);

private:
    void SaveChanges(const QString& groupId, std::function<void()> refreshInfo);

    ClanTerms& terms = Child<ClanTerms>("terms");
    const TextField clan_DescriptionInput = Child<TextField>("clan_DescriptionInput");
};

}  // namespace nelka
