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
        return {*this, [this](const Result&... values) { End(std::tuple(values...)); }, [this] { End(std::nullopt); }};
    }

    bool Ended() const { return ended; }
    bool Succeeded() const { return result.has_value(); }
    bool Failed() const { return ended && !result; }
    const auto& Value() const { return std::get<0>(result.value()); }

private:
    void End(std::optional<std::tuple<Result...>> values) {
        EXPECT_FALSE(std::exchange(ended, true)) << "a request was answered twice";
        result = std::move(values);
    }

    bool ended = false;
    std::optional<std::tuple<Result...>> result;
};

}  // namespace nelka
