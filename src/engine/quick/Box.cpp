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

void Box::SetGradient(QObject* newGradient) {
    if (gradient) gradient->disconnect(this);
    gradient = newGradient;
    if (gradient) connect(gradient, SIGNAL(updated()), this, SLOT(update()));
    Q_EMIT lookChanged();
}

QGradientStops Box::Stops() const {
    if (!gradient && !lowerColor.isValid()) return {{0, color}};
    if (!gradient) return {{0, color}, {lowerAt, lowerColor}};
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
    if (!gradient && !lowerColor.isValid()) return color;
    QLinearGradient fill({}, IsHorizontal() ? QPointF(width(), 0) : QPointF(0, height()));
    fill.setStops(Stops());
    return fill;
}

QString Box::Key() const {
    QString key = QString::asprintf("box|%.1f %.1f %x %d", radius, border.width, border.color.rgba(), IsHorizontal());
    for (const auto& [position, stopColor] : Stops()) key += QString::asprintf("|%.2f %x", position, stopColor.rgba());
    return key;
}

void Box::Paint(QPainter& painter) const {
    const auto outline = [this](double inset) {
        const double corner = std::max(0.0, std::min({radius, width() / 2, height() / 2}) - inset);
        QPainterPath path;
        path.addRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset), corner, corner);
        return path;
    };
    // The fill reaches under the border, so that no seam shows between them.
    painter.fillPath(outline(border.width / 2), Fill());
    if (border.width <= 0) return;
    QPainterPath ring = outline(0);
    ring.addPath(outline(border.width));
    painter.fillPath(ring, border.color);
}

}  // namespace nelka
