#pragma once

#include <QQuickItem>

namespace nelka {

/// An item whose pixels come from the picture cache. It asks for them only once it is in sight, so the far rows of a
/// list and the pages beside the screen cost neither time nor memory.
class Painted : public QQuickItem {
    Q_OBJECT

public:
    explicit Painted(QQuickItem* parent = nullptr);
    ~Painted() override;

    /// Before each drawing: wakes those that have been moved, faded or scaled into sight.
    static void WakeThoseInSight();

protected:
    /// Reuses or deletes `old`.
    virtual QSGNode* Show(QSGNode* old) = 0;

    void geometryChange(const QRectF& next, const QRectF& previous) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    bool IsInSight() const;
};

}  // namespace nelka
