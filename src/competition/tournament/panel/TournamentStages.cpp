/*
 * Links each stage marker to one shared tip. A tap on a marker picks the text by comparing its
 * number with the current stage, then shows the tip.
 */
#include "competition/tournament/panel/TournamentStages.h"

#include "core/overlay/TipCloser.h"

namespace nelka {
namespace {

const QString stageDonestatusText = "زمان این سطح به پایان رسیده است";
const QString stageTwoStatusText = "<font color='red'>در روز ششم</font> رقابت باز می شود";
const QString stageThreeStatusText = "<font color='red'>در روز یازدهم</font> رقابت باز می شود";

}  // namespace

TournamentStages::TournamentStages(int stage) : stage(stage) {
    node.Set("stage", stage);
    Attach<TipCloser>(tip);
    int number = 0;
    for (const Button& marker : Children<Button>("stageMarker")) {
        marker.OnClick(*this, [this, number = ++number] { ShowStatus(number); });
    }
}

void TournamentStages::ShowStatus(int marker) {
    if (marker == stage) return;
    // With stage 1, markers 2 and 3 give their opening days; with stage 3, both earlier markers
    // say their time is over.
    statusText.SetText(marker < stage ? stageDonestatusText : marker == 2 ? stageTwoStatusText : stageThreeStatusText);
    tip.Set("marker", marker);
    // The same tap may be closing the tip of another marker.
    After(0, [this] { tip.SetActive(true); });
}

}  // namespace nelka
