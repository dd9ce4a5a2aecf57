// Getting past whatever lies over the home screen, the way a player in a hurry would.

#include "core/overlay/ClientCoordinator.h"
#include "drive/Command.h"
#include "drive/Finder.h"
#include "engine/Time.h"
#include "home/menu/MainMenuUI.h"

namespace nelka::drive {
namespace {

/// Popups open by themselves after short waits, so the home screen counts as idle only after this much quiet.
constexpr double quietSeconds = 2;
constexpr double secondsBetweenTries = 0.4;
constexpr double longestSeconds = 180;

/// The buttons that lead out of an overlay without buying anything, the most wanted first.
const QStringList waysOut = {"closeButton", "skipButton", "claimButton", "collectButton", "okButton", "continueButton"};

bool IsHomeIdle() {
    const MainMenuUI* const menu = MainMenuUI::Instance();
    return menu ? menu->IsIdle() : ClientCoordinator::Instance()->IsIdle();
}

void SkipDialogueLine(Driver& game) {
    const std::vector<Node> buttons = TappableNodes(Display::Root());
    const auto next = std::ranges::find(buttons, "dialogueSkipBtn", &Node::Name);
    if (next != buttons.end()) game.Tap(next->ScreenPosition());
}

void TryToLeave(Driver& game, Overlay& overlay) {
    const std::vector<Node> buttons = TappableNodes(overlay.node);
    for (const QString& name : waysOut) {
        const auto button = std::ranges::find(buttons, name, &Node::Name);
        if (button != buttons.end()) return game.Tap(button->ScreenPosition());
    }
    if (overlay.closeWithBackButton) return game.Run({"back"});
    game.Tap(buttons.size() == 1 ? buttons.front().ScreenPosition() : Display::Root().ScreenPosition());
}

}  // namespace

DRIVE_COMMAND(dismiss) {
    game.RequireRunning();
    const QString wanted = words.AtEnd() ? QString() : words.Word();
    const double began = Time::RealTime();
    for (double lastBusy = began; Time::RealTime() - lastBusy < quietSeconds; game.Wait(secondsBetweenTries)) {
        if (IsHomeIdle()) continue;
        if (Time::RealTime() - began > longestSeconds) {
            throw Failure("the home screen does not come to rest; overlays: " + ToJsonText(*game.Run("overlays")));
        }
        Overlay* const overlay = ShownOverlay();
        if (overlay && ClassNameOf(typeid(*overlay)) == wanted) return game.Wait(secondsBetweenTries);
        overlay ? TryToLeave(game, *overlay) : SkipDialogueLine(game);
        lastBusy = Time::RealTime();
    }
    if (!wanted.isEmpty()) throw Failure(wanted + " does not open");
}

}  // namespace nelka::drive
