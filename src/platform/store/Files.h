#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace nelka {

/// Nothing when the file is missing or cannot be read.
std::optional<QByteArray> ReadFile(const QString& path);

/// Replaces the file as a whole or leaves it as it was; a failure is logged.
bool WriteFile(const QString& path, const QByteArray& bytes);

}  // namespace nelka
