#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "engine/Owner.h"

namespace nelka {

enum class PurchaseFailReason { None, WasntConsumedBefore, VerifyFail, PurchaseFailedHandler };

/// The market's in-app billing: it asks the player to pay for a product.
class Billing : public Owner {
public:
    struct Product {
        QString id;
        QString description;
        int priceToman = 0;
    };
    /// None once the product is paid for.
    using Answer = std::function<void(PurchaseFailReason)>;

    static std::unique_ptr<Billing> OfThisDevice();
    /// The market's own sheet lies over the game, and the back key is the sheet's.
    static bool IsSheetUp();

    /// Answers once, in a later frame.
    virtual void Buy(const Product& product, Answer answer) = 0;
};

}  // namespace nelka
