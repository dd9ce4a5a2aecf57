/*
 * Runs each request as a coroutine that looks at its exchange once a frame until a response, the
 * deadline or the asker's end.
 */
#include "platform/net/Transport.h"

#include "engine/Failure.h"
#include "engine/Time.h"

namespace nelka {

Transport& Transport::Current() {
    if (!Instance()) throw Failure("there is no transport");
    return *Instance();
}

void Transport::Send(const Owner& owner, HttpRequest request, HttpAnswer answer) {
    Follow(owner.GetLife(), std::move(request), std::move(answer));
}

Task Transport::Follow(std::shared_ptr<const Life> asker, HttpRequest request, HttpAnswer answer) {
    const std::unique_ptr<Exchange> exchange = Begin(request);
    const double deadline = Time::RealTime() + request.timeoutSeconds;
    std::optional<HttpResponse> response;
    while (!response) {
        co_await NextFrame();
        // Nothing of the asker may be called once its life is over; returning here also destroys
        // the exchange.
        if (!asker->alive) co_return;
        response = exchange->Poll();
        // Poll came first, so an answer found in the deadline's own frame still counts.
        if (!response && Time::RealTime() >= deadline) response = {.error = "Request timed out.", .timedOut = true};
        if (!response && request.onProgress) request.onProgress(exchange->Progress());
    }
    if (answer) answer(*response);
}

}  // namespace nelka
