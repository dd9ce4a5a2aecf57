/*
 * Moves the menu's strip between its panels and keeps the locks that hold it still. Each frame
 * Update does one thing, in order of rank: obey a lock, serve a pressed tab, or read the finger.
 * The strip's position property moves continuously, while currentIndex changes only on arrival.
 * Arrivals and changes of the touch lock both go through Arrive, which informs the listeners and
 * the leaderboard.
 */
#include "home/menu/CameraSwipe.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "engine/Input.h"
#include "home/menu/MenuTab.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"
#include "social/leaderboards/LeaderBoardManager.h"

namespace nelka {
namespace {

constexpr double releaseDelay = 0.2;
constexpr double scrollTime = 1;
constexpr double scrollSpeed = 1.03;
// In design pixels: how far a finger goes before its direction counts, at most for a tap, and at least for a swipe.
constexpr double slop = 30;
constexpr double tapReach = 150;
// A sideways drag of 170 falls between the two limits: too long for a tap, too short for a swipe,
// so the strip slides back.
constexpr double swipeReach = 200;

/// The template's property that places the strip: 0 shows the album, 4 the leaderboard.
constexpr const char* position = "position";

double Length(QPointF offset) {
    return std::hypot(offset.x(), offset.y());
}

}  // namespace

CameraSwipe::CameraSwipe(MenuTab& menuTab) : menuTab(menuTab) {
    // Clears the saved flag, so the first arrival at the leaderboard counts as an opening.
    LeaderBoardManager::SavePositionInLeaderBoard(false);
    EventBroker::OnChangeTouch.Add(*this, &CameraSwipe::ChangeTouch);
    EventBroker::OnChangeInputBlockers.Add(*this, &CameraSwipe::ChangeTouch);
    EventBroker::OnGetTouch.Add(*this, &CameraSwipe::GetTouch);
    EventBroker::OnAddToSwipeBlockers.Add(*this, &CameraSwipe::AddToSwipeBlockers);
    EventBroker::OnRemoveFromSwipeBlockers.Add(*this, &CameraSwipe::RemoveFromSwipeBlockers);
    EventBroker::OnGetSwipeBlockerCount.Add(*this, &CameraSwipe::GetSwipeBlockerCount);
    menuTab.pressed.Add(*this, &CameraSwipe::OnClickMenuTab);
}

void CameraSwipe::ChangeTouch(int x) {
    x > 0 ? AddTouch(x) : After(releaseDelay, [this, x] { AddTouch(x); });
}

void CameraSwipe::AddTouch(int x) {
    // Never below 0, so one release too many is lost instead of cancelling the next lock.
    canTouchThis = std::max(canTouchThis + x, 0);
    Arrive();
}

void CameraSwipe::ImmidiateMove(int index, bool shouldWait) {
    if (shouldWait) {
        return After(0, [this, index] {
            ImmidiateMove(index, false);
            ChangeTouch(-1);
        });
    }
    // Whatever was under way is dropped first. A slide left running would go on moving the strip,
    // and a waiting tab would pull it away again.
    EndGesture();
    move.Stop();
    pressedTab.reset();
    node.Set(position, index);
    // Must precede ChangeTouch, which raises arrived with this index.
    currentIndex = index;
    ChangeTouch(1);
    menuTab.SwitchTabs(index, false);
}

void CameraSwipe::Update() {
    // A pressed tab is kept, not lost, while a lock holds; it is served on the first free frame. A
    // slide already running is not stopped by a lock.
    if (!IsFree()) {
        // A lock that comes in the middle of a drag must not leave the strip between two panels.
        if (gesture == Gesture::Drag) move = SlideTo(currentIndex);
        // Resets the gesture, so the slide back starts only on the first locked frame.
        EndGesture();
    } else if (pressedTab) {
        EndGesture();
        move = SlideTo(*std::exchange(pressedTab, {}));
    } else if (!move.IsRunning()) {
        ReadTouch();
    }
}

/// The album is filled as soon as its edge shows, or it would slide in empty.
void CameraSwipe::LateUpdate() {
    const bool inView = node.Get(position).toDouble() < MenuPanel::room;
    // Runs every frame, but only a change of visibility raises an event.
    if (std::exchange(isAlbumInView, inView) == inView) return;
    inView ? EventBroker::CallOnShowCollectionTab() : EventBroker::CallOnHideCollectionTab();
}

void CameraSwipe::ReadTouch() {
    // A press that began on an overlay starts no gesture, and the finger is then ignored until the
    // next press.
    if (Input::PointerDown() && !Input::BeganOnOverlay()) {
        gesture = Gesture::Undecided;
        firstTouchPosition = Input::PointerPosition();
    }
    if (gesture == Gesture::None) return;
    const QPointF offset = Input::PointerPosition() - firstTouchPosition;
    Drag(offset);
    if (!Input::PointerHeld()) Release(offset);
}

void CameraSwipe::Drag(QPointF offset) {
    if (gesture == Gesture::Undecided && Length(offset) > slop) {
        // Decided once for each touch. An offset of (20, 30) is about 36 long and mostly vertical,
        // so it scrolls; an exact diagonal counts as a drag.
        gesture = std::abs(offset.y()) > std::abs(offset.x()) ? Gesture::Scroll : Gesture::Drag;
        if (gesture == Gesture::Drag) {
            Input::CancelPress();
            LetListsScroll(false);
        }
    }
    if (gesture != Gesture::Drag) return;
    // The strip moves against the finger: from panel 2 on a 1000 wide node, 250 to the left gives
    // 2 + 0.25 = 2.25. The clamp below stops it at the outer panels.
    const double dragged = currentIndex - offset.x() / node.Size().width();
    node.Set(position, std::clamp<double>(dragged, MenuPanel::album, MenuPanel::leaderboard));
}

void CameraSwipe::Release(QPointF offset) {
    if (gesture == Gesture::Drag) {
        // The comparisons count as 0 or 1: an offset of -250 gives +1, 250 gives -1, and 120 gives
        // 0, which returns to the same panel.
        const int step = (offset.x() < -swipeReach) - (offset.x() > swipeReach);
        move = SlideTo(std::clamp(currentIndex + step, MenuPanel::album, MenuPanel::leaderboard));
    }
    EndGesture();
    if (currentIndex == MenuPanel::room && Length(offset) <= tapReach && !Input::BeganOnControl())
        roomTapped.Raise(Input::PointerPosition());
}

void CameraSwipe::EndGesture() {
    // Lists are released only if this gesture had stopped them, so calling this without a drag
    // changes nothing.
    if (std::exchange(gesture, Gesture::None) == Gesture::Drag) LetListsScroll(true);
}

void CameraSwipe::LetListsScroll(bool scroll) const {
    for (const Node& list : scrollViews) list.Set("interactive", scroll);
}

Task CameraSwipe::SlideTo(int index) {
    co_await PropertyTo(node, position, index, scrollTime / scrollSpeed).SetEase(Ease::OutCubic);
    // Set after the tween, so a slide that is stopped early leaves the old index in place. Arrive
    // needs the new one.
    currentIndex = index;
    Arrive();
    menuTab.SwitchTabs(index, true);
}

// An exception from a listener is reported and goes no further, so SlideTo still switches the tabs
// afterwards.
void CameraSwipe::Arrive() {
    try {
        arrived.Raise(currentIndex);
        ShowLeaderboard(currentIndex == MenuPanel::leaderboard);
    } catch (const std::exception& error) {
        BIManager::GameAnalyticsError(error.what());
    }
}

void CameraSwipe::ShowLeaderboard(bool shown) {
    // Arrive repeats with every change of the lock, so the saved flag separates a real opening
    // from a repetition. Only the former is logged and shows the leaderboard.
    const bool wasShown = LeaderBoardManager::LoadPositionInLeaderBoard();
    LeaderBoardManager::SavePositionInLeaderBoard(shown);
    if (!shown) return EventBroker::CallOnHideCurrentLeaderBoard();
    if (wasShown) return;
    const QString level = QString::number(SaveAndLoadData::LevelIndex() + 1);
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign("Leaderboard", "Open", level);
    EventBroker::CallOnShowCurrentLeaderBoard();
}

}  // namespace nelka
