#pragma once

#include "engine/Record.h"

namespace nelka {

/// The store that a build is made for.
enum class Market { Bazaar, Myket, Hillapay, ZarinPal, GooglePlay, Website };
NELKA_ENUM(Market, Bazaar, Myket, Hillapay, ZarinPal, GooglePlay, Website)

}  // namespace nelka
