/*
 * Chooses the view of the clan page and keeps it in step with the connection and the membership.
 * Start either stops at a locked or switched-off view or begins to listen. From then on a
 * connection, a clan refresh or a membership change starts Setup, which waits for the group data
 * and shows the chat or the clan tabs. A disconnect stops that wait and shows the offline view.
 */
#include "social/clans/page/ClanTab.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/switches/ServiceManager.h"
#include "core/time/TimeManager.h"
#include "home/menu/MenuPort.h"
#include "platform/store/DeviceStore.h"
#include "server/NakamaManager.h"
#include "server/save/SaveAndLoadData.h"
#include "social/clans/ClanManager.h"
#include "social/clans/chat/PlayerClan.h"
#include "social/clans/page/ClanBar.h"
#include "social/clans/page/ClanTab_Create.h"
#include "social/clans/page/ClanTab_Join.h"
#include "social/clans/page/ClanTab_Search.h"

namespace nelka {
namespace {

// Remembers the last known membership for the offline view, when the server cannot be asked.
const QString hasAGroupKey = "IS-MEMBER-OF-A-GROUP";
constexpr double retryPauseSeconds = 5;

}  // namespace

ClanTab::ClanTab()
    : clanManager(ServiceLocator::Find<ClanManager>()),
      tabJoin(Child<ClanTab_Join>("tabJoin")),
      clanBar(Child<ClanBar>("clanBar")),
      playerClan(Child<PlayerClan>("playerClan")) {
    Child<ClanTab_Search>("tabSearch");
    Child<ClanTab_Create>("tabCreate");
    using enum CollectionTabState;
    for (const auto& entry :
         {std::pair("createTabButton", Create), {"searchTabButton", Search}, {"joinTabButton", join}})
        Child<TapButton>(entry.first).OnClick(*this, [this, tab = entry.second] { ChangeTabState(tab); });
    ReTry.OnClick(*this, &ClanTab::RetryConnection);
    // Indexes count from 0 and shown levels from 1: index 9 would show as 10.
    node.Set("unlockLevel", ClanManager::UnlockAtLevelIndex + 1);
}

void ClanTab::Start() {
    // Both early returns come before Listen, so that its events cannot replace these views.
    if (SaveAndLoadData::LevelIndex() < ClanManager::UnlockAtLevelIndex) return Show("locked");
    if (!ServiceManager::socialActive()) return Show("switchedOff");
    Listen();
    clanManager.nakamaManager.IsConnected() ? Reload() : DisconnectNakama();
}

void ClanTab::Listen() {
    EventBroker::OnNakamaDisconnect.Add(*this, &ClanTab::DisconnectNakama);
    EventBroker::OnNakamaConnect.Add(*this, &ClanTab::Reload);
    EventBroker::OnClanRefresh.Add(*this, &ClanTab::StartSetup);
    EventBroker::OnJoinRequestAccept.Add(*this, &ClanTab::StartSetup);
    clanManager.membershipChanged.Add(*this, &ClanTab::StartSetup);
    for (const char* list : {"parentInJoin", "parentInSearch", "chatList"})
        MenuPort::Find()->AddScrollView(Child<Node>(list));
}

void ClanTab::Reload() {
    clanManager.RefreshGroupData();
    StartSetup();
}

Task ClanTab::Setup() {
    loadingImage.SetActive(true);
    co_await Until([&] { return clanManager.TryGetGroupData() != nullptr; });
    loadingImage.SetActive(false);
    EventBroker::CallOnDeleteAllChats();
    // The copy keeps the group intact if the manager's data is replaced while the views are
    // filled.
    CheckIsJoin(Group(*clanManager.TryGetGroupData()));
}

void ClanTab::CheckIsJoin(const Group& group) {
    // An empty Id stands for having no clan, unlike the null in Setup, which means that the data
    // is still to come.
    const bool hasAGroup = !group.Id.isEmpty();
    DeviceStore::Save(hasAGroupKey, hasAGroup);
    Show(hasAGroup ? "chat" : "clans");
    if (hasAGroup) {
        clanBar.Setup(group);
        playerClan.Setup(group.Id);
    } else {
        ChangeTabState(CollectionTabState::join);
        tabJoin.RefreshListGroups();
    }
}

void ClanTab::ChangeTabState(CollectionTabState tab) {
    node.Set("currentTab", int(tab));
}

void ClanTab::DisconnectNakama() {
    // Otherwise a waiting Setup could finish later and replace the offline view. Once stopped it
    // does not hide the loading image, so the next line does.
    setup.Stop();
    loadingImage.SetActive(false);
    node.Set("hasAGroup", DeviceStore::Load(hasAGroupKey, false));
    Show("offline");
}

void ClanTab::RetryConnection() {
    clanManager.nakamaManager.StartInitialization();
    clanManager.RefreshGroupData();
    ServiceLocator::Find<TimeManager>().RetryGetServerTime();
    // Rests the button for 5 seconds, so that quick taps do not start the connection again and
    // again.
    ReTry.SetInteractable(false);
    After(retryPauseSeconds, [this] { ReTry.SetInteractable(true); });
}

}  // namespace nelka
