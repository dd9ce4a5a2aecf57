#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// Makes T's template under `parent` with these properties set before its bindings first run, and puts a new T on
/// it. A cell made in its state lays itself out once, where setting the state afterwards lays it out again.
template <std::derived_from<Behaviour> T, class... Arguments>
T& InstantiateInState(const QVariantMap& state, const Node& parent, Arguments&&... arguments) {
    const Node node = Node::Instantiate(ClassNameOf(typeid(T)), parent, state);
    try {
        return Attach<T>(node, std::forward<Arguments>(arguments)...);
    } catch (...) {
        node.Destroy();
        throw;
    }
}

}  // namespace nelka
