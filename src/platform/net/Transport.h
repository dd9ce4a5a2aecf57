#pragma once

#include <memory>
#include <optional>

#include "engine/Task.h"
#include "platform/net/Http.h"
#include "platform/net/Socket.h"

namespace nelka {

/// The game's way to its server and to the web. No call blocks, and every answer comes in a later frame.
class Transport : public Owner, public SingleInstance<Transport> {
public:
    /// The transport of this run. Throws when there is none.
    static Transport& Current();

    /// `answer` is called exactly once, unless `owner` ends first: that gives the request up.
    void Send(const Owner& owner, HttpRequest request, HttpAnswer answer);

    /// `target` is a path with its query on the game server.
    virtual std::unique_ptr<Socket> OpenSocket(const QString& target) = 0;

protected:
    /// A request on its way. Destroying it gives the request up.
    class Exchange {
    public:
        virtual ~Exchange() = default;
        /// Nothing until the exchange is over.
        virtual std::optional<HttpResponse> Poll() = 0;
        virtual double Progress() const { return 0; }
    };

    virtual std::unique_ptr<Exchange> Begin(const HttpRequest& request) = 0;

private:
    Task Follow(std::shared_ptr<const Life> asker, HttpRequest request, HttpAnswer answer);
};

}  // namespace nelka
