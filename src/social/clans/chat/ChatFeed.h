#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The chat's scrolling list. It keeps its items in the order of time however they arrive, follows the newest, and
/// holds still for a reader who has scrolled back.
class ChatFeed : public Behaviour {
public:
    /// A live item goes at the end; one from the history goes where the page that is expected belongs.
    template <class Item, class Data>
    Item& Add(bool isLive, const Data& data) {
        NoteArrival(isLive);
        Item& item = Instantiate<Item>(chatContent, data);
        if (!isLive) item.node.SetSiblingIndex(ShowOnTop ? 0 : firstPageCount++);
        return item;
    }

    /// The first page comes oldest first, and every older one newest first.
    void ExpectPage(bool older) { ShowOnTop = older; }
    void Clear();
    void ScrollToNewest();

private:
    void LateUpdate() override;
    void NoteArrival(bool isLive);

    const ScrollList list = Self<ScrollList>();
    const Node chatContent = Child<Node>("chatContent");
    bool ShowOnTop = false;
    int firstPageCount = 0;
    /// How far the view was from the list's end before this frame's items came.
    std::optional<double> distanceFromEnd;
    bool hasLiveArrival = false;
    Tween scrolling;
};

}  // namespace nelka
