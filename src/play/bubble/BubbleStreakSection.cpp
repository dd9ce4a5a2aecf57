/*
 * Fills the bubble streak's place on the start popup. The constructor sets the face first: the
 * locked one ends there with a text, while the running one brings the parts that the other methods
 * use. It then shows the stage, with a fall if the stage last shown was higher, and starts the
 * countdown.
 */
#include "play/bubble/BubbleStreakSection.h"

#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "engine/Persian.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"
#include "play/bubble/BubbleManager.h"
#include "play/bubble/PopUp_BubbleStreak.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {
namespace {

const QString lastShownKey = "LAST-SHOWN-BUBBLE-STREAK";

double FillOf(int stage) {
    // The cast keeps stage 1 at a third; whole numbers would divide to 0.
    return double(stage) / BubbleManager::lastStage;
}

}  // namespace

BubbleStreakSection::BubbleStreakSection() {
    const BubbleManager& bubble = ServiceLocator::Find<BubbleManager>();
    if (!bubble.IsAvailable()) {
        node.Set("face", "locked");
        // IsAvailable is false for two reasons, a level not reached yet or a bubble switched off,
        // and this tells which text fits.
        const bool isReached = SaveAndLoadData::LevelIndex() >= BubbleManager::unlockAtLevelIndex;
        const QString unlockText = QString("در مرحله %1 باز میشود").arg(BubbleManager::unlockAtLevelIndex + 1);
        Child<Label>("bubbleDecativationText").SetText(isReached ? "غیر فعال" : unlockText);
        return;
    }
    node.Set("face", "running");
    progressBar = Child<Slider>("progressBar");
    progressBarText = Child<Label>("progressBarText");
    timerText = Child<Label>("timerText");
    bubbleGameObject = Child<Node>("bubbleGameObject");
    bubbleParticle = Child<ParticleSystem>("bubbleParticle");
    Child<Button>("infoButton").OnClick(*this, [] {
        AudioManager::PlaySound_Tap();
        OpenOverlayOnTop<PopUp_BubbleStreak>().SetUp();
    });
    ProgressBarValue(bubble.Stage());
    UpdateBubbleTimer();
}

void BubbleStreakSection::ProgressBarValue(int stage) {
    const int lastShown = std::min(int(DeviceStore::Load(lastShownKey, 0.0)), BubbleManager::lastStage);
    // Saved before the fall is played, so that a popup closed midway does not show it again. From
    // 3 to 0 the bar starts full and falls; from 1 to 2 it shows 2 at once.
    DeviceStore::Save(lastShownKey, stage);
    Show(std::max(stage, lastShown));
    if (lastShown > stage) Fall(stage);
}

void BubbleStreakSection::Show(int stage) {
    bubbleGameObject.Set("stage", stage);
    progressBar.SetValue(FillOf(stage));
    progressBarText.SetText(QString("%1/%2").arg(BubbleManager::lastStage).arg(stage));
}

Task BubbleStreakSection::Fall(int stage) {
    co_await Seconds(0.3);  // the popup is still growing
    AudioManager::Play("LEVEL-STREAK-RESET-PROGRESS");
    co_await PropertyTo(progressBar, "value", FillOf(stage), 0.5);
    co_await ScaleTo(bubbleGameObject, 0.6, 0.3);
    AudioManager::Play("LEVEL-STREAK-BUBBLE-BURST");
    bubbleParticle.Play();
    // Swaps the bubble while it is small and bursting; the bar already stands at this value.
    Show(stage);
    ScaleTo(bubbleGameObject, 1, 0.3).SetEase(Ease::OutBack);
}

Task BubbleStreakSection::UpdateBubbleTimer() {
    while (true) {
        // Asked anew each second, since endTime sets a new end once the old one has passed.
        const QDateTime end = ServiceLocator::Find<BubbleManager>().endTime();
        timerText.SetText(CountdownText(DeviceClock::Now().secsTo(end), true));
        co_await RealSeconds(1);
    }
}

}  // namespace nelka
