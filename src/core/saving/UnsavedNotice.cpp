#include "core/saving/UnsavedNotice.h"

#include "engine/Display.h"
#include "platform/store/DeviceStore.h"

namespace nelka {
namespace {

using Trouble = KeyValueFile::Trouble;

bool IsUnsaved() {
    return DeviceStore::Trouble() != Trouble::None;
}

}  // namespace

void UnsavedNotice::ShowIfUnsaved(bool inLevel) {
    if (Instance() || (inLevel && waitingPurchases == 0)) return;
    if (IsUnsaved() || waitingPurchases > 0) Instantiate<UnsavedNotice>(Display::LayerNode(Layer::Toasts));
}

UnsavedNotice::UnsavedNotice() {
    retryButton.OnClick(*this, [] { DeviceStore::SyncToDisk(); });
    ShowReason();
}

void UnsavedNotice::Update() {
    if (leaving) return;
    if (!IsUnsaved() && waitingPurchases == 0) {
        Leave();
        return;
    }
    ShowReason();
}

void UnsavedNotice::ShowReason() {
    const bool isFull = DeviceStore::Trouble() != Trouble::Refused;
    messageText.SetText(isFull ? "حافظه‌ی دستگاه پر است و بازی نمی‌تواند آنچه به دست آورده‌اید را ذخیره کند. کمی "
                                 "جا "
                                 "باز کنید؛ بازی همین که ذخیره شود ادامه می‌دهد."
                               : "بازی نمی‌تواند آنچه به دست آورده‌اید را روی این دستگاه ذخیره کند. بازی همین "
                                 "که "
                                 "بتواند ذخیره کند ادامه می‌دهد.");
    purchaseText.SetActive(waitingPurchases > 0);
}

Task UnsavedNotice::Leave() {
    leaving = true;
    retryButton.SetInteractable(false);
    co_await Animator(node).Play("leave");
    Destroy();
}

}  // namespace nelka
