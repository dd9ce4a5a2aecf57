/*
 * Sets whether a tile is free and how dark it looks.
 */
#include "play/board/Tile.h"

namespace nelka {

void Tile::Switch(bool on) {
    isOn = on;
    SetColor(on ? 0 : 1);
}

void Tile::Uncover() {
    isOn = true;
    SetColor(0, 0.2);
}

void Tile::SetColor(double targetShade) {
    fade.Finish();
    shade = targetShade;
}

Tween Tile::SetColor(double targetShade, double seconds) {
    const double from = shade;
    // Finishing the old fade may change the shade, so the one shown until now is put back.
    SetColor(from);
    return fade = Tween::Value(*this, from, targetShade, seconds, [this](double value) { shade = value; });
}

}  // namespace nelka
