#pragma once

namespace nelka {

/// Coins buy help in a level; diamonds, the second currency, buy decorations.
enum class CurrencyType { NONE, COIN, DCURRENCY };

}  // namespace nelka
