/*
 * Shows one quest as a row and animates it. The row's position is made of two separate properties,
 * "slot" for its place in the list and "shift" for sliding in and out, so either can be animated
 * without disturbing the other. The methods that return a Task or Tween let the caller wait for
 * the movement to end.
 */
#include "competition/tournament/panel/Panel_Tournament_Quest.h"

#include "economy/rewards/display/RewardRows.h"
#include "economy/rewards/display/SingleRewardPack.h"
#include "engine/Persian.h"

namespace nelka {
namespace {

constexpr double offScreen = -1080;
constexpr double slideSeconds = 0.3;

}  // namespace

Panel_Tournament_Quest::Panel_Tournament_Quest(const ActiveQuest& quest, int slot) : quest(quest) {
    node.Set("slot", slot);
    mainIcon.SetPicture(quest.Icon());
    Child<Label>("questDescription").SetText(quest.Text());
    RewardRows& rewards = Child<RewardRows>("rewards");
    for (const RewardSlot& reward : quest.Rewards())
        rewards.AddCell().SetUpPicture(reward.Icon(), reward.GetRewardText("x"));
    UpgradeQuestNumber();
}

void Panel_Tournament_Quest::UpgradeQuestNumber() {
    using Extention::ToFixFarsi;
    // The cast keeps the fraction: 3 of 4 gives 0.75, where whole-number division would give 0.
    // The target must not be 0.
    progressionBar.SetValue(double(quest.Progress()) / quest.Target());
    progressionBarText.SetText(ToFixFarsi(quest.Progress()) + "/" + ToFixFarsi(quest.Target()));
    node.Set("done", quest.IsDone());
}

void Panel_Tournament_Quest::ShowClaimed() {
    node.Set("claimed", true);
    mainIcon.SetPicture("ui/done");
    // The new picture starts at nothing so that the tween makes it pop up.
    mainIcon.SetScale(0);
    ScaleTo(mainIcon, 1, 0.4).SetEase(Ease::OutBack);
}

Tween Panel_Tournament_Quest::MoveToSlot(int slot) {
    return PropertyTo(node, "slot", slot, slideSeconds).SetEase(Ease::InOutQuad);
}

Task Panel_Tournament_Quest::PopIn(double delay) {
    // The scale is set before the delayed tween, so the row stays unseen during its delay.
    node.SetScale(0);
    co_await ScaleTo(node, 1, 0.4).SetDelay(delay).SetEase(Ease::OutBack);
}

Task Panel_Tournament_Quest::SlideIn() {
    node.Set("shift", offScreen);
    co_await PropertyTo(node, "shift", 0, slideSeconds).SetEase(Ease::InOutQuad);
    co_await Punch(node, 0.06);
}

Tween Panel_Tournament_Quest::SlideOut() {
    return PropertyTo(node, "shift", offScreen, slideSeconds).SetEase(Ease::InOutQuad);
}

}  // namespace nelka
