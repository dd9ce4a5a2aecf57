/*
 * Exchanges a device id for a pair of tokens, renews such a pair, and tells the server's time.
 * Login finds or creates the device's account, and login and refresh both end in TokenPair(),
 * which signs the same claims twice, as two kinds with separate lifetimes. Both ask for the server
 * key rather than a session, since the caller may not have a valid one.
 */
#include "local_server/Backend.h"
#include "local_server/api/ApiRequest.h"
#include "local_server/api/Endpoints.h"
#include "local_server/api/Refusal.h"
#include "local_server/api/Wire.h"

#include <QDateTime>

#include <algorithm>

namespace nelka::local {
namespace {

Json TokenPair(Backend& backend, const Claims& claims) {
    return {{"token", backend.tokens.Issue(TokenKind::Session, claims, backend.options.tokenLife)},
            {"refresh_token", backend.tokens.Issue(TokenKind::Refresh, claims, backend.options.refreshTokenLife)}};
}

QString DeviceId(const Fields& body) {
    const std::string id = body.Bytes("id");
    RequireInput(id.size() >= 10 && id.size() <= 128, "Device ID invalid, must be 10-128 bytes.");
    // Compared as unsigned, so the bytes of non-ASCII characters, 128 and up, pass; as signed
    // values they would be negative and refused.
    RequireInput(std::ranges::all_of(id, [](unsigned char c) { return c > ' '; }),
                 "Device ID invalid, no spaces or control characters allowed.");
    return QString::fromStdString(id);
}

Json LogIn(Backend& backend, const Account&, const ApiRequest& request) {
    const QString device = DeviceId(request.Body());
    const std::optional<Account> known = backend.accounts.FindByDevice(device);
    // Only the exact text "false" forbids creating an account; without the parameter an unknown
    // device gets one.
    RefuseUnless(known || request.Parameter("create") != "false", ErrorCode::NotFound, "User account not found.");

    const Account account = known ? *known : backend.accounts.Create(device);
    // Each login gets a new login id. Claims count in seconds, so 1700000000500 ms becomes
    // 1700000000.
    Json reply = TokenPair(backend, {NewId(), account.id, account.username, backend.context.now / Second});
    reply["created"] = !known;
    return WithoutEmpty(reply);
}

Json Refresh(Backend& backend, const Account&, const ApiRequest& request) {
    const QByteArray token = QByteArray::fromStdString(request.Body().Bytes("token"));
    const std::optional<Claims> claims = backend.tokens.Check(TokenKind::Refresh, token);
    // The token alone does not show whether its account still exists; without the lookup, a
    // deleted player could go on renewing.
    RefuseUnless(claims && backend.accounts.Find(claims->userId), ErrorCode::Unauthenticated,
                 "Refresh token invalid or expired.");
    // The login id and issue time carry over, and only the expiry is counted anew.
    return TokenPair(backend, *claims);
}

Json Time(Backend& backend, const Account&, const Fields&) {
    return {{"time", QDateTime::fromMSecsSinceEpoch(backend.context.now, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss")}};
}

}  // namespace

void AddLoginEndpoints(Endpoints& endpoints) {
    endpoints.Add(Route{"POST", "/v2/account/authenticate/device", "login", LogIn, Access::ServerKey});
    endpoints.Add(Route{"POST", "/v2/account/session/refresh", "refresh", Refresh, Access::ServerKey});
    endpoints.Add(Function{"time", Time});
}

}  // namespace nelka::local
