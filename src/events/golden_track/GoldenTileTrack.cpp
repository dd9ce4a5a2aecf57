/*
 * Moves earned golden tiles into the stored progress and plays the bar, the prize popup and the
 * flights that go with it. An animated run stores the tiles first, then repeats fill, present and
 * collect until the count is below the target. The run and Update share `isRewarding`: while it is
 * set, further tiles are only added to the stored count, and the end of the cycle is put off. The
 * stored progress is what counts; bar and texts merely follow it.
 */
#include "events/golden_track/GoldenTileTrack.h"

#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/startup/GameInitializer.h"
#include "core/time/CountDown.h"
#include "economy/rewards/RewardData.h"
#include "economy/rewards/display/RewardFlight.h"
#include "engine/Persian.h"
#include "events/golden_track/MainMenuGoldenTileEarn.h"
#include "events/golden_track/Popup_GoldenTile.h"
#include "events/golden_track/Popup_GoldenTileReward.h"
#include "home/menu/MenuPort.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"

namespace nelka {

namespace {

using Extention::ToFixFarsi;

// Sets the length of a fill: 9 tiles take half a second.
constexpr double tilesPerSecond = 18;

// A timed prize ignores `times` and carries the word for minutes in its place.
QString AmountText(const BundleReward& prize, const QString& times) {
    return (IsTimedReward(prize.type) ? ToFixFarsi(" دقیقه") : times) + ToFixFarsi(prize.amount);
}

}  // namespace

Task AddToGoldenTrack(int amount) {
    // The track must be on screen here, while the at-once form below does nothing without one.
    return GoldenTileTrack::Instance()->AddToTrackProgress(amount);
}

void AddToGoldenTrackAtOnce(int amount) {
    if (GoldenTileTrack* track = GoldenTileTrack::Instance()) track->giveGoldenTileWithoutAnimation(amount);
}

GoldenTileTrack::GoldenTileTrack() {
    Child<MainMenuGoldenTileEarn>("goldenTileIcon");
    const Button button = Child<Button>("goldenTrackButton");
    button.SetActive(SaveAndLoadData::LevelIndex() >= goldenTileUnlockLevelIndex);
    button.OnClick(*this, &GoldenTileTrack::OpenPopupGoldenTile);
    // ResumeCycle rounds down to whole minutes, so with 30 seconds left it gives 0, and the added
    // minute still starts a running timer. It has to come before ShowTrack, because it may reset
    // the progress that is shown.
    timer.StartTimer(progress.ResumeCycle() + 1);
    ShowTrack(progress.Count());
}

void GoldenTileTrack::OpenPopupGoldenTile() {
    Child<Animator>("goldenTileIcon").Play("earn");
    OpenOverlay<Popup_GoldenTile>().Setup();
}

void GoldenTileTrack::Update() {
    if (timer.IsActive()) {
        timer.UpdateTimer();
    } else if (!isRewarding) {
        // Pays any prize still waiting before it resets, so the new cycle's bar can start at 0.
        progress.StartNewCycle();
        timer.StartTimer(GoldenTrackProgress::cycleMinutes + 1);
        ShowTrack(0);
    }
    const int seconds = timer.IsActive() ? timer.RemainingSeconds() : 0;
    // The text is written only when the second changes; the initial -1 makes the first frame write
    // it.
    if (std::exchange(shownSeconds, seconds) != seconds) goldenTrackTimerText.SetText(CountdownInWords(seconds));
}

void GoldenTileTrack::giveGoldenTileWithoutAnimation(int amount) {
    if (amount <= 0) return;
    // The icon at the start of the track hands over this same counter, so it is cleared to keep
    // these tiles from being counted twice.
    GameInitializer::Instance().earnedGoldenTiles.Set(0);
    progress.Add(amount);
    while (progress.IsReached()) progress.Collect();
    ShowTrack(progress.Count());
}

Task GoldenTileTrack::AddToTrackProgress(int amount) {
    if (amount <= 0) co_return;
    // Read before the tiles are added, so that the bar starts from where it stood.
    int shown = progress.Count();
    GameInitializer::Instance().earnedGoldenTiles.Set(0);
    progress.Add(amount);
    // The run already under way tests IsReached again after each prize, so it also picks up the
    // tiles just added.
    if (isRewarding) co_return;
    for (isRewarding = true; progress.IsReached(); shown = 0) {
        co_await FillBar(shown);
        co_await PresentReward();
        co_await DoneReward();
    }
    isRewarding = false;
    // Reached also when no prize was due, but not from the two early returns above.
    MenuPort::Find()->GoldenTileRewardDone();
    // The last stretch holds nobody up.
    if (timer.IsActive()) FillBar(shown);
}

Task GoldenTileTrack::FillBar(int from) {
    const int to = std::min(progress.Count(), progress.Target());
    // The final fill is not awaited, so a new cycle can clear the count while the bar still moves.
    // The cap by the current count keeps it from showing tiles that are gone.
    const auto show = [this](double count) { ShowCount(std::min<double>(count, progress.Count())); };
    co_await Tween::Value(*this, from, to, std::max(0, to - from) / tilesPerSecond, show).SetEase(Ease::Linear);
}

Task GoldenTileTrack::PresentReward() {
    const BundleReward prize = progress.Bundle().Reward();
    reward.SetActive(false);
    AudioManager::Play("OPEN_CHEST");
    const Weak<Popup_GoldenTileReward> panelReward = OpenOverlayOnTop<Popup_GoldenTileReward>();
    panelReward->Setup(RewardData::GetIcon(prize.type), AmountText(prize, "X"));
    // The weak pointer ends the wait also when the popup is gone without having been seen closing.
    co_await Until([&] { return !panelReward || panelReward->IsClosing(); });
}

Task GoldenTileTrack::DoneReward() {
    // Copied before Collect, which moves Bundle() on to the next prize; the index in the event
    // likewise has to be read first.
    const BundleReward prize = progress.Bundle().Reward();
    // Granted with the tap, so that no kill during the flight can lose it.
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign("LiveOps", "GoldenTile",
                                                          QString("Reward %1").arg(progress.Index()),
                                                          QString::number(SaveAndLoadData::LevelIndex() + 1));
    progress.Collect();
    co_await FlyPrize(prize);
}

Task GoldenTileTrack::FlyPrize(BundleReward prize) {
    const RewardFlight home{.picture = RewardData::GetIcon(prize.type), .to = MenuPort::Find()->HomeOf(prize.type)};
    co_await FlyRewards(*this, home);
    // Collect has already moved on, so this shows the next prize over an empty bar. Any surplus is
    // filled in from 0 by the next FillBar.
    ShowTrack(0);
    if (!goldenTrackProgressBar.IsActive()) co_return;
    const RewardFlight next{.picture = goldenTrackRewardImage.PictureName(), .to = goldenTrackRewardImage};
    // Hidden while its picture flies in, so that the next prize is not seen twice.
    reward.SetActive(false);
    co_await FlyRewards(*this, next);
    reward.SetActive(true);
}

void GoldenTileTrack::ShowTrack(int count) {
    const BundleReward prize = progress.Bundle().Reward();
    reward.SetActive(true);
    goldenTrackRewardImage.SetPicture(RewardData::GetIcon(prize.type));
    rewardAmountText.SetText(AmountText(prize, " X"));
    ShowCount(count);
}

void GoldenTileTrack::ShowCount(double count) {
    const int target = progress.Target();
    goldenTrackProgressBar.SetValue(count / target);
    // The fraction is cut off for the text only: a count of 12.7 with a target of 20 sets the bar
    // to 0.635 and writes 20 and 12, target first.
    goldenTileProgressText.SetText(ToFixFarsi(QString("%1/%2").arg(target).arg(std::min(int(count), target))));
}

}  // namespace nelka
