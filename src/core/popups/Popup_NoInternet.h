#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// Stands in the way of a screen that needs the server's time, and offers to ask for it again.
class Popup_NoInternet : public Popup {
public:
    using Action = std::function<void()>;

    /// What the opener does meanwhile. Each may be empty; wrap each in the opener's Guard.
    struct Retry {
        Action onAttempt;
        /// The clock has answered, and the popup is closing.
        Action onSuccess;
        Action onInfo;
        /// The player has closed the popup, or the attempt has failed.
        Action onClose;
        /// If given, a failed attempt ends with this in place of onClose.
        Action onFailure;
    };

    /// Opens it on top, in the way that every event does: its button makes one attempt, and either outcome closes it.
    static Popup_NoInternet& OpenForClock(const QString& message, Retry retry);

    Popup_NoInternet();

    /// Without an info action there is no info button.
    void Setup(const QString& title, const QString& message, const QString& okButtonCaption, Action onOk, Action onInfo,
               Action onClose);

    /// Gives the clock two seconds. The buttons stay disabled afterwards: one of the callbacks must close the popup.
    Task StartGetTime(Action onSuccess, Action onfailure);
    void OnCloseClick();

private:
    void AttemptThenClose(const Retry& retry);
    void ShowStatus(bool waiting, const QString& message);

    Label titleText = Child<Label>("titleText");
    Label okButtonText = Child<Label>("okButtonText");
    RtlLabel messageText = Child<RtlLabel>("messageText");
    Button okButton = Child<Button>("okButton");
    Button infoButton = Child<Button>("infoButton");
    Button closeButton = Child<Button>("closeButton");
    Button backgroundCloseButton = Child<Button>("backgroundCloseButton");
    Node loading = Child<Node>("loading");
    Node connectionProblemIcon = Child<Node>("connectionProblemIcon");
    Action onOkBtnClick;
    Action onInfoButtonClicked;
    Action onCloseButtonClicked;
};

}  // namespace nelka
