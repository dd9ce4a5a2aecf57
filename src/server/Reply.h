#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/Owner.h"
#include "server/RequestFailure.h"

namespace nelka {

/// Where the outcome of a server request goes, written `{*this, onSuccess, onFailure}`. Exactly one of the two is
/// called, and neither once the owner is gone; the request itself is carried out all the same. Both may be left out.
/// A failure says why; `onFailure` may take the RequestFailure or nothing.
template <class... Result>
class Reply {
public:
    /// Nobody listens.
    Reply() = default;
    template <class OnFailure = std::nullptr_t>
    Reply(const Owner& owner, std::function<void(const Result&...)> onSuccess = {}, OnFailure onFailure = nullptr)
        : life(owner.GetLife()), onSuccess(std::move(onSuccess)), onFailure(Taking(std::move(onFailure))) {}

    bool IsAwaited() const { return life && life->alive; }

    void Succeed(const Result&... result) const {
        if (IsAwaited() && onSuccess) onSuccess(result...);
    }
    void Fail(const RequestFailure& why) const {
        if (IsAwaited() && onFailure) onFailure(why);
    }
    /// The failure handler of a request made on this one's behalf: it fails this reply for the same reason.
    std::function<void(const RequestFailure&)> PassOn() const {
        return [reply = *this](const RequestFailure& why) { reply.Fail(why); };
    }

    /// Lets a further callback end with the same owner.
    std::function<void()> Guard(std::function<void()> callback) const {
        return [reply = *this, callback = std::move(callback)] {
            if (reply.IsAwaited()) callback();
        };
    }

private:
    /// Lets a handler that need not know why take the failure all the same.
    template <class OnFailure>
    static std::function<void(const RequestFailure&)> Taking(OnFailure onFailure) {
        if constexpr (std::is_null_pointer_v<OnFailure>) {
            return {};
        } else if constexpr (std::is_invocable_v<OnFailure&, const RequestFailure&>) {
            return onFailure;
        } else {
            if constexpr (std::is_constructible_v<bool, OnFailure&>) {
                if (!onFailure) return {};
            }
            return [onFailure = std::move(onFailure)](const RequestFailure&) mutable { onFailure(); };
        }
    }

    std::shared_ptr<const Life> life;
    std::function<void(const Result&...)> onSuccess;
    std::function<void(const RequestFailure&)> onFailure;
};

}  // namespace nelka
