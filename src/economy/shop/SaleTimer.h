#pragma once

#include "core/time/MinutesTimer.h"
#include "engine/Behaviour.h"

namespace nelka {

/// Counts down to the end of the shop's sale by the server's clock. It shows only while it knows that time is left.
class SaleTimer : public Behaviour {
public:
    SaleTimer();

    /// The end is in Unix milliseconds; 0 means no sale.
    void SetEnd(qint64 end);

private:
    void Update() override { saleTimer.UpdateTimer(); }
    void AskServerTime();
    void StartFrom(const QDateTime& serverTime);

    qint64 saleEndDate = 0;
    MinutesTimer saleTimer;
};

}  // namespace nelka
