#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Owner.h"
#include "engine/Record.h"

namespace nelka {

enum class PurchaseFailReason { None, WasntConsumedBefore, VerifyFail, PurchaseFailedHandler };

/// The market's in-app billing: it asks the player to pay for a product. A paid purchase stays owed to the game until
/// the game consumes it, which it does once the grant is safe on disk; until then the market gives it again at every
/// start, so that a player whose game died before saving still gets what was paid for.
class Billing : public Owner {
public:
    struct Product {
        QString id;
        QString description;
        int priceToman = 0;
        /// What the game needs to grant the purchase again after a restart; the market keeps it with the purchase.
        QString payload;
    };
    /// A purchase that the market holds as paid and not yet consumed.
    struct Owed {
        QString token;
        QString productId;
        QString payload;
    };
    /// None once the product is paid for; then the token names the purchase.
    using Answer = std::function<void(PurchaseFailReason, const QString& token)>;

    static std::unique_ptr<Billing> OfThisDevice();
    /// The market's own sheet lies over the game, and the back key is the sheet's.
    static bool IsSheetUp();

    /// Answers once, in a later frame. A product that is still owed cannot be bought again.
    virtual void Buy(const Product& product, Answer answer) = 0;
    /// The game has what was paid for, on disk: the market may close the purchase. False when it could not yet, and
    /// then it still owes it.
    virtual bool Consume(const QString& token) = 0;
    virtual std::vector<Owed> Unconsumed() const = 0;
};
NELKA_RECORD(Billing::Owed, token, productId, payload)

}  // namespace nelka
