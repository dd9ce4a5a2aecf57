/*
 * Passes a booster tile's action on to the manager it was created with.
 */
#include "play/boosters/BoosterTiles.h"

#include "play/boosters/InGameBoosterManager.h"

namespace nelka {

void KiteTile::SpecialAction() {
    boosters.UseKite(*this);
}

void SpringTile::SpecialAction() {
    boosters.UseSpring(*this);
}

}  // namespace nelka
