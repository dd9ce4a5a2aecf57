/*
 * Collects a reason and an explanation and sends them with the id that Open stores after making
 * the popup. Success closes it and shows a message; failure leaves it open, so that the player can
 * try again.
 */
#include "social/report/Popup_Report.h"

#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "server/NakamaManager.h"
#include "social/Toasts.h"

namespace nelka {

void Popup_Report::Open(const QString& targetUserId) {
    OpenOverlayOnTop<Popup_Report>().targetUserId = targetUserId;
}

Popup_Report::Popup_Report() {
    reason.SetMaximumLength(200);
    explanation.SetMaximumLength(1000);
    confirmReport.OnClick(*this, &Popup_Report::OnConfirm);
    Child<TapButton>("closeButton").OnClick(*this, [this] { Close(); });
}

void Popup_Report::OnConfirm() {
    const auto onSent = [this] {
        Close();
        ShowShortMessage("گزارش با موفقیت ارسال شد");
    };
    const auto onFailure = [this] {
        confirmReport.SetInteractable(true);
        ShowConnectionFailure();
    };
    // The button is off while the request is under way, so that a second tap does not send the
    // report twice; a failure turns it on again.
    confirmReport.SetInteractable(false);
    ServiceLocator::Find<NakamaManager>().ReportPlayer(targetUserId, reason.Text().trimmed(),
                                                       explanation.Text().trimmed(), {*this, onSent, onFailure});
}

}  // namespace nelka
