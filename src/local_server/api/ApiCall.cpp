/*
 * Takes a parsed request from its path to its reply. The constructor sorts it into a named
 * function, the socket handshake, a route of the table or, when none of them fits, something to be
 * treated as a file or as unknown. Describe puts the request into words without carrying it out.
 * Answer checks the body size, then that there is an endpoint, then the credentials, and only then
 * runs the handler. A Refusal thrown on the way becomes a status and a body in ErrorReply.
 */
#include "local_server/api/ApiCall.h"

#include "local_server/Backend.h"
#include "local_server/api/Refusal.h"
#include "local_server/api/Wire.h"

#include <algorithm>

namespace nelka::local {
namespace {

// Built on the first call and left unchanged afterwards, so the Route pointer that an ApiCall
// keeps into the vector stays valid. Adding a route later could move the elements. The order of
// registration counts, as the first route that fits a request wins.
const Endpoints& AllEndpoints() {
    static const Endpoints all = [] {
        Endpoints endpoints;
        AddLoginEndpoints(endpoints);
        AddAccountEndpoints(endpoints);
        AddWalletEndpoints(endpoints);
        AddStorageEndpoints(endpoints);
        AddRankingEndpoints(endpoints);
        AddTournamentEndpoints(endpoints);
        AddGroupEndpoints(endpoints);
        AddClanEndpoints(endpoints);
        AddGiftEndpoints(endpoints);
        AddReferralEndpoints(endpoints);
        return endpoints;
    }();
    return all;
}

// Gives the HTTP side of an error only; ErrorReply puts the protocol's own number in the body.
// NotFound, for example, is status 404 with code 5 in the JSON. Internal leaves the switch and
// ends at the 500 below.
int HttpStatus(ErrorCode code) {
    switch (code) {
        case ErrorCode::BadInput:
        case ErrorCode::NotNow: return 400;
        case ErrorCode::Unauthenticated: return 401;
        case ErrorCode::Denied: return 403;
        case ErrorCode::NotFound: return 404;
        case ErrorCode::Taken: return 409;
        case ErrorCode::Internal: break;
    }
    return 500;
}

// The key travels as the user name of Basic credentials: "key:password" is cut at the colon and
// the rest is ignored. Without such a header the split still yields one empty element, so front()
// has something to return.
void RequireServerKey(const ApiRequest& request, const QString& key) {
    const QByteArray user = QByteArray::fromBase64(request.Credentials("Basic")).split(':').front();
    RefuseUnless(SecretsMatch(user, key.toUtf8()), ErrorCode::Unauthenticated, "Server key invalid");
}

}  // namespace

// A token can outlive its account, so good claims are not enough: the account is looked up on each
// call, and a missing one is refused like a bad token.
Account Authenticate(Backend& backend, const QByteArray& token) {
    const std::optional<Claims> claims = backend.tokens.Check(TokenKind::Session, token);
    const std::optional<Account> account = claims ? backend.accounts.Find(claims->userId) : std::nullopt;
    RefuseUnless(account.has_value(), ErrorCode::Unauthenticated, "Auth token invalid");
    return *account;
}

ApiCall::ApiCall(const Request& raw) : request(raw) {
    isFunction = request.Match("POST", "/v2/rpc/*");
    isSocket = !isFunction && request.Match("GET", "/ws");
    // Match overwrites the subject when it succeeds. Testing route first keeps later patterns from
    // being tried after a hit, so the subject belongs to the route that was chosen.
    for (const Route& candidate : AllEndpoints().routes) {
        if (!route && request.Match(candidate.method, candidate.pattern)) {
            route = &candidate;
        }
    }
}

std::vector<Call> ApiCall::Describe() const {
    if (isFunction) {
        // A payload that is absent or not valid JSON is described as empty text. Refusing it is
        // left to Answer.
        const std::string payload = Payload().value_or("");
        return {{{}, request.subject, ParseUntrusted(payload).is_null() ? "" : QByteArray::fromStdString(payload)}};
    }
    if (!route) {
        return {{{}, isSocket ? "socket" : "file:" + request.path, {}}};
    }
    if (request.path == "/v2/storage") {
        return DescribeStorage();
    }
    // Path subject and repeated "user_ids" are gathered into one JSON object, so that a route's
    // targets can be read like a function's payload. Without targets the payload stays empty, and
    // the subject shows only where the id has a star.
    const QStringList targets = request.Parameters("user_ids");
    const Json payload = {{"group_id", request.subject}, {"user_ids", std::vector(targets.begin(), targets.end())}};
    return {{{}, QString(route->id).replace('*', request.subject), targets.isEmpty() ? "" : ToBytes(payload)}};
}

bool ApiCall::IsForFile() const {
    // An unknown path below "/v2/" does not count as a file, so it ends in the "Not Found" of
    // Answer.
    return request.method == "GET" && !isSocket && !request.path.startsWith("/v2/");
}

Response ApiCall::Answer(Backend& backend) const {
    RequireInput(request.body.size() <= LocalServer::MaxBodyBytes, "http: request body too large");
    // The handshake has no route, so it must be settled before the test for one. Its token comes
    // in the query, not in the Authorization header.
    if (isSocket) {
        Authenticate(backend, request.Parameter("token").toUtf8());
        return {101, {}};
    }
    RefuseUnless(route || isFunction, ErrorCode::NotFound, "Not Found");
    // A function has no route of its own, hence the null test; it goes on to the session check
    // below.
    if (route && route->access == Access::ServerKey) {
        RequireServerKey(request, backend.options.serverKey);
        return {200, ToBytes(route->answer(backend, Account{}, request)), "application/json", {}, true};
    }
    const Account caller = Authenticate(backend, request.Credentials("Bearer"));
    Response response =
        route ? Response{200, ToBytes(route->answer(backend, caller, request))} : AnswerFunction(backend, caller);
    response.signedIn = true;
    return response;
}

Response ApiCall::ErrorReply(const Refusal& refusal) const {
    if (isSocket && refusal.code == ErrorCode::Unauthenticated) {
        return {401, "Missing or invalid token\n", "text/plain"};
    }
    Json error = {{"code", int(refusal.code)}, {"message", refusal.what()}};
    if (isFunction) {
        error["error"] = refusal.what();
    }
    return {HttpStatus(refusal.code), ToBytes(error)};
}

// One entry per object, worded as verb, collection and key, such as "read:saves/slot1". If a
// single object can't be read, the entries gathered so far are dropped and the verb stands alone,
// so a bad body does not make the description fail.
std::vector<Call> ApiCall::DescribeStorage() const {
    const QString verb = route->id;
    std::vector<Call> calls;
    try {
        for (const Fields& object : request.Body().Objects(verb == "read" ? "object_ids" : "objects", 100)) {
            const std::string value = object.Bytes("value");
            calls.push_back({{},
                             verb + ':' + object.Text("collection") + '/' + object.Text("key"),
                             ParseUntrusted(value).is_null() ? "" : QByteArray::fromStdString(value)});
        }
    } catch (const Refusal&) {
        return {{{}, verb, {}}};
    }
    return calls;
}

/// A function's payload travels as a JSON string, unless the query says "unwrap".
std::optional<std::string> ApiCall::Payload() const {
    // An empty body is an empty payload in both forms, and Fields::Parse reads it as an empty
    // object. Otherwise the plain form is unpacked once: the body "{\"coin\":5}", quotes included,
    // gives {"coin":5}. Any other JSON type gives nothing, which AnswerFunction refuses.
    if (request.body.isEmpty() || request.HasParameter("unwrap")) {
        return request.body.toStdString();
    }
    const Json wrapped = ParseUntrusted(View(request.body));
    return wrapped.is_string() ? std::optional(wrapped.get<std::string>()) : std::nullopt;
}

Response ApiCall::AnswerFunction(Backend& backend, const Account& caller) const {
    const std::vector<Function>& functions = AllEndpoints().functions;
    const auto function = std::ranges::find_if(functions, [&](const Function& f) { return request.subject == f.id; });
    RefuseUnless(function != functions.end(), ErrorCode::NotFound, "RPC function not found");
    const std::optional<std::string> payload = Payload();
    RequireInput(payload.has_value(), "The body must be the payload as a JSON string.");

    const QByteArray reply = ToBytes(function->answer(backend, caller, Fields::Parse(*payload)));
    // The reply mirrors the request: bare JSON with "unwrap", otherwise the JSON text as a string
    // under "payload".
    return {200, request.HasParameter("unwrap") ? reply : ToBytes({{"payload", reply.toStdString()}})};
}

}  // namespace nelka::local
