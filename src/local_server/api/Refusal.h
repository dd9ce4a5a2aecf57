#pragma once

#include <stdexcept>

namespace nelka::local {

/// The protocol's error codes.
enum class ErrorCode {
    BadInput = 3,
    NotFound = 5,
    Taken = 6,
    Denied = 7,
    NotNow = 9,
    Internal = 13,
    Unauthenticated = 16,
};

/// The server's "no". It rolls back whatever the request has done and becomes the error reply.
class Refusal : public std::runtime_error {
public:
    Refusal(ErrorCode code, const std::string& message) : std::runtime_error(message), code(code) {}

    ErrorCode code;
};

inline void RefuseUnless(bool condition, ErrorCode code, const char* message) {
    if (!condition) {
        throw Refusal(code, message);
    }
}

inline void RequireInput(bool condition, const char* message) {
    RefuseUnless(condition, ErrorCode::BadInput, message);
}

}  // namespace nelka::local
