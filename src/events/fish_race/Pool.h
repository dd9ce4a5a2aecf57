#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// A courtyard pool. Its rim of glazed tiles, and the finish line if it has one, stand still under the fish, so they
/// are laid out here and drawn as one flat picture.
class Pool : public Behaviour {
public:
    Pool();

private:
    void LayTiles() const;

    const Node tiles = Child<Node>("tiles");
};

}  // namespace nelka
