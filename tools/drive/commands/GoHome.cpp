// Getting back to the home screen: past what lies over it, out of a level, or from wherever the player is.

#include "core/overlay/ClientCoordinator.h"
#include "drive/BoardPlayer.h"
#include "drive/Command.h"
#include "drive/Finder.h"
#include "drive/WayOut.h"
#include "engine/Time.h"
#include "home/menu/MenuPort.h"

namespace nelka::drive {
namespace {

/// Popups open by themselves after short waits, so the home screen counts as idle only after this much quiet.
constexpr double quietSeconds = 2;
/// For this long `gohome` takes only the plain ways out; after that it also tries whatever else can be tapped.
constexpr double plainSeconds = 30;

bool IsIdle() {
    const MenuPort* const menu = MenuPort::Find();
    return menu ? menu->IsIdle() : ClientCoordinator::Instance()->IsIdle();
}

void TryAnything(Driver& game, Random& dice) {
    const std::vector<Node> buttons = TappableNodes(Display::Root());
    const QPointF anywhere(dice.Range(0.0, Display::Size().width()), dice.Range(0.0, Display::Size().height()));
    game.Tap(!buttons.empty() && dice.Chance(0.5) ? dice.Pick(buttons).ScreenPosition() : anywhere);
}

}  // namespace

DRIVE_COMMAND(dismiss) {
    const QString wanted = words.AtEnd() ? QString() : words.Word();
    const auto isShown = [&] { return ShownOverlay() && ClassName(*ShownOverlay()) == wanted; };
    Persist(game, Decline, [&, lastBusy = Time::RealTime()]() mutable {
        if (!IsIdle()) lastBusy = Time::RealTime();
        return isShown() || Time::RealTime() - lastBusy >= quietSeconds;
    });
    if (wanted.isEmpty()) return;
    if (!isShown()) throw Failure(wanted + " does not open");
    game.Wait(0.4);
}

DRIVE_COMMAND(home) {
    CurrentLevel();
    Persist(game, HeadHome, [] { return MenuPort::Find() != nullptr; });
    game.Run("gone Panel_GameLoading");
    game.WaitUntil("the rewards", [] { return IsIdle() || ShownOverlay() || FindNode("dialogueSkipBtn"); });
}

/// The proof that the game is not stuck. After the last level the play button is there, but switched off.
DRIVE_COMMAND(gohome) {
    const auto move = [dice = Random(1), began = Time::RealTime()](Driver& game) mutable {
        const bool isAtALoss = Time::RealTime() - began > plainSeconds && dice.Chance(0.4);
        isAtALoss ? TryAnything(game, dice) : HeadHome(game);
    };
    Persist(game, move, [] { return MenuPort::Find() && IsIdle() && IsUncovered(FindNode("MainMenuUI.playButton")); });
}

}  // namespace nelka::drive
