#pragma once

#include "local_server/Context.h"

#include <QByteArray>

#include <chrono>

namespace nelka::local {

enum class TokenKind { Session, Refresh };

/// What a token says about a login.
struct Claims {
    QString loginId;
    QString userId;
    QString username;
    std::int64_t issuedAt = 0;  ///< Unix seconds of the login; a refresh keeps it
};

/// Compares two secrets in a time that says nothing about where they differ.
bool SecretsMatch(const QByteArray& a, const QByteArray& b);

/// Signs and checks the JSON web tokens that prove who a caller is. The secret is made on the first start and kept,
/// so tokens outlive a restart.
class Tokens {
public:
    explicit Tokens(Context& context);

    QString Issue(TokenKind kind, const Claims& claims, std::chrono::seconds life) const;
    /// Nothing when the token is forged, expired or of the other kind.
    std::optional<Claims> Check(TokenKind kind, const QByteArray& token) const;

private:
    QByteArray Signature(TokenKind kind, const QByteArray& signedPart) const;

    Context& context;
    QByteArray secret;
};

}  // namespace nelka::local
