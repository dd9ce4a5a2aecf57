#pragma once

#include "engine/quick/Box.h"

namespace nelka {

/// A glossy block with a thick lower edge, shaded from its tone (an object with the colours `light`, `main`, `dark`
/// and `deep`): the body of every button, badge and tag. Its radius, border and depth follow its height unless they
/// are set. It lays out its face and the face's gloss itself, as screens make many slabs and bindings would cost each.
class SlabBody : public Box {
    Q_OBJECT
    Q_PROPERTY(QObject* tone READ Tone WRITE SetTone NOTIFY toneChanged)
    /// The height of the lower edge.
    Q_PROPERTY(double depth READ Depth WRITE SetDepth NOTIFY depthChanged)
    /// How far above the slab's middle the middle of its face lies.
    Q_PROPERTY(double lift READ Lift NOTIFY depthChanged)
    /// If set, the colour of a shadow of the slab's shape that lies a little below it.
    Q_PROPERTY(QColor shadow READ Shadow WRITE SetShadow NOTIFY shadowChanged)

public:
    explicit SlabBody(QQuickItem* parent = nullptr);

    QObject* Tone() const { return tone; }
    void SetTone(QObject* newTone);
    double Depth() const { return depth.value; }
    void SetDepth(double newDepth);
    double Lift() const { return depth.value / 2; }
    QColor Shadow() const { return shadowBox ? shadowBox->Color() : QColor(); }
    void SetShadow(const QColor& colour);

Q_SIGNALS:
    void toneChanged();
    void depthChanged();
    void shadowChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;

private:
    void Shade();
    void FollowHeight();

    QPointer<QObject> tone;
    Chosen<double> depth{0};
    Box* face;
    Box* gloss;
    Box* shadowBox = nullptr;
};

}  // namespace nelka
