#pragma once

namespace nelka {

/// The parts of the menu that a tutorial step can hide.
enum class HideObjects {
    Energy = 1,
    Coin = 2,  ///< With the profile.
    DecorateCurrency = 4,
    Setting = 8,
    Tabs = 16,
    ButtonPlay = 32,
    Rollers = 64,
    CancelOption = 128,
};

}  // namespace nelka
