#pragma once

#include "platform/store/Sqlite.h"

namespace nelka::local {

/// A claim that pays once carries a token, which the device keeps until the answer comes. When that answer is lost,
/// the device asks again with the same token and is answered as the first time, rather than told that it has claimed.
class PaidOnce {
public:
    explicit PaidOnce(Sqlite& db) : db(db) {}

    void Note(const QString& userId, const QString& request, const QString& token);
    /// True only for a token that was given: a device that keeps none cannot be repeating itself.
    bool IsRepeat(const QString& userId, const QString& request, const QString& token);

private:
    Sqlite& db;
};

}  // namespace nelka::local
