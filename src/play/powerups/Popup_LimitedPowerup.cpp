/*
 * Collects the power-ups that are due as golden icons and, on closing, sends each to its button
 * before the popup goes. Setup must come first, since it fills goldenIcons and keeps the button
 * row that Fly searches. Each landing marks its type as announced.
 */
#include "play/powerups/Popup_LimitedPowerup.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "economy/rewards/RewardData.h"
#include "play/powerups/PowerupManager.h"
#include "play/powerups/PowerupUI.h"

namespace nelka {

bool Popup_LimitedPowerup::IsDue(Powerups type) {
    const PowerupManager& inventory = ServiceLocator::Find<PowerupManager>();
    return inventory.CanShowLimitedTimePanel(type) && inventory.TryGetLimitedTimePowerup(type);
}

void Popup_LimitedPowerup::Setup(const Node& powerupButtons) {
    buttons = powerupButtons;
    const Node row = Child<Node>("goldenIcons");
    for (const Powerups type : allPowerups | std::views::filter(IsDue)) {
        const Node holder = Node::Instantiate("GoldenPowerup", row, {{"name", RewardData::GetPowerupIcon(type, true)}});
        goldenIcons.emplace_back(type, holder.Find("goldenIcon"));
    }
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
}

void Popup_LimitedPowerup::Close() {
    // Only the first call starts the flights; PowerupsMoveAnime closes the popup itself at the
    // end.
    if (!std::exchange(isFlying, true)) PowerupsMoveAnime();
}

Task Popup_LimitedPowerup::PowerupsMoveAnime() {
    AudioManager::PlaySound_Tap();
    Child<Node>("announcement").SetActive(false);
    for (const auto& [type, icon] : goldenIcons) {
        // Not awaited, so the flights of 0.7 s overlap, starting 0.5 s apart.
        Fly(type, icon);
        co_await Seconds(0.5);
    }
    // With one icon the popup closes at 0.9 s, after the landing at 0.7 s.
    co_await Seconds(0.2 * double(goldenIcons.size() + 1));
    Popup::Close();
}

Task Popup_LimitedPowerup::Fly(Powerups type, Node icon) {
    co_await MoveTo(icon, icon.Position() - QPointF(0, 700), 0.3);
    ScaleTo(icon, 0.7, 0.4);
    co_await MoveOnScreenTo(icon, buttons.Find(PowerupUI::NodeName(type)).ScreenPosition(), 0.4).SetEase(Ease::InQuad);
    icon.SetActive(false);
    AudioManager::Play("POP");
    // Must precede the event, because PowerupUI shows no golden look while the type is
    // unannounced.
    ServiceLocator::Find<PowerupManager>().LimitedTimePanelShown(type);
    EventBroker::CallShowPowerupNumbers(type);
}

}  // namespace nelka
