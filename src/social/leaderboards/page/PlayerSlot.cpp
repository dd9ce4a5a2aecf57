/*
 * Wires the report button, reading `playerId` at the tap, not at construction.
 */
#include "social/leaderboards/page/PlayerSlot.h"

#include "core/audio/TapButton.h"
#include "social/report/Popup_Report.h"

namespace nelka {

PlayerSlot::PlayerSlot() {
    Child<TapButton>("reportButton").OnClick(*this, [this] { Popup_Report::Open(playerId); });
}

}  // namespace nelka
