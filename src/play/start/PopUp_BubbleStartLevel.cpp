/*
 * Leads into the next level through two gates: Open checks for a level and a heart before it shows
 * the popup, and OpenLevel checks both again at the tap. SetUp stores whether this is a retry, and
 * that flag later decides how the level is launched and whether closing goes home.
 */
#include "play/start/PopUp_BubbleStartLevel.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "economy/energy/EnergyManager.h"
#include "economy/energy/Popup_Energy.h"
#include "events/fish_race/KoiFishManager.h"
#include "play/bubble/BubbleManager.h"
#include "play/bubble/BubbleStreakSection.h"
#include "play/powerups/PowerupManager.h"
#include "play/scene/LevelLaunch.h"
#include "play/start/BoosterButton.h"
#include "play/start/LevelHeader.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {
namespace {

bool HasHeart() {
    return ServiceLocator::Find<EnergyManager>().CanPlay();
}

}  // namespace

PopUp_BubbleStartLevel::PopUp_BubbleStartLevel() {
    playButton.OnClick(*this, &PopUp_BubbleStartLevel::OpenLevel);
    closeButton.OnClick(*this, [this] { Close(); });
    darkBackgroundButton.OnClick(*this, [this] { Close(); });
    koiFishSection.OnClick(*this, &PopUp_BubbleStartLevel::OnKoifishClick);
}

void PopUp_BubbleStartLevel::Open(bool isTutorial) {
    if (!HasNextLevel()) return;
    if (HasHeart()) return OpenOverlay<PopUp_BubbleStartLevel>().SetUp(isTutorial, false);
    OpenOverlay<Popup_Energy>();
}

void PopUp_BubbleStartLevel::SetUp(bool isTutorial, bool isRetry) {
    retry = isRetry;
    tutorialHandPointer.SetActive(isTutorial);
    closeButton.SetActive(!isTutorial);
    // A tutorial offers no way out, so its close button is hidden too. A retry keeps the close
    // button but ignores the back button and the background.
    closeWithBackButton = !isTutorial && !retry;
    darkBackgroundButton.SetInteractable(closeWithBackButton);
    playButton.SetText(retry ? "دوباره" : "شروع");

    Attach<LevelHeader>(node).SetUpHeader(SaveAndLoadData::LevelIndex());
    SetupKoiFishSection(koiFishSection);
    SetUpBoosters();
    Child<BubbleStreakSection>("bubbleSection");
}

void PopUp_BubbleStartLevel::SetUpBoosters() {
    if (ServiceLocator::Find<BubbleManager>().IsAvailable()) {
        ServiceLocator::Find<PowerupManager>().DeselectPreBooster(PreBoosterType::All);
    }
    const Node boosterButtons = Child<Node>("boosterButtons");
    for (const PreBoosterType booster : allPreBoosters) Instantiate<BoosterButton>(boosterButtons, booster, *this);
}

void PopUp_BubbleStartLevel::OnKoifishClick() {
    // SetUp hides the close button only in a tutorial, so its state tells here whether the player
    // may leave the popup.
    if (!closeButton.IsActive()) return;
    Close();
    EventBroker::CallOnTryOpenKoifishPanel();
}

void PopUp_BubbleStartLevel::OpenLevel() {
    if (!HasNextLevel()) return;
    AudioManager::PlaySound_Tap();
    if (!HasHeart()) {
        // The energy popup lies over this one, which stays open, so the player can tap play again
        // after getting a heart.
        OpenOverlayOnTop<Popup_Energy>();
        return;
    }
    // The base class's Close is meant here: this class's own would play the tap a second time and,
    // on a retry, go home instead of into the level.
    Popup::Close();
    retry ? LaunchLevel() : LaunchLevelFromMenu();
}

void PopUp_BubbleStartLevel::Close() {
    // Without this check a second tap during the closing would play the sound and, on a retry, go
    // home again.
    if (IsClosing()) return;
    AudioManager::PlaySound_Tap();
    Popup::Close();
    if (retry) GoHome();
}

}  // namespace nelka
