#pragma once

#include "platform/purchases/Billing.h"

namespace nelka {

/// The desktop's billing. No money moves: a sheet that says so lets the player accept or decline. Its ledger of owed
/// purchases is a file of the profile, which stands for the market's own records: those are not on the game's disk,
/// and so a full disk leaves them alone.
class TestBilling : public Billing {
public:
    enum class Outcome { Ask, Succeed, Fail };

    /// Tests and tools can answer in the player's place, and then no sheet is shown.
    static inline Outcome outcome = Outcome::Ask;
    /// The ledger's file in the profile.
    static inline const QString ledgerName = "market.json";

    void Buy(const Product& product, Answer answer) override;
    bool Consume(const QString& token) override;
    std::vector<Owed> Unconsumed() const override;

private:
    /// Notes the purchase as owed; a market that cannot note it takes no money.
    QString TakePayment(const Product& product);
};

}  // namespace nelka
