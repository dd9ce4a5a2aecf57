#pragma once

#include <QString>
#include <optional>

#include "engine/Owner.h"

/// Requests to web services other than the game server.
namespace nelka::RequestHandler {

struct RequestError {
    QString message;
};

struct RequestResult {
    int StatusCode = 0;  ///< 0 when no answer came
    QString Result;      ///< the answer's body, for a status of 2xx
    std::optional<RequestError> Error;
};

/// Posts JSON. `answer` is called once, in a later frame, unless `owner` ends first.
void PostRest(const Owner& owner, const QString& url, const QString& jsonBody,
              std::function<void(const RequestResult&)> answer);

}  // namespace nelka::RequestHandler
