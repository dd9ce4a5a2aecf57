#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace nelka::Assets {

/// For tools: whatever Read returns has passed through `edit`. An empty one ends that.
void SetFilter(std::function<void(const QString& path, QByteArray& bytes)> edit);

}  // namespace nelka::Assets
