#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

class FishController;

/// The race's pool: five lanes in which the fish swim what they have gained since the last visit, under the three
/// prizes. Closing it settles a finished race.
class Panel_KoiFish : public Panel {
public:
    Panel_KoiFish();

    void SetUp();
    void Close() override;

private:
    void ShowPrizes();
    void ShowRace();
    void DrawLanes();
    void ShowResult();
    void OnTimeUp();

    const Label timerText = Child<Label>("timerText");
    const Label startLevelText = Child<Label>("startLevelText");
    const Label targetLevelText = Child<Label>("targetLevelText");
    FishController& playerFishController;
    const std::vector<FishController*> opponentFishController;

    SoleTask countdown;
};

}  // namespace nelka
