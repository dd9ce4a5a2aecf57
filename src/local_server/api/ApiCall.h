#pragma once

#include "local_server/Steering.h"
#include "local_server/api/ApiRequest.h"
#include "local_server/api/Endpoints.h"

#include <optional>

namespace nelka::local {

class Refusal;

/// The player whom a session token names; refuses a bad token, and that of a deleted account.
Account Authenticate(Backend& backend, const QByteArray& token);

/// One HTTP request on its way through the server: finds its endpoint, checks its credentials and words the reply.
class ApiCall {
public:
    explicit ApiCall(const Request& request);

    /// What it asks for, for the log and the steering. A storage request has an entry for each object.
    std::vector<Call> Describe() const;

    /// Files need neither a login nor the database.
    bool IsForFile() const;
    const QString& Path() const { return request.path; }

    /// Carries the request out, or throws a Refusal.
    Response Answer(Backend& backend) const;
    Response ErrorReply(const Refusal& refusal) const;

private:
    std::vector<Call> DescribeStorage() const;
    std::optional<std::string> Payload() const;
    Response AnswerFunction(Backend& backend, const Account& caller) const;

    ApiRequest request;
    const Route* route = nullptr;
    bool isFunction = false;
    bool isSocket = false;
};

}  // namespace nelka::local
