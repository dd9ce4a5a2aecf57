/*
 * Keeps the list's rows in step with its scroll offset. Show only frees the rows and goes back to
 * the top; LateUpdate then works out which records are in sight and gives those without a row a
 * free one, or makes one if none is free. Filling a screen can therefore take several frames.
 */
#include "social/rankings/LeaderBoardObjectPool.h"

namespace nelka {
namespace {

/// More would make a fast scroll miss its frames.
constexpr int setupsPerFrame = 3;

}  // namespace

void LeaderBoardObjectPool::Show(std::vector<LeaderboardRecord> records) {
    this->records = std::move(records);
    for (Row& row : pooledObjects) {
        row.recordIndex.reset();
        row.slot->SetActive(false);
    }
    slotParent.Set("count", int(this->records.size()));
    list.SetOffset(0);
}

double LeaderBoardObjectPool::TopOf(int recordIndex) const {
    return list.Get("padding").toDouble() + recordIndex * pitch - list.Offset();
}

void LeaderBoardObjectPool::LateUpdate() {
    // Two more than fit whole cover the rows cut at the edges: height 450 and pitch 100 give 4 + 2
    // = 6.
    const int inSight = std::min(int(list.Size().height() / pitch) + 2, int(records.size()));
    const int topmost = int(-TopOf(0) / pitch);
    // inSight is at most the number of records, so the upper bound is not negative; with no
    // records the loop below does nothing.
    const int first = std::clamp(topmost, 0, int(records.size()) - inSight);
    const auto isFree = [&](const Row& row) {
        return !row.recordIndex || *row.recordIndex < first || *row.recordIndex >= first + inSight;
    };

    for (int index = first, setups = 0; index < first + inSight && setups < setupsPerFrame; ++index) {
        if (std::ranges::count(pooledObjects, index, &Row::recordIndex) > 0) continue;
        const auto free = std::ranges::find_if(pooledObjects, isFree);
        // Making a row is work enough for one frame.
        if (free == pooledObjects.end()) return Place(pooledObjects.emplace_back(Row{&makeRow(slotParent)}), index);
        Place(*free, index);
        ++setups;
    }
}

void LeaderBoardObjectPool::Place(Row& row, int recordIndex) {
    row.recordIndex = recordIndex;
    row.slot->Setup(records[recordIndex]);
    row.slot->node.Set("y", recordIndex * pitch);
    row.slot->SetActive(true);
}

}  // namespace nelka
