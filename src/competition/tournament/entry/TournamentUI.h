#pragma once

#include <QDateTime>

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

namespace nelka {

class TournamentManager;

/// The tournament's button on the home screen. It follows the calendar, and brings up the intro, the rank rewards and
/// the request for a phone number.
class TournamentUI : public Behaviour {
public:
    TournamentUI();

private:
    enum class State { Upcoming, Active, Ended };

    void StartSetup() { setupCoroutine = Setup(); }
    Task Setup();
    void ShowUpcoming();
    void ShowActive();
    void StartTimer(const QDateTime& until);
    void AskForPhoneNumber();
    void CheckForRewards();
    void ShowNotifIcon();
    void TournamentOnClick();
    void ShowNoInternet();

    TournamentManager& tournamentManager;
    const Label timerText = Child<Label>("timerText");
    const Node notificationIcon = Child<Node>("notificationIcon");
    State currenState = State::Upcoming;
    QDateTime startTime;
    QDateTime endTime;
    SoleTask setupCoroutine;
    SoleTask timerCoroutine;
};

}  // namespace nelka
