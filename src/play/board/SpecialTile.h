#pragma once

#include "play/board/Tile.h"

namespace nelka {

/// A tile that lies on a host tile and, when tapped, fires instead of going to the collect bar.
class SpecialTile : public Tile {
public:
    SpecialTile* AsSpecial() override { return this; }

    /// What it does when tapped. It has left the board by then.
    virtual void SpecialAction() = 0;
    virtual QString BodyPicture() const = 0;
    virtual QString FacePicture() const = 0;

    /// Null once the host has been taken from under it.
    Tile* host = nullptr;
};

}  // namespace nelka
