#pragma once

#include "engine/Widgets.h"
#include "social/leaderboards/page/PlayerSlot.h"

namespace nelka {

/// The rows of a leaderboard's list. There are only as many as fit on the screen: one that scrolls out at one end
/// comes in at the other with a new record, so a hundred records cost no more than ten.
class LeaderBoardObjectPool : public Behaviour {
public:
    /// Replaces what was shown, from the top.
    void Show(std::vector<LeaderboardRecord> records);

private:
    struct Row {
        PlayerSlot* slot;
        std::optional<int> recordIndex;
    };

    void LateUpdate() override;
    void Place(Row& row, int recordIndex);

    const ScrollList list = Self<ScrollList>();
    const Node slotParent = Child<Node>("slotParent");
    const double pitch = slotParent.Get("pitch").toDouble();
    std::vector<LeaderboardRecord> records;
    std::vector<Row> pooledObjects;
};

}  // namespace nelka
