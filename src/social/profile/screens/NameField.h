#pragma once

#include "engine/Widgets.h"

namespace nelka {

/// Where a player types their name.
class NameField : public TextField {
public:
    /// The typed name; or nothing, and a message that says what is wrong with it.
    std::optional<QString> ValidName() const;
};

}  // namespace nelka
