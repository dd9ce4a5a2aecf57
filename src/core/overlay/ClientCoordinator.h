#pragma once

#include "core/overlay/Notification.h"
#include "core/overlay/Overlay.h"
#include "engine/Display.h"

namespace nelka {

/// The stack of overlays and the queue of toasts. The overlay at index 0 has the focus and takes the back key; the
/// others wait hidden behind it or stay visible under it.
class ClientCoordinator : public Owner, public SingleInstance<ClientCoordinator> {
public:
    ClientCoordinator();

    /// Makes a new T. It opens at once on an empty stack or with `showOnTop`; otherwise it waits for those before it.
    /// With `hasCanvas` it lies in front of all other overlays and outlasts a change of scene.
    template <std::derived_from<Overlay> T>
    T& OpenOverlay(bool hasCanvas = false, bool showOnTop = false) {
        T& overlay = Instantiate<T>(Display::LayerNode(hasCanvas ? Layer::Curtain : Layer::Overlays));
        Push(overlay, showOnTop);
        return overlay;
    }

    /// Sends an overlay to the back of the stack, hidden.
    void LoseFocus(Overlay& overlay);
    /// Null when the stack is empty.
    Overlay* GetFocusedOverlay();
    int GetOverlayCount();
    /// The focused one first.
    std::vector<Overlay*> Overlays();
    /// No overlay is open, waiting or still closing.
    bool IsIdle();
    /// Destroys every overlay, without animation or callback.
    void Clear();

    template <std::derived_from<Notification> T>
    T& ShowNotification() {
        T& notification = Instantiate<T>(Display::LayerNode(Layer::Toasts));
        Enqueue(notification);
        return notification;
    }

    void CloseNotification(Notification& notification, std::function<void()> onClosed = {});

    /// Names of popups that their callers show only once a run.
    QStringList ShownPopups;

private:
    friend class Overlay;

    std::vector<Weak<Overlay>>& Stack();
    void Push(Overlay& overlay, bool showOnTop);
    void Show(Overlay& overlay);
    void CloseOverlay(Overlay& overlay, std::function<void()> onClosed);
    Task FinishClosing(Weak<Overlay> overlay, std::function<void()> onClosed);
    void BringFront();
    void Update();
    void Enqueue(Notification& notification);
    void ShowNextNotification();

    std::vector<Weak<Overlay>> overlayList;
    std::vector<Weak<Notification>> notificationList;
    int closingCount = 0;
    int topOrder = 0;
    bool isNotificationLeaving = false;
};

/// Opens an overlay in its turn: `OpenOverlay<Popup_Message>().Setup(text)`.
template <class T>
T& OpenOverlay() {
    return ClientCoordinator::Instance()->OpenOverlay<T>(false, false);
}

/// Opens an overlay at once, over the one that has the focus.
template <class T>
T& OpenOverlayOnTop() {
    return ClientCoordinator::Instance()->OpenOverlay<T>(false, true);
}

}  // namespace nelka
