#pragma once

#include "local_server/Messages.h"
#include "local_server/api/Fields.h"

#include <QStringList>

namespace nelka::local {

/// An HTTP request taken apart.
class ApiRequest {
public:
    explicit ApiRequest(const Request& request);

    /// Compares with a pattern such as "/v2/group/*/join", and keeps what the star stood for as `subject`.
    bool Match(const char* patternMethod, const char* pattern);

    bool HasParameter(const QString& name) const;
    QString Parameter(const QString& name) const;
    QStringList Parameters(const QString& name) const;
    /// The parameter "limit": 1 when absent, refused outside 1 to `highest`.
    int Limit(int highest) const;
    /// The user ids in a repeated parameter; `complaint` is the refusal when one of them is malformed.
    QStringList Ids(const QString& name, const char* complaint) const;
    /// What follows the scheme in the Authorization header; empty when it has another scheme.
    QByteArray Credentials(const QByteArray& scheme) const;
    Fields Body() const;

    QByteArray method;
    QString path;
    QByteArray body;
    QString subject;

private:
    QByteArray authorization;
    std::vector<std::pair<QString, QString>> query;
};

}  // namespace nelka::local
