/*
 * Offers the store page of the build's market; a forced notice hides its close button and refuses
 * the back button. Closing the notice is what starts the data check.
 */
#include "core/startup/Panel_UpdateNotice.h"

#include "core/startup/GameInitializer.h"
#include "platform/os/Os.h"

namespace nelka {

Panel_UpdateNotice::Panel_UpdateNotice() {
    storeButton.OnClick(*this, &Panel_UpdateNotice::LoadStorePage);
    closeButton.OnClick(*this, [this] { Close(); });
}

void Panel_UpdateNotice::Setup(bool force) {
    updateText.SetActive(!force);
    forceUpdateText.SetActive(force);
    closeButton.SetActive(!force);
    closeWithBackButton = !force;
}

void Panel_UpdateNotice::LoadStorePage() {
    const GameData& data = GameInitializer::Instance().gameData;
    if (const auto page = data.storePages.find(data.market); page != data.storePages.end()) Os::OpenUrl(page->second);
}

void Panel_UpdateNotice::Close() {
    // Close can be called again while the panel is closing; the check must start only once.
    if (!IsClosing()) GameInitializer::Instance().CheckData();
    Panel::Close();
}

}  // namespace nelka
