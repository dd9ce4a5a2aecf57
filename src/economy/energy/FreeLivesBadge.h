#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// Makes a badge show how many lives from clan mates wait to be used. It hides when there are none.
class FreeLivesBadge : public Behaviour {
public:
    FreeLivesBadge();

private:
    void ShowProfileCount();
    void ReduceHelpCount() { Show(count - 1); }
    void Show(int lives);

    int count = 0;
};

}  // namespace nelka
