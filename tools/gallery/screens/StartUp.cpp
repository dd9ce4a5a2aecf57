/*
 * Draws the loading scene, the update notice, the settings and the general message popups. Most
 * are opened directly with sample texts and callbacks that do nothing, since a picture needs no
 * answer. The loading scene, the optional update notice and the offline settings depend on how the
 * game starts, so they begin from scratch.
 */
#include "core/popups/Panel_LoadingNotice.h"
#include "core/popups/Popup_Message.h"
#include "core/popups/Popup_NoInternet.h"
#include "core/popups/Popup_SmoothMessage.h"
#include "core/popups/Popup_TimedMessage.h"
#include "core/settings/Popup_Settings.h"
#include "core/settings/Popup_SettingsUI.h"
#include "core/startup/Panel_UpdateNotice.h"
#include "gallery/Gallery.h"
#include "server/save/PimloSave.h"

namespace nelka {

GALLERY_FROM_SCRATCH(LoadingScene) {
    // Launches without driving on to the menu, so the loading scene is what remains on screen.
    game.Launch();
}

GALLERY_FROM_SCRATCH(Panel_UpdateNotice) {
    // The server claims version 99999, above the game's own, so the start itself brings up the
    // notice.
    game.Run({R"(server put version_control/version_data {"lastVersion": 99999})", "start"});
}

GALLERY(Panel_UpdateNotice_Forced) {
    OpenOverlay<Panel_UpdateNotice>().Setup(true);
}

GALLERY(Popup_Settings) {
    // Marks the server data as loaded before the popup opens, so the settings show their online
    // state; Popup_Settings_Offline leaves this out.
    ServiceLocator::Find<PimloSave>().serverDataisLoaded = true;
    OpenOverlay<Popup_Settings>();
}

GALLERY_LEAVES_OUT(Popup_SettingsUI, "no screen: it makes a button of the menu open Popup_Settings");

/// The support mail on a desktop without a mail program.
GALLERY(Popup_LinkNotice) {
    // Opening links is made to fail before supportButton is tapped, which leads to the notice in
    // place of a mail program.
    game.Run(
        {"links fail", "tap settingsButton", "until supportButton", "tap supportButton", "until Popup_LinkNotice"});
}

GALLERY_FROM_SCRATCH(Popup_Settings_Offline) {
    game.Run({"player 10", "set MusicOff 1", "server down", "start", "dismiss"});
    OpenOverlay<Popup_Settings>();
}

GALLERY(Popup_Message) {
    OpenOverlay<Popup_Message>().Setup(
        "ذخیره خودکار", "حساب کاربری شما با موفقیت ثبت شد!", "بزن بریم", [] {}, true);
}

GALLERY(Popup_NoInternet) {
    Popup_NoInternet::OpenForClock("برای استفاده از مسیر طلایی باید به اینترنت دسترسی داشته باشید", {.onInfo = [] {}});
}

GALLERY(Popup_NoInternet_Waiting) {
    // Starts the request for the time right after opening, so the popup is drawn while it waits
    // for an answer.
    Popup_NoInternet::OpenForClock({}, {}).StartGetTime({}, {});
}

GALLERY(Popup_SmoothMessage) {
    OpenOverlay<Popup_SmoothMessage>().Setup("درخواست عضویتت فرستاده شد");
}

GALLERY(Popup_TimedMessage) {
    OpenOverlay<Popup_TimedMessage>().Setup("خرید انجام نشد. لطفا چند دقیقه بعد دوباره تلاش کن.", 3);
}

GALLERY(Panel_LoadingNotice) {
    OpenOverlay<Panel_LoadingNotice>().Setup(
        "در حال دریافت اطلاعات", [] {}, [] {});
}

}  // namespace nelka
