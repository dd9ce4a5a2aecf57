/*
 * Paints a rounded box as one filled path and a ring for the border. Setters and the subclass's
 * choices both end in a change signal, which the constructor ties to a repaint. Stops turns either
 * source of colour, the box's own or a Gradient, into one list, which Fill paints with and Key
 * writes down.
 */
#include "engine/quick/Box.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlListReference>

namespace nelka {

Box::Box(QQuickItem* parent) : Drawing(parent) {
    connect(this, &Box::lookChanged, this, &QQuickItem::update);
    connect(this, &Box::radiusChanged, this, &QQuickItem::update);
    connect(&border, &BoxBorder::changed, this, &QQuickItem::update);
}

void Box::SetColor(const QColor& newColor) {
    if (color.Set(newColor, true)) Q_EMIT lookChanged();
}

void Box::SetRadius(double newRadius) {
    if (radius.Set(newRadius, true)) Q_EMIT radiusChanged();
}

void Box::ChooseColor(const QColor& chosen) {
    if (color.Choose(chosen)) Q_EMIT lookChanged();
}

void Box::ChooseRadius(double chosen) {
    if (radius.Choose(chosen)) Q_EMIT radiusChanged();
}

void Box::SetFill(const QColor& upper, const QColor& lower, double at) {
    // Counts as set by the template, so a later ChooseColor has no effect.
    color.Set(upper, true);
    lowerColor = lower;
    lowerAt = at;
    Q_EMIT lookChanged();
}

void Box::SetGradient(QObject* newGradient) {
    if (gradient) gradient->disconnect(this);
    gradient = newGradient;
    // The gradient is held as a plain QObject, so its signal can only be connected by name.
    if (gradient) connect(gradient, SIGNAL(updated()), this, SLOT(update()));
    Q_EMIT lookChanged();
}

QGradientStops Box::Stops() const {
    // An invalid lowerColor, the default, means a plain colour.
    if (!gradient && !lowerColor.isValid()) return {{0, color.value}};
    if (!gradient) return {{0, color.value}, {lowerAt, lowerColor}};
    QGradientStops stops;
    const QQmlListReference list(gradient, "stops");
    for (qsizetype index = 0; index < list.count(); ++index) {
        const QObject& stop = *list.at(index);
        stops.emplace_back(stop.property("position").toDouble(), stop.property("color").value<QColor>());
    }
    return stops;
}

bool Box::IsHorizontal() const {
    return gradient && gradient->property("orientation").toInt() == Qt::Horizontal;
}

QBrush Box::Fill() const {
    if (!gradient && !lowerColor.isValid()) return color.value;
    // Stops are fractions of this line: with lowerAt 0.5 in a box 40 high, the lower colour is
    // reached at 20 and holds from there down.
    QLinearGradient fill({}, IsHorizontal() ? QPointF(width(), 0) : QPointF(0, height()));
    fill.setStops(Stops());
    return fill;
}

QString Box::Key() const {
    // The direction is part of the key because the same stops look different across and down.
    QString key =
        QString::asprintf("box|%.1f %.1f %x %d", radius.value, border.Width(), border.Color().rgba(), IsHorizontal());
    for (const auto& [position, stopColor] : Stops()) key += QString::asprintf("|%.2f %x", position, stopColor.rgba());
    return key;
}

void Box::Paint(QPainter& painter) const {
    const auto outline = [this](double inset) {
        // The radius is limited to half the shorter side, then shrinks with the inset so that the
        // curves stay parallel. Radius 20 in a box of 100 by 30 becomes 15, and at an inset of 4
        // it is 11.
        const double corner = std::max(0.0, std::min({radius.value, width() / 2, height() / 2}) - inset);
        QPainterPath path;
        path.addRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset), corner, corner);
        return path;
    };
    // The fill reaches under the border, so that no seam shows between them.
    painter.fillPath(outline(border.Width() / 2), Fill());
    if (border.Width() <= 0) return;
    // A path fills by the odd-even rule by default, so the area inside both outlines stays empty
    // and only the ring between them is painted.
    QPainterPath ring = outline(0);
    ring.addPath(outline(border.Width()));
    painter.fillPath(ring, border.Color());
}

}  // namespace nelka
