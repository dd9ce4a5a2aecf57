#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The part of a form that sets who may join: open or closed, and from which level.
class ClanTerms : public Behaviour {
public:
    ClanTerms();

    void Setup(bool isPublic, int requiredLevel);
    bool IsPublic() const { return isPublic; }
    int RequiredLevel() const { return currentLevel; }

private:
    void ChangeGroupType() { Setup(!isPublic, currentLevel); }
    void IncreaseLevel();
    void DecreaseLevel();

    /// The highest requirement that this player may set.
    const int playerLevel;
    int currentLevel = 0;
    bool isPublic = true;
    const Label statusText = Child<Label>("statusText");
    const Label levelText = Child<Label>("levelText");
};

}  // namespace nelka
