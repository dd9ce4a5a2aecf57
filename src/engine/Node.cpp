/*
 * Implements a weak handle to a Qt Quick item. Access goes through Item(), which turns null once
 * the item is deleted or out of its window; readers then give defaults and setters do nothing,
 * while making a node under a dead parent throws. Positions are converted between Qt's top-left
 * corner and the centre, and screen coordinates are those of the world's root item. A property or
 * signal that does not fit the template is logged as a fault.
 */
#include "engine/Node.h"

#include <QQmlListReference>
#include <QQmlProperty>
#include <QQuickItem>

#include "engine/Log.h"
#include "engine/quick/NodeState.h"
#include "engine/quick/Snapshot.h"
#include "engine/quick/World.h"

namespace nelka {
namespace {

// Half the size, which is the offset from Qt's top-left position to the centre. Under Qt's default
// transform origin, scaling and turning the item leave this point in place.
QPointF Middle(const QQuickItem& item) {
    return {item.width() / 2, item.height() / 2};
}

QQuickItem* Screen() {
    return &World::Current().Root();
}

// Goes depth first in child order. A match is not searched any further, so a node of the same name
// nested inside it is not collected.
void CollectNamed(const QQuickItem& item, const QString& name, std::vector<Node>& found) {
    for (QQuickItem* child : item.childItems()) {
        if (child->objectName() == name) {
            found.emplace_back(child);
        } else {
            CollectNamed(*child, name, found);
        }
    }
}

}  // namespace

Node::Node(QQuickItem* item) : object(item) {}

// A destroyed item leaves the window at once, ahead of its deletion.
QQuickItem* Node::Item() const {
    // The constructor takes nothing but a QQuickItem, so the cast holds.
    auto* const item = static_cast<QQuickItem*>(object.data());
    return item && item->window() ? item : nullptr;
}

Node Node::Instantiate(const QString& templateName, const Node& parent, const QVariantMap& properties) {
    if (!parent) FailOnDeadReference();
    return Node(&World::Current().Instantiate(templateName, *parent.Item(), properties));
}

Node Node::Create(const Node& parent) {
    if (!parent) FailOnDeadReference();
    // Qt takes the argument as both the owner and the visual parent, so the new item joins the
    // parent's window at once and is deleted with it.
    return Node(new QQuickItem(parent.Item()));
}

QString Node::Name() const {
    return *this ? Item()->objectName() : QString();
}

void Node::SetName(const QString& name) const {
    if (*this) Item()->setObjectName(name);
}

void Node::SetActive(bool active) const {
    if (!*this) return;
    // Kept beside Qt's own visibility, which reads false whenever an ancestor is hidden and so
    // cannot tell what was set on this node.
    NodeState::Of(*Item()).activeSelf = active;
    Item()->setVisible(active);
}

bool Node::IsActive() const {
    return *this && Item()->isVisible();
}

// Under an active parent, the item's visibility is its own setting. Otherwise Qt reports false
// regardless, so the flag stored by SetActive decides, and a living node without any state counts
// as active.
bool Node::IsActiveSelf() const {
    if (!*this || Parent().IsActive()) return IsActive();
    const NodeState* const state = NodeState::Find(*Item());
    return !state || state->activeSelf;
}

QPointF Node::Position() const {
    return *this ? Item()->position() + Middle(*Item()) : QPointF();
}

void Node::SetPosition(QPointF centre) const {
    if (*this) Item()->setPosition(centre - Middle(*Item()));
}

QPointF Node::ScreenPosition() const {
    return *this ? ToScreen(Middle(*Item())) : QPointF();
}
void Node::SetScreenPosition(QPointF centre) const {
    // A position is relative to the parent, so the point is converted into the parent's space and
    // not into the node's own.
    SetPosition(Parent().FromScreen(centre));
}
QPointF Node::FromScreen(QPointF point) const {
    return *this ? Item()->mapFromItem(Screen(), point) : QPointF();
}
QPointF Node::ToScreen(QPointF point) const {
    return *this ? Item()->mapToItem(Screen(), point) : QPointF();
}
// For a turned node this is the upright box around it, and Contains tests against that box.
QRectF Node::ScreenRect() const {
    return *this ? Item()->mapRectToItem(Screen(), {{}, Size()}) : QRectF();
}
bool Node::Contains(QPointF screenPoint) const {
    return ScreenRect().contains(screenPoint);
}

QSizeF Node::Size() const {
    return *this ? Item()->size() : QSizeF(0, 0);
}

void Node::SetSize(QSizeF size) const {
    if (*this) Item()->setSize(size);
}

double Node::Scale() const {
    return *this ? Item()->scale() : 0;
}

void Node::SetScale(double scale) const {
    if (*this) Item()->setScale(scale);
}

double Node::Rotation() const {
    return *this ? Item()->rotation() : 0;
}

void Node::SetRotation(double degrees) const {
    if (*this) Item()->setRotation(degrees);
}

double Node::Opacity() const {
    return *this ? Item()->opacity() : 0;
}

void Node::SetOpacity(double opacity) const {
    if (*this) Item()->setOpacity(opacity);
}

double Node::Order() const {
    return *this ? Item()->z() : 0;
}

void Node::SetOrder(double order) const {
    if (*this) Item()->setZ(order);
}

// The index counts the siblings without this node: with A, B, C, moving A to 1 leaves B, C and
// puts A before C, giving B, A, C. A negative index means first, and one past the end means last.
void Node::SetSiblingIndex(int index) const {
    if (!*this) return;
    QList<QQuickItem*> others = Item()->parentItem()->childItems();
    others.removeOne(Item());
    if (others.isEmpty()) return;
    index < others.size() ? Item()->stackBefore(others[std::max(index, 0)]) : Item()->stackAfter(others.last());
}

void Node::StackAfter(const Node& sibling) const {
    // The two must share a parent, as Qt refuses to stack an item after one that is not its
    // sibling.
    if (*this && sibling) Item()->stackAfter(sibling.Item());
}

Node Node::Parent() const {
    // A dead node or one without a parent gives a null handle, so chains such as
    // Parent().IsActive() need no check between.
    return Node(*this ? Item()->parentItem() : nullptr);
}

void Node::SetParent(const Node& parent) const {
    if (!*this || !parent) return;
    // Must be read before the move, since it depends on the old parent. Only the centre is
    // restored: the new parent's scale and rotation still act on the node.
    const QPointF onScreen = ScreenPosition();
    // Ownership moves along with the visual parent; otherwise deleting the old parent would delete
    // this node too.
    object->setParent(parent.Item());
    Item()->setParentItem(parent.Item());
    SetScreenPosition(onScreen);
}

std::vector<Node> Node::ChildNodes() const {
    if (!*this) return {};
    const QList<QQuickItem*> children = Item()->childItems();
    return std::vector<Node>(children.begin(), children.end());
}

Node Node::Find(const QString& name) const {
    if (!*this) return {};
    // The list is a breadth-first queue that grows while it is walked, so a match nearer to this
    // node wins over a deeper one, and siblings are met in order.
    QList<QQuickItem*> queue = Item()->childItems();
    for (qsizetype next = 0; next < queue.size(); ++next) {
        if (queue[next]->objectName() == name) return Node(queue[next]);
        queue.append(queue[next]->childItems());
    }
    return {};
}

std::vector<Node> Node::FindAll(const QString& name) const {
    std::vector<Node> found;
    if (*this) CollectNamed(*Item(), name, found);
    return found;
}

void Node::Destroy() const {
    if (*this) World::Current().Destroy(*Item());
}

void Node::DestroyChildren() const {
    // ChildNodes returns a list of its own, so the walk holds even as children leave the item.
    for (const Node& child : ChildNodes()) child.Destroy();
}

void Node::StopTweens() const {
    if (*this) NodeState::Of(*Item()).StopTweens();
}

bool Node::Has(const char* property) const {
    return *this && object->metaObject()->indexOfProperty(property) >= 0;
}

QVariant Node::Get(const char* property) const {
    if (!*this) return {};
    const QVariant value = object->property(property);
    // A template's `var` property can arrive wrapped as a script value; unwrapping it gives
    // callers plain lists, maps and numbers.
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

void Node::Set(const char* property, const QVariant& value) const {
    // A dead node leaves by the same condition as a successful write, so only a living node that
    // rejects the value is reported.
    if (!*this || QQmlProperty::write(object, property, value)) return;
    Log::Fault(QString("node '%1' takes no such value for '%2'").arg(Name(), property));
}

std::vector<Node> Node::GetNodes(const char* property) const {
    std::vector<Node> nodes;
    if (!Has(property)) return nodes;
    // A single item is tried first. A null one falls through to the list, which is not valid for
    // such a property, and the result is empty.
    if (auto* const single = Get(property).value<QQuickItem*>()) return {Node(single)};
    const QQmlListReference list(object, property);
    for (qsizetype index = 0; list.isValid() && index < list.count(); ++index) {
        // An entry that is not an item becomes a null handle, so indexes still match those of the
        // list.
        nodes.emplace_back(qobject_cast<QQuickItem*>(list.at(index)));
    }
    return nodes;
}

void Node::On(const char* signal, const Owner& owner, std::function<void()> listener) const {
    if (!*this) return;
    const QMetaObject& type = *object->metaObject();
    // Qt numbers inherited methods before a type's own, so counting down finds the most derived
    // signal of that name.
    for (int index = type.methodCount() - 1; index >= 0; --index) {
        const QMetaMethod method = type.method(index);
        if (method.methodType() != QMetaMethod::Signal || method.name() != signal) continue;
        const QMetaObject& relayType = SignalRelay::staticMetaObject;
        // The slot takes no arguments, which lets it connect to a signal of any signature. Guard
        // silences the listener once its owner is gone, even if the node lives on.
        QObject::connect(object, method, new SignalRelay(object, owner.Guard(std::move(listener))),
                         relayType.method(relayType.indexOfSlot("Fire()")));
        return;
    }
    Log::Fault(QString("node '%1' has no signal '%2'").arg(Name(), signal));
}

QImage Node::Render(QSize pixels, QRectF part) const {
    return *this ? Snapshot(*Item(), part.isEmpty() ? QRectF({}, Size()) : part, pixels) : QImage();
}

}  // namespace nelka
