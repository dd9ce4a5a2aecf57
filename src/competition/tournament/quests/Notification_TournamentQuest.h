#pragma once

#include "core/overlay/Notification.h"
#include "engine/Widgets.h"

namespace nelka {

struct QuestAdvance;

/// The toast that shows a tournament quest moving forward, and ticks it off when it is done.
class Notification_TournamentQuest : public Notification {
public:
    void Setup(const QuestAdvance& advance);

private:
    void NotificationVisible() override { CountUp(); }
    Task CountUp();
    void ShowProgress(double value);

    const Image questIcon = Child<Image>("questIcon");
    const Label questText = Child<Label>("questText");
    const Slider progressBar = Child<Slider>("progressBar");
    const Label sliderText = Child<Label>("sliderText");
    const Node checkmark = Child<Node>("checkmark");

    int maxValue = 1;
    int currentValue = 0;
    int targetValue = 0;
};

}  // namespace nelka
