/*
 * Loads the avatar and frame lists once and looks up entries by the positions that profiles store.
 * Lookups clamp, while `Check` throws out content that would break them.
 */
#include "social/profile/AvatarData.h"

#include "engine/Art.h"
#include "engine/Assets.h"

namespace nelka {

const AvatarData& AvatarData::Get() {
    static const AvatarData data = LoadContent<AvatarData>("avatars.json");
    return data;
}

const QString& AvatarData::AvatarAt(int index) const {
    // With 12 avatars, index 40 gives the last one, 11, and -3 gives the first. The list must not
    // be empty, as there would be nothing to clamp to.
    return Avatars[std::clamp(index, 0, int(Avatars.size()) - 1)];
}

const AvatarFrame& AvatarData::FrameAt(int index) const {
    return frameColors[std::clamp(index, 0, int(frameColors.size()) - 1)];
}

void AvatarData::Check() const {
    // Holds only for a list that has entries, all of them valid positions in `Avatars`; nothing is
    // clamped here.
    const auto namesAvatars = [this](const std::vector<int>& indexes) {
        const auto isAvatar = [this](int index) { return index >= 0 && index < int(Avatars.size()); };
        return !indexes.empty() && std::ranges::all_of(indexes, isAvatar);
    };
    // Otherwise a missing picture is found only when a profile shows it.
    for (const QString& avatar : Avatars) {
        Require(Art::Exists(avatar), "Avatars", QString("there is no picture '%1'").arg(avatar));
    }
    for (const AvatarFrame& frame : frameColors) {
        Require(Art::Exists(frame.sprite), "frameColors", QString("there is no picture '%1'").arg(frame.sprite));
    }
    Require(frameColors.size() >= 3, "frameColors", "needs a free frame and the two pass frames");
    Require(namesAvatars(maleProfileIndexs), "maleProfileIndexs", "must list positions in Avatars");
    Require(namesAvatars(femalePorfileIndexes), "femalePorfileIndexes", "must list positions in Avatars");
}

}  // namespace nelka
