#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The chat's scrolling list. It keeps its items in the order of time, follows the newest, and holds still for a reader
/// who has scrolled back.
class ChatFeed : public Behaviour {
public:
    /// A live item goes at the end; one from the history above all the others, so the history comes newest first.
    template <class Item, class Data>
    Item& Add(bool isLive, const Data& data) {
        NoteArrival(isLive);
        Item& item = InstantiateInState<Item>(Item::Look(data), chatContent, data);
        if (!isLive) item.node.SetSiblingIndex(0);
        return item;
    }

    void Clear();
    void ScrollToNewest();

private:
    void LateUpdate() override;
    void NoteArrival(bool isLive);

    const ScrollList list = Self<ScrollList>();
    const Node chatContent = Child<Node>("chatContent");
    /// How far the view was from the list's end before this frame's items came.
    std::optional<double> distanceFromEnd;
    bool hasLiveArrival = false;
    Tween scrolling;
};

}  // namespace nelka
