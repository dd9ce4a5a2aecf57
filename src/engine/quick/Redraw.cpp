#include "engine/quick/Redraw.h"

#include <QSGSimpleRectNode>

namespace nelka {

Redraw::Redraw(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void Redraw::Request() {
    isRequested = true;
    update();
}

// A clear rectangle: the painter skips it, and its node is the one that each request marks as changed.
QSGNode* Redraw::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGSimpleRectNode*>(old);
    if (!node) node = new QSGSimpleRectNode(boundingRect(), Qt::transparent);
    node->setRect(boundingRect());
    if (std::exchange(isRequested, false)) node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

}  // namespace nelka
