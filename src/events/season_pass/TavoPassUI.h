#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The pass's button on the home screen: a cup that fills with the tiers. It counts the season down, starts the next
/// one, and opens the pass by itself once a run and after every won level.
class TavoPassUI : public Behaviour {
public:
    TavoPassUI();

    void SetUp();
    void OpenPanel();

private:
    /// Runs it once the trusted time is known and the home screen is calm.
    Task InTurn(std::function<void()> action);
    Task DropEgg();
    void OpenInTurn();

    const Label timerText = Child<Label>("timerText");
    const Node exclamationMark = Child<Node>("exclamationMark");
    const Image progressImage = Child<Image>("progressImage");
    const Animator buttonSG = Child<Animator>("buttonSG");

    SoleTask countdown;
    bool isOpeningPending = false;
};

}  // namespace nelka
