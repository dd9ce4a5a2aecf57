/*
 * Passes events on to the log once started, and looks up remote values, where an override beats
 * the loaded file.
 */
#include "platform/analytics/AnalyticsService.h"

#include "engine/Assets.h"

namespace nelka {

NELKA_RECORD(AnalyticsService::RemoteConfig, abTestingId, abTestingVariantId, values)

decltype(AnalyticsService::remoteOverride) AnalyticsService::remoteOverride;

void AnalyticsService::Start(const QString& user) {
    remote = LoadContent<RemoteConfig>("remote_config.json");
    userId = user;
    started = true;
}

void AnalyticsService::Report(AnalyticsEvent event) const {
    if (!started) return;
    // Dimension 1 becomes the field "dimension01" and replaces a field of that name. Dimensions
    // set before Start are kept and used afterwards.
    for (const auto& [number, value] : dimensions) event.fields["dimension0" + std::to_string(number)] = value;
    AnalyticsLog::Write(event);
}

void AnalyticsService::SetCustomDimension(int number, const QString& value) {
    dimensions[number] = value;
}

QString AnalyticsService::RemoteValue(const QString& key) const {
    const auto found = remote.values.find(key);
    // An override holding JSON null is still an answer, so it hides the file's value.
    const Json value = remoteOverride.Ask(key).value_or(found == remote.values.end() ? Json() : found->second);
    if (value.is_null()) return {};
    return value.is_string() ? ReadJson<QString>(value) : ToJsonText(value);
}

}  // namespace nelka
