/*
 * Plays one quest advance as a toast: Setup stores the range and draws the starting value, and
 * once the toast is visible CountUp runs the bar to the new value. Setup must come first, as
 * CountUp works from the stored numbers.
 */
#include "competition/tournament/quests/Notification_TournamentQuest.h"

#include "competition/tournament/TournamentManager.h"
#include "engine/Persian.h"

namespace nelka {
namespace {

constexpr double sliderSpeed = 0.6;
constexpr double swapSeconds = 0.2;

}  // namespace

void Notification_TournamentQuest::Setup(const QuestAdvance& advance) {
    maxValue = advance.quest.Target();
    currentValue = advance.before;
    targetValue = advance.after;
    questIcon.SetPicture(advance.quest.Icon());
    questText.SetText(advance.quest.Text());
    ShowProgress(currentValue);
}

Task Notification_TournamentQuest::CountUp() {
    co_await Tween::Value(*this, currentValue, targetValue, sliderSpeed,
                          std::bind_front(&Notification_TournamentQuest::ShowProgress, this));
    ShowProgress(targetValue);
    // Reaching the target swaps the bar for the checkmark, the bar shrinking away before the mark
    // grows.
    if (targetValue == maxValue) {
        co_await ScaleTo(progressBar, 0, swapSeconds);
        progressBar.SetActive(false);
        checkmark.SetActive(true);
        ScaleTo(checkmark, 1, swapSeconds).SetEase(Ease::OutBack);
        TournamentManager::SetShowNotifIcon(true);
    }
    CloseAfterShowDuration();
}

void Notification_TournamentQuest::ShowProgress(double value) {
    // At 2.6 of 5 the bar stands at 0.52 and the text, cut to whole numbers, is built as 5/2.
    progressBar.SetValue(value / maxValue);
    sliderText.SetText(Extention::ToFixFarsi(QString("%1/%2").arg(maxValue).arg(int(value))));
}

}  // namespace nelka
