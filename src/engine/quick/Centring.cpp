#include "engine/quick/Centring.h"

namespace nelka {

void Centring::componentComplete() {
    auto* const stack = qobject_cast<QQuickItem*>(parent());
    if (!stack) return;
    for (QQuickItem* child : stack->childItems()) Centre(child);
    // A child that comes later, as from a Repeater, comes last.
    connect(stack, &QQuickItem::childrenChanged, this, [this, stack] {
        if (const QList<QQuickItem*> children = stack->childItems(); !children.isEmpty()) Centre(children.back());
    });
}

void Centring::Centre(QQuickItem* child) const {
    auto* const anchors = child->property("anchors").value<QObject*>();
    anchors->setProperty(line, qobject_cast<QQuickItem*>(parent())->property(line));
}

}  // namespace nelka
