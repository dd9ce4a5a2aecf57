/*
 * Lets the player turn on auto-save by a first sync with the server. A press starts the sync,
 * which ends in OnSaved or OnSaveFailed; both report the outcome to analytics and show a message.
 * Success stores the auto-save flag, from which Refresh picks what the section shows, and the
 * failure message offers a retry that counts as another press.
 */
#include "core/settings/AutoSaveSection.h"

#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/popups/Popup_Message.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

// The count is never set back, so the limit holds for as long as the section object lives.
constexpr int mostPresses = 6;

void Report(const QString& outcome) {
    // Analytics gets the level counted from 1: index 0 is sent as "1".
    const QString level = QString::number(SaveAndLoadData::LevelIndex() + 1);
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign("RestoreAccount", "TapAutoSave", outcome, level);
}

void Tell(const QString& message, const QString& buttonCaption, std::function<void()> action) {
    OpenOverlayOnTop<Popup_Message>().Setup("ذخیره خودکار", message, buttonCaption, std::move(action), true);
}

}  // namespace

AutoSaveSection::AutoSaveSection() {
    autoSaveButton.OnClick(*this, &AutoSaveSection::AutoSaveButton);
}

void AutoSaveSection::Refresh() {
    const PimloSave& save = ServiceLocator::Find<PimloSave>();
    const bool online = save.serverDataisLoaded;
    // The row and the note never show together, as the note's condition rules out the row's.
    // Online, with auto-save off and data waiting to be restored, neither shows.
    autoSaveRow.SetActive(online && !PimloSave::AutoSave() && !save.ShouldRestoreData());
    autoSaveNote.SetActive(!online || PimloSave::AutoSave());
    autoSaveIcon.SetPicture(online ? "ui/done" : "ui/offline");
    const char* const note =
        online ? "ذخیره خودکار حساب کاربری فعال است!" : "جهت ذخیره حساب کاربری \r\n باید به اینترنت دسترسی داشته باشی!";
    autoSaveText.SetText(Extention::ToFixFarsi(note));
}

void AutoSaveSection::AutoSaveButton() {
    // Disabled before the sync starts, so a second tap cannot start another. Once six presses are
    // used up, the next one ends here and leaves the button disabled.
    autoSaveButton.SetInteractable(false);
    if (autoSavePresses == mostPresses) return;
    ++autoSavePresses;
    ServiceLocator::Find<PimloSave>().SyncImmidiately(Guard([this] { OnSaved(); }), Guard([this] { OnSaveFailed(); }));
}

void AutoSaveSection::OnSaved() {
    // Stored before Refresh, which reads it to replace the row with the note.
    PimloSave::SetAutoSave(true);
    Refresh();
    Report("Success");
    Tell("حساب کاربری شما با موفقیت ثبت شد!", "بزن بریم", [] {});
}

void AutoSaveSection::OnSaveFailed() {
    autoSaveButton.SetInteractable(true);
    Report("Failure");
    Tell("برای ذخیره حساب کاربری باید به اینترنت وصل باشید!", "تلاش دوباره", Guard([this] { AutoSaveButton(); }));
}

}  // namespace nelka
