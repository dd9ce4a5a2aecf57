#pragma once

#include "engine/Behaviour.h"

namespace nelka {

class PromotionManager;

/// The promotion slot on the home screen: the sponsor's icon or the coin ad's, over "ready" or the time that it rests.
class PromotionUI : public Behaviour {
public:
    PromotionUI();

private:
    Task Setup();
    void Open();

    PromotionManager& promotionManager;
    const Node coinAdSection = Child<Node>("coinAdSection");
    const Image sponsorIcon = Child<Image>("sponsorIcon");
    const Label timer = Child<Label>("timer");
    SoleTask setup;
};

/// The button that promotes Torvik, there until its reward has been taken.
class TorvikPromotionUI : public Behaviour {
public:
    TorvikPromotionUI();
};

}  // namespace nelka
