#pragma once

#include <map>

#include "engine/Behaviour.h"
#include "engine/Display.h"

namespace nelka {

/// The scenes of the game, by number, and the change from one to the next. A scene is a behaviour with a template.
/// What lies on the curtain and toast layers is kept across a change.
class SceneManager : public SingleInstance<SceneManager> {
public:
    template <std::derived_from<Behaviour> Scene>
    void Define(int id) {
        scenes[id] = {ClassNameOf(typeid(Scene)), [](const Node& parent) { Instantiate<Scene>(parent); }};
    }

    /// Does the slow part of a change while the present scene goes on: its activation is held until Activate.
    void Prepare(int id);
    /// Destroys the present scene with its overlays and effects, and makes the new one.
    void Activate(int id);

private:
    struct Definition {
        QString templateName;
        std::function<void(const Node&)> make;
    };

    const Definition& Find(int id) const;

    std::map<int, Definition> scenes;
};

}  // namespace nelka
