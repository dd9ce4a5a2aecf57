#include "engine/quick/Centring.h"

namespace nelka {
namespace {

QMetaProperty PropertyOf(const QMetaObject& type, const char* name) {
    return type.property(type.indexOfProperty(name));
}

}  // namespace

void Centring::componentComplete() {
    auto* const stack = qobject_cast<QQuickItem*>(parent());
    if (!stack) return;
    stackLine = PropertyOf(QQuickItem::staticMetaObject, line).read(stack);
    for (QQuickItem* child : stack->childItems()) Centre(child);
    // A child that comes later, as from a Repeater, comes last.
    connect(stack, &QQuickItem::childrenChanged, this, [this, stack] {
        if (const QList<QQuickItem*> children = stack->childItems(); !children.isEmpty()) Centre(children.back());
    });
}

/// The properties are looked up once, rather than by name for every child.
void Centring::Centre(QQuickItem* child) {
    static const QMetaProperty anchorsOfItem = PropertyOf(QQuickItem::staticMetaObject, "anchors");
    QObject* const anchors = anchorsOfItem.read(child).value<QObject*>();
    if (!childLine.isValid()) childLine = PropertyOf(*anchors->metaObject(), line);
    childLine.write(anchors, stackLine);
}

}  // namespace nelka
