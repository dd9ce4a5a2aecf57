#pragma once

#include <QDateTime>

#include "engine/Behaviour.h"

namespace nelka {

/// The race's button on the home screen, with the player's place. It ends a race or a cooldown whose time is up, and
/// opens the race by itself when there is something new to see.
class KoiFishUI : public Behaviour {
public:
    KoiFishUI();

    void SetUp();
    void OpenPanel();

private:
    Task SetUpOnceTimeIsKnown();
    void OnTimeUp(const QDateTime& now);
    void OpenInTurn();

    const Label timerText = Child<Label>("timerText");
    const Label playerRank = Child<Label>("playerRank");
    const Node exclamationMark = Child<Node>("exclamationMark");

    SoleTask countdown;
    bool isOpeningPending = false;
};

}  // namespace nelka
