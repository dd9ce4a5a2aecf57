#pragma once

#include <map>

#include "engine/Record.h"

namespace nelka {

/// Who gets a live event.
enum class ServiceState { None = 0, Onboarding = 1, PlayerBase = 2, All = -1 };
NELKA_ENUM(ServiceState, None, Onboarding, PlayerBase, All)

/// The live events that the server can switch.
enum class HomeScreenLiveOps { None, Challenge, KoiFish, LuckyBonus, WinStreak, TavoPass, PiggyBank, DailyPuzzle };
NELKA_ENUM(HomeScreenLiveOps, None, Challenge, KoiFish, LuckyBonus, WinStreak, TavoPass, PiggyBank, DailyPuzzle)

/// By the event's name, so that an event of a later version does not make the whole map unreadable.
using LiveOpsAudiences = std::map<QString, ServiceState>;

/// The server's record of the remote switches.
struct ServiceData {
    bool NakamaProfileActive = false;
    bool NakamaLeaderboardActive = false;
    bool BubbleActive = true;
    bool DoubleCoinAdActive = true;
    QString DPBannerUrl;
    QString TavoPassBannerUrl;
    QString TavoPassSmallBannerUrl;
    LiveOpsAudiences HomeScreenLiveOps;
    QString SupportUrl;
    bool SocialActive = false;
};
NELKA_RECORD(ServiceData, NakamaProfileActive, NakamaLeaderboardActive, BubbleActive, DoubleCoinAdActive, DPBannerUrl,
             TavoPassBannerUrl, TavoPassSmallBannerUrl, HomeScreenLiveOps, SupportUrl, SocialActive)

}  // namespace nelka
