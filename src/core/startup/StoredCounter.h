#pragma once

#include <QString>

namespace nelka {

/// A whole number that lives in a store: every read and write goes there.
class StoredCounter {
public:
    enum Store { Device, Synced };

    StoredCounter(Store store, QString key, int fallback = 0) : store(store), key(std::move(key)), fallback(fallback) {}

    int Get() const;
    void Set(int value);
    void Add(int amount) { Set(Get() + amount); }
    /// Gives the value and leaves 0.
    int Take();

private:
    const Store store;
    const QString key;
    const int fallback;
};

/// A yes or no that lives in the device store, such as an event's badge.
class StoredFlag {
public:
    explicit StoredFlag(QString key, bool fallback = false) : key(std::move(key)), fallback(fallback) {}

    bool Get() const;
    void Set(bool value);

private:
    const QString key;
    const bool fallback;
};

}  // namespace nelka
