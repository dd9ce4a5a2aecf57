/*
 * Wires the buttons of the tournament's popups, which close a popup, open another overlay or a web
 * page, or send a winner's phone number. TournamentNotice connects the shared buttons and routes
 * OK to the virtual OnOkPressed, so a derived notice changes what OK does by overriding it. The
 * phone number popup marks a request under way by making its OK button non-interactable.
 */
#include "competition/tournament/entry/TournamentPopups.h"

#include "competition/tournament/TournamentManager.h"
#include "competition/tournament/panel/Panel_Tournament.h"
#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/time/CountDown.h"
#include "engine/Persian.h"
#include "home/notices/NoticeData.h"
#include "platform/os/Os.h"

namespace nelka {

Popup_TournamentInfo::Popup_TournamentInfo() {
    for (const char* name : {"closeButton", "okButton"}) Child<Button>(name).OnClick(*this, [this] { Close(); });
}

void Popup_TournamentInfo::Open() {
    OpenOverlayOnTop<Popup_TournamentInfo>();
}

TournamentNotice::TournamentNotice() {
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
    Child<Button>("okButton").OnClick(*this, [this] { OnOkPressed(); });
    Child<Button>("infoButton").OnClick(*this, Popup_TournamentInfo::Open);
}

void TournamentNotice::CloseAt(const QDateTime& moment) {
    CountDownTo(
        *this, timerText, moment, [this] { Close(); }, ShortCountdownText);
}

// The end is stored as well as counted down to, because OnOkPressed hands it on to the panel.
void Popup_TournamentIntro::Setup(const QDateTime& end) {
    endTime = end;
    CloseAt(end);
}

void Popup_TournamentIntro::OnOkPressed() {
    Close();
    OpenOverlay<Panel_Tournament>().Setup(endTime);
}

void Popup_TournamentEnd::Setup() {
    timerText.SetText(Extention::ToFixFarsi("تمام شده"));
}

void Popup_TournamentEnd::OnOkPressed() {
    Os::OpenUrl(NoticeData::Load().instagramURL);
    Close();
}

Popup_TournamentPhoneNumber::Popup_TournamentPhoneNumber() {
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
    okButton.OnClick(*this, &Popup_TournamentPhoneNumber::OnOkPressed);
    inputField.OnAccepted(*this, [this] { OnOkPressed(); });
}

void Popup_TournamentPhoneNumber::OnOkPressed() {
    // The text field's accept signal comes here too, past the disabled button. Without this check
    // it could send a second request while the first is unanswered.
    if (!okButton.IsInteractable()) return;
    const std::optional<QString> number = TournamentPrizes::ReadPhoneNumber(inputField.Text());
    if (!number) return ShowError("شماره وارد شده نامعتبر است");
    ErrorText.SetText({});
    okButton.SetInteractable(false);
    ServiceLocator::Find<TournamentManager>().prizes.RegisterPhoneNumber(
        *number, Guard([this] { Close(); }), Guard([this] { ShowError("خطا در برقراری ارتباط"); }));
}

// A rejected number and a failed request both end here, so the button is enabled again for another
// try.
void Popup_TournamentPhoneNumber::ShowError(const QString& error) {
    ErrorText.SetText(Extention::ToFixFarsi(error));
    okButton.SetInteractable(true);
}

}  // namespace nelka
