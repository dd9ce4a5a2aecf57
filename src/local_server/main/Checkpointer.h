#pragma once

#include <QString>

#include <thread>

namespace nelka::local {

/// Copies the database's write-ahead log into the database once a second, on a thread and a connection of its own.
/// A copy syncs the file, which on a busy disk takes a long while; done by the connection that answers requests, it
/// held up every player's login behind a clan's chat.
class Checkpointer {
public:
    /// The database must exist, and be opened without checkpoints of its own (Options::checkpoints).
    explicit Checkpointer(const QString& databaseFile);

private:
    std::jthread worker;
};

}  // namespace nelka::local
