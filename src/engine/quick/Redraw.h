#pragma once

#include <QQuickItem>

namespace nelka {

/// Shows nothing, but has the software renderer draw all of its area again in a frame that asks for it. That
/// renderer unites the areas of the changed nodes one at a time, at a cost that grows with the square of their
/// number; when a crowd of them changes in a frame, marking the whole area first keeps the union one rectangle.
/// It draws the same pixels. Place it over what it covers, so that it comes first.
class Redraw : public QQuickItem {
    Q_OBJECT

public:
    explicit Redraw(QQuickItem* parent = nullptr);
    /// In the next frame that is drawn.
    void Request();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    bool isRequested = false;
};

}  // namespace nelka
