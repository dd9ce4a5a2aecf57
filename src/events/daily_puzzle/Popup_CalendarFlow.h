#pragma once

#include "events/common/FlowPopup.h"

namespace nelka {

/// Explains the daily puzzle.
class Popup_CalendarFlow : public FlowPopup {};

}  // namespace nelka
