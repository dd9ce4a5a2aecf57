#pragma once

#include "core/overlay/Overlay.h"
#include "play/lose/ContinueOffer.h"

namespace nelka {

enum class PopupQuitState { RewardSection, WarningSection };

/// The one way out of a level that has not been won. After a loss it first offers a continue for coins; before the
/// player gives up it shows what that costs.
class Popup_QuitGame : public Popup {
public:
    Popup_QuitGame();

    /// The player wants to leave a level that is still open.
    void SetupQuit();
    Task SetupLost(bool isTimeOver);

    /// The back key does what the close button does.
    void Close() override { OnClosePressed(); }

private:
    void Update() override;
    void Show(PopupQuitState section);
    void SetupRewardSection();
    void SetupWarningSection();
    void OnClosePressed();
    void ContinueWithGold();
    void OpenPopupStartLevel();
    void FollowHoldToSee();

    bool isLost = false;
    PopupQuitState currentState = PopupQuitState::WarningSection;
    ContinueOffer offer;
    const Node mainPanel = Child<Node>("mainPanel");
    const Button holdToSee = Child<Button>("holdToSee");
};

}  // namespace nelka
