/*
 * Takes the request target and the Authorization header apart once, in the constructor, and
 * answers questions about them from the decoded parts. Match is the one method that changes the
 * object: it leaves the subject of the last successful match behind. Limit, Ids and Body also
 * validate, and throw a Refusal for input they don't accept.
 */
#include "local_server/api/ApiRequest.h"

#include "local_server/api/Refusal.h"
#include "local_server/api/Wire.h"

#include <algorithm>

namespace nelka::local {
namespace {

constexpr qsizetype MaxIds = 100;

// Cuts at the first separator only, so "a=b=c" gives "a" and "b=c". Without a separator the whole
// text comes first and the second part is empty.
std::pair<QByteArray, QByteArray> SplitAt(const QByteArray& text, char separator) {
    const qsizetype at = text.indexOf(separator);
    return at < 0 ? std::pair(text, QByteArray()) : std::pair(text.left(at), text.mid(at + 1));
}

QString Decode(const QByteArray& text) {
    return QString::fromStdString(QByteArray::fromPercentEncoding(text).toStdString());
}

}  // namespace

ApiRequest::ApiRequest(const Request& request)
    : method(request.method), body(request.body), authorization(request.authorization) {
    // The query is split before it is decoded, so an encoded "%26" stays inside its value. Plus
    // signs become spaces before the decoding too; afterwards a real plus, sent as "%2B", would be
    // lost.
    auto [encodedPath, encodedQuery] = SplitAt(request.target, '?');
    path = Decode(encodedPath);
    for (const QByteArray& parameter : encodedQuery.replace('+', ' ').split('&')) {
        const auto [name, value] = SplitAt(parameter, '=');
        query.emplace_back(Decode(name), Decode(value));
    }
}

bool ApiRequest::Match(const char* patternMethod, const char* pattern) {
    const QStringList wanted = QString::fromLatin1(pattern).split('/');
    const QStringList given = path.split('/');
    const auto fits = [](const QString& want, const QString& have) { return want == "*" || want == have; };
    if (method != patternMethod || !std::ranges::equal(wanted, given, fits)) {
        return false;
    }
    subject = given.value(wanted.indexOf("*"));
    return true;
}

// A bare name counts as present, so "?unwrap" works without a value.
bool ApiRequest::HasParameter(const QString& name) const {
    return !Parameters(name).isEmpty();
}

QString ApiRequest::Parameter(const QString& name) const {
    return Parameters(name).value(0);
}

QStringList ApiRequest::Parameters(const QString& name) const {
    QStringList values;
    for (const auto& [key, value] : query) {
        if (key == name) {
            values += value;
        }
    }
    return values;
}

int ApiRequest::Limit(int highest) const {
    // toInt() gives 0 for text that is no number or overflows, so such a limit fails the range
    // check below.
    const int limit = HasParameter("limit") ? Parameter("limit").toInt() : 1;
    if (limit < 1 || limit > highest) {
        throw Refusal(ErrorCode::BadInput,
                      "Invalid limit - limit must be between 1 and " + std::to_string(highest) + ".");
    }
    return limit;
}

QStringList ApiRequest::Ids(const QString& name, const char* complaint) const {
    QStringList ids = Parameters(name);
    // Duplicates go first, so that they don't count towards MaxIds. Too many ids get the same
    // complaint as a malformed one, and an absent parameter passes as an empty list.
    ids.removeDuplicates();
    RequireInput(ids.size() <= MaxIds && std::ranges::all_of(ids, IsId), complaint);
    return ids;
}

QByteArray ApiRequest::Credentials(const QByteArray& scheme) const {
    const auto [givenScheme, credentials] = SplitAt(authorization, ' ');
    return givenScheme == scheme ? credentials : QByteArray();
}

Fields ApiRequest::Body() const {
    return Fields::Parse(View(body));
}

}  // namespace nelka::local
