#pragma once

#include "platform/store/Sqlite.h"

namespace nelka::local {

/// Milliseconds since the Unix epoch, or a span of them.
using Millis = std::int64_t;

constexpr Millis Second = 1000;
constexpr Millis Day = 24 * 3600 * Second;

/// What every part of the server works on: its database, and the moment of the request being answered.
struct Context {
    /// Opens the database in that folder, or in memory when it is empty, and creates the tables that are missing.
    explicit Context(const QString& dataFolder);

    Sqlite db;
    Millis now = 0;
};

}  // namespace nelka::local
