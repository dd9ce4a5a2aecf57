/*
 * Holds its own count of waiting lives: OnUpdateEnergyUI reads it afresh from the profile, while
 * OnUpdateFreeLives just takes one off.
 */
#include "economy/energy/FreeLivesBadge.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "social/profile/ProfileManager.h"

namespace nelka {

FreeLivesBadge::FreeLivesBadge() {
    EventBroker::OnUpdateEnergyUI.Add(*this, &FreeLivesBadge::ShowProfileCount);
    EventBroker::OnUpdateFreeLives.Add(*this, &FreeLivesBadge::ReduceHelpCount);
    ShowProfileCount();
}

void FreeLivesBadge::ShowProfileCount() {
    Show(ServiceLocator::Find<ProfileManager>().FreeLifeCount());
}

void FreeLivesBadge::Show(int lives) {
    // A reduction at 0 asks for -1 and is kept as 0.
    count = std::max(lives, 0);
    Self<Label>().SetNumber(count);
    SetActive(count > 0);
}

}  // namespace nelka
