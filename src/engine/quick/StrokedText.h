#pragma once

#include <QPainterPath>
#include <QPointer>

#include "engine/quick/Chosen.h"
#include "engine/quick/Drawing.h"

namespace nelka {

/// Heavy lettering with a thick, rounded outline, which Qt's own Text can draw only one pixel wide.
/// It shrinks to fit the size that it is given.
class StrokedText : public Drawing {
    Q_OBJECT
    /// Shaped, it becomes what is shown, unless it is made of shaped pieces already and `keepsPieces` is set: those
    /// then lie side by side from the left.
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(bool keepsPieces READ KeepsPieces WRITE SetKeepsPieces NOTIFY textChanged)
    Q_PROPERTY(QString shown READ Shown WRITE SetShown NOTIFY letteringChanged)
    Q_PROPERTY(QString family MEMBER family NOTIFY letteringChanged)
    Q_PROPERTY(qreal size MEMBER fontSize NOTIFY letteringChanged)
    Q_PROPERTY(bool wrap MEMBER wrap NOTIFY letteringChanged)
    Q_PROPERTY(int horizontalAlignment MEMBER horizontalAlignment NOTIFY letteringChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY coloursChanged)
    /// If set, the letters fade to this colour towards their feet.
    Q_PROPERTY(QColor lowerColor MEMBER lowerColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor outline READ Outline WRITE SetOutline NOTIFY coloursChanged)
    /// An object whose colour `deep` outlines the letters unless `outline` is set.
    Q_PROPERTY(QObject* tone READ Tone WRITE SetTone NOTIFY toneChanged)

public:
    struct Glyph {
        QPainterPath path;
        QPointF at;
    };

    explicit StrokedText(QQuickItem* parent = nullptr);

    QString Text() const { return text; }
    void SetText(const QString& newText);
    bool KeepsPieces() const { return keepsPieces; }
    void SetKeepsPieces(bool keeps);
    QString Shown() const { return shown; }
    void SetShown(const QString& newShown);
    QColor Outline() const { return outline.value; }
    void SetOutline(const QColor& newOutline);
    QObject* Tone() const { return tone; }
    void SetTone(QObject* newTone);

Q_SIGNALS:
    void textChanged();
    void letteringChanged();
    void coloursChanged();
    void toneChanged();

protected:
    QString Key() const override;
    void Paint(QPainter& painter) const override;
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void Shape();
    void LayOut();
    /// From the size that all texts are laid out at to this one's.
    qreal Zoom() const;
    QBrush Fill() const;

    QString text;
    bool keepsPieces = true;
    QString shown;
    QString family;
    qreal fontSize = 48;
    bool wrap = false;
    int horizontalAlignment = Qt::AlignHCenter;
    QColor color = Qt::white;
    QColor lowerColor;
    Chosen<QColor> outline{Qt::black};
    QPointer<QObject> tone;

    std::vector<Glyph> glyphs;
    QSizeF naturalSize;
};

}  // namespace nelka
