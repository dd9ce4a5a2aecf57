/*
 * Announces the season with its banner and countdown, and leads on to the season pass panel. The
 * buttons are bound on construction, but banner and countdown wait for SetUp.
 */
#include "events/season_pass/Popup_TavoPassIntro.h"

#include "core/audio/AudioManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "events/season_pass/SeasonScreens.h"
#include "events/season_pass/panel/Panel_TavoPass.h"

namespace nelka {

Popup_TavoPassIntro::Popup_TavoPassIntro() {
    Child<Button>("startButton").OnClick(*this, &Popup_TavoPassIntro::StartButton);
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
}

void Popup_TavoPassIntro::SetUp() {
    ShowBanner(bannerIcon, SeasonPass().smallBanner);
    CountDownOnceBegun();
}

// Looks again each frame until the finish date is valid, as counting down needs one.
Task Popup_TavoPassIntro::CountDownOnceBegun() {
    while (!SeasonPass().GetFinishDate().isValid()) co_await NextFrame();
    co_await CountDown(*this, SeasonCountdown(timerText));
}

void Popup_TavoPassIntro::StartButton() {
    SeasonPass().mustShowIntroPanel.Set(false);
    Panel_TavoPass& panel = OpenOverlay<Panel_TavoPass>();
    // The panel is opened first but set up only once this popup has closed; the guard ties the
    // callback to the panel.
    Close(panel.Guard([&panel] { panel.SetUp(); }));
}

void Popup_TavoPassIntro::Close(std::function<void()> onClosed) {
    AudioManager::PlaySound_Tap();
    Popup::Close(std::move(onClosed));
}

}  // namespace nelka
