/*
 * Fetches the remote switches and answers questions about them from the device store.
 * GetServiceData passes a received record to Apply, which keeps it in memory and writes the
 * switches to the store, while a failed read schedules the same request again. The static getters
 * read only the stored copies, so they work before the first answer of a run. For live events,
 * IsLiveOpsActive also asks the player's test group, which outranks the stored map.
 */
#include "core/switches/ServiceManager.h"

#include "core/ServiceLocator.h"
#include "core/startup/GameInitializer.h"
#include "engine/Log.h"
#include "platform/store/DeviceStore.h"
#include "server/NakamaManager.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

const QString bubbleKey = "BUBBLE-ACTIVE-STATE";
const QString socialKey = "SOCIAL-ACTIVE-STATE";
const QString doubleCoinAdKey = "DOUBLE-COIN-AD-ACTIVE-STATE";
const QString passBannerKey = "TAVOPASS-BANNER-URL";
const QString smallPassBannerKey = "TAVOPASS-SMALL-BANNER-URL";
const QString dailyPuzzleBannerKey = "DAILYPUZZLE-BANNER-URL";
const QString supportUrlKey = "NELKA-SUPPORT-URL";
const QString liveOpsKey = "HOME-SCREEN-LIVE-OPS-STATES";

// Gives nothing for an empty text, an unreadable map or a map without the event, so that the
// caller can fall back. An entry of None is an answer, not a gap: it turns the event off.
std::optional<ServiceState> AudienceIn(const QString& mapText, HomeScreenLiveOps liveOps) {
    if (mapText.isEmpty()) return std::nullopt;
    const std::optional<LiveOpsAudiences> audiences = FromJsonText<LiveOpsAudiences>(mapText);
    if (!audiences) {
        Log::Warning("Not a map of live events, and so ignored: " + mapText);
        return std::nullopt;
    }
    const auto entry = audiences->find(EnumName(liveOps));
    return entry == audiences->end() ? std::nullopt : std::optional(entry->second);
}

std::optional<ServiceState> AudienceInTestGroup(HomeScreenLiveOps liveOps) {
    BIManager* analytics = ServiceLocator::TryFind<BIManager>();
    if (!analytics) return std::nullopt;
    const auto state = AudienceIn(analytics->TryGetAbTestGroup(ABTestIDS::LiveOps).value_or(""), liveOps);
    // Asking has a side effect: the group's choice is sent as an analytics dimension. It ends in
    // "_On" for Onboarding and PlayerBase too, whatever the player's level.
    if (state) analytics->SetCustomDimension(2, EnumName(liveOps) + (state == ServiceState::None ? "_Off" : "_On"));
    return state;
}

}  // namespace

void ServiceManager::GetServiceData() {
    // The backoff starts at 1 and doubles, so the first three retries wait 1, 2 and 4 seconds.
    const auto tryAgain = [this] { getCooldown.Schedule([this] { GetServiceData(); }); };
    ServiceLocator::Find<NakamaManager>().GetStorageObjects<ServiceData>(
        Collections::Services::active_services,
        {*this, [this](const ServiceData& record) { Apply(record); }, tryAgain});
}

// The two Nakama switches are not stored, so they can be read only from serviceData and are
// unknown until a record arrives.
void ServiceManager::Apply(const ServiceData& record) {
    serviceData = record;
    DeviceStore::Save(bubbleKey, record.BubbleActive);
    DeviceStore::Save(doubleCoinAdKey, record.DoubleCoinAdActive);
    DeviceStore::Save(dailyPuzzleBannerKey, record.DPBannerUrl);
    DeviceStore::Save(passBannerKey, record.TavoPassBannerUrl);
    DeviceStore::Save(smallPassBannerKey, record.TavoPassSmallBannerUrl);
    DeviceStore::Save(liveOpsKey, ToJsonText(record.HomeScreenLiveOps));
    DeviceStore::Save(supportUrlKey, record.SupportUrl);
    DeviceStore::Save(socialKey, record.SocialActive);
}

bool ServiceManager::bubbleActive() {
    return DeviceStore::Load(bubbleKey, true);
}

bool ServiceManager::socialActive() {
    return DeviceStore::Load(socialKey, true);
}

bool ServiceManager::doubleCoinAdActive() {
    return DeviceStore::Load(doubleCoinAdKey, true);
}

QString ServiceManager::TavoPassBannerUrl() {
    return DeviceStore::Load(passBannerKey, "");
}

QString ServiceManager::TavoPassSmallBannerUrl() {
    return DeviceStore::Load(smallPassBannerKey, "");
}

QString ServiceManager::DPBannerUrl() {
    return DeviceStore::Load(dailyPuzzleBannerKey, "");
}

QString ServiceManager::SupportUrl() {
    const QString stored = DeviceStore::Load(supportUrlKey, "");
    if (!stored.isEmpty()) return stored;
    // Keeps the same "{0}" place for the report as a stored link.
    return "mailto:" + GameInitializer::Instance().gameData.supportEmail + "?subject=&body={0}";
}

bool ServiceManager::IsLiveOpsActive(HomeScreenLiveOps liveOps, int levelIndex) {
    // An event that neither the test group nor the stored map names is on for everyone.
    const ServiceState switched = AudienceIn(DeviceStore::Load(liveOpsKey, ""), liveOps).value_or(ServiceState::All);
    switch (AudienceInTestGroup(liveOps).value_or(switched)) {
        case ServiceState::None: return false;
        // The two audiences meet without overlap: level index 100 is Onboarding, 101 is
        // PlayerBase.
        case ServiceState::Onboarding: return levelIndex <= OnboardingLevels;
        case ServiceState::PlayerBase: return levelIndex > OnboardingLevels;
        default: return true;
    }
}

}  // namespace nelka
