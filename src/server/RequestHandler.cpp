/*
 * Posts JSON over the current transport and reshapes the response: a good one carries its body
 * decoded as UTF-8, while a bad one leaves Result empty and puts the problem's text in Error.
 */
#include "server/RequestHandler.h"

#include "platform/net/Transport.h"

namespace nelka {

void RequestHandler::PostRest(const Owner& owner, const QString& url, const QString& jsonBody,
                              std::function<void(const RequestResult&)> answer) {
    const auto read = [answer = std::move(answer)](const HttpResponse& response) {
        if (response.Ok()) return answer({.StatusCode = response.status, .Result = QString::fromUtf8(response.body)});
        answer({.StatusCode = response.status, .Error = RequestError{response.Problem()}});
    };
    Transport::Current().Send(owner, {.url = url, .method = "POST", .body = jsonBody.toUtf8()}, read);
}

}  // namespace nelka
