/*
 * Small scene effects: a steady spin, a sliding switch, a flight to a star, and cues that let an
 * animation hide or destroy its node.
 */
#include "core/animations/SmallAnimations.h"

#include "engine/Time.h"

namespace nelka {

void AutoRotate::Update() {
    node.SetRotation(std::fmod(node.Rotation() + AutoRotateSpeed * Time::DeltaTime(), 360));
}

void LittleAnimations::SwitchButtonAnimation() {
    // Chosen before the flip, so a switch that is on slides to `off`.
    const Node& target = OnOrOff ? targets.off : targets.on;
    OnOrOff = !OnOrOff;
    // Ends a slide still running, which would otherwise compete with the new one.
    node.StopTweens();
    MoveOnScreenTo(node, {target.ScreenPosition().x(), node.ScreenPosition().y()}, time).SetEase(Ease::OutQuint);
}

void LittleAnimations::OnEnable() {
    if (targets.star) flight = FlyToStar();
}

Task LittleAnimations::FlyToStar() {
    constexpr QPointF runUp(-40, 90);
    // In the parent's own coordinates: a 200 by 100 parent gives (100, 50), and the run-up ends at
    // (60, 140).
    const QPointF parentCentre = QRectF({}, node.Parent().Size()).center();
    co_await MoveTo(node, parentCentre + runUp, time).SetEase(Ease::OutQuint);
    co_await MoveOnScreenTo(node, targets.star.ScreenPosition(), time).SetEase(Ease::OutQuint);
}

AnimationFuncions::AnimationFuncions() {
    Animator(node).OnCue(*this, [this](const QString& cue) {
        if (cue == "hide") SetActive(false);
        if (cue == "destroy") Destroy();
    });
}

}  // namespace nelka
