/*
 * Shows the streak's steps with a countdown and hands over to the home menu when the player wants
 * to play.
 */
#include "events/win_streak/Popup_WinStreak.h"

#include "core/audio/AudioManager.h"
#include "events/win_streak/WinStreakManager.h"
#include "events/win_streak/WinStreakSteps.h"
#include "home/menu/MenuPort.h"

namespace nelka {

Popup_WinStreak::Popup_WinStreak() : steps(Child<WinStreakSteps>("winStreakSection")) {
    Child<Button>("playButton").OnClick(*this, &Popup_WinStreak::OpenLevel);
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
}

void Popup_WinStreak::SetUp() {
    levelText.SetText(MenuPort::PlayButtonText());
    countdown = KeepUpToDate();
}

// Each pass draws the steps, then waits until the event has ended and been renewed, so an open
// popup moves on to the new event's count and end.
Task Popup_WinStreak::KeepUpToDate() {
    while (true) {
        steps.SetupWinStreakSection();
        co_await CountStreakEventDown(*this, steps.timerText);
    }
}

void Popup_WinStreak::OpenLevel() {
    // There may be no menu to ask; the popup closes either way.
    if (MenuPort* const menu = MenuPort::Find()) menu->OnClickOpenLevelPanel();
    Close();
}

void Popup_WinStreak::Close() {
    // Placed in the override so that both buttons sound the tap.
    AudioManager::PlaySound_Tap();
    Popup::Close();
}

}  // namespace nelka
