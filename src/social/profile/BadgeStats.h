#pragma once

#include "engine/Record.h"

namespace nelka {

/// The badges of a profile. Each is a synced counter of StatManager; Dizi counts the supporter offers bought.
enum class BadgeStats { None, Dizi };
NELKA_ENUM(BadgeStats, None, Dizi)

}  // namespace nelka
