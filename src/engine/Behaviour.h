#pragma once

#include <typeinfo>

#include "engine/Persian.h"
#include "engine/Task.h"
#include "engine/Tween.h"
#include "engine/Widgets.h"

namespace nelka {

/// The class's name without its namespace: also the name of its template.
QString ClassNameOf(const std::type_info& type);

/// Code that lives on a node and ends with it: a screen, a row, a tile, a scene's manager.
/// Make one with Instantiate, Attach or Child. Its constructor is the "created" hook, and the place to add listeners.
/// Hiding the node pauses Update and LateUpdate; tasks, tweens and listeners go on.
class Behaviour : public Owner {
public:
    Behaviour();
    ~Behaviour() override;

    /// Destroys the node, with every behaviour on it and in it.
    void Destroy() { node.Destroy(); }
    void SetActive(bool active) { node.SetActive(active); }

    // Each tween starts from the value that the node has when its delay is over, and also ends with that node.
    Tween MoveTo(const Node& target, QPointF centre, double seconds);
    Tween MoveOnScreenTo(const Node& target, QPointF screenPoint, double seconds);
    Tween ScaleTo(const Node& target, double scale, double seconds);
    Tween RotateTo(const Node& target, double degrees, double seconds);
    Tween FadeTo(const Node& target, double opacity, double seconds);
    /// Any number that the template declares, such as a slider's "value".
    Tween PropertyTo(const Node& target, const char* property, double value, double seconds);
    /// Swells by `amount` and comes back to scale 1.
    Tween Punch(const Node& target, double amount = 0.2, double seconds = 0.25);

    const Node node;

protected:
    /// Whenever the node becomes visible, also right after construction.
    virtual void OnEnable() {}
    /// Once, before the first Update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// The nodes are still there. Neither this nor OnDisable runs when the whole display goes.
    virtual void OnDestroy() {}

    /// Binds the node of that objectName: a handle for a Node or widget, a reference for a Behaviour, which is
    /// attached to it. A missing node is a Failure that names screen and node.
    template <class T, class... Arguments>
    decltype(auto) Child(const QString& name, Arguments&&... arguments);
    /// Binds every node of that name: handles, or pointers for a Behaviour.
    template <class T>
    auto Children(const QString& name);
    /// This behaviour's own node as a widget: `Self<Button>()`.
    template <class T>
    T Self() const;

private:
    friend class World;

    Node RequireChild(const QString& name) const;
    void SyncEnabled();
    void End();

    bool enabled = false;
    bool started = false;
};

namespace behaviour_detail {

Behaviour& Construct(const Node& node, const std::type_info& type, const std::function<Behaviour*()>& make);
Behaviour* FindOn(const Node& node, bool (*matches)(Behaviour&));

}  // namespace behaviour_detail

/// Sees a node as a widget.
template <std::derived_from<Node> T>
T As(const Node& node) {
    T widget;
    static_cast<Node&>(widget) = node;
    return widget;
}

/// Puts a new T on a node that exists already.
template <std::derived_from<Behaviour> T, class... Arguments>
T& Attach(const Node& node, Arguments&&... arguments) {
    const auto make = [&]() -> Behaviour* { return new T(std::forward<Arguments>(arguments)...); };
    return static_cast<T&>(behaviour_detail::Construct(node, typeid(T), make));
}

/// Makes the named template under `parent`, with the properties of `state` set before its bindings first run, and puts
/// a new T on it. A cell made in its state lays itself out once, where setting the state afterwards lays it out again.
template <std::derived_from<Behaviour> T, class... Arguments>
T& InstantiateFromInState(const QString& templateName, const QVariantMap& state, const Node& parent,
                          Arguments&&... arguments) {
    const Node node = Node::Instantiate(templateName, parent, state);
    try {
        return Attach<T>(node, std::forward<Arguments>(arguments)...);
    } catch (...) {
        node.Destroy();
        throw;
    }
}

/// Makes the named template under `parent` and puts a new T on it: for a class that serves several templates.
template <std::derived_from<Behaviour> T, class... Arguments>
T& InstantiateFrom(const QString& templateName, const Node& parent, Arguments&&... arguments) {
    return InstantiateFromInState<T>(templateName, {}, parent, std::forward<Arguments>(arguments)...);
}

/// Makes T's template (T.qml) under `parent` in `state` (see InstantiateFromInState), with a new T on it.
template <std::derived_from<Behaviour> T, class... Arguments>
T& InstantiateInState(const QVariantMap& state, const Node& parent, Arguments&&... arguments) {
    return InstantiateFromInState<T>(ClassNameOf(typeid(T)), state, parent, std::forward<Arguments>(arguments)...);
}

/// Makes T's template (T.qml) under `parent`, with a new T on it. Keep the result beyond this frame only as a Weak,
/// unless it lies within your own node.
template <std::derived_from<Behaviour> T, class... Arguments>
T& Instantiate(const Node& parent, Arguments&&... arguments) {
    return InstantiateFrom<T>(ClassNameOf(typeid(T)), parent, std::forward<Arguments>(arguments)...);
}

/// The T on a node, or null.
template <std::derived_from<Behaviour> T>
T* BehaviourOn(const Node& node) {
    return static_cast<T*>(behaviour_detail::FindOn(node, [](Behaviour& any) { return !!dynamic_cast<T*>(&any); }));
}

template <class T, class... Arguments>
decltype(auto) Behaviour::Child(const QString& name, Arguments&&... arguments) {
    if constexpr (std::derived_from<T, Node>) {
        return As<T>(RequireChild(name));
    } else {
        return Attach<T>(RequireChild(name), std::forward<Arguments>(arguments)...);
    }
}

template <class T>
auto Behaviour::Children(const QString& name) {
    RequireChild(name);
    std::vector<std::conditional_t<std::derived_from<T, Node>, T, T*>> bound;
    for (const Node& found : node.FindAll(name)) {
        if constexpr (std::derived_from<T, Node>) {
            bound.push_back(As<T>(found));
        } else {
            bound.push_back(&Attach<T>(found));
        }
    }
    return bound;
}

template <class T>
T Behaviour::Self() const {
    return As<T>(node);
}

}  // namespace nelka
