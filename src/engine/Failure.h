#pragma once

#include <QString>
#include <stdexcept>

namespace nelka {

/// The project's exception: one sentence that says what is wrong.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& reason) : std::runtime_error(reason.toStdString()) {}
    QString Reason() const { return QString::fromUtf8(what()); }
};

}  // namespace nelka
