/*
 * Shows the golden tiles still to be counted and, on a cue from its animation, hands them to the
 * track.
 */
#include "events/golden_track/MainMenuGoldenTileEarn.h"

#include "core/startup/GameInitializer.h"
#include "events/golden_track/GoldenTileTrack.h"

namespace nelka {

MainMenuGoldenTileEarn::MainMenuGoldenTileEarn() {
    goldenTileAmountText.SetNumber(GameInitializer::Instance().earnedGoldenTiles.Get());
    Self<Animator>().OnCue(*this, [this](const QString&) { Shine(); });
}

void MainMenuGoldenTileEarn::Update() {
    goldenTileAmountText.SetActive(GameInitializer::Instance().earnedGoldenTiles.Get() > 0);
}

void MainMenuGoldenTileEarn::Shine() {
    goldenTileEffect.Play();
    // The track clears the counter itself, so a repeated cue passes 0 and adds nothing, and Update
    // hides the number.
    GoldenTileTrack::Instance()->AddToTrackProgress(GameInitializer::Instance().earnedGoldenTiles.Get());
}

}  // namespace nelka
