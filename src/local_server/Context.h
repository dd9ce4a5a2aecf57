#pragma once

#include "platform/store/Sqlite.h"

namespace nelka::local {

/// Milliseconds since the Unix epoch, or a span of them.
using Millis = std::int64_t;

constexpr Millis Second = 1000;
constexpr Millis Day = 24 * 3600 * Second;

/// The database's file in the server's data folder.
QString DatabaseFile(const QString& dataFolder);

/// What every part of the server works on: its database, and the moment of the request being answered.
struct Context {
    /// Opens the database in that folder, or in memory when it is empty, and creates the tables that are missing.
    Context(const QString& dataFolder, bool checkpoints);

    Sqlite db;
    Millis now = 0;
};

}  // namespace nelka::local
