#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// Stands between the home screen and a level: its number and difficulty, the boosters to take along and the bubble
/// streak. After a loss it offers the retry, and closing it leads home.
class PopUp_BubbleStartLevel : public Popup {
public:
    PopUp_BubbleStartLevel();

    /// The way to the next level from anywhere in the menu. Without a heart it opens the energy popup instead, and
    /// past the last level nothing.
    static void Open(bool isTutorial = false);

    void SetUp(bool isTutorial, bool isRetry);
    void Close() override;

private:
    void OnKoifishClick();
    void SetUpBoosters();
    void OpenLevel();

    bool retry = false;
    const Button playButton = Child<Button>("playButton");
    const Button closeButton = Child<Button>("closeButton");
    const Button darkBackgroundButton = Child<Button>("darkBackgroundButton");
    const Node tutorialHandPointer = Child<Node>("tutorialHandPointer");
    const Button koiFishSection = Child<Button>("koiFishSection");
};

}  // namespace nelka
