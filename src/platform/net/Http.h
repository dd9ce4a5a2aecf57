#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace nelka {

struct HttpRequest {
    /// An http or https address, or a path on the game server ("/probe"). Query values are percent-encoded already.
    QString url;
    QByteArray method = "GET";
    QByteArray authorization;
    QByteArray body;  ///< JSON
    /// Even a request that could wait for ever has this limit, so that nobody is left waiting for an answer.
    double timeoutSeconds = 30;
    /// Called once a frame while the answer arrives, with the share received from 0 to 1.
    std::function<void(double)> onProgress;
};

struct HttpResponse {
    int status = 0;  ///< 0 when no whole answer came
    QByteArray body;
    QString error;  ///< why no answer came
    bool timedOut = false;

    bool Ok() const { return status >= 200 && status < 300; }
    /// One line for the log.
    QString Problem() const { return status == 0 ? error : QString("HTTP status %1").arg(status); }
};

using HttpAnswer = std::function<void(const HttpResponse&)>;

}  // namespace nelka
