#pragma once

#include <QQuickItem>

class QPainter;

namespace nelka {

/// An item that paints itself once, in the display's own pixels, and shares the result with all that look the same.
class Drawing : public QQuickItem {
    Q_OBJECT

public:
    explicit Drawing(QQuickItem* parent = nullptr);

    /// In the item's units.
    virtual void Paint(QPainter& painter) const = 0;

protected:
    /// Differs whenever Paint would, the item's size aside. Empty when there is nothing to paint.
    virtual QString Key() const = 0;

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& next, const QRectF& previous) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QImage Render(QSize pixels) const;
};

}  // namespace nelka
