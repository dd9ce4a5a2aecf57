#pragma once

#include "engine/Art.h"
#include "engine/quick/Drawing.h"

namespace nelka {

/// Many pictures that stand still, flattened into one: it costs one picture's memory and one copy in a frame.
class Collage : public Drawing {
    Q_OBJECT
    /// Set from C++, the hindmost first.
    Q_PROPERTY(nelka::Art::Pieces pieces MEMBER pieces NOTIFY lookChanged)
    /// The part of the pieces' space that fills the item.
    Q_PROPERTY(QRectF view MEMBER view NOTIFY lookChanged)

public:
    explicit Collage(QQuickItem* parent = nullptr);
    void Paint(QPainter& painter) const override { Art::Paint(painter, pieces, view, size()); }

Q_SIGNALS:
    void lookChanged();

private:
    QString Key() const override;
    std::optional<QString> LastingKey(const QString& key) const override;

    Art::Pieces pieces;
    QRectF view;
};

}  // namespace nelka
