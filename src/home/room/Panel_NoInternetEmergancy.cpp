/*
 * Keeps a persistent count of failed room loads and shows or hides a panel that blocks swiping.
 * OnRoomMissing raises the count, stores it and reports it; OnRoomLoaded hides the panel, and if a
 * count was standing, resets it and reports how many failures came before. Both go through Show,
 * which keeps the swipe blocker in step with the panel.
 */
#include "home/room/Panel_NoInternetEmergancy.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/startup/GameInitializer.h"
#include "platform/os/Os.h"
#include "platform/store/DeviceStore.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

const QString area = "CatalogConflict";

int VersionCode() {
    return GameInitializer::Instance().gameData.clientVersionCode;
}

// The client version is part of the key, so an updated client starts again from zero.
QString CounterKey() {
    return QString("LAST-INTERNET-WARINING-FOR-%1").arg(VersionCode());
}

QString TryText(int count) {
    return QString("Try-Number%1").arg(count);
}

// Stored codes 40, 41 and 42 under client 42 give "40-41-". An empty list, or one with just the
// current code, gives the fixed label.
QString EarlierVersions() {
    QString text;
    for (const int code : DeviceStore::Load(SaveAndLoadData::playerClientVersionCodes, std::vector<int>())) {
        if (code != VersionCode()) text += QString("%1-").arg(code);
    }
    return text.isEmpty() ? "NewPlayer Or Restored" : text;
}

}  // namespace

Panel_NoInternetEmergancy::Panel_NoInternetEmergancy() {
    Child<Button>("quitButton").OnClick(*this, &Panel_NoInternetEmergancy::RestartGame);
}

void Panel_NoInternetEmergancy::OnRoomMissing(int roomIndex) {
    Show(true);
    const int count = DeviceStore::Load(CounterKey(), 0) + 1;
    DeviceStore::Save(CounterKey(), count);
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign(area, "Conflict-Occurred", TryText(count),
                                                          QString("RoomIndex%1").arg(roomIndex), EarlierVersions());
}

void Panel_NoInternetEmergancy::OnRoomLoaded() {
    Show(false);
    const int count = DeviceStore::Load(CounterKey(), 0);
    if (count == 0) return;
    DeviceStore::Save(CounterKey(), 0);
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign(area, "Old-User-Conflict-Resolved", TryText(count));
}

void Panel_NoInternetEmergancy::Show(bool shown) {
    // Without this return, a repeated call would add or remove the blocker again though the panel
    // had not changed.
    if (shown == node.IsActiveSelf()) return;
    SetActive(shown);
    shown ? EventBroker::CallOnAddToSwipeBlockers(area) : EventBroker::CallOnRemoveFromSwipeBlockers(area);
}

void Panel_NoInternetEmergancy::RestartGame() {
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign(area, "Quit-Button");
    Os::QuitApp();
}

}  // namespace nelka
