/*
 * Launches icons one after the other from a node of its own on the effects layer, so they don't
 * depend on the sender's screen. FlyRewards creates that node and awaits FlyAll, which starts one
 * FlyOne per icon; each pops up, swoops to the target and lands. The caller hears of each landing
 * through onArrival and of the end through onComplete.
 */
#include "economy/rewards/display/RewardFlight.h"

#include <numbers>

#include "engine/Display.h"

namespace nelka {
namespace {

/// The icons in the air. They finish their way whatever becomes of the screen that sent them.
class FlyingRewards : public Behaviour {
public:
    explicit FlyingRewards(RewardFlight flight) : flight(std::move(flight)) {}

    Task FlyAll() {
        Task last;
        for (int index = 0; index < flight.count; ++index) {
            if (index > 0) co_await Seconds(flight.popSeconds);
            // Every icon takes equally long, so the one launched last also lands last, and
            // awaiting it covers them all. With three icons and the default times they start at 0,
            // 0.5 and 1 second, and the last lands at 2.
            last = FlyOne(index);
        }
        co_await last;
        // The node outlives the last landing so that its sparkles can finish, but the task ends
        // now and onComplete doesn't wait for them.
        After(sparkleSeconds, [this] { Destroy(); });
    }

private:
    static constexpr double sparkleSeconds = 0.6;

    Task FlyOne(int index) {
        // The icon is built at its larger pop size, 110 * 1.8 = 198 by default, and shrinks to 1 /
        // 1.8 in flight, which lands it at 110.
        const Node icon = Node::Instantiate(
            flight.templateName, node,
            {{"name", flight.picture}, {"text", flight.caption}, {"size", flight.size * flight.popScale}});
        const QPointF start = flight.from.value_or(QRectF({}, Display::Size()).center());
        icon.SetScreenPosition(start);
        icon.SetScale(0);
        MoveOnScreenTo(icon, start + Scatter(index), flight.popSeconds);
        co_await ScaleTo(icon, 1, flight.popSeconds).SetEase(Ease::OutBack);

        // Ends what is left of the scatter move, which would otherwise pull against the swoop over
        // the same position.
        icon.StopTweens();
        ScaleTo(icon, 1 / flight.popScale, flight.flySeconds).SetEase(Ease::InQuad);
        const Tween way = Swoop(icon);
        co_await way;
        Land(icon);
    }

    /// Round the start by the golden angle, so that no icon hides the one before it.
    QPointF Scatter(int index) const {
        // A lone icon has nothing to avoid and pops up right at the start.
        if (flight.count == 1) return {};
        // About 137.5 degrees per icon; at the default size they sit 77 from the start.
        const double angle = index * std::numbers::pi * (3 - std::sqrt(5));
        return QPointF(std::cos(angle), std::sin(angle)) * flight.size * 0.7;
    }

    /// Backs off a little, then curves in: the two axes run on different eases.
    Tween Swoop(const Node& icon) {
        // `to` keeps the target's last known position between steps, so the flight goes on if the
        // target is lost. With no target from the outset it equals `from`, and the icon stays in
        // place.
        const auto move = [this, icon, from = icon.ScreenPosition(), to = icon.ScreenPosition()](double time) mutable {
            if (flight.to) to = flight.to.ScreenPosition();
            const double across = QEasingCurve(Ease::InOutSine).valueForProgress(time);
            // InBack dips below 0 at first, which moves the icon away from the target vertically
            // before it closes in.
            const double along = QEasingCurve(Ease::InBack).valueForProgress(time);
            icon.SetScreenPosition({std::lerp(from.x(), to.x(), across), std::lerp(from.y(), to.y(), along)});
        };
        // Linear, because the step function applies an ease of its own to each axis.
        return Tween(*this, flight.flySeconds, move).SetEase(Ease::Linear);
    }

    void Land(const Node& icon) {
        sparkles.PlayAt(icon.ScreenPosition());
        icon.Destroy();
        Punch(flight.to, 0.2, 0.15);
        if (flight.onArrival) flight.onArrival(++landed);
    }

    const RewardFlight flight;
    const ParticleSystem sparkles = Child<ParticleSystem>("sparkles");
    int landed = 0;
};

}  // namespace

Task FlyRewards(Owner& owner, RewardFlight flight) {
    if (flight.count > 0) {
        // The flight runs on without its owner, so the callback is guarded against being called
        // after the owner is gone.
        if (flight.onArrival) flight.onArrival = owner.Guard(flight.onArrival);
        // The flight is passed as a copy, since onComplete is still needed below.
        const Task flying = Instantiate<FlyingRewards>(Display::LayerNode(Layer::Effects), flight).FlyAll();
        co_await flying;
    }
    if (flight.onComplete) flight.onComplete();
}

}  // namespace nelka
