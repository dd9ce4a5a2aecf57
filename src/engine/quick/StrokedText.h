#pragma once

#include <QPainterPath>

#include "engine/quick/Drawing.h"

namespace nelka {

/// Heavy lettering with a thick, rounded outline, which Qt's own Text can draw only one pixel wide.
/// It shrinks to fit the size that it is given.
class StrokedText : public Drawing {
    Q_OBJECT
    Q_PROPERTY(QString shown MEMBER shown NOTIFY letteringChanged)
    Q_PROPERTY(QString family MEMBER family NOTIFY letteringChanged)
    Q_PROPERTY(qreal size MEMBER fontSize NOTIFY letteringChanged)
    Q_PROPERTY(bool wrap MEMBER wrap NOTIFY letteringChanged)
    Q_PROPERTY(int horizontalAlignment MEMBER horizontalAlignment NOTIFY letteringChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY coloursChanged)
    /// If set, the letters fade to this colour towards their feet.
    Q_PROPERTY(QColor lowerColor MEMBER lowerColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor outline MEMBER outline NOTIFY coloursChanged)

public:
    struct Glyph {
        QPainterPath path;
        QPointF at;
    };

    explicit StrokedText(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void letteringChanged();
    void coloursChanged();

protected:
    QString Key() const override;
    void Paint(QPainter& painter) const override;
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void LayOut();
    /// From the size that all texts are laid out at to this one's.
    qreal Zoom() const;
    QBrush Fill() const;

    QString shown;
    QString family;
    qreal fontSize = 48;
    bool wrap = false;
    int horizontalAlignment = Qt::AlignHCenter;
    QColor color = Qt::white;
    QColor lowerColor;
    QColor outline = Qt::black;

    std::vector<Glyph> glyphs;
    QSizeF naturalSize;
};

}  // namespace nelka
