#pragma once

#include "core/audio/TapButton.h"
#include "core/overlay/Overlay.h"

namespace nelka {

class LuckyBoardView;
class LuckyBonusManager;
class LuckyLadder;
class RewardRows;

/// The lucky bonus's screen: choose the gain, pay, play the board, and claim the prize or try again.
class Panel_LuckyBonus : public Panel {
public:
    Panel_LuckyBonus();

    /// Needs the trusted clock, and asks for it if it is not known.
    void SetupPanel();
    /// Claims a prize that waits.
    void Close() override;

private:
    void Setup();
    void ReOpenPanel();
    void UpdateTimerUI(int second, int minutes);
    void SetGain(int gain);

    // The steps of a mission. Each ends by starting the next in `step`.
    void OfferMission();
    void StartLevel();
    Task Play();
    void ShowReward();
    Task TakingReward();
    Task OnLevel_Lose();

    Tween Slide(const Node& target, bool up);

    LuckyBonusManager& manager;
    int currentGain = 1;
    SoleTask step;

    LuckyLadder& ladder;
    Node deck = Child<Node>("deck");
    LuckyBoardView& board;
    Node tryYourLuckText = Child<Node>("tryYourLuckText");
    TapButton gainButton = Child<TapButton>("gainButton");
    Label winningsText = Child<Label>("winningsText");
    TapButton startButton = Child<TapButton>("startButton");
    Label costText = Child<Label>("costText");
    TapButton claimButton = Child<TapButton>("claimButton");
    Node prize = Child<Node>("prize");
    Image prizeIcon = Child<Image>("prizeIcon");
    Label prizeText = Child<Label>("prizeText");
    RewardRows& prizeLines;
    Animator losePanel = Child<Animator>("losePanel");
    Label luckyBonusTimerText = Child<Label>("luckyBonusTimerText");
};

}  // namespace nelka
