// The traveller at the board.

#include "drive/Finder.h"
#include "drive/WayOut.h"
#include "drive/journey/Traveller.h"
#include "home/menu/MenuPort.h"
#include "play/lose/LostLevel.h"
#include "play/scene/GameManager.h"

namespace nelka::drive {
namespace {

/// After so many failures a person has learnt a level.
constexpr int failuresToLearn = 3;
/// They do not spend their last coins on a continue.
constexpr int savings = 100;

}  // namespace

void Traveller::PlayLevel() {
    game.Run("level");
    // Streaks and races are only won on a good day: every sixth is one.
    if (PlayBoard(failures >= failuresToLearn || sitting / 2 % 6 == 2)) {
        failures = 0;
        CollectWin();
    } else {
        ++failures;
        diary.Note("level lost");
    }
    Persist(game, HeadHome, [] { return MenuPort::Find() != nullptr; });
    Arrive();
}

/// True when it is won. A loss is bought off once, if they can afford it.
bool Traveller::PlayBoard(bool isInForm) {
    try {
        if (isInForm) hands.Win();
    } catch (const BoardPlayer::Defeat&) {
        // Even a good day has its losses.
    }
    return hands.TryOnce() || (Continue() && hands.TryOnce());
}

bool Traveller::Continue() {
    game.Run("until payButton");
    diary.Sketch("lost");
    if (Owned("Coin") < LostLevel::CurrentOffer().price + savings) return false;
    Press("payButton");
    diary.Note("level continued");
    return true;
}

void Traveller::CollectWin() {
    const auto openChest = [this](Driver&) { TapFirstOf(game, {"chestButton"}); };
    Persist(game, openChest, [this] { return Sees("WinPanel.homeButton"); });
    diary.Sketch(QString("won_from_level_%1").arg(Owned("Level") / 100 * 100));
    if (Owned("Level") % 5 != 0 || !Sees("doubleCoinADButton")) return;
    game.Run({"tap doubleCoinADButton", "wait 2"});
}

}  // namespace nelka::drive
