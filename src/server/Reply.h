#pragma once

#include <functional>
#include <memory>

#include "engine/Owner.h"

namespace nelka {

/// Where the outcome of a server request goes, written `{*this, onSuccess, onFailure}`. Exactly one of the two is
/// called, and neither once the owner is gone; the request itself is carried out all the same. Both may be left out.
template <class... Result>
class Reply {
public:
    /// Nobody listens.
    Reply() = default;
    Reply(const Owner& owner, std::function<void(const Result&...)> onSuccess = {},
          std::function<void()> onFailure = {})
        : life(owner.GetLife()), onSuccess(std::move(onSuccess)), onFailure(std::move(onFailure)) {}

    bool IsAwaited() const { return life && life->alive; }

    void Succeed(const Result&... result) const {
        if (IsAwaited() && onSuccess) onSuccess(result...);
    }
    void Fail() const {
        if (IsAwaited() && onFailure) onFailure();
    }

    /// Lets a further callback end with the same owner.
    std::function<void()> Guard(std::function<void()> callback) const {
        return [reply = *this, callback = std::move(callback)] {
            if (reply.IsAwaited()) callback();
        };
    }

private:
    std::shared_ptr<const Life> life;
    std::function<void(const Result&...)> onSuccess;
    std::function<void()> onFailure;
};

}  // namespace nelka
