#pragma once

#include "social/profile/PlayerCard.h"
#include "social/profile/screens/ProfilePopup.h"

namespace nelka {

/// A player's picture, level, clan and statistics. One's own also has the id and the badges, and can be edited;
/// another player's can be reported.
class Panel_Profile : public ProfilePopup {
public:
    Panel_Profile();
    /// The player's own.
    void Setup(std::function<void()> onPanelClosed);
    void Setup(const PlayerCard& player);

private:
    void ShowOwn();
    void Show(const PlayerCard& player);
    void CopyID();

    QString playerId;
};

}  // namespace nelka
