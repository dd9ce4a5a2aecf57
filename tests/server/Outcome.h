#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "server/Reply.h"

namespace nelka {

/// Stands in for a request's Reply, and keeps how the request ended. A second answer fails the test.
template <class... Result>
class Outcome : public Owner {
public:
    operator Reply<Result...>() {
        const auto failed = [this](const RequestFailure& failure) {
            why = failure;
            End(std::nullopt);
        };
        return {*this, [this](const Result&... values) { End(std::tuple(values...)); }, failed};
    }

    bool Ended() const { return ended; }
    bool Succeeded() const { return result.has_value(); }
    bool Failed() const { return ended && !result; }
    const auto& Value() const { return std::get<0>(result.value()); }
    /// Why it failed.
    const RequestFailure& Why() const { return why; }

private:
    void End(std::optional<std::tuple<Result...>> values) {
        EXPECT_FALSE(std::exchange(ended, true)) << "a request was answered twice";
        result = std::move(values);
    }

    bool ended = false;
    std::optional<std::tuple<Result...>> result;
    RequestFailure why;
};

}  // namespace nelka
