#pragma once

#include <optional>
#include <vector>

#include "engine/Owner.h"
#include "platform/net/Http.h"
#include "server/protocol/Session.h"

namespace nelka {

class Transport;

/// The seconds after which a login, a socket's handshake and most requests are given up.
inline constexpr double defaultTimeout = 10;

/// The HTTP side of the server's protocol. It logs in by device and keeps that login alive: a token lasts a minute or
/// so, and is renewed whenever a request finds it old or the server refuses it.
class ApiClient : public Owner {
public:
    ApiClient(Transport& transport, const QString& serverKey, QString deviceId);

    /// The first login, which creates the account if need be. It has worked when there is a session afterwards.
    void LogIn(HttpAnswer done);
    /// Gets a new token with the refresh token or, when that has run out too, by logging in again.
    void Renew(std::function<void(bool renewed)> done);
    /// Sends a request in the player's name. There must be a session.
    void Call(HttpRequest request, HttpAnswer answer);

    const std::optional<Session>& GetSession() const { return session; }

private:
    struct PendingCall {
        HttpRequest request;
        HttpAnswer answer;
        double deadline;
        bool mayRenew = true;
    };

    void Attempt(PendingCall call);
    void RenewAndAttempt(PendingCall call);
    void LogInAgain(double deadline);
    void FinishRenewal(bool renewed);
    void AskForTokens(const QString& url, const char* field, const QString& value, double deadline, HttpAnswer done);
    bool IsTokenOld() const;

    Transport& transport;
    const QByteArray keyAuthorization;
    const QString deviceId;
    std::optional<Session> session;
    double tokenLife = 0;
    // A token's age is measured, never read off its expiry: the device's date is the player's to set.
    double tokenAskedAt = 0;
    qint64 tokenArrivedAtDeviceMs = 0;
    std::vector<std::function<void(bool)>> renewalWaiters;
};

}  // namespace nelka
