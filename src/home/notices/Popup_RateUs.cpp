/*
 * Collects a number of stars and acts on it when the player submits. A good rate leads to the
 * store page of the player's market and is remembered on the device; a lower one gets only the
 * thanks. Without a star the popup asks for one and stays open.
 */
#include "home/notices/Popup_RateUs.h"

#include "core/audio/AudioManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/popups/Popup_TimedMessage.h"
#include "core/startup/GameInitializer.h"
#include "home/notices/NoticeData.h"
#include "platform/os/Os.h"
#include "platform/store/DeviceStore.h"

namespace nelka {
namespace {

const QString ratedKey = "PLAYER-RATED-FOR-THE-GAME";
// A rate of 4 goes to the store, a rate of 3 does not and leaves HasRated false.
constexpr int lowestGoodRate = 4;

}  // namespace

Popup_RateUs::Popup_RateUs() {
    int count = 0;
    // Counted up before the copy, so the first star stands for 1 and 0 is left to mean that none
    // was chosen.
    for (const Button& star : stars) star.OnClick(*this, [this, count = ++count] { SetStar(count); });
    submitButton.OnClick(*this, [this] { submit(); });
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
}

bool Popup_RateUs::HasRated() {
    return DeviceStore::Load(ratedKey, false);
}

void Popup_RateUs::SetStar(int newRate) {
    rate = newRate;
    node.Set("rate", rate);
}

Task Popup_RateUs::submit() {
    AudioManager::PlaySound_Tap();
    if (rate == 0)
        co_return OpenOverlayOnTop<Popup_TimedMessage>().Setup(
            "روی ستاره‌ها بزن تا به ما امتیاز بدی", 2);
    if (rate >= lowestGoodRate) {
        // The popup stays on the screen during the half second below, and another press would
        // start a second submit. The path for a low rate has no wait and closes at once.
        submitButton.SetInteractable(false);
        co_await Seconds(0.5);
        OpenRateUsPanel();
    }
    Close();
    OpenOverlayOnTop<Popup_TimedMessage>().Setup("تشکر", 1.5);
}

void Popup_RateUs::OpenRateUsPanel() {
    const auto pages = NoticeData::Load().ratingPages;
    const auto page = pages.find(GameInitializer::Instance().gameData.market);
    // A market without an entry opens no page, but the flag below is saved all the same.
    if (page != pages.end()) Os::OpenUrl(page->second);
    DeviceStore::Save(ratedKey, true);
}

}  // namespace nelka
