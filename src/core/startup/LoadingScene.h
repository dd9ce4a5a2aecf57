#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The first thing that a player sees. The start-up goes on when its animation has ended.
class LoadingScene : public Behaviour, public SingleInstance<LoadingScene> {
public:
    LoadingScene();

    /// How far the main menu has loaded, from 0 to 1.
    void ShowProgress(double progress) { fistLoadingrogressBar.SetValue(progress); }

private:
    Task PlayIntro();

    Slider fistLoadingrogressBar = Child<Slider>("fistLoadingrogressBar");
    Label versionText = Child<Label>("versionText");
};

}  // namespace nelka
