#pragma once

#include "events/common/EventButton.h"

namespace nelka {

/// The pass's button on the home screen: a cup that fills with the tiers. It counts the season down, starts the next
/// one, and opens the pass by itself once a run and after every won level.
class TavoPassUI : public EventButton {
public:
    TavoPassUI();

    void SetUp();

private:
    void OpenScreen() override;
    Task DropEgg();

    const Label timerText = Child<Label>("timerText");
    const Image progressImage = Child<Image>("progressImage");
    const Animator buttonSG = Child<Animator>("buttonSG");

    SoleTask countdown;
};

}  // namespace nelka
