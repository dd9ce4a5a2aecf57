/*
 * Counts a month's wins once, on construction, and derives from that count the bar's position and
 * which chests can be claimed. Claims are kept in the device store, one key for each month and
 * chest.
 */
#include "events/daily_puzzle/MonthChests.h"

#include <cmath>

#include "core/ServiceLocator.h"
#include "economy/rewards/RewardManager.h"
#include "events/daily_puzzle/DailyPazzleManager.h"
#include "platform/store/DeviceStore.h"

namespace nelka {
namespace {

int WinsUntilToday(PersianMonth month) {
    int wins = 0;
    for (int day = 1; day <= month.Days(); ++day) {
        wins += DailyPazzleManager::GetDayState(day, month) == DayState::WinThisDayGame;
    }
    return wins;
}

}  // namespace

MonthChests::MonthChests(PersianMonth month) : month(month), wins(WinsUntilToday(month)) {}

int MonthChests::WinsNeeded(int chest) const {
    return std::array{3, 9, month.Days()}.at(chest);
}

double MonthChests::BarValue() const {
    constexpr double marks[] = {0, 0.33, 0.66, 1};
    // Finds the stretch between two chests that holds the wins. It ends because wins cannot exceed
    // the month's days, which the last chest needs. With 6 wins, chest is 1 and from is 3, so the
    // bar is halfway from 0.33 to 0.66, at 0.495.
    int chest = 0;
    while (wins > WinsNeeded(chest)) ++chest;
    const int from = chest == 0 ? 0 : WinsNeeded(chest - 1);
    return std::lerp(marks[chest], marks[chest + 1], double(wins - from) / (WinsNeeded(chest) - from));
}

QString MonthChests::ClaimKey(int chest) const {
    // The suffix matters: chest 0 of month 1 in 1403 starts with "140310", which is also the whole
    // key of month 10's win count.
    return month.Key() + QString::number(chest) + "-DAILY-PUZZLE-CHEST-REWARD";
}

bool MonthChests::IsClaimed(int chest) const {
    return DeviceStore::Load(ClaimKey(chest), false);
}

bool MonthChests::Claim(int chest) const {
    if (!CanClaim(chest)) return false;
    const RewardList& rewards = ServiceLocator::Find<DailyPazzleManager>().dailyPuzzleData.RewardsOf(chest);
    ServiceLocator::Find<RewardManager>().AddRewards(rewards, "Others");
    // Stored after the rewards are added, so if adding them throws, the chest can still be
    // claimed.
    DeviceStore::Save(ClaimKey(chest), true);
    return true;
}

}  // namespace nelka
