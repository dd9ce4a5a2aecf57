#pragma once

#include <QDateTime>
#include <QString>
#include <ostream>

// Lets GoogleTest show Qt's values as text when an expectation fails.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDateTime& time, std::ostream* out) {
    *out << time.toString(Qt::ISODateWithMs).toStdString();
}
