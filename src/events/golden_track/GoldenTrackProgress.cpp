#include "events/golden_track/GoldenTrackProgress.h"

#include "core/ServiceLocator.h"
#include "core/time/SetAhead.h"
#include "economy/rewards/RewardManager.h"
#include "engine/Assets.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"

namespace nelka {

namespace {

/// The last prize repeats, so a damaged count would otherwise be paid out without end.
constexpr int mostUnpaidTiles = 10'000;
const QString cycleEndKey = "GoldenTrackTimer";
const QString drawsTargetsKey = "GoldenTileChangeToRandomPointTarget";

void StoreCycleEnd(int minutes) {
    DeviceStore::Save(cycleEndKey, DeviceClock::UtcNow().addSecs(minutes * 60LL).toString(Qt::ISODate));
}

}  // namespace

void GoldenTileTrackData::Check() const {
    using enum BundleRewardType;
    Require(!bundles.empty(), "bundles", "must not be empty");
    for (size_t i = 0; i < bundles.size(); ++i) {
        const auto& [type, amount, targets] = bundles[i];
        const QString name = QString("bundles[%1]").arg(i);
        Require(type == Coin || type == InfiniteEnergy || PowerupOf(type) != Powerups::None, name,
                "must give coins, infinite hearts or a power-up");
        Require(amount > 0 && !targets.empty() && std::ranges::min(targets) > 0, name,
                "needs an amount and targets above 0");
    }
}

GoldenTrackProgress::GoldenTrackProgress()
    : GoldenTrackProgress(LoadContent<GoldenTileTrackData>("golden_track.json")) {}

GoldenTrackProgress::GoldenTrackProgress(GoldenTileTrackData data) : bundles(std::move(data.bundles)) {
    // A track from before targets were drawn starts afresh, once.
    if (!DeviceStore::KeyExists(drawsTargetsKey)) {
        ResetTrack();
        DeviceStore::Save(drawsTargetsKey, 1);
    }
    if (Target() <= 0) DrawTarget();
}

int GoldenTrackProgress::ResumeCycle() {
    const QDateTime end = QDateTime::fromString(DeviceStore::Load(cycleEndKey, QString()), Qt::ISODate);
    const QDateTime now = DeviceClock::UtcNow();
    if (!end.isValid() || end < now) {
        StartNewCycle();
        return cycleMinutes;
    }
    // A cycle begun while the device's clock stood ahead goes on from now with what it has won.
    if (LiesTooFarAhead(end, cycleMinutes * 60LL)) {
        StoreCycleEnd(cycleMinutes);
        return cycleMinutes;
    }
    const int minutes = int(now.secsTo(end) / 60);
    StoreCycleEnd(minutes);
    return minutes;
}

void GoldenTrackProgress::StartNewCycle() {
    // A prize that was reached and never collected (the game was killed with it on screen) is paid before the reset
    // sweeps it away. Inside its cycle it waits for the next golden tiles, which open it.
    while (IsReached()) Collect();
    ResetTrack();
    StoreCycleEnd(cycleMinutes);
}

void GoldenTrackProgress::ResetTrack() {
    currentGoldenBundleIndex.Set(0);
    currentGoldenBundleCounter.Set(0);
    remainingGoldenTileToProcess.Set(0);
    DrawTarget();
}

int GoldenTrackProgress::Index() const {
    // An update may have shortened the list.
    return std::clamp(currentGoldenBundleIndex.Get(), 0, int(bundles.size()) - 1);
}

void GoldenTrackProgress::Add(int amount) {
    currentGoldenBundleCounter.Set(int(std::clamp<qint64>(qint64(Count()) + amount, 0, mostUnpaidTiles)));
    remainingGoldenTileToProcess.Set(std::max(0, Count() - Target()));
}

void GoldenTrackProgress::Collect() {
    if (!IsReached()) return;
    ServiceLocator::Find<RewardManager>().AddRewards({Bundle().Reward()}, "RewardGoldenTile");
    const int surplus = currentGoldenBundleCounter.Take() - Target();
    if (Index() + 1 < int(bundles.size())) {
        currentGoldenBundleIndex.Set(Index() + 1);
        DrawTarget();
    }
    Add(surplus);
}

void GoldenTrackProgress::DrawTarget() {
    currentTargetToGetReward.Set(Random::Shared().Pick(Bundle().pointToGetReward));
}

}  // namespace nelka
