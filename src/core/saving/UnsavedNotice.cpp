#include "core/saving/UnsavedNotice.h"

#include "engine/Display.h"
#include "platform/store/DeviceStore.h"

namespace nelka {
namespace {

using Trouble = KeyValueFile::Trouble;

// clang-format counts the bytes of Persian letters, not the letters.
// clang-format off
const QString fullText =
    "حافظه‌ی دستگاه پر است و بازی نمی‌تواند آنچه به دست آورده‌اید را ذخیره کند. "
    "کمی جا باز کنید؛ بازی همین که ذخیره شود ادامه می‌دهد.";
/// The file takes no change, as one that a later build has altered may not.
const QString refusedText =
    "بازی نمی‌تواند آنچه به دست آورده‌اید را روی این دستگاه ذخیره کند. "
    "بازی همین که بتواند ذخیره کند ادامه می‌دهد.";
// clang-format on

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
    messageText.SetText(DeviceStore::Trouble() == Trouble::Refused ? refusedText : fullText);
    purchaseText.SetActive(waitingPurchases > 0);
}

Task UnsavedNotice::Leave() {
    leaving = true;
    retryButton.SetInteractable(false);
    co_await Animator(node).Play("leave");
    Destroy();
}

}  // namespace nelka
