/*
 * Turns what happens in a level into amounts on the tournament's quest streaks. One overload
 * resets the win streak and subscribes to the level's events; the other counts a single power-up
 * use directly.
 */
#include "competition/tournament/quests/LevelQuests.h"

#include "competition/tournament/TournamentManager.h"
#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "play/powerups/PreBoosterType.h"

namespace nelka {

void CountTowardsQuests(const Owner& level) {
    auto& tournament = ServiceLocator::Find<TournamentManager>();
    tournament.ResetWinStatStreakForTournament();
    // The handlers hold the tournament by reference, so it must outlive the level they are tied
    // to. Tiles that are not X tiles count for nothing.
    EventBroker::OnTilesVanished.Add(level, [&tournament](int face, int count) {
        if (IsXTile(face)) tournament.AddToQuestStreak(XTiles(face), count);
    });
    EventBroker::OnGoldenTileCollected.Add(
        level, [&tournament] { tournament.AddToQuestStreak(TournamentQuestType::CollectGoldenTile, 1); });
    EventBroker::OnBoosterUsed.Add(level, [&tournament](PreBoosterType booster, int count) {
        // A kite or a spring adds 1 per event, while an extra slot adds the event's count.
        if (booster == PreBoosterType::Kite) tournament.AddToQuestStreak(TournamentQuestType::UseKite, 1);
        if (booster == PreBoosterType::Spring) tournament.AddToQuestStreak(TournamentQuestType::UseSpring, 1);
        if (booster == PreBoosterType::ExtraSlot)
            tournament.AddToQuestStreak(TournamentQuestType::UsePlusOneSlot, count);
    });
}

void CountTowardsQuests(Powerups powerup) {
    // A power-up without an entry here makes the lookup below throw.
    static const std::map<Powerups, TournamentQuestType> quests = {{Powerups::Stash, TournamentQuestType::UseStash},
                                                                   {Powerups::Undo, TournamentQuestType::UseUndo},
                                                                   {Powerups::Shuffle, TournamentQuestType::UseShuffle},
                                                                   {Powerups::Magnet, TournamentQuestType::UseMagnet}};
    ServiceLocator::Find<TournamentManager>().AddToQuestStreak(quests.at(powerup), 1);
}

}  // namespace nelka
