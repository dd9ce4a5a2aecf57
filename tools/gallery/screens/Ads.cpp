/*
 * Draws the placeholder ad, played with an empty argument.
 */
#include "gallery/Gallery.h"
#include "services/ads/Panel_PlaceholderAd.h"

namespace nelka {

GALLERY(Panel_PlaceholderAd) {
    Panel_PlaceholderAd::Play({});
}

}  // namespace nelka
