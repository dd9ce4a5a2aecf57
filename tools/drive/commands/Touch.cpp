// The player's hands and eyes.

#include "core/overlay/ClientCoordinator.h"
#include "drive/Command.h"
#include "drive/Finder.h"

namespace nelka::drive {
namespace {

/// Long enough for an overlay to have grown to its full size.
constexpr double openingSeconds = 0.45;

QPointF ReadPoint(Words& words) {
    // Braces evaluate their items from left to right, so x is taken from the words before y.
    return {words.Number(), words.Number()};
}

Node RequireNode(Driver& game, const QString& path) {
    game.RequireRunning();
    if (const Node node = FindNode(path)) return node;
    throw Failure(QString("'%1' is hidden or does not exist").arg(path));
}

QString FocusNote() {
    return ShownOverlay() ? QString(" (%1 has the focus)").arg(ClassName(*ShownOverlay())) : QString();
}

}  // namespace

DRIVE_COMMAND(tap) {
    bool isPoint = false;
    // Only peeks, so that the number is still there for ReadPoint. A first word that reads as a
    // number makes the target a point, so a node with such a name cannot be tapped by it.
    words.Peek().toDouble(&isPoint);
    if (isPoint) return game.Tap(ReadPoint(words));
    const QString path = words.Word();
    const Node node = RequireNode(game, path);
    if (!IsUncovered(node)) throw Failure(QString("'%1' is covered or off the screen").arg(path) + FocusNote());
    game.Tap(node.ScreenPosition());
}

DRIVE_COMMAND(until) {
    game.RequireRunning();
    const QString name = words.Word();
    const auto hasFocus = [&] { return ShownOverlay() && ClassName(*ShownOverlay()) == name; };
    // A node counts once it has come to rest, so that the tap which follows finds it where it was.
    auto isReady = [&, last = QPointF()]() mutable {
        const Node node = FindNode(name);
        // `last` takes the new position at each check, so the distance is measured from the check
        // before. From (200, 300) to (200, 306) is 6 and still moving; on to (200, 308) is 2 and
        // at rest. The first check measures from (0, 0).
        const bool isStill = QLineF(std::exchange(last, node.ScreenPosition()), node.ScreenPosition()).length() < 4;
        // A node that carries an overlay does not count here: an overlay is waited for by its
        // focus.
        return isStill && CanTap(node) && !BehaviourOn<Overlay>(node);
    };
    try {
        game.WaitUntil(name, [&] { return hasFocus() || isReady(); });
    } catch (const Failure& failure) {
        throw Failure(failure.Reason() + FocusNote());
    }
    // An overlay can have the focus while it is still growing, when its buttons are not yet in
    // their final places.
    if (hasFocus()) game.Wait(openingSeconds);
}

DRIVE_COMMAND(gone) {
    game.RequireRunning();
    const QString name = words.Word();
    game.WaitUntil(name + " to go", [&] { return !FindNode(name); });
}

DRIVE_COMMAND(reveal) {
    const Node node = RequireNode(game, words.Word());
    // The climb starts at the node itself and ends at the nearest holder of `contentY`, or at null
    // above the root.
    Node list = node;
    while (list && !list.Has("contentY")) list = list.Parent();
    if (!list) throw Failure("it lies in no list");
    As<ScrollList>(list).SetOffset(As<ScrollList>(list).OffsetOf(node));
    game.Step();
}

DRIVE_COMMAND(drag) {
    // Read in a statement of its own, since C++ leaves the order of a call's arguments open.
    const QPointF from = ReadPoint(words);
    game.Drag(from, ReadPoint(words));
}

DRIVE_COMMAND(type) {
    game.RequireRunning();
    Display::Instance()->SendText(words.StartsWithQuote() ? words.Word() : words.Rest());
    game.Step();
}

DRIVE_COMMAND(back) {
    game.RequireRunning();
    Display::Instance()->SendBackKey();
    game.Step();
}

DRIVE_COMMAND(focus) {
    game.loop.SetFocus(words.OneOf({"off", "on"}));
    game.Step();
}

DRIVE_COMMAND(shot) {
    game.Shot(words.Word());
}

DRIVE_QUERY(overlays) {
    game.RequireRunning();
    Json names = Json::array();
    for (const Overlay* overlay : ClientCoordinator::Instance()->Overlays()) names.push_back(ClassName(*overlay));
    return names;
}

DRIVE_QUERY(buttons) {
    game.RequireRunning();
    Json names = Json::array();
    for (const Node& node : TappableNodes(Display::Root())) names.push_back(node.Name());
    return names;
}

DRIVE_QUERY(text) {
    const Node node = RequireNode(game, words.Word());
    if (!node.Has("text")) throw Failure(QString("'%1' has no text").arg(node.Name()));
    return WithoutDirectionMarks(As<Label>(node).Text());
}

DRIVE_QUERY(where) {
    const QPoint middle = RequireNode(game, words.Word()).ScreenPosition().toPoint();
    return {middle.x(), middle.y()};
}

/// Whether the first node's middle lies higher on the screen than the second's, as an earlier row of a list does.
DRIVE_QUERY(above) {
    // The operands of < have no fixed order of evaluation, so the first word is read beforehand.
    // Screen y grows downwards.
    const Node upper = RequireNode(game, words.Word());
    return upper.ScreenPosition().y() < RequireNode(game, words.Word()).ScreenPosition().y();
}

DRIVE_QUERY(count) {
    game.RequireRunning();
    // No match answers 0, where RequireNode would throw.
    return FindNodes(words.Word()).size();
}

}  // namespace nelka::drive
