/*
 * Shows how the game reports data it cannot save and a profile it cannot use.
 */
#include "core/saving/StartFailure.h"
#include "engine/Display.h"
#include "gallery/Gallery.h"
#include "platform/store/DeviceStore.h"

namespace nelka {

GALLERY(UnsavedNotice) {
    game.Run("disk full");
    // The disk is full before this write, so the write itself brings up the notice; the value does
    // not matter.
    DeviceStore::Save("GALLERY-UNSAVED", true);
}

GALLERY(UnsavedNotice_Purchase) {
    game.Run({"disk full but market", "tap shopButton", "until buyButton[0]", "tap buyButton[0]", "until retryButton"});
}

GALLERY(StartFailure) {
    Instantiate<StartFailure>(Display::LayerNode(Layer::Toasts), UnusableProfile::Cause::ReadOnly,
                              "/home/sara/.local/share/nelka");
}

}  // namespace nelka
