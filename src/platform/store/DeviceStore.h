#pragma once

#include "engine/Json.h"
#include "engine/Time.h"
#include "platform/store/KeyValueFile.h"

#include <QString>

#include <cmath>
#include <limits>
#include <optional>

namespace nelka {

/// Logs that the value under a key is not of the kind that its reader asked for.
void ReportWrongKind(const QString& key);
/// Logs that the whole number under a key lies beyond the reader's range, as a later build may have stored it.
void ReportClamped(const QString& key, const Json& value);

/// A whole number beyond the range of T, brought to the nearest end of that range; nothing for any other value.
template <std::integral T>
std::optional<T> ClampedInteger(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (number != std::trunc(number)) return std::nullopt;
    if (number < 0) return std::numeric_limits<T>::min();
    return std::numeric_limits<T>::max();
}

/// The typed face of a store of JSON values that has a static `Put(key, value)` and `Find(key)`.
/// A date comes back in the device's zone as it is now; an invalid one, which stands for "never", comes back invalid.
template <class Store>
class TypedAccess {
public:
    template <class T>
    static void Save(const QString& key, const T& value) {
        Store::Put(key, ToJson(value));
    }

    static bool KeyExists(const QString& key) { return Store::Find(key) != nullptr; }

    /// Nothing when the key is absent or holds another kind of value.
    template <class T>
    static std::optional<T> TryLoad(const QString& key) {
        const Json* value = Store::Find(key);
        if (!value) return std::nullopt;
        if constexpr (std::same_as<T, QDateTime>) {
            if (value->is_null()) return QDateTime();
        }
        std::optional<T> typed = FromJson<T>(*value);
        if constexpr (std::integral<T> && !std::same_as<T, bool>) {
            if (!typed && (typed = ClampedInteger<T>(*value))) ReportClamped(key, *value);
        }
        if (!typed) ReportWrongKind(key);
        if constexpr (std::same_as<T, QDateTime>) {
            if (typed) return DeviceClock::InZone(*typed);
        }
        return typed;
    }

    template <class T>
    static T Load(const QString& key, const T& fallback) {
        return TryLoad<T>(key).value_or(fallback);
    }
    static QString Load(const QString& key, const char* fallback) { return Load(key, QString(fallback)); }

    /// For keys that must exist; throws when this one does not.
    template <class T>
    static T Load(const QString& key) {
        if (std::optional<T> value = TryLoad<T>(key)) {
            return std::move(*value);
        }
        throw Failure(QString("nothing is stored under '%1'").arg(key));
    }
};

/// What the game remembers on this device, by key: numbers, flags, texts, dates, enumerations, lists and records.
/// A value can be read back at once; on disk, all the writes of a frame arrive together.
class DeviceStore : public TypedAccess<DeviceStore> {
public:
    static void Put(const QString& key, Json value);
    static void DeleteKey(const QString& key);
    static const Json* Find(const QString& key);

    /// Commits now and waits for the disk, for what must survive a power cut before it is reported: a purchase.
    static bool SyncToDisk();
    /// Why the disk lacks changes that the game has made; the store keeps trying each frame.
    static KeyValueFile::Trouble Trouble();
    /// The last commit succeeded: the disk has every change up to it.
    static bool HoldsAllChanges() { return Trouble() == KeyValueFile::Trouble::None; }
};

/// The platform's small preference store: notes about files and the installation, never a player's progress.
class Preferences : public TypedAccess<Preferences> {
public:
    static void Put(const QString& key, Json value);
    static void DeleteKey(const QString& key);
    static const Json* Find(const QString& key);
};

}  // namespace nelka
