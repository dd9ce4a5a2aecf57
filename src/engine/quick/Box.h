#pragma once

#include <QBrush>
#include <QPointer>

#include "engine/quick/Drawing.h"

namespace nelka {

class BoxBorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(double width MEMBER width NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)

public:
    double width = 0;
    QColor color = Qt::black;

Q_SIGNALS:
    void changed();
};

/// A Rectangle with smooth corners: the software renderer leaves those of Qt's own ragged in a scaled window.
class Box : public Drawing {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER radius NOTIFY radiusChanged)
    Q_PROPERTY(nelka::BoxBorder* border READ Border CONSTANT)
    /// If set, the colour fades to this one downwards, reaching it at `lowerAt` of the height. The same look as a
    /// Gradient of two stops, without making a Gradient and its stops for every box.
    Q_PROPERTY(QColor lowerColor MEMBER lowerColor NOTIFY lookChanged)
    Q_PROPERTY(double lowerAt MEMBER lowerAt NOTIFY lookChanged)
    /// A Gradient, which holds over the colours.
    Q_PROPERTY(QObject* gradient READ Gradient WRITE SetGradient NOTIFY lookChanged)

public:
    explicit Box(QQuickItem* parent = nullptr);

    BoxBorder* Border() { return &border; }
    QObject* Gradient() const { return gradient; }
    void SetGradient(QObject* newGradient);

Q_SIGNALS:
    void lookChanged();
    void radiusChanged();

protected:
    QString Key() const override;
    void Paint(QPainter& painter) const override;

private:
    QGradientStops Stops() const;
    bool IsHorizontal() const;
    QBrush Fill() const;

    QColor color = Qt::white;
    QColor lowerColor;
    double lowerAt = 1;
    double radius = 0;
    BoxBorder border;
    QPointer<QObject> gradient;
};

}  // namespace nelka
