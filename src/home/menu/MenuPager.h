#pragma once

#include <QPointF>

#include "engine/Event.h"
#include "home/menu/MenuPort.h"

namespace nelka {

/// What the menu hands its own pieces beyond its port: the pager and the room's bar. The room behind the menu is a page
/// of the pager and fills that bar, and the tutorial moves the pager to each step's page, so the menu gives them this
/// when it makes them; no feature can find it.
class MenuPager : public MenuPort {
public:
    /// Changes on arrival.
    virtual int CurrentPanel() const = 0;
    /// Slides to a panel as soon as the pager is free.
    virtual void OnClickMenuTab(int panel) = 0;
    /// Jumps to a panel. At once, it takes a touch lock that the caller releases; a frame later, it releases its own.
    virtual void ImmidiateMove(int panel, bool shouldWait) = 0;
    /// The current panel: on arrival, and again after every change of the touch lock.
    virtual Event<int>& Arrived() = 0;
    /// A short touch on the room, at this point of the screen.
    virtual Event<QPointF>& RoomTapped() = 0;
    /// The player has come to the room panel by hand.
    virtual Event<>& RoomVisited() = 0;

    // The room's bar

    virtual void ShowRoomNumber() = 0;
    virtual void TurnOnCompletedRoom() = 0;

protected:
    ~MenuPager() = default;
};

}  // namespace nelka
