/*
 * Reads the open and close phases from an overlay's properties and plays them as staggered scale
 * tweens. Each element starts `delay` seconds after the one before it.
 */
#include "core/overlay/OverlayAnimationData.h"

namespace nelka {
namespace {

using Phase = OverlayAnimationData::Phase;

template <class T>
T AtOrLast(const std::vector<T>& values, size_t index) {
    // Needs a non-empty list, since size() - 1 would wrap around at size 0. With durations {0.3,
    // 0.5}, element 4 gets 0.5.
    return values[std::min(index, values.size() - 1)];
}

template <class T, class Convert>
void ReadList(const QVariant& property, std::vector<T>& values, Convert convert) {
    const QVariantList list = property.toList();
    // A property without entries leaves the default in place, so AtOrLast has a value to fall back
    // on.
    if (list.isEmpty()) return;
    values.clear();
    for (const QVariant& value : list) values.push_back(convert(value));
}

Phase ReadPhase(const Node& overlay, const QByteArray& prefix) {
    Phase phase{.elements = overlay.GetNodes(prefix + "Elements")};
    ReadList(overlay.Get(prefix + "Durations"), phase.durations,
             [](const QVariant& value) { return value.toDouble(); });
    ReadList(overlay.Get(prefix + "EaseTypes"), phase.easeTypes,
             [](const QVariant& value) { return EaseNamed(value.toString()); });
    if (overlay.Has(prefix + "Delay")) phase.delay = overlay.Get(prefix + "Delay").toDouble();
    return phase;
}

void ScaleElement(Behaviour& owner, const Phase& phase, size_t index, double scale) {
    phase.elements[index].StopTweens();
    owner.ScaleTo(phase.elements[index], scale, AtOrLast(phase.durations, index))
        .SetEase(AtOrLast(phase.easeTypes, index));
}

}  // namespace

OverlayAnimationData OverlayAnimationData::Of(const Node& overlay) {
    return {ReadPhase(overlay, "open"), ReadPhase(overlay, "close")};
}

Task PlayOpenAnimation(Behaviour& owner, Phase phase, double targetScale) {
    // Hides all elements before the first one grows; otherwise the later ones would stand at their
    // old size until their turn.
    for (const Node& element : phase.elements) element.SetScale(0);
    for (size_t index = 0; index < phase.elements.size(); ++index) {
        ScaleElement(owner, phase, index, targetScale);
        co_await Seconds(phase.delay);
    }
}

Task PlayCloseAnimation(Behaviour& owner, Phase phase) {
    double remaining = 0;
    for (size_t index = 0; index < phase.elements.size(); ++index) {
        ScaleElement(owner, phase, index, 0);
        // The loop already waits the delays, so only the rest is added up. Three elements of 0.3 s
        // with a delay of 0.1 s wait 0.3 s in the loop and 0.6 s after it, 0.9 s in all.
        remaining += AtOrLast(phase.durations, index) - phase.delay;
        co_await Seconds(phase.delay);
    }
    if (remaining > 0) co_await Seconds(remaining);
}

}  // namespace nelka
