#pragma once

#include <QUrl>

#include "platform/net/Transport.h"

class QNetworkAccessManager;

namespace nelka {

/// The transport over the real network: http and https, ws and wss, with certificates verified.
class NetworkTransport : public Transport {
public:
    explicit NetworkTransport(QUrl server);
    ~NetworkTransport() override;

    std::unique_ptr<Socket> OpenSocket(const QString& target) override;

    /// Whether a request or a socket's handshake is under way anywhere: a tool on virtual time must slow down then.
    static bool IsAnswerAwaited();

protected:
    std::unique_ptr<Exchange> Begin(const HttpRequest& request) override;

private:
    class Download;

    QUrl Resolve(const QString& url) const;

    QUrl server;
    std::unique_ptr<QNetworkAccessManager> network;  // made by the first request: it starts a thread
};

}  // namespace nelka
