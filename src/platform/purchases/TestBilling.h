#pragma once

#include "platform/purchases/Billing.h"

namespace nelka {

/// The desktop's billing. No money moves: a sheet that says so lets the player accept or decline.
class TestBilling : public Billing {
public:
    enum class Outcome { Ask, Succeed, Fail };

    /// Tests and tools can answer in the player's place, and then no sheet is shown.
    static inline Outcome outcome = Outcome::Ask;

    void Buy(const Product& product, Answer answer) override;
};

}  // namespace nelka
