#pragma once

#include <functional>

namespace nelka {

/// Runs a callback that its giver may have left empty.
inline void Call(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace nelka
