/*
 * Puts behaviours on nodes, runs their hooks, and animates node properties for them. Construct
 * leaves the node in a shared variable, the Behaviour constructor takes it from there, and the
 * World adopts the finished object. The tweens all pass through TweenNode, which also lists their
 * jobs with the target node.
 */
#include "engine/Behaviour.h"

#include <cxxabi.h>

#include <QQuickItem>
#include <numbers>

#include "engine/Failure.h"
#include "engine/Log.h"
#include "engine/quick/NodeState.h"
#include "engine/quick/World.h"

namespace nelka {
namespace {

/// Hands the node to the behaviour under construction, so that its members can bind their nodes as they are declared.
struct Construction {
    // The Behaviour constructor empties this at once, while `type` stays until Construct returns.
    Node node;
    const std::type_info* type = nullptr;
} construction;

Tween TweenNode(const Owner& owner, const Node& target, double seconds, std::function<void(double)> apply) {
    Tween tween(owner, seconds, std::move(apply));
    // An empty target is no error: the caller gets a tween that has already been stopped.
    if (!target) {
        tween.Stop();
        return tween;
    }
    auto& tweens = NodeState::Of(*target.Item()).tweens;
    // Jobs that are gone are swept out with each new tween, so a node that is animated often does
    // not gather dead entries.
    std::erase_if(tweens, [](const std::weak_ptr<Job>& job) { return job.expired(); });
    tweens.push_back(tween.GetJob());
    return tween;
}

template <class Value, class Getter, class Setter>
Tween TweenTo(const Owner& owner, const Node& target, Getter get, Setter set, Value to, double seconds) {
    // The starting value is read at the first step, not when the tween is made. From 10 to 30, a
    // progress of 0.25 gives 10 * 0.75 + 30 * 0.25 = 15.
    return TweenNode(owner, target, seconds, [=, from = std::optional<Value>()](double progress) mutable {
        if (!from) from = std::invoke(get, target);
        std::invoke(set, target, *from * (1 - progress) + to * progress);
    });
}

}  // namespace

// For nelka::Camera this gives "Camera". The demangled text is allocated with malloc, hence
// std::free.
QString ClassNameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return QString(name.get()).section("::", -1);
}

Behaviour& behaviour_detail::Construct(const Node& node, const std::type_info& type,
                                       const std::function<Behaviour*()>& make) {
    if (!node) FailOnDeadReference();
    // A constructor may attach further behaviours to child nodes, which comes back here. The outer
    // state is put back afterwards, also when `make` throws, so the outer class is still known by
    // its own name.
    const auto restore = qScopeGuard([outer = std::exchange(construction, {node, &type})] { construction = outer; });
    QQuickItem& item = *node.Item();
    return World::Current().Adopt(item, std::unique_ptr<Behaviour>(make()));
}

Behaviour* behaviour_detail::FindOn(const Node& node, bool (*matches)(Behaviour&)) {
    const NodeState* const state = node ? NodeState::Find(*node.Item()) : nullptr;
    if (!state) return nullptr;
    const auto found =
        std::ranges::find_if(state->behaviours, [&](const auto& behaviour) { return matches(*behaviour); });
    return found == state->behaviours.end() ? nullptr : found->get();
}

// Taking the node out means that one Construct serves one behaviour: another made with a bare
// `new` inside its constructor finds no node and throws.
Behaviour::Behaviour() : node(std::exchange(construction.node, {})) {
    if (!node) throw Failure("a behaviour is made by Instantiate, Attach or Child");
}

Behaviour::~Behaviour() = default;

Node Behaviour::RequireChild(const QString& name) const {
    if (const Node child = node.Find(name)) return child;
    // While a base class's constructor runs, typeid(*this) names that base, so the type noted by
    // Construct is preferred.
    throw Failure(
        QString("%1 has no node '%2'").arg(ClassNameOf(construction.type ? *construction.type : typeid(*this)), name));
}

void Behaviour::SyncEnabled() {
    if (!IsAlive() || enabled == node.IsActive()) return;
    // The flag turns before the hook runs, so a hook that leads back here sees the new state.
    // OnEnable and OnDisable therefore alternate.
    enabled = !enabled;
    Log::Shield([this] { enabled ? OnEnable() : OnDisable(); });
}

void Behaviour::End() {
    if (!IsAlive()) return;
    // Dead first, so that a hook which destroys its node again finds nothing left to do.
    EndLife();
    // OnDisable runs only for a behaviour that was enabled, and before OnDestroy.
    if (std::exchange(enabled, false)) Log::Shield([this] { OnDisable(); });
    Log::Shield([this] { OnDestroy(); });
}

Tween Behaviour::MoveTo(const Node& target, QPointF centre, double seconds) {
    return TweenTo(*this, target, &Node::Position, &Node::SetPosition, centre, seconds);
}

Tween Behaviour::MoveOnScreenTo(const Node& target, QPointF screenPoint, double seconds) {
    return TweenTo(*this, target, &Node::ScreenPosition, &Node::SetScreenPosition, screenPoint, seconds);
}

Tween Behaviour::ScaleTo(const Node& target, double scale, double seconds) {
    return TweenTo(*this, target, &Node::Scale, &Node::SetScale, scale, seconds);
}

Tween Behaviour::RotateTo(const Node& target, double degrees, double seconds) {
    return TweenTo(*this, target, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween Behaviour::FadeTo(const Node& target, double opacity, double seconds) {
    return TweenTo(*this, target, &Node::Opacity, &Node::SetOpacity, opacity, seconds);
}

Tween Behaviour::PropertyTo(const Node& target, const char* property, double value, double seconds) {
    // The name is copied, since the tween can outlive the caller's pointer.
    const auto get = [name = QByteArray(property)](const Node& of) { return of.Get(name).toDouble(); };
    const auto set = [name = QByteArray(property)](const Node& of, double next) { of.Set(name, next); };
    return TweenTo(*this, target, get, set, value, seconds);
}

Tween Behaviour::Punch(const Node& target, double amount, double seconds) {
    return TweenNode(*this, target, seconds, [=](double progress) {
        // Half of a sine wave: with an amount of 0.2 the scale is 1.2 at the middle. The last step
        // sets exactly 1, which the rounded sine of pi would miss. The node's earlier scale plays
        // no part.
        target.SetScale(progress < 1 ? 1 + amount * std::sin(progress * std::numbers::pi) : 1);
    });
}

}  // namespace nelka
