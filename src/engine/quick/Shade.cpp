/*
 * Finds the topmost shade in one pass, skipping hidden and fully transparent ones; null if none
 * remains.
 */
#include "engine/quick/Shade.h"

#include "engine/quick/Backdrop.h"

namespace nelka {

Shade* Shade::Frontmost() {
    Shade* front = nullptr;
    for (Shade* shade : All()) {
        if (!shade->isVisible() || ShownOpacity(*shade) <= 0) continue;
        if (!front || DrawnOver(*shade, *front)) front = shade;
    }
    return front;
}

}  // namespace nelka
