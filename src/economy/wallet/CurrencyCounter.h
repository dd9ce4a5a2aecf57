#pragma once

#include <optional>

#include "economy/wallet/CurrencyType.h"
#include "engine/Behaviour.h"

namespace nelka {

/// The coins or the diamonds in a top bar. It follows the wallet by itself, and its node is a button.
///     CurrencyCounter { objectName: "coinCounter"; plus: true }
///     CurrencyCounter& coinCounter = Child<CurrencyCounter>("coinCounter", CurrencyType::COIN);
class CurrencyCounter : public Behaviour {
public:
    explicit CurrencyCounter(CurrencyType type);

    void ShowBalance();
    /// `count` icons fly in from the middle of the screen, or from `from`, while the number counts up by `amount`.
    /// It only shows: credit the amount when it has ended. For an amount below 1 it ends at once.
    Task FlyIn(int amount, int count = 5, double flySeconds = 0.5, double popSeconds = 0.2,
               std::optional<QPointF> from = {});

    const Image icon = Child<Image>("icon");

private:
    int Balance() const;

    const CurrencyType type;
};

}  // namespace nelka
