#pragma once

#include <QString>
#include <QUrl>

namespace nelka {

/// Fills %1, %2... of a path or query with percent-encoded values, so that no value can change what is asked for.
template <class... Values>
QString Path(const QString& pattern, const Values&... values) {
    return pattern.arg(QString::fromLatin1(QUrl::toPercentEncoding(values))...);
}

}  // namespace nelka
