#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// A toast: a small message that slides in and out, one at a time. Its template is a NotificationFrame.
class Notification : public Behaviour {
public:
    void Intro(std::function<void()> onComplete = {});
    void Outro(std::function<void()> onComplete = {});

protected:
    /// The intro has ended.
    virtual void NotificationVisible() = 0;
    /// For a toast that leaves by itself, `showDuration` from now.
    void CloseAfterShowDuration();

private:
    Tween Slide(const Node& to, const char* secondsProperty, const char* easeProperty);

    Node notificationBody = Child<Node>("notificationBody");
    Node initialPosition = Child<Node>("initialPosition");
    Node targetPosition = Child<Node>("targetPosition");
};

}  // namespace nelka
