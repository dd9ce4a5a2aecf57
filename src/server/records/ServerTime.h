#pragma once

#include "engine/Json.h"

namespace nelka {

/// A moment that the server names, in ISO 8601 or in Unix seconds. Invalid when the server left it out.
struct ServerTime : QDateTime {
    ServerTime() = default;
    ServerTime(const QDateTime& time) : QDateTime(time) {}
};

void from_json(const Json& json, ServerTime& time);
void to_json(Json& json, const ServerTime& time);

}  // namespace nelka
