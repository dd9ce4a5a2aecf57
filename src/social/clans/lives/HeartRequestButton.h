#pragma once

#include "engine/Behaviour.h"

namespace nelka {

class ClanLives;

/// The chat's button that asks the clan for lives, and the countdown that stands in its place afterwards.
class HeartRequestButton : public Behaviour {
public:
    HeartRequestButton();

    void Setup(const QString& groupId);

private:
    void OnRequest();
    void ShowCooldown();
    void ResetUI();

    ClanLives& lives;
    QString groupId;
    SoleTask timer;
    const Label timerText = Child<Label>("timerText");
};

}  // namespace nelka
