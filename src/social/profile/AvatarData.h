#pragma once

#include <vector>

#include "events/season_pass/TavoPassType.h"

namespace nelka {

/// A frame around an avatar. Its picture, which is already coloured, goes into the `frame` of the kit's Avatar.
struct AvatarFrame {
    QString sprite;
    TavoPassType accoutType = TavoPassType::Normal;  ///< The pass that the frame needs.
};
NELKA_RECORD(AvatarFrame, sprite, accoutType)

/// The avatars and frames that a player can choose. A profile stores positions in these lists, so only append to them;
/// the two pass frames stay last.
struct AvatarData {
    std::vector<QString> Avatars;
    std::vector<AvatarFrame> frameColors;
    std::vector<int> maleProfileIndexs;
    std::vector<int> femalePorfileIndexes;

    /// Read once from content/avatars.json.
    static const AvatarData& Get();

    /// An index from another player's profile can be anything: it is clamped to the list.
    const QString& AvatarAt(int index) const;
    const AvatarFrame& FrameAt(int index) const;

    void Check() const;
};
NELKA_RECORD(AvatarData, Avatars, frameColors, maleProfileIndexs, femalePorfileIndexes)

}  // namespace nelka
