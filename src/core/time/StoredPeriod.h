#pragma once

#include <QDateTime>

namespace nelka {

/// A stretch of time that rewards lengthen, such as infinite hearts. Its end is kept in the device store, by the
/// device's clock.
class StoredPeriod {
public:
    explicit StoredPeriod(QString key) : key(std::move(key)) {}

    /// Invalid, which is earlier than every date, when there has never been one.
    QDateTime End() const;
    bool IsRunning() const;
    /// Counts from the end while that lies ahead, else from now.
    void Extend(double minutes) const;

private:
    QString key;
};

}  // namespace nelka
