#pragma once

#include "platform/analytics/AnalyticsLog.h"

/// The app's event-log service: named events with typed parameters. On the desktop they go to the AnalyticsLog.
namespace nelka::EventLogService {

/// Answers in a later frame whether the device has what the service needs. A desktop always has.
inline void CheckDependencies(Owner& owner, std::function<void(bool available)> answer) {
    owner.After(0, [answer = std::move(answer)] { answer(true); });
}

inline void LogEvent(const QString& name, Json parameters) {
    AnalyticsLog::Write({"log", name, std::move(parameters)});
}

}  // namespace nelka::EventLogService
