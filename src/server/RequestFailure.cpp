/*
 * Turns a failed HTTP exchange or a socket error into a RequestFailure, and words one for the log.
 * Both lines read the server's refusal through the same ServerError record, so code and message
 * mean the same on either.
 */
#include "server/RequestFailure.h"

#include "engine/Json.h"
#include "platform/net/Http.h"

namespace nelka {
namespace {

/// What the server says when it refuses, on either line.
struct ServerError {
    int code = 0;
    QString message;
};
NELKA_RECORD(ServerError, code, message)

}  // namespace

RequestFailure RequestFailure::Of(const HttpResponse& response) {
    // Tested before the status, since a timed-out response with status 0 would otherwise count as
    // Offline.
    if (response.timedOut) return {FailureKind::TimedOut, 0, 0, response.error};
    if (response.status == 0) return {FailureKind::Offline, 0, 0, response.error};
    // A body that is no JSON or no such record yields code 0 and an empty message; the HTTP status
    // is still kept.
    const ServerError error = FromJson<ServerError>(ParseJson(response.body).value_or(Json())).value_or(ServerError());
    return {FailureKind::Refused, response.status, error.code, error.message};
}

RequestFailure RequestFailure::RefusedOnSocket(const Json& error) {
    const ServerError read = FromJson<ServerError>(error).value_or(ServerError());
    return {FailureKind::Refused, 0, read.code, read.message};
}

QString RequestFailure::Describe() const {
    QStringList said;
    if (status != 0) said << QString("HTTP %1").arg(status);
    if (code != 0) said << QString("code %1").arg(code);
    QString line = kind == FailureKind::TimedOut ? "timed out" : EnumName(kind).toLower();
    if (!said.isEmpty()) line += " (" + said.join(", ") + ")";
    return message.isEmpty() ? line : line + ": " + message;
}

}  // namespace nelka
