#pragma once

#include "engine/Event.h"
#include "engine/Json.h"

namespace nelka {

/// One report to an outside service.
struct AnalyticsEvent {
    QString kind;  ///< design, resource, progression, business, error, log or attribution
    QString id;
    Json fields = Json::object();
};

/// Where the desktop's reports go in place of the outside services: analytics.jsonl in the profile, one line each.
/// A full file takes the place of the one before it, so the two never hold more than twice the cap.
namespace AnalyticsLog {

inline constexpr qint64 capBytes = 512 * 1024;

void Write(const AnalyticsEvent& event);

/// For tests and tools.
extern Event<const AnalyticsEvent&> written;

}  // namespace AnalyticsLog
}  // namespace nelka
