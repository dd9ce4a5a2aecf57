#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

namespace nelka {

class LeaderBoardObjectPool;
class Panel_Tournament_LeaderBoard_Slot;
class RewardRows;
class TournamentScore;

/// The tournament's ranking. The player's own row rides along at the edge of the list while its place is out of sight.
class Panel_Tournament_LeaderBoard : public Behaviour {
public:
    explicit Panel_Tournament_LeaderBoard(const TournamentScore& score);

    /// Fills the list anew, as soon as the ranking has arrived.
    void Setup() { setupCoroutine = SetupRecords(); }

private:
    using Slot = Panel_Tournament_LeaderBoard_Slot;

    Task SetupRecords();
    Slot& WithTip(Slot& slot);
    void OpenTip(const Slot& slot);
    void LateUpdate() override;

    const TournamentScore& score;
    const ScrollList list = Child<ScrollList>("list");
    LeaderBoardObjectPool& slots;
    Slot& playerSlot;
    const Node tip = Child<Node>("prizeTip");
    RewardRows& prize;
    /// The player's place in the list, if it is there.
    std::optional<int> targetPos;
    SoleTask setupCoroutine;
};

}  // namespace nelka
