#pragma once

#include <QDateTime>

namespace nelka {

/// A stretch of time that rewards lengthen, such as infinite hearts. Its end is kept in the device store, by the
/// device's clock, with the moment when it was last lengthened: one lengthened while the clock stood ahead keeps what
/// was left of it then, from now, once the clock is right again, instead of lasting until the clock comes back to it.
/// An end that no stack of rewards could reach was stored under such a clock before that moment was kept: it keeps
/// the longest that one reward gives, from now.
class StoredPeriod {
public:
    explicit StoredPeriod(QString key) : key(std::move(key)) {}

    /// Invalid, which is earlier than every date, when there has never been one.
    QDateTime End() const;
    bool IsRunning() const;
    /// Counts from the end while that lies ahead, else from now.
    void Extend(double minutes) const;

private:
    QString GivenAtKey() const { return key + "-GIVEN-AT"; }
    /// Ends the period that long from now.
    QDateTime KeepFromNow(qint64 msecs) const;
    void Save(const QDateTime& givenAt, const QDateTime& end) const;

    QString key;
};

}  // namespace nelka
