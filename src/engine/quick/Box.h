#pragma once

#include <QBrush>
#include <QPointer>

#include "engine/quick/Chosen.h"
#include "engine/quick/Drawing.h"

namespace nelka {

class BoxBorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(double width READ Width WRITE SetWidth NOTIFY changed)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY changed)

public:
    double Width() const { return width.value; }
    void SetWidth(double newWidth) {
        if (width.Set(newWidth, true)) Q_EMIT changed();
    }
    QColor Color() const { return color.value; }
    void SetColor(const QColor& newColor) {
        if (color.Set(newColor, true)) Q_EMIT changed();
    }
    /// What the box that it belongs to works out for it, unless the template has set it.
    void ChooseWidth(double chosen) {
        if (width.Choose(chosen)) Q_EMIT changed();
    }
    void ChooseColor(const QColor& chosen) {
        if (color.Choose(chosen)) Q_EMIT changed();
    }

    Chosen<double> width{0};
    Chosen<QColor> color{Qt::black};

Q_SIGNALS:
    void changed();
};

/// A Rectangle with smooth corners: the software renderer leaves those of Qt's own ragged in a scaled window.
class Box : public Drawing {
    Q_OBJECT
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY lookChanged)
    Q_PROPERTY(double radius READ Radius WRITE SetRadius NOTIFY radiusChanged)
    Q_PROPERTY(nelka::BoxBorder* border READ Border CONSTANT)
    /// If set, the colour fades to this one downwards, reaching it at `lowerAt` of the height. The same look as a
    /// Gradient of two stops, without making a Gradient and its stops for every box.
    Q_PROPERTY(QColor lowerColor MEMBER lowerColor NOTIFY lookChanged)
    Q_PROPERTY(double lowerAt MEMBER lowerAt NOTIFY lookChanged)
    /// A Gradient, which holds over the colours.
    Q_PROPERTY(QObject* gradient READ Gradient WRITE SetGradient NOTIFY lookChanged)

public:
    explicit Box(QQuickItem* parent = nullptr);

    QColor Color() const { return color.value; }
    void SetColor(const QColor& newColor);
    double Radius() const { return radius.value; }
    void SetRadius(double newRadius);
    BoxBorder* Border() { return &border; }
    /// For a box made in C++: its colour fades to `lower` downwards, reaching it at `lowerAt` of the height.
    void SetFill(const QColor& upper, const QColor& lower, double at);
    QObject* Gradient() const { return gradient; }
    void SetGradient(QObject* newGradient);

Q_SIGNALS:
    void lookChanged();
    void radiusChanged();

protected:
    /// What the subclass works out for the properties that the template leaves unset.
    void ChooseColor(const QColor& chosen);
    void ChooseRadius(double chosen);

    QString Key() const override;
    void Paint(QPainter& painter) const override;

private:
    QGradientStops Stops() const;
    bool IsHorizontal() const;
    QBrush Fill() const;

    Chosen<QColor> color{Qt::white};
    QColor lowerColor;
    double lowerAt = 1;
    Chosen<double> radius{0};

protected:
    BoxBorder border;

private:
    QPointer<QObject> gradient;
};

}  // namespace nelka
