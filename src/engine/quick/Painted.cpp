/*
 * Lets an item ask Show() for its node only while part of it can be seen. A visible item with a
 * size that lies out of sight gives up its node and joins a set shared by all Painted items.
 * WakeThoseInSight() requests a repaint for those that have since come into sight, and
 * updatePaintNode() then takes them out of the set.
 */
#include "engine/quick/Painted.h"

#include <QQuickWindow>
#include <QSGNode>
#include <unordered_set>

namespace nelka {
namespace {

/// Visible, but out of sight and without pixels.
std::unordered_set<Painted*> waiting;

}  // namespace

Painted::Painted(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

Painted::~Painted() {
    waiting.erase(this);
}

void Painted::WakeThoseInSight() {
    for (Painted* item : waiting) {
        // update() only schedules a repaint, so the set does not change under this loop.
        if (item->IsInSight()) item->update();
    }
}

bool Painted::IsInSight() const {
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        if (item->opacity() == 0) return false;
    }
    if (!window()) return false;
    // A turned item counts by its upright bounding rectangle in the scene.
    QRectF shown = mapRectToScene(boundingRect()) & QRectF({}, window()->size());
    for (const QQuickItem* outer = parentItem(); outer && !shown.isEmpty(); outer = outer->parentItem()) {
        if (outer->clip()) shown &= outer->mapRectToScene(outer->boundingRect());
    }
    return !shown.isEmpty();
}

// Qt also asks hidden items.
QSGNode* Painted::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    waiting.erase(this);
    if (isVisible() && !size().isEmpty()) {
        if (IsInSight()) return Show(old);
        waiting.insert(this);
    }
    delete old;
    return nullptr;
}

void Painted::geometryChange(const QRectF& next, const QRectF& previous) {
    QQuickItem::geometryChange(next, previous);
    if (next.size() != previous.size()) update();
}

void Painted::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) update();
}

}  // namespace nelka
