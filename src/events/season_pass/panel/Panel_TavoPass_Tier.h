#pragma once

#include "engine/Behaviour.h"
#include "events/season_pass/TavoPassData.h"

namespace nelka {

class PassCloud;

/// One tier of the pass: a stretch of the road with its numbered gem, between the premium reward and the others.
/// It shows what the player saw last, until the panel fills it.
class Panel_TavoPass_Tier : public Behaviour {
public:
    Panel_TavoPass_Tier(int number, PassCloud& cloud);

    Task FillProgressWithAnimation();
    /// The golden borders of the tier in progress slide in, or out.
    Task PlayTierSelectAnimation() { return Self<Animator>().Play("select"); }
    Task PlayTierDeselectAnimation() { return Self<Animator>().Play("deselect"); }

private:
    Task AddCellsAfter(int frames);
    void AddCells(const TavoPassTierData& row);
    void OpenGemInfoBox();

    const int number;
    PassCloud& cloud;
    const Slider progressBar = Child<Slider>("progressBar");
    const Button gemButton = Child<Button>("gemButton");
};

}  // namespace nelka
