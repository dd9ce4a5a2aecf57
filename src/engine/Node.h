#pragma once

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QVariant>
#include <functional>
#include <vector>

#include "engine/Owner.h"

class QQuickItem;

namespace nelka {

/// A weak handle to one thing on screen. Copy it freely: once the thing is destroyed the handle is false, changing it
/// does nothing and reading it gives zeroes. Lengths are design pixels, y runs down, and a position is a centre.
class Node {
public:
    Node() = default;
    explicit Node(QQuickItem* item);

    /// Makes a template that has no class of its own: `Node::Instantiate("CoinSprite", parent)`.
    static Node Instantiate(const QString& templateName, const Node& parent, const QVariantMap& properties = {});
    /// Makes a node that shows nothing, to hold others.
    static Node Create(const Node& parent);

    explicit operator bool() const { return Item() != nullptr; }
    bool operator==(const Node& other) const { return object == other.object; }

    QString Name() const;
    void SetName(const QString& name) const;

    /// Shows or hides the node with everything in it.
    void SetActive(bool active) const;
    /// Whether it and all its parents are active.
    bool IsActive() const;
    bool IsActiveSelf() const;

    /// Within its parent. Anchors and columns place their nodes themselves: move only free ones.
    QPointF Position() const;
    void SetPosition(QPointF centre) const;
    QPointF ScreenPosition() const;
    void SetScreenPosition(QPointF centre) const;
    /// From the screen to the space of this node's children, and back.
    QPointF FromScreen(QPointF point) const;
    QPointF ToScreen(QPointF point) const;
    QRectF ScreenRect() const;
    bool Contains(QPointF screenPoint) const;

    QSizeF Size() const;
    void SetSize(QSizeF size) const;
    double Scale() const;
    void SetScale(double scale) const;
    /// Degrees, clockwise.
    double Rotation() const;
    void SetRotation(double degrees) const;
    double Opacity() const;
    void SetOpacity(double opacity) const;

    /// Among siblings, a higher order is drawn over a lower one.
    double Order() const;
    void SetOrder(double order) const;
    /// Its place among its siblings, and so in a row or column.
    void SetSiblingIndex(int index) const;
    /// Right after that sibling, in order and in a row or column.
    void StackAfter(const Node& sibling) const;

    Node Parent() const;
    /// The node stays where it is on screen.
    void SetParent(const Node& parent) const;
    std::vector<Node> ChildNodes() const;
    /// The nearest node of that name below this one, or a null handle.
    Node Find(const QString& name) const;
    /// All of that name below this one, in the template's order.
    std::vector<Node> FindAll(const QString& name) const;

    /// Ends the node and the behaviours in it now; their memory goes at the end of the frame.
    void Destroy() const;
    void DestroyChildren() const;
    /// Stops the tweens that move, scale, turn or fade this node.
    void StopTweens() const;

    /// A property that the template declares. Setting one that it lacks is a fault.
    bool Has(const char* property) const;
    QVariant Get(const char* property) const;
    void Set(const char* property, const QVariant& value) const;
    /// The nodes in a property of type Item or list<Item>.
    std::vector<Node> GetNodes(const char* property) const;
    /// Hears a signal of the template, such as "accepted" or "checkedChanged".
    void On(const char* signal, const Owner& owner, std::function<void()> listener) const;

    /// Draws the node by itself, whatever lies over it or whether it is on screen at all. `part` is in the node's own
    /// space; by default all of it. Only pictures and plain rectangles are drawn, which is what a room consists of.
    QImage Render(QSize pixels, QRectF part = {}) const;

    /// For the engine.
    QQuickItem* Item() const;

private:
    QPointer<QObject> object;
};

}  // namespace nelka
