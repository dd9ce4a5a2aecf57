/*
 * Turns a sale's end into a running countdown. SetEnd hides the node and, for a real end, asks the
 * server for the time; StartFrom shows it again only when time is left. A finished timer asks once
 * more, so the server's answer decides whether the node goes or the count restarts.
 */
#include "economy/shop/SaleTimer.h"

#include "core/ServiceLocator.h"
#include "economy/shop/ShopData.h"
#include "engine/Log.h"
#include "server/NakamaManager.h"

namespace nelka {
namespace {

/// An end beyond this is a slip of the unit, and would overflow the timer.
constexpr double longestMinutes = 10 * 365 * 24 * 60;

}  // namespace

SaleTimer::SaleTimer() {
    SetActive(false);
    saleTimer.TimerFinished.Add(*this, &SaleTimer::AskServerTime);
    saleTimer.SecondTick.Add(
        *this, [this](int seconds, int minutes) { Self<Label>().SetText(SaleTimeText(seconds, minutes)); });
}

void SaleTimer::SetEnd(qint64 end) {
    SetActive(false);
    // A negative end counts as no sale.
    saleEndDate = std::max<qint64>(end, 0);
    if (saleEndDate == 0) return;
    Log::Debug("CHECK FOR SALE");
    AskServerTime();
}

void SaleTimer::AskServerTime() {
    ServiceLocator::Find<NakamaManager>().GetTime(
        {*this, [this](const QDateTime& time) { StartFrom(time); }, [this] { SetActive(false); }});
}

void SaleTimer::StartFrom(const QDateTime& serverTime) {
    // Whole seconds come first, then minutes: 90,500 ms left gives 90 seconds and 1.5 minutes,
    // while less than a second gives 0 and hides the timer.
    const double minutes = double((saleEndDate - serverTime.toMSecsSinceEpoch()) / 1000) / 60;
    SetActive(minutes > 0);
    if (minutes > 0) saleTimer.StartTimer(std::min(minutes, longestMinutes));
}

}  // namespace nelka
