#pragma once

#include "engine/Behaviour.h"
#include "play/board/FirstTapsGuide.h"

namespace nelka {

class CollectBarView;
class GameManager;

/// The level's frame: header, golden counter, clock, collect bar and the place of the power-up buttons, with the
/// ways out of the level and the guide of the very first one.
class InGameUI : public Behaviour {
public:
    explicit InGameUI(GameManager& game);

    void ShowUiElementsOnStart();
    void HideUiElementsOnEnd();
    /// Sets the header up for the stage that has just been built.
    void ShowStage();
    void ChangeGoldenText();

    const Node powerUpButtons = Child<Node>("powerUpButtons");
    const Node goldenTileIcon = Child<Node>("goldenTileIcon");
    CollectBarView& collectBar;

private:
    void OnClickHome();
    void CheckTutorial();
    void ShowProgress();
    void OnFocusChanged(bool hasFocus) const;

    GameManager& game;
    FirstTapsGuide guide;
    Tween progressTween;

    Node HeaderCanvas = Child<Node>("HeaderCanvas");
    Animator PowerUpButtonAnimator = Child<Animator>("PowerUpButtonAnimator");
    std::vector<Node> offTutorial = Children<Node>("offTutorial");
    Button quitButton = Child<Button>("quitButton");
    RtlLabel levelNameText = Child<RtlLabel>("levelNameText");
    Slider progressSlider = Child<Slider>("progressSlider");
    Node stageMarker = Child<Node>("stageMarker");
    Node clockGameObject = Child<Node>("clockGameObject");
    Label timerText = Child<Label>("timerText");
    Node goldenCounter = Child<Node>("goldenCounter");
    RtlLabel goldText = Child<RtlLabel>("goldText");
};

}  // namespace nelka
