/*
 * Launches the flying pictures of a claim's rewards, spaced out in time, and shows the message for
 * a failed claim. A flight is started without being awaited, so flights can overlap, and the task
 * ends after its last pause.
 */
#include "competition/tournament/panel/ClaimEffects.h"

#include "core/overlay/ClientCoordinator.h"
#include "core/popups/Popup_TimedMessage.h"
#include "economy/rewards/display/RewardFlight.h"
#include "engine/Display.h"

namespace nelka {
namespace {

constexpr std::array<QPointF, 3> placesInBatch = {{{160, -90}, {0, 10}, {-160, -90}}};
constexpr double edgeMargin = 270;
constexpr double secondsBetweenItems = 0.19;
constexpr double secondsBetweenBatches = 0.5;
constexpr double failureShownSeconds = 2;

Node TargetOf(const RewardSlot& reward, const ClaimTargets& targets) {
    if (reward.rewardType == TournamnetRewardType::Key) return targets.key;
    return reward.rewardType == TournamnetRewardType::Score ? targets.score : targets.items;
}

}  // namespace

// The rewards and targets are taken by value because the coroutine still uses them after its first
// wait, when a caller's temporaries are gone.
Task FlyClaimedRewards(Owner& owner, RewardSlots rewards, QPointF from, ClaimTargets targets) {
    // The outer places lie 160 to each side, so with this margin they start at least 110 inside
    // the screen. At a width of 1080, an x of 1000 becomes 810.
    from.setX(std::clamp(from.x(), edgeMargin, Display::Size().width() - edgeMargin));
    for (size_t index = 0; index < rewards.size(); ++index) {
        FlyRewards(owner, {.picture = rewards[index].Icon(),
                           .caption = rewards[index].GetRewardText("+"),
                           .from = from + placesInBatch[index % placesInBatch.size()],
                           .to = TargetOf(rewards[index], targets),
                           .size = 100,
                           .popSeconds = 0.7});
        // Five rewards pause for 0.19, 0.19, 0.69, 0.19 and 0.69 seconds: the longer pause follows
        // the third and the last.
        const bool endsBatch = (index + 1) % placesInBatch.size() == 0 || index + 1 == rewards.size();
        co_await Seconds(secondsBetweenItems + (endsBatch ? secondsBetweenBatches : 0));
    }
}

void ShowClaimFailure() {
    OpenOverlayOnTop<Popup_TimedMessage>().Setup("مشکل در اتصال به اینترنت", failureShownSeconds);
}

}  // namespace nelka
