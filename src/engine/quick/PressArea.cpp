/*
 * Scales a child item, the face, by a transform to show presses and breath. A change of the
 * pressed state retargets one animation between 0 and 1, each new value of it calls Reshape, and
 * Reshape combines that value with the breath and the item's size into the transform's origin and
 * scale. Content declared in QML is passed on to the face, so it scales while the item keeps its
 * own geometry.
 */
#include "engine/quick/PressArea.h"

#include <QMatrix4x4>
#include <QQmlListReference>

namespace nelka {
namespace {

/// How much a press narrows and flattens the face.
constexpr double narrowed = 0.03;
constexpr double flattened = 0.12;
/// How far down the face the point lies that it squashes towards, as if pressed into the ground.
constexpr double squashCentre = 0.65;

}  // namespace

void Squash::Set(QVector3D newOrigin, QVector2D newScale) {
    if (newOrigin == origin && newScale == scale) return;
    origin = newOrigin;
    scale = newScale;
    update();
}

void Squash::applyTo(QMatrix4x4* matrix) const {
    // QMatrix4x4 applies the last call to a point first: the origin moves to zero, the scale works
    // there, and the point moves back, so the origin stays put.
    matrix->translate(origin);
    matrix->scale(scale.x(), scale.y(), 1);
    matrix->translate(-origin);
}

PressArea::PressArea(QQuickItem* parent) : TouchArea(parent), face(new QQuickItem(this)), squash(new Squash(this)) {
    QQmlListReference(face, "transform").append(squash);
    squashing.setEasingCurve(QEasingCurve::OutBack);
    squashing.setStartValue(0.0);
    squashing.setEndValue(0.0);
    connect(&squashing, &QVariantAnimation::valueChanged, this, &PressArea::Reshape);
    connect(this, &TouchArea::pressedChanged, this, &PressArea::FollowPress);
}

QQmlListProperty<QObject> PressArea::Content() {
    const auto append = [](QQmlListProperty<QObject>* list, QObject* child) {
        QQmlListReference(static_cast<PressArea*>(list->object)->face, "data").append(child);
    };
    const auto count = [](QQmlListProperty<QObject>* list) {
        return QQmlListReference(static_cast<PressArea*>(list->object)->face, "data").count();
    };
    const auto at = [](QQmlListProperty<QObject>* list, qsizetype index) {
        return QQmlListReference(static_cast<PressArea*>(list->object)->face, "data").at(index);
    };
    return {this, nullptr, append, count, at, nullptr};
}

void PressArea::SetBreath(double newBreath) {
    if (std::exchange(breath, newBreath) == newBreath) return;
    Reshape();
    Q_EMIT breathChanged();
}

void PressArea::SetSquashTime(int milliseconds) {
    squashing.setDuration(milliseconds);
    Q_EMIT squashTimeChanged();
}

void PressArea::geometryChange(const QRectF& now, const QRectF& before) {
    TouchArea::geometryChange(now, before);
    face->setSize(now.size());
    Reshape();
}

/// From wherever the squash is, as a Behavior would.
void PressArea::FollowPress() {
    // Read before the ends change, since the current value is interpolated between them. A release
    // at 0.4 thus runs from 0.4 to 0.
    const QVariant now = squashing.currentValue();
    squashing.stop();
    squashing.setStartValue(now);
    squashing.setEndValue(IsPressed() ? 1.0 : 0.0);
    squashing.start();
}

// Fully pressed without breath, the face is 0.97 wide and 0.88 high. OutBack overshoots its end,
// so the scale briefly passes these values.
void PressArea::Reshape() {
    const double pressed = squashing.currentValue().toDouble();
    squash->Set(QVector3D(width() / 2, height() * squashCentre, 0),
                QVector2D(1 + breath - narrowed * pressed, 1 + breath - flattened * pressed));
}

}  // namespace nelka
