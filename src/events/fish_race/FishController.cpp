/*
 * Moves one racer's fish along its lane and reveals its prize marks. Setup turns the last seen and
 * current progress into steps and starts Swim, which raises the finish event after the fish
 * arrives. Finish and FinishPlayer share ShowForPrize, which uses the mark's active state to
 * reveal it once.
 */
#include "events/fish_race/FishController.h"

#include "core/EventBroker.h"
#include "events/fish_race/KoiFishManager.h"
#include "events/fish_race/KoiFishParticipant.h"

namespace nelka {
namespace {

constexpr double windUpSeconds = 0.7;
constexpr double secondsPerStep = 0.3;

}  // namespace

void FishController::Setup(const KoiFishOpponentData& racer) {
    ShowRacer(node, racer);
    const int to = FishRace().StepsAt(racer.Position());
    // Capped at the current step, so the fish does not swim backwards.
    const int from = std::min(FishRace().StepsAt(racer.lastProgress), to);
    // A fish already at the finish when last seen does not win again, so the event is not
    // repeated.
    isWinning = from < to && to == KoiFishManager::levlesForEvent;
    swimming = Swim(from, to);
}

Task FishController::Swim(int from, int to) {
    node.Set("steps", from);
    if (from == to) co_return;
    fish.Play("fish-move");
    bubbles.Play();
    co_await Seconds(windUpSeconds);
    // The time grows with the distance: from step 2 to 5 takes 0.9 seconds, after the wind-up.
    co_await PropertyTo(node, "steps", to, secondsPerStep * (to - from)).SetEase(Ease::InOutSine);
    bubbles.Stop();
    fish.Play("fish-idle");
    if (isWinning) EventBroker::CallOnFinishKoiFish();
}

void FishController::Finish(const KoiFishOpponentData& racer) {
    ShowForPrize(finishWinRewardPopup, racer.rank);
}

void FishController::FinishPlayer(const KoiFishOpponentData& racer, const std::function<void()>& onClaim) {
    // A repeated call stops here, before the button is wired a second time.
    if (!ShowForPrize(playerReward, racer.rank)) return;
    playerReward.Set("active", true);
    Child<Button>("playerRewardButton").OnClick(*this, onClaim);
}

bool FishController::ShowForPrize(const Node& mark, int place) {
    if (place > KoiFishData::rewardedPlaces || mark.IsActiveSelf()) return false;
    mark.SetActive(true);
    mark.SetScale(0);
    ScaleTo(mark, 1, 0.4).SetEase(Ease::OutBack);
    return true;
}

}  // namespace nelka
