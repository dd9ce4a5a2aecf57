#pragma once

#include "core/startup/StoredCounter.h"
#include "economy/rewards/BundleReward.h"
#include "engine/Task.h"

namespace nelka {

/// One prize of the golden-tile track.
struct GoldenTileBundle {
    BundleRewardType type = BundleRewardType::Coin;
    int rewardAmount = 0;
    /// The target in golden tiles is drawn from these.
    std::vector<int> pointToGetReward;

    BundleReward Reward() const { return {type, rewardAmount}; }
};
NELKA_RECORD(GoldenTileBundle, type, rewardAmount, pointToGetReward)

/// content/golden_track.json
struct GoldenTileTrackData {
    std::vector<GoldenTileBundle> bundles;

    void Check() const;
};
NELKA_RECORD(GoldenTileTrackData, bundles)

/// The rules of the golden-tile track: golden tiles count towards one prize after the other, and the last prize repeats
/// until the two-day cycle ends. All its state is in the device store.
class GoldenTrackProgress {
public:
    static constexpr int cycleMinutes = 2880;

    GoldenTrackProgress();
    explicit GoldenTrackProgress(GoldenTileTrackData data);

    /// Takes up the stored cycle, or starts a new one if that has ended. Gives the whole minutes that are left.
    int ResumeCycle();
    /// Starts over at the first prize, with a whole cycle ahead.
    void StartNewCycle();
    void ResetTrack();

    int Index() const;
    const GoldenTileBundle& Bundle() const { return bundles[Index()]; }
    int Target() const { return currentTargetToGetReward.Get(); }
    /// Beyond the target while a prize waits to be collected.
    int Count() const { return currentGoldenBundleCounter.Get(); }
    bool IsReached() const { return Count() >= Target(); }

    void Add(int amount);
    /// Grants the reached prize, and counts the surplus towards the next.
    void Collect();

private:
    void DrawTarget();

    const std::vector<GoldenTileBundle> bundles;
    StoredCounter currentGoldenBundleIndex{StoredCounter::Device, "_currentGoldenBundleIndex"};
    StoredCounter currentGoldenBundleCounter{StoredCounter::Device, "_currentGoldenBundleCounter"};
    StoredCounter remainingGoldenTileToProcess{StoredCounter::Device, "_remainingGoldenTileToProcess"};
    StoredCounter currentTargetToGetReward{StoredCounter::Device, "_currentTargetToGetReward"};
};

/// After a level, the menu's cascade hands the track on the home screen the golden tiles won: it fills in and has the
/// player collect every prize that is reached.
Task AddToGoldenTrack(int amount);
/// The same at once, without panel or flight, if the track is on screen.
void AddToGoldenTrackAtOnce(int amount);

}  // namespace nelka
