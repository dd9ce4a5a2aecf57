/*
 * Shows what a full chest holds: each kind of chest fills in its contents, then both share Open,
 * which plays the animation, waits for a tap and fades the screen out.
 */
#include "play/win/ChestReveal.h"

#include "core/audio/AudioManager.h"
#include "economy/rewards/display/RewardRows.h"

namespace nelka {

Task ChestReveal::OpenLevelChest(RewardList rewards) {
    Child<RewardRows>("rewardRows").Show(rewards);
    co_await Open();
}

Task ChestReveal::OpenJourneyChest(QStringList backgrounds, QStringList faces) {
    node.Set("isJourney", true);
    node.Set("backgrounds", backgrounds);
    node.Set("faces", faces);
    co_await Open();
}

Task ChestReveal::Open() {
    Self<Animator>().OnCue(*this, [](const QString&) { AudioManager::Play("OPEN_CHEST"); });
    chestButton.OnClick(*this, [this] { isCollected = true; });
    Self<Animator>().Play("Open");
    co_await Until([this] { return isCollected; });
    AudioManager::PlaySound_Tap();
    co_await FadeTo(node, 0, 0.15);
    // Put off instead of done at once, because this coroutine is still running as a member of the
    // object to be destroyed.
    After(0, [this] { Destroy(); });
}

}  // namespace nelka
