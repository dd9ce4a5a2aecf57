#pragma once

#include "events/common/EventButton.h"

#include <QDateTime>

namespace nelka {

/// The race's button on the home screen, with the player's place. It ends a race or a cooldown whose time is up, and
/// opens the race by itself when there is something new to see.
class KoiFishUI : public EventButton {
public:
    KoiFishUI();

    void SetUp();

private:
    Task SetUpOnceTimeIsKnown();
    void OnTimeUp(const QDateTime& now);
    void OpenScreen() override;

    const Label timerText = Child<Label>("timerText");
    const Label playerRank = Child<Label>("playerRank");

    SoleTask countdown;
};

}  // namespace nelka
