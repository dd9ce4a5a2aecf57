#pragma once

#include <QStringList>
#include <map>

#include "platform/net/Transport.h"

namespace nelka {

/// A web of fixed pages. Any other address is not found, and a page without an answer keeps its asker waiting.
class FakeWeb : public Transport {
public:
    void Serve(const QString& url, const QByteArray& body) { pages[url] = {.status = 200, .body = body}; }
    std::unique_ptr<Socket> OpenSocket(const QString&) override { return std::make_unique<Refused>(); }

    std::map<QString, std::optional<HttpResponse>> pages;
    QStringList requested;
    HttpRequest lastRequest;

private:
    struct Refused : Socket {
        Refused() { state = State::Closed; }
        void Send(const QByteArray&) override {}
    };

    struct Fixed : Exchange {
        std::optional<HttpResponse> Poll() override { return response; }
        std::optional<HttpResponse> response = HttpResponse{.status = 404};
    };

    std::unique_ptr<Exchange> Begin(const HttpRequest& request) override {
        requested << request.url;
        lastRequest = request;
        auto exchange = std::make_unique<Fixed>();
        if (pages.contains(request.url)) exchange->response = pages.at(request.url);
        return exchange;
    }
};

}  // namespace nelka
