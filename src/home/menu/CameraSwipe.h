#pragma once

#include <QStringList>
#include <optional>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "home/menu/MenuPanel.h"

namespace nelka {

class MenuTab;

/// The menu's pager: it slides the strip of five panels by drag, tab or jump. It also keeps the touch lock and the
/// named swipe blockers, with which screens hold the pager and the room still.
class CameraSwipe : public Behaviour, public SingleInstance<CameraSwipe> {
public:
    explicit CameraSwipe(MenuTab& menuTab);

    /// Takes locks at once, or gives them back 0.2 s later, so that the tap which closed a screen reaches nothing.
    void ChangeTouch(int x);
    int GetTouch() const { return canTouchThis; }
    void AddToSwipeBlockers(const QString& blockerName) { swipeBlockers << blockerName; }
    void RemoveFromSwipeBlockers(const QString& blockerName) { swipeBlockers.removeOne(blockerName); }
    int GetSwipeBlockerCount() const { return int(swipeBlockers.size()); }
    bool IsFree() const { return canTouchThis == 0 && swipeBlockers.isEmpty(); }
    /// No drag or move is under way or waiting.
    bool IsStill() const { return gesture != Gesture::Drag && !move.IsRunning() && !pressedTab; }

    /// Slides to a panel as soon as the pager is free.
    void OnClickMenuTab(int index) { pressedTab = index; }
    /// Jumps to a panel. At once, it takes a touch lock that the caller releases; a frame later, it releases its own.
    void ImmidiateMove(int index, bool shouldWait);

    /// Changes on arrival.
    int currentIndex = MenuPanel::home;
    /// The lists that must not scroll while the pager is dragged.
    std::vector<Node> scrollViews;

    /// A short touch on the room, at this point of the screen.
    Event<QPointF> roomTapped;
    /// The current panel: on arrival, and again after every change of the touch lock.
    Event<int> arrived;

private:
    enum class Gesture { None, Undecided, Drag, Scroll };

    void Update() override;
    void LateUpdate() override;
    void ReadTouch();
    void Drag(QPointF offset);
    void Release(QPointF offset);
    void EndGesture();
    void LetListsScroll(bool scroll) const;
    Task SlideTo(int index);
    void AddTouch(int x);
    void Arrive();
    void ShowLeaderboard(bool shown);

    MenuTab& menuTab;
    int canTouchThis = 0;
    QStringList swipeBlockers;
    Gesture gesture = Gesture::None;
    QPointF firstTouchPosition;
    std::optional<int> pressedTab;
    SoleTask move;
    bool isAlbumInView = false;
};

}  // namespace nelka
