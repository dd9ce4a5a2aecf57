#pragma once

#include "platform/analytics/AnalyticsLog.h"

namespace nelka {

/// One of the services that trace what players do back to the advertisement that brought them. It knows events only
/// by the tokens of its own account. On the desktop they go to the AnalyticsLog.
struct AttributionService {
    QString name;
    std::map<QString, QString> tokens;  ///< by event name

    /// An event without a token is skipped.
    void Track(const QString& event, Json fields = Json::object()) const {
        const auto token = tokens.find(event);
        if (token == tokens.end()) return;
        fields["service"] = name;
        fields["token"] = token->second;
        AnalyticsLog::Write({"attribution", event, std::move(fields)});
    }
};
NELKA_RECORD(AttributionService, name, tokens)

}  // namespace nelka
