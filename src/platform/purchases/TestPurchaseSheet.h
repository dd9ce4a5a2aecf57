#pragma once

#include "engine/Behaviour.h"
#include "platform/purchases/Billing.h"

namespace nelka {

/// What a phone's store would slide over the game. It lies above every screen and outlasts a change of scene.
class TestPurchaseSheet : public Behaviour, public SingleInstance<TestPurchaseSheet> {
public:
    TestPurchaseSheet(const Billing::Product& product, std::function<void(bool paid)> onAnswer);

private:
    void Update() override;
    Task Answer(bool paid);

    std::function<void(bool)> onAnswer;
};

}  // namespace nelka
