#pragma once

#include "core/time/MinutesTimer.h"
#include "engine/Behaviour.h"
#include "events/golden_track/GoldenTrackProgress.h"

namespace nelka {

/// The golden-tile track on the home screen: a bar that fills towards its prize, over the time left in the cycle.
class GoldenTileTrack : public Behaviour, public SingleInstance<GoldenTileTrack> {
public:
    /// Below it the track is hidden, but counts.
    static constexpr int goldenTileUnlockLevelIndex = 15;

    GoldenTileTrack();

    /// Takes over the earned golden tiles, fills the bar, and has the player collect every prize that is reached.
    Task AddToTrackProgress(int amount);
    /// The same at once, without panel or flight.
    void giveGoldenTileWithoutAnimation(int amount);

private:
    void OpenPopupGoldenTile();
    void Update() override;

    void ShowTrack(int count);
    void ShowCount(double count);
    Task FillBar(int from);
    Task PresentReward();
    Task DoneReward();
    Task FlyPrize(BundleReward prize);

    GoldenTrackProgress progress;
    MinutesTimer timer;
    /// While prizes are being collected, the end of the cycle waits.
    bool isRewarding = false;
    int shownSeconds = -1;

    const Slider goldenTrackProgressBar = Child<Slider>("goldenTrackProgressBar");
    const Label goldenTileProgressText = Child<Label>("goldenTileProgressText");
    const Label goldenTrackTimerText = Child<Label>("goldenTrackTimerText");
    const Node reward = Child<Node>("reward");
    const Image goldenTrackRewardImage = Child<Image>("goldenTrackRewardImage");
    const Label rewardAmountText = Child<Label>("rewardAmountText");
};

}  // namespace nelka
