/*
 * Closes a tip by timer or by touch. Both ways end in CloseTip, which lets a PanelAnimation on the
 * same node shrink it, or else hides the node at once.
 */
#include "core/overlay/TipCloser.h"

#include "core/overlay/PanelAnimation.h"
#include "engine/Input.h"
#include "engine/Time.h"

namespace nelka {

void TipCloser::OnEnable() {
    if (settings.autoClose) After(settings.closeTime, [this] { CloseTip(); });
}

void TipCloser::Update() {
    // IsTriggered must come first, because it also counts the held time, even while a close is
    // pending.
    if (IsTriggered() && !closeRoutine.IsRunning()) closeRoutine = CloseSoon();
}

bool TipCloser::IsTriggered() {
    // closeType is a set of flags: 3 means Down or Stay. With a stayDuration of 0, the first held
    // frame is enough for Stay.
    const bool isStaying = (settings.closeType & TouchState::Stay) && Input::PointerHeld();
    if (isStaying) stayTime += Time::DeltaTime();
    return ((settings.closeType & TouchState::Down) && Input::PointerDown()) ||
           (isStaying && stayTime >= settings.stayDuration) ||
           ((settings.closeType & TouchState::Up) && Input::PointerUp());
}

Task TipCloser::CloseSoon() {
    if (settings.closeDelayFrames > 0) co_await Frames(settings.closeDelayFrames);
    stayTime = 0;
    CloseTip();
}

void TipCloser::CloseTip() {
    PanelAnimation* const animation = BehaviourOn<PanelAnimation>(node);
    animation ? animation->CloseButton() : SetActive(false);
}

ClosePl::ClosePl() {
    Self<Animator>().OnCue(*this, [this](const QString& cue) {
        if (cue == "close") SetActive(false);
    });
}

}  // namespace nelka
