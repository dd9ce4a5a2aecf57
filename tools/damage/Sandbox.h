#pragma once

#include <QTemporaryDir>
#include <memory>

#include "engine/Json.h"

namespace nelka::damage {

/// Runs games in processes of their own, several at a time, so that a crash, a hang or a greed for memory is only an
/// outcome. The program that owns it must not have started Qt.
class Sandbox {
public:
    struct Outcome {
        std::optional<Json> answer;  ///< nothing when the work threw, crashed or was stopped
        QString log;
        bool hasCrashed = false;
    };
    /// It is given an empty folder, which goes when it ends.
    using Work = std::function<Json(const QString& folder)>;
    using OnEnd = std::function<void(const Outcome&)>;

    explicit Sandbox(size_t mostAtOnce);

    /// First waits for room.
    void Start(const Work& work, OnEnd onEnd);
    /// Waits for a process to end and calls its OnEnd, which must not start another. False when none is running.
    bool AwaitOne();

private:
    struct Child {
        std::unique_ptr<QTemporaryDir> folder;
        OnEnd onEnd;
    };

    const size_t mostAtOnce;
    std::map<int, Child> children;
};

}  // namespace nelka::damage
