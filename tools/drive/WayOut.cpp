/*
 * Gets a script out of whatever screen the game shows, by the buttons that a player would use.
 * Persist repeats a move, such as Decline or HeadHome, until its goal is reached or time runs out.
 * A move makes one small step by what is on the screen at that moment and keeps no state, so
 * screens that open along the way are dealt with by the next round.
 */
#include "drive/WayOut.h"

#include "drive/Finder.h"
#include "engine/Time.h"
#include "play/scene/GameManager.h"

namespace nelka::drive {
namespace {

constexpr double secondsBetweenMoves = 0.4;
/// A way out may lead through several screens, each of which is worth the driver's patience.
constexpr int mostScreens = 7;

// In each list the most wanted button is the first.
const QStringList outOfLevel = {"giveUpButton", "homeButton"};
const QStringList outOfOverlay = {"closeButton",   "skipButton", "claimButton",
                                  "collectButton", "okButton",   "continueButton"};
const QStringList outOfPage = {"dialogueSkipBtn", "chestButton",  "closeButton", "skipButton",
                               "okButton",        "cancelButton", "quitButton"};

void Leave(Driver& game, const Overlay& overlay) {
    if (TapFirstOf(game, outOfOverlay, overlay.node)) return;
    if (overlay.closeWithBackButton) return game.Run({"back"});
    // With neither a known button nor the back button, a lone button must be the way on. If there
    // are none or several, the middle of the screen is tapped instead.
    const std::vector<Node> buttons = TappableNodes(overlay.node);
    game.Tap((buttons.size() == 1 ? buttons.front() : Display::Root()).ScreenPosition());
}

/// While a hand shows the first level's first taps, the level hides its way out: a patient player follows the hand.
bool FollowTheGuide(Driver& game) {
    const GameManager* const level = GameManager::Instance();
    // Outside a level in play there is no board to ask for, so the caller goes on to its next
    // idea.
    if (!level || level->currentLevelState != Level::INLEVEL) return false;
    const Json board = *game.Run("board");
    const Json& tiles = board["tiles"];
    const auto tile = std::find_if(tiles.begin(), tiles.end(), [](const Json& tile) { return tile["free"] == true; });
    if (tile == tiles.end()) return false;
    game.Run(QString("tap %1 %2").arg((*tile)["x"].get<int>()).arg((*tile)["y"].get<int>()));
    return true;
}

}  // namespace

bool TapFirstOf(Driver& game, const QStringList& names, const Node& scope) {
    const std::vector<Node> buttons = TappableNodes(scope);
    // The order of the names decides, not that on the screen: where both "skipButton" and
    // "closeButton" can be tapped, an overlay is closed.
    for (const QString& name : names) {
        const auto button = std::ranges::find(buttons, name, &Node::Name);
        if (button == buttons.end()) continue;
        game.Tap(button->ScreenPosition());
        return true;
    }
    return false;
}

void Decline(Driver& game) {
    if (const Overlay* const overlay = ShownOverlay()) return Leave(game, *overlay);
    TapFirstOf(game, {"dialogueSkipBtn"});
}

void HeadHome(Driver& game) {
    // The order goes from the level's own exits to the overlay, then the page, and last the guide,
    // which plays a tile and so is kept for when no button helps.
    if (TapFirstOf(game, outOfLevel)) return;
    if (const Overlay* const overlay = ShownOverlay()) return Leave(game, *overlay);
    if (TapFirstOf(game, outOfPage) || FollowTheGuide(game)) return;
    // A room button that nothing covers means that the main menu is in front already, and nothing
    // is tapped.
    if (!IsUncovered(FindNode("MainMenuUI.roomButton"))) TapFirstOf(game, {"homeTab"});
}

void Persist(Driver& game, const std::function<void(Driver&)>& move, const std::function<bool()>& isDone) {
    game.RequireRunning();
    // The goal is tested before each move, so nothing is tapped once it is reached. With the
    // default patience of 60 s the limit is 7 times 60, or 420 s of the game's time, and the pause
    // lets a screen react before the next tap.
    for (const double end = Time::RealTime() + mostScreens * game.patience; !isDone(); game.Wait(secondsBetweenMoves)) {
        if (Time::RealTime() > end) {
            throw Failure(QString("there is no way on; overlays %1, buttons %2")
                              .arg(ToJsonText(*game.Run("overlays")), ToJsonText(*game.Run("buttons"))));
        }
        move(game);
    }
}

}  // namespace nelka::drive
