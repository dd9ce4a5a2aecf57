#pragma once

#include <QDateTime>

#include "core/overlay/Overlay.h"
#include "engine/Widgets.h"

namespace nelka {

/// Explains how the tournament is played and won.
class Popup_TournamentInfo : public Popup {
public:
    Popup_TournamentInfo();
    static void Open();
};

/// What the notices of a tournament's start, run and end have in common: a time, an info button and a main button.
class TournamentNotice : public Popup {
protected:
    TournamentNotice();
    virtual void OnOkPressed() { Close(); }
    /// Counts down to it, by the device's clock.
    void CloseAt(const QDateTime& moment);

    const Label timerText = Child<Label>("timerText");
};

/// Invites the player into the running tournament.
class Popup_TournamentIntro : public TournamentNotice {
public:
    void Setup(const QDateTime& end);

private:
    void OnOkPressed() override;

    QDateTime endTime;
};

/// Counts down to the next tournament.
class Popup_UpcomingTournament : public TournamentNotice {
public:
    void Setup(const QDateTime& startTime) { CloseAt(startTime); }
};

/// Says that the tournament is over, and leads to the page where its winners are announced.
class Popup_TournamentEnd : public TournamentNotice {
public:
    void Setup();

private:
    void OnOkPressed() override;
};

/// Asks a winner for the number on which to be told about the cash prize.
class Popup_TournamentPhoneNumber : public Popup {
public:
    Popup_TournamentPhoneNumber();

private:
    void OnOkPressed();
    void ShowError(const QString& error);

    const TextField inputField = Child<TextField>("inputField");
    const Label ErrorText = Child<Label>("ErrorText");
    const Button okButton = Child<Button>("okButton");
};

}  // namespace nelka
