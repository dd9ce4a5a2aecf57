/*
 * Builds two sampler nodes by name under the overlay layer, without going through OpenOverlay.
 */
#include "engine/Display.h"
#include "gallery/Gallery.h"

namespace nelka {

GALLERY(KitSampler) {
    Node::Instantiate("KitSampler", Display::LayerNode(Layer::Overlays));
}

GALLERY(KitPopupSampler) {
    Node::Instantiate("KitPopupSampler", Display::LayerNode(Layer::Overlays));
}

}  // namespace nelka
