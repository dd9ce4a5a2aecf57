/*
 * Runs a thread that opens its own connection and checkpoints the log at a fixed interval until
 * the destructor of the jthread asks it to stop and joins it.
 */
#include "local_server/main/Checkpointer.h"

#include "platform/store/Sqlite.h"

#include <condition_variable>
#include <cstdio>
#include <mutex>

namespace nelka::local {
namespace {

constexpr std::chrono::seconds CheckpointEvery{1};

/// A passive checkpoint waits for nobody: the other connection goes on reading and writing meanwhile.
void Checkpoint(Sqlite& db) {
    try {
        db.Script("PRAGMA wal_checkpoint(PASSIVE)");
    } catch (const SqliteError& failure) {
        // A failure is only logged, and the next round tries again.
        std::fprintf(stderr, "nelka-server: checkpoint: %s\n", failure.what());
    }
}

}  // namespace

Checkpointer::Checkpointer(const QString& databaseFile)
    : worker([databaseFile](std::stop_token stop) {
          Sqlite db(databaseFile);
          std::mutex mutex;
          std::condition_variable_any stopped;
          std::unique_lock lock(mutex);
          while (!stop.stop_requested()) {
              // The condition is never true, so only the interval or a stop request ends the wait;
              // after a stop, one last checkpoint still runs.
              stopped.wait_for(lock, stop, CheckpointEvery, [] { return false; });
              Checkpoint(db);
          }
      }) {}

}  // namespace nelka::local
