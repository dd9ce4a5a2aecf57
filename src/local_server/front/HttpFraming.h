#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace nelka::local {

/// What a request's header block says about the request, read strictly. Qt's own parser takes the first of two
/// lengths, reads a length that is no number as none, and lets Transfer-Encoding win over Content-Length: each a way
/// to make it see a body where a proxy in front sees another request. So the block is checked before Qt reads it, and
/// a request that could be read two ways is refused and its connection closed (RFC 9112, section 6.3).
struct RequestHead {
    int refusal = 0;               ///< 0, or the status to refuse the request with before hanging up: 400, 501 or 505
    QByteArray reason;             ///< why, for the refusal's body
    bool keepsAlive = true;        ///< false when the client asked to close after the reply, or speaks HTTP/1.0
    bool isWebSocket = false;      ///< a GET that asks to become a WebSocket
    bool isChunked = false;        ///< the body comes in chunks
    qint64 contentLength = 0;      ///< otherwise, the body's length
    bool expectsContinue = false;  ///< an HTTP/1.1 client waits for a 100 (Continue) before it sends the body
    QByteArray target;             ///< path and query, as sent
    QByteArray authorization;
    QByteArray webSocketKey;
};

/// Where the header block that starts `bytes` ends, just past the empty line, as Qt's parser finds it: lines may end
/// in a bare LF, and blank lines before the request line are skipped. 0 while the block is incomplete.
qsizetype HeadLength(QByteArrayView bytes);

/// Reads a complete header block, as HeadLength measures it.
RequestHead ReadHead(QByteArrayView block);

}  // namespace nelka::local
