#pragma once

#include <QQuickItem>
#include <QVariantAnimation>

#include "engine/quick/TouchArea.h"

namespace nelka {

/// Scales its item about a point, as a Scale would.
class Squash : public QQuickTransform {
    Q_OBJECT

public:
    using QQuickTransform::QQuickTransform;

    void Set(QVector3D newOrigin, QVector2D newScale);
    void applyTo(QMatrix4x4* matrix) const override;

private:
    QVector3D origin;
    QVector2D scale{1, 1};
};

/// A TouchArea that makes a button of whatever it holds: its face, which holds its children, squashes under the finger
/// and swells by `breath`. The squash moves in C++, so that a button makes no animation, binding or script for it.
class PressArea : public TouchArea {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QObject> content READ Content CONSTANT)
    Q_PROPERTY(double breath READ Breath WRITE SetBreath NOTIFY breathChanged)
    /// How long the squash takes to follow a press or a release, in milliseconds.
    Q_PROPERTY(int squashTime READ SquashTime WRITE SetSquashTime NOTIFY squashTimeChanged)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    explicit PressArea(QQuickItem* parent = nullptr);

    QQmlListProperty<QObject> Content();
    double Breath() const { return breath; }
    void SetBreath(double newBreath);
    int SquashTime() const { return squashing.duration(); }
    void SetSquashTime(int milliseconds);

Q_SIGNALS:
    void breathChanged();
    void squashTimeChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void FollowPress();
    void Reshape();

    QQuickItem* face;
    Squash* squash;
    QVariantAnimation squashing;
    double breath = 0;
};

}  // namespace nelka
