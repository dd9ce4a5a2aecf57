// The stand-ins for the phone's outside services: analytics, remote configuration, notifications and ads.

#include "drive/Command.h"
#include "platform/ads/PlaceholderAds.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/notifications/StoredNotificationCenter.h"
#include "platform/os/HeadlessOs.h"

namespace nelka::drive {
namespace {

using AdOutcome = PlaceholderAds::Outcome;

struct OutsideServices {
    Json events = Json::array();
    // A missing or empty entry answers with no value at all, which differs from an entry holding
    // JSON null, as `remote KEY null` leaves it.
    std::map<QString, std::optional<Json>> remoteValues;
    std::map<PlaceholderAds::Network, std::optional<AdOutcome>> adOutcomes;
};

void ConnectOutsideServices(Driver& game) {
    // The handlers below keep this reference, so the state must stay at one address for as long as
    // they are registered.
    OutsideServices& state = game.State<OutsideServices>();
    AnalyticsLog::written.Add(game, [&state](const AnalyticsEvent& event) {
        state.events.push_back({{"kind", event.kind}, {"id", event.id}});
    });
    // operator[] adds an empty entry for a key not steered yet, so the lookup answers std::nullopt
    // instead of failing.
    AnalyticsService::remoteOverride.Add(game, [&state](const QString& key) { return state.remoteValues[key]; });
    PlaceholderAds::steering.Add(game, [&state](PlaceholderAds::Network network) { return state.adOutcomes[network]; });
}
const bool connectsOutsideServices = (DriverSetups().push_back(ConnectOutsideServices), true);

}  // namespace

DRIVE_QUERY(events) {
    // Hands over the events and leaves an empty array, so a query tells only what came after the
    // one before.
    return std::exchange(game.State<OutsideServices>().events, Json::array());
}

DRIVE_COMMAND(remote) {
    const QString key = words.Word();
    game.State<OutsideServices>().remoteValues[key].emplace(words.JsonValue());
}

DRIVE_QUERY(notifications) {
    Json list = Json::array();
    game.WithProfile([&] {
        for (const LocalNotification& notification : StoredNotificationCenter::Upcoming()) {
            list.push_back({{"title", notification.title},
                            {"text", notification.text},
                            {"at", notification.fireTime.toLocalTime().toString(Qt::ISODate)}});
        }
    });
    return list;
}

DRIVE_COMMAND(ad) {
    // Indexed by the word's place in the list below, so both must keep the same order: `fail` is
    // 3, hence ShowError, and `screen` is 4, which puts back the unsteered state.
    const std::optional<AdOutcome> outcomes[] = {AdOutcome::Reward, AdOutcome::Close, AdOutcome::NoFill,
                                                 AdOutcome::ShowError, std::nullopt};
    const std::optional<AdOutcome> outcome = outcomes[words.OneOf({"reward", "close", "none", "fail", "screen"})];
    // Tapsell and Adivery match the places of their words; Both stands for no word given. `ad
    // none` steers both networks, `ad none tapsell` leaves Placements as it was.
    enum { Tapsell, Adivery, Both };
    const int which = words.AtEnd() ? Both : words.OneOf({"tapsell", "adivery"});
    auto& steered = game.State<OutsideServices>().adOutcomes;
    if (which != Adivery) steered[PlaceholderAds::Network::Zones] = outcome;
    if (which != Tapsell) steered[PlaceholderAds::Network::Placements] = outcome;
}

DRIVE_QUERY(outside) {
    game.RequireRunning();
    const auto& os = dynamic_cast<HeadlessOs&>(Os::Instance());
    return {{"links", ToJson(os.openedUrls)}, {"shared", ToJson(os.sharedTexts)}};
}

DRIVE_QUERY(clipboard) {
    game.RequireRunning();
    return dynamic_cast<HeadlessOs&>(Os::Instance()).clipboard;
}

/// `links open|fail`: whether the device has programs for the links that the game opens.
DRIVE_COMMAND(links) {
    game.RequireRunning();
    // `fail` stands first so that `open` gives 1, and with it true.
    dynamic_cast<HeadlessOs&>(Os::Instance()).opensLinks = words.OneOf({"fail", "open"}) == 1;
}

}  // namespace nelka::drive
