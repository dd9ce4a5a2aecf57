// The proof that the game is not stuck: a player who only wants the play button back finds it from anywhere.

#include "drive/Command.h"
#include "drive/Finder.h"
#include "engine/Time.h"
#include "home/menu/MainMenuUI.h"

namespace nelka::drive {
namespace {

constexpr double longestSeconds = 400;
/// For this long it takes only the plain ways out; after that it also tries whatever else can be tapped.
constexpr double plainSeconds = 30;

/// The most wanted first.
const QStringList waysHome = {"giveUpButton",    "homeButton",   "chestButton",   "closeButton",
                              "skipButton",      "claimButton",  "collectButton", "okButton",
                              "dialogueSkipBtn", "cancelButton", "quitButton",    "homeTab"};

bool IsHome() {
    return MainMenuUI::Instance() && MainMenuUI::Instance()->IsIdle() && CanTap(FindNode("MainMenuUI.playButton"));
}

void TryAPlainWay(Driver& game) {
    const std::vector<Node> buttons = TappableNodes(Display::Root());
    for (const QString& name : waysHome) {
        const auto button = std::ranges::find(buttons, name, &Node::Name);
        if (button != buttons.end()) return game.Tap(button->ScreenPosition());
    }
    const Overlay* const overlay = ShownOverlay();
    if (overlay && overlay->closeWithBackButton) return game.Run({"back"});
    if (overlay) game.Tap(buttons.size() == 1 ? buttons.front().ScreenPosition() : Display::Root().ScreenPosition());
}

void TryAnything(Driver& game, Random& dice) {
    const std::vector<Node> buttons = TappableNodes(Display::Root());
    const QPointF anywhere(dice.Range(0.0, Display::Size().width()), dice.Range(0.0, Display::Size().height()));
    game.Tap(!buttons.empty() && dice.Chance(0.5) ? dice.Pick(buttons).ScreenPosition() : anywhere);
}

}  // namespace

DRIVE_COMMAND(gohome) {
    game.RequireRunning();
    Random dice(1);
    for (const double began = Time::RealTime(); !IsHome(); game.Wait(0.4)) {
        const double spent = Time::RealTime() - began;
        if (spent > longestSeconds) {
            throw Failure(QString("there is no way home; overlays %1, buttons %2")
                              .arg(ToJsonText(*game.Run("overlays")), ToJsonText(*game.Run("buttons"))));
        }
        spent > plainSeconds&& dice.Chance(0.4) ? TryAnything(game, dice) : TryAPlainWay(game);
    }
}

}  // namespace nelka::drive
