#pragma once

#include <QDateTime>

#include "engine/Behaviour.h"
#include "play/powerups/Powerups.h"

namespace nelka {

class GameManager;

/// A power-up's button in the level. A press spends the free use of a limited-time period, else an owned piece, else
/// coins; the button shows which of them is next.
class PowerupUI : public Behaviour {
public:
    PowerupUI(GameManager& game, Powerups powerupType);

    static QString NodeName(Powerups type) { return EnumName(type) + "Button"; }

private:
    bool IsLocked() const;
    void UpdateUI();
    Task UpdateTimer(QDateTime endTime);
    void OnButtonPress();
    bool TakeOwnedOrBuy();
    void ShowLimitedPowerupPopup();

    GameManager& game;
    const Powerups powerupType;
    SoleTask timerFinishTime;
    const Label priceText = Child<Label>("priceText");
    const Label PowerupAmountText = Child<Label>("PowerupAmountText");
    const ParticleSystem ltpParticleUse = Child<ParticleSystem>("ltpParticleUse");
};

}  // namespace nelka
