#pragma once

#include "server/Reply.h"

namespace nelka {

/// A request that the server counts in the player's account and that the device pays for. If the answer never comes,
/// because the game was killed or the line broke, the count shows later whether it went through.
class CountedRequest : public Owner {
public:
    CountedRequest(QString storeKey, std::function<int()> accountCount, std::function<void()> pay)
        : storeKey(std::move(storeKey)), accountCount(std::move(accountCount)), pay(std::move(pay)) {}

    bool IsOnItsWay() const { return isOnItsWay; }
    /// Gives the reply to send the request with: it pays before a success is passed on.
    Reply<> Begin(Reply<> reply);
    /// Pays for an unanswered request that the account has counted.
    void CatchUp();

private:
    void Settle();

    const QString storeKey;
    const std::function<int()> accountCount;
    const std::function<void()> pay;
    /// The account is not read again after every request, so its count can be behind.
    int knownCount = 0;
    bool isOnItsWay = false;
};

}  // namespace nelka
