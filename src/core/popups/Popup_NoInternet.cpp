/*
 * Lets the player ask for the server's time again. OpenForClock wires the OK button to
 * AttemptThenClose, which puts the opener's actions around StartGetTime. Success closes the popup
 * directly; failure shows its message first and then takes the same way as a click on close.
 */
#include "core/popups/Popup_NoInternet.h"

#include "core/Call.h"
#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/time/TimeManager.h"

namespace nelka {
namespace {

constexpr double attemptSeconds = 2;
constexpr double failureShownSeconds = 1.5;

}  // namespace

Popup_NoInternet& Popup_NoInternet::OpenForClock(const QString& message, Retry retry) {
    auto& popup = OpenOverlayOnTop<Popup_NoInternet>();
    // The lambda keeps its own copy of `retry`, as it runs after this call has returned. The popup
    // it refers to is the one that stores it.
    const auto attempt = [&popup, retry] { popup.AttemptThenClose(retry); };
    popup.Setup("عدم دسترسی به اینترنت", message, "تلاش دوباره", attempt, retry.onInfo, retry.onClose);
    return popup;
}

Popup_NoInternet::Popup_NoInternet() {
    okButton.OnClick(*this, [this] { Call(onOkBtnClick); });
    infoButton.OnClick(*this, [this] { Call(onInfoButtonClicked); });
    closeButton.OnClick(*this, &Popup_NoInternet::OnCloseClick);
    backgroundCloseButton.OnClick(*this, &Popup_NoInternet::OnCloseClick);
}

void Popup_NoInternet::Setup(const QString& title, const QString& message, const QString& okButtonCaption, Action onOk,
                             Action onInfo, Action onClose) {
    titleText.SetText(Extention::ToFixFarsi(title));
    okButtonText.SetText(Extention::ToFixFarsi(okButtonCaption));
    messageText.SetText(message);
    infoButton.SetActive(bool(onInfo));
    onOkBtnClick = std::move(onOk);
    onInfoButtonClicked = std::move(onInfo);
    onCloseButtonClicked = std::move(onClose);
}

void Popup_NoInternet::OnCloseClick() {
    // Empties the member before the call, so that a second click cannot run the action again.
    Call(std::exchange(onCloseButtonClicked, {}));
    Close();
}

void Popup_NoInternet::AttemptThenClose(const Retry& retry) {
    Call(retry.onAttempt);
    // The popup is already closing when onSuccess runs.
    const auto goOn = [this, onSuccess = retry.onSuccess] {
        Close();
        Call(onSuccess);
    };
    // From here on a close means failure, so onFailure takes the place of onClose. Without it,
    // onClose serves for both.
    if (retry.onFailure) onCloseButtonClicked = retry.onFailure;
    // A failed attempt closes 3.5 s after the click: 2 s of waiting, then 1.5 s for the message.
    StartGetTime(goOn, [this] { After(failureShownSeconds, [this] { OnCloseClick(); }); });
}

Task Popup_NoInternet::StartGetTime(Action onSuccess, Action onfailure) {
    auto& clock = ServiceLocator::Find<TimeManager>();
    clock.RetryGetServerTime();
    ShowStatus(true, "در حال تلاش برای اتصال به اینترنت\nلطفا منتظر بمانید");
    for (const Button& button : {okButton, backgroundCloseButton, closeButton}) button.SetInteractable(false);
    // Waits the full time even if the clock answers sooner; the result is looked at only once,
    // afterwards.
    co_await Seconds(attemptSeconds);
    if (clock.TryGetTime()) co_return Call(onSuccess);
    ShowStatus(false, "ارتباط برقرار نشد.\nچند دقیقه بعد دوباره تلاش کنید.");
    Call(onfailure);
}

void Popup_NoInternet::ShowStatus(bool waiting, const QString& message) {
    loading.SetActive(waiting);
    connectionProblemIcon.SetActive(!waiting);
    messageText.SetText(message);
}

}  // namespace nelka
