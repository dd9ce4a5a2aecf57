#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The head of a start popup, on its LevelFrame: the next level's number, and tags for what makes it pay more.
class LevelHeader : public Behaviour {
public:
    void SetUpHeader(int levelIndex);

private:
    Task UpdateTimer();

    const Node headerTagParent = Child<Node>("headerTagParent");
    const Label coinCount = Child<Label>("coinCount");
    const Label doubleRewardText = Child<Label>("doubleRewardText");
};

}  // namespace nelka
