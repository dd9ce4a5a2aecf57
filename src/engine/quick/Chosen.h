#pragma once

#include <utility>

namespace nelka {

/// A value that a subclass may work out for itself for as long as the template has not set it.
template <class T>
struct Chosen {
    T value;
    bool given = false;

    /// Whether the value changed. One from the template holds over those that the subclass chooses later.
    bool Set(const T& newValue, bool fromTemplate) {
        given = given || fromTemplate;
        return std::exchange(value, newValue) != newValue;
    }
    bool Choose(const T& newValue) { return !given && Set(newValue, false); }
};

}  // namespace nelka
