/*
 * Blocks the home screen's paging while an explanation is open, and remembers which explanations
 * have been shown.
 */
#include "events/common/FlowPopup.h"

#include "core/EventBroker.h"
#include "platform/store/DeviceStore.h"

namespace nelka {

FlowPopup::FlowPopup() {
    for (const char* name : {"closeButton", "okButton"}) Child<Button>(name).OnClick(*this, [this] { Close(); });
}

void FlowPopup::Setup() {
    // typeid gives the subclass's name here, so Close removes the very name that was added. In the
    // constructor it would give FlowPopup.
    EventBroker::CallOnAddToSwipeBlockers(ClassNameOf(typeid(*this)));
}

void FlowPopup::Close() {
    EventBroker::CallOnRemoveFromSwipeBlockers(ClassNameOf(typeid(*this)));
    Popup::Close();
}

bool FlowPopup::IsFirstTime(const QString& wasShownKey) {
    if (DeviceStore::Load(wasShownKey, false)) return false;
    DeviceStore::Save(wasShownKey, true);
    return true;
}

}  // namespace nelka
