/*
 * Resolves the names that a script uses to nodes on the screen, and judges whether a touch would
 * reach them. Paths and lists of controls both rest on one walk through the active nodes, parents
 * before children, so later results lie further in front. Whether something can be tapped is
 * decided by asking the display which control is under the node's middle, so the answers hold for
 * the current frame and should be asked for anew after another.
 */
#include "drive/Finder.h"

#include "core/overlay/ClientCoordinator.h"

namespace nelka::drive {
namespace {

/// Smaller than this, a button is still growing in or already shrinking away.
constexpr double smallestTarget = 24;

// A node counts as within itself, on which the checks for buttons rely.
bool IsWithin(Node node, const Node& ancestor) {
    while (node && node != ancestor) node = node.Parent();
    return bool(node);
}

void CollectVisible(const Node& scope, const std::function<bool(const Node&)>& matches, std::vector<Node>& found) {
    for (const Node& child : scope.ChildNodes()) {
        // An inactive node hides everything below it, so its children are not visited.
        if (!child.IsActive()) continue;
        if (matches(child)) found.push_back(child);
        CollectVisible(child, matches, found);
    }
}

std::vector<Node> FindStep(const std::vector<Node>& scopes, const QString& step) {
    const QString name = step.section('[', 0, 0);
    std::vector<Node> found;
    for (const Node& scope : scopes)
        CollectVisible(
            scope, [&](const Node& node) { return node.Name() == name; }, found);
    if (name == step) return found;
    // For "tile[2]" the name is "tile" and the rest "2]", which loses its bracket and becomes 2:
    // the third match, as counting starts at 0. It runs on across all scopes, and an index past
    // the end finds nothing.
    const size_t index = step.section('[', 1).chopped(1).toUInt();
    return index < found.size() ? std::vector{found[index]} : std::vector<Node>();
}

}  // namespace

std::vector<Node> FindNodes(const QString& path) {
    std::vector<Node> nodes = {Display::Root()};
    // Each step searches all the depths below the nodes of the one before, so "Screen.name" need
    // not list the nodes between.
    for (const QString& step : path.split('.')) nodes = FindStep(nodes, step);
    return nodes;
}

Node FindNode(const QString& path) {
    const std::vector<Node> nodes = FindNodes(path);
    // The search runs backwards because the last node found is drawn in front.
    if (const auto usable = std::find_if(nodes.rbegin(), nodes.rend(), CanTap); usable != nodes.rend()) return *usable;
    const auto uncovered = std::find_if(nodes.rbegin(), nodes.rend(), IsUncovered);
    return uncovered != nodes.rend() ? *uncovered : nodes.empty() ? Node() : nodes.back();
}

bool IsUncovered(const Node& node) {
    const QPointF middle = node.ScreenPosition();
    if (!node.IsActive() || !Display::Root().Contains(middle) || node.ScreenRect().width() < smallestTarget)
        return false;
    const Node control = Display::ControlAt(middle);
    // The control hit may be the button or something inside it. A control that merely holds the
    // button does not do, for the touch would go to that one.
    if (node.Has("interactable")) return IsWithin(control, node);
    // What is no button itself, such as a tile, is reached through whatever holds it, or with nothing in the way.
    return !control || IsWithin(control, node) || IsWithin(node, control);
}

bool CanTap(const Node& node) {
    return IsUncovered(node) && (!node.Has("interactable") || node.Get("interactable").toBool());
}

std::vector<Node> VisibleControls(const Node& scope) {
    const auto isControl = [](const Node& node) {
        // A button is known by its "interactable" property and a text field by its
        // "maximumLength"; without a name a script could not address either.
        return !node.Name().isEmpty() && (node.Has("interactable") || node.Has("maximumLength"));
    };
    std::vector<Node> found;
    CollectVisible(scope, isControl, found);
    return found;
}

std::vector<Node> TappableNodes(const Node& scope) {
    std::vector<Node> controls = VisibleControls(scope);
    std::erase_if(controls, std::not_fn(CanTap));
    return controls;
}

Overlay* ShownOverlay() {
    Overlay* const focused = ClientCoordinator::Instance()->GetFocusedOverlay();
    return focused && focused->node.IsActive() ? focused : nullptr;
}

QString ClassName(const Overlay& overlay) {
    return ClassNameOf(typeid(overlay));
}

}  // namespace nelka::drive
