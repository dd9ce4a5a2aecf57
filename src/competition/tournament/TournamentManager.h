#pragma once

#include "competition/tournament/TournamentPrizes.h"
#include "competition/tournament/TournamentRecord.h"
#include "competition/tournament/TournamentScore.h"
#include "competition/tournament/quests/ProgressionQuestManager.h"
#include "core/IService.h"
#include "core/content/Banner.h"

namespace nelka {

/// A step forward in a quest that was not done yet. `after` is at most the target.
struct QuestAdvance {
    ActiveQuest quest;
    int before = 0;
    int after = 0;
};

/// The cash-reward tournament. It counts what the player does towards the active quests, and holds the tournament's
/// other parts for the screens.
class TournamentManager : public IService {
public:
    /// The level number from which the home screen shows it.
    static constexpr int unlockLevel = 30;

    explicit TournamentManager(NakamaManager& nakamaManager);

    // What happens in a level is gathered, and counts only if the level is won.
    void AddToQuestStreak(TournamentQuestType questType, int value) { levelCounts[EnumName(questType)] += value; }
    void AddToQuestStreak(XTiles face, int value) { levelCounts[EnumName(face)] += value; }
    void WinStatStreakForTournament();
    void ResetWinStatStreakForTournament() { levelCounts.clear(); }
    /// Counts at once, if such a quest is active.
    void AddQuestStat(TournamentQuestType questType, int amount);

    /// Whether the server is connected and the record fresh. Otherwise nothing counts.
    bool IsAvailable() const;

    /// The mark on the home button, for a quest that waits to be claimed.
    static bool ShowNotifIcon();
    static void SetShowNotifIcon(bool show);

    Event<const QuestAdvance&> questAdvanced;

    TournamentRecord record;
    TournamentScore score;
    ProgressionQuestManager progressionManager{record, score};
    TournamentPrizes prizes;
    Banner banner{"CashRewardBanner.png", {951, 578}};

    // Each of these popups opens by itself once in a run.
    bool IntroHasBeenShown = false;
    bool PhoneNumberPanelShown = false;

private:
    void ListenToTheEconomy();
    void ListenToTheLevel();
    void GetBannerData();
    void Announce(const ActiveQuest& quest, int added);

    NakamaManager& nakamaManager;
    /// By statistic.
    std::map<QString, int> levelCounts;
    Backoff bannerRetry{2};
};

}  // namespace nelka
