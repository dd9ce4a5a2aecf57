#pragma once

#include "core/overlay/Overlay.h"

namespace nelka::drive {

/// The visible nodes that `name`, `Screen.name` or `name[2]` means, in drawing order. An index counts visible nodes.
std::vector<Node> FindNodes(const QString& path);
/// Of those the frontmost that can be tapped, else that nothing covers, else the frontmost; null when there is none.
Node FindNode(const QString& path);

/// Whether a touch on the node's middle would reach it.
bool IsUncovered(const Node& node);
/// It is uncovered, and is not a button that is switched off.
bool CanTap(const Node& node);
/// The named buttons and fields in `scope`, and those of them that can be tapped now.
std::vector<Node> VisibleControls(const Node& scope);
std::vector<Node> TappableNodes(const Node& scope);

/// The overlay with the focus once it is visible; else null.
Overlay* ShownOverlay();
QString ClassName(const Overlay& overlay);

}  // namespace nelka::drive
