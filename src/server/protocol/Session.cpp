/*
 * Builds a Session from the server's answer in two steps: the JSON gives the tokens, and the
 * claims inside the access token give the user and the token's times.
 */
#include "server/protocol/Session.h"

#include "engine/Json.h"

namespace nelka {
namespace {

struct Tokens {
    QString token;
    QString refresh_token;
    bool created = false;
};
NELKA_RECORD(Tokens, token, refresh_token, created)

struct Claims {
    QString uid;
    QString usn;
    quint32 iat = 0;
    quint32 exp = 0;
};
NELKA_RECORD(Claims, uid, usn, iat, exp)

}  // namespace

std::optional<Session> Session::Read(const QByteArray& answer) {
    const std::optional<Tokens> tokens = FromJsonText<Tokens>(answer);
    if (!tokens) return std::nullopt;
    const QByteArray middle = tokens->token.section('.', 1, 1).toLatin1();
    // Of a token a.b.c only b is decoded. A token without dots leaves nothing to decode and so
    // yields no session.
    const std::optional<Claims> claims =
        FromJsonText<Claims>(QByteArray::fromBase64(middle, QByteArray::Base64UrlEncoding));
    if (!claims || claims->uid.isEmpty()) return std::nullopt;
    // The subtraction is done in 64 bits: iat 1000 and exp 1060 give 60, and an exp below iat
    // gives a negative number instead of wrapping round.
    return Session{.userId = claims->uid,
                   .username = claims->usn,
                   .created = tokens->created,
                   .token = tokens->token,
                   .refreshToken = tokens->refresh_token,
                   .tokenSeconds = qint64(claims->exp) - claims->iat};
}

}  // namespace nelka
