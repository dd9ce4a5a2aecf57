#include "server/protocol/ApiClient.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/net/Transport.h"

namespace nelka {
namespace {

constexpr int unauthorized = 401;
/// The share of its life for which a token is used; the rest is left for the request's way to the server.
constexpr double usableShare = 0.8;

}  // namespace

ApiClient::ApiClient(Transport& transport, const QString& serverKey, QString deviceId)
    : transport(transport),
      keyAuthorization("Basic " + (serverKey + ':').toUtf8().toBase64()),
      deviceId(std::move(deviceId)) {}

void ApiClient::LogIn(HttpAnswer done) {
    AskForTokens("/v2/account/authenticate/device?create=true", "id", deviceId, Time::RealTime() + defaultTimeout,
                 std::move(done));
}

void ApiClient::Renew(std::function<void(bool)> done) {
    renewalWaiters.push_back(std::move(done));
    if (renewalWaiters.size() > 1) return;

    const double deadline = Time::RealTime() + defaultTimeout;
    AskForTokens("/v2/account/session/refresh", "token", session->refreshToken, deadline,
                 [this, deadline](const HttpResponse& response) {
                     response.status == unauthorized ? LogInAgain(deadline) : FinishRenewal(response.Ok());
                 });
}

void ApiClient::LogInAgain(double deadline) {
    // An account that was deleted meanwhile must not come back as another user in the middle of a run.
    AskForTokens("/v2/account/authenticate/device?create=false", "id", deviceId, deadline,
                 [this](const HttpResponse& response) { FinishRenewal(response.Ok()); });
}

void ApiClient::FinishRenewal(bool renewed) {
    for (const auto& waiter : std::exchange(renewalWaiters, {})) Log::Shield([&] { waiter(renewed); });
}

void ApiClient::AskForTokens(const QString& url, const char* field, const QString& value, double deadline,
                             HttpAnswer done) {
    const double askedAt = Time::RealTime();
    const HttpRequest request{.url = url,
                              .method = "POST",
                              .authorization = keyAuthorization,
                              .body = ToJsonText(Json{{field, value}}).toUtf8(),
                              .timeoutSeconds = deadline - askedAt};
    transport.Send(*this, request, [this, askedAt, done = std::move(done)](const HttpResponse& response) {
        if (!response.Ok()) return done(response);
        const std::optional<Session> next = Session::Read(response.body);
        if (!next) return done({.error = "The answer holds no token."});
        // A refreshed token keeps its first issue time, so only the first one tells how long a token lasts.
        if (!session) tokenLife = double(next->tokenSeconds);
        session = next;
        tokenAskedAt = askedAt;
        tokenArrivedAtDeviceMs = DeviceClock::UnixMilliseconds();
        done(response);
    });
}

bool ApiClient::IsTokenOld() const {
    // Frame time stands still while the device sleeps; its date does not.
    const double byDate = (DeviceClock::UnixMilliseconds() - tokenArrivedAtDeviceMs) / 1000.0;
    return std::max(Time::RealTime() - tokenAskedAt, byDate) >= tokenLife * usableShare;
}

void ApiClient::Call(HttpRequest request, HttpAnswer answer) {
    const double deadline = Time::RealTime() + request.timeoutSeconds;
    PendingCall call{std::move(request), std::move(answer), deadline};
    IsTokenOld() ? RenewAndAttempt(std::move(call)) : Attempt(std::move(call));
}

void ApiClient::RenewAndAttempt(PendingCall call) {
    call.mayRenew = false;
    Renew([this, call = std::move(call)](bool renewed) {
        renewed ? Attempt(call) : call.answer({.error = "The login could not be renewed."});
    });
}

void ApiClient::Attempt(PendingCall call) {
    call.request.authorization = "Bearer " + session->token.toUtf8();
    call.request.timeoutSeconds = call.deadline - Time::RealTime();
    transport.Send(*this, call.request, [this, call](const HttpResponse& response) {
        // A request refused for its token has not been carried out, so sending it again repeats nothing.
        response.status == unauthorized&& call.mayRenew ? RenewAndAttempt(call) : call.answer(response);
    });
}

}  // namespace nelka
