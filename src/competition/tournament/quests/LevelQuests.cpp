#include "competition/tournament/quests/LevelQuests.h"

#include "competition/tournament/TournamentManager.h"
#include "core/ServiceLocator.h"
#include "play/board/Board.h"

namespace nelka {

void CountTowardsQuests(Board& board) {
    auto& tournament = ServiceLocator::Find<TournamentManager>();
    tournament.ResetWinStatStreakForTournament();
    board.tilesVanished.Add(tournament, [&tournament](int face, int count) {
        if (IsXTile(face)) tournament.AddToQuestStreak(XTiles(face), count);
    });
    board.goldenTileCollected.Add(
        tournament, [&tournament] { tournament.AddToQuestStreak(TournamentQuestType::CollectGoldenTile, 1); });
    board.boosterUsed.Add(tournament, [&tournament](PreBoosterType booster, int count) {
        if (booster == PreBoosterType::Kite) tournament.AddToQuestStreak(TournamentQuestType::UseKite, 1);
        if (booster == PreBoosterType::Spring) tournament.AddToQuestStreak(TournamentQuestType::UseSpring, 1);
        if (booster == PreBoosterType::ExtraSlot)
            tournament.AddToQuestStreak(TournamentQuestType::UsePlusOneSlot, count);
    });
}

void CountTowardsQuests(Powerups powerup) {
    static const std::map<Powerups, TournamentQuestType> quests = {{Powerups::Stash, TournamentQuestType::UseStash},
                                                                   {Powerups::Undo, TournamentQuestType::UseUndo},
                                                                   {Powerups::Shuffle, TournamentQuestType::UseShuffle},
                                                                   {Powerups::Magnet, TournamentQuestType::UseMagnet}};
    ServiceLocator::Find<TournamentManager>().AddToQuestStreak(quests.at(powerup), 1);
}

}  // namespace nelka
