#pragma once

#include <QQuickItem>

namespace nelka {

/// Takes the touches within its bounds, and clicks when one also ends there. A bare one is a wall.
class TouchArea : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY interactableChanged)

public:
    explicit TouchArea(QQuickItem* parent = nullptr);

    bool IsPressed() const { return pressed; }
    void Cancel();

Q_SIGNALS:
    void clicked();
    void pressedChanged();
    void interactableChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseUngrabEvent() override { Cancel(); }
    void wheelEvent(QWheelEvent* event) override;

private:
    void SetPressed(bool isPressed);

    bool interactable = true;
    bool tracking = false;
    bool pressed = false;
};

}  // namespace nelka
