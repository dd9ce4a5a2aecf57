#pragma once

#include "engine/Widgets.h"
#include "social/rankings/RankingRow.h"

namespace nelka {

/// The rows of a ranking's list. There are only as many as fit on the screen: one that scrolls out at one end
/// comes in at the other with a new record, so a hundred records cost no more than ten.
class LeaderBoardObjectPool : public Behaviour {
public:
    using MakeRow = std::function<RankingRow&(const Node& parent)>;

    explicit LeaderBoardObjectPool(MakeRow makeRow) : makeRow(std::move(makeRow)) {}

    /// Replaces what was shown, from the top.
    void Show(std::vector<LeaderboardRecord> records);
    /// How far below the list's upper edge that record's row begins, in sight or not.
    double TopOf(int recordIndex) const;

private:
    struct Row {
        RankingRow* slot;
        std::optional<int> recordIndex;
    };

    void LateUpdate() override;
    void Place(Row& row, int recordIndex);

    const MakeRow makeRow;
    const ScrollList list = Self<ScrollList>();
    const Node slotParent = Child<Node>("slotParent");
    const double pitch = slotParent.Get("pitch").toDouble();
    std::vector<LeaderboardRecord> records;
    std::vector<Row> pooledObjects;
};

}  // namespace nelka
