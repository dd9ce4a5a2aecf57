/*
 * Issues and checks signed tokens in the JWT form, three base64url pieces joined by dots. No token
 * is stored: the signature and the expiry decide alone, and the signing secret lives in the
 * database, so tokens stay valid for as long as it is kept.
 */
#include "local_server/accounts/Tokens.h"

#include "local_server/api/Wire.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace nelka::local {

bool SecretsMatch(const QByteArray& a, const QByteArray& b) {
    const auto digest = [](const QByteArray& text) {
        return QCryptographicHash::hash(text, QCryptographicHash::Sha256);
    };
    // Comparing digests keeps the time this takes from showing how many leading characters match.
    return digest(a) == digest(b);
}

Tokens::Tokens(Context& context) : context(context) {
    // Keeps a secret that is already there, and the new random one is then dropped; hence the read
    // that follows.
    context.db.Execute("INSERT OR IGNORE INTO settings VALUES ('secret', ?)", RandomText("0123456789abcdef", 64));
    auto row = context.db.Query("SELECT value FROM settings WHERE name = 'secret'");
    row.Step();
    secret = row.Text(0).toLatin1();
}

QString Tokens::Issue(TokenKind kind, const Claims& claims, std::chrono::seconds life) const {
    const Json body = {{"tid", claims.loginId},
                       {"uid", claims.userId},
                       {"usn", claims.username},
                       {"iat", claims.issuedAt},
                       {"exp", context.now / Second + life.count()}};
    const QByteArray signedPart = ToBase64Url(R"({"alg":"HS256","typ":"JWT"})") + '.' + ToBase64Url(ToBytes(body));
    return QString::fromLatin1(signedPart + '.' + Signature(kind, signedPart));
}

std::optional<Claims> Tokens::Check(TokenKind kind, const QByteArray& token) const {
    const QByteArrayList pieces = token.split('.');
    if (pieces.size() != 3 || !SecretsMatch(pieces[2], Signature(kind, pieces[0] + '.' + pieces[1]))) {
        return std::nullopt;
    }
    // Parsed only after the signature has matched, so the body is one that Issue() wrote and has
    // all its fields.
    const Json body = Json::parse(View(FromBase64Url(pieces[1])));
    // A token ends with its last second: with an expiry of 1060 it passes at 1059999 ms and fails
    // at 1060000.
    if (body.at("exp").get<std::int64_t>() * Second <= context.now) {
        return std::nullopt;
    }
    return Claims{body.at("tid").get<QString>(), body.at("uid").get<QString>(), body.at("usn").get<QString>(),
                  body.at("iat").get<std::int64_t>()};
}

QByteArray Tokens::Signature(TokenKind kind, const QByteArray& signedPart) const {
    // Each kind has its own key, so a session token does not pass as a refresh token, nor the
    // other way round.
    const QByteArray key = secret + (kind == TokenKind::Session ? "/session" : "/refresh");
    return ToBase64Url(QMessageAuthenticationCode::hash(signedPart, key, QCryptographicHash::Sha256));
}

}  // namespace nelka::local
