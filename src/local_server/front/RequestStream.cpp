/*
 * Cuts a connection's byte stream into request heads and skips over the bodies between them.
 * Take() hands the unread bytes to the step for the current `part`; each step reports how many it
 * used and may move `part` on, so one call can finish several requests or stop in the middle of a
 * line. `pending` carries an unfinished head, chunk line or chunk end from one call to the next,
 * while body bytes are only counted down in `left`. A refusal or a WebSocket handshake sets
 * Part::Ended, and the loop then leaves the rest untouched.
 */
#include "local_server/front/RequestStream.h"

#include <algorithm>

namespace nelka::local {
namespace {

/// A chunk's size line is a few digits, and an extension that no client of ours sends.
constexpr qsizetype MaxChunkLineBytes = 1024;
/// More hex digits could overflow; the connection's own cap ends a body long before.
constexpr qsizetype MaxChunkSizeDigits = 15;

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

std::vector<RequestHead> RequestStream::Take(QByteArrayView bytes) {
    std::vector<RequestHead> heads;
    for (qsizetype at = 0; at < bytes.size() && part != Part::Ended;) {
        const QByteArrayView rest = bytes.sliced(at);
        qsizetype used = 0;
        switch (part) {
            case Part::Head: used = TakeHead(rest, heads); break;
            case Part::Body:
            case Part::ChunkData: used = TakeBody(rest); break;
            case Part::ChunkSize:
            case Part::Trailer: used = TakeChunkLine(rest, heads); break;
            case Part::ChunkEnd: used = TakeChunkEnd(rest, heads); break;
            case Part::Ended: break;
        }
        at += used;
        position += used;
        // The step that ends a request sets `requestEnded`; its own bytes must not count towards
        // the next request, so the count restarts at 0.
        unfinished = std::exchange(requestEnded, false) ? 0 : unfinished + used;
    }
    return heads;
}

// Bytes are added to what earlier calls left, so a head may be split anywhere.
qsizetype RequestStream::TakeHead(QByteArrayView bytes, std::vector<RequestHead>& heads) {
    const qsizetype before = pending.size();
    // A head that ends past the cap is refused however it ends, so no more of it need be kept.
    pending += bytes.first(std::min(bytes.size(), MaxHeadBytes + 1 - before));
    const qsizetype length = HeadLength(pending);
    if (length == 0 || length > MaxHeadBytes) {
        if (pending.size() > MaxHeadBytes) Fail(heads, 431, "The request's header fields are too large.");
        return pending.size() - before;
    }
    // Only the bytes past the old `pending` are new: with 40 held and a head of 90, 50 are used,
    // and what follows them is left for the body or the next head.
    const qsizetype used = length - before;
    heads.push_back(ReadHead(QByteArrayView(pending).first(length)));
    // `position` still stands at the start of this step, since Take() moves it on only afterwards.
    headEndsAt = position + used;
    pending.clear();
    const RequestHead& head = heads.back();
    if (head.refusal || head.isWebSocket) {
        part = Part::Ended;
    } else if (head.isChunked) {
        part = Part::ChunkSize;
    } else if (head.contentLength > 0) {
        part = Part::Body;
        left = head.contentLength;
    } else {
        EndRequest();
    }
    return used;
}

// Serves both a body of known length and a chunk's data; only the first ends the request here, as
// a chunk still has its CR LF to come.
qsizetype RequestStream::TakeBody(QByteArrayView bytes) {
    const qsizetype used = qsizetype(std::min<qint64>(left, bytes.size()));
    left -= used;
    if (left == 0 && part == Part::Body) {
        EndRequest();
    } else if (left == 0) {
        part = Part::ChunkEnd;
    }
    return used;
}

/// A chunk's size line, or a line of the trailer, which only the empty line that ends the body may be.
qsizetype RequestStream::TakeChunkLine(QByteArrayView bytes, std::vector<RequestHead>& heads) {
    // Without a newline the whole piece is kept, so a CR and its LF may come in different reads.
    const qsizetype newline = bytes.indexOf('\n');
    const qsizetype used = newline < 0 ? bytes.size() : newline + 1;
    pending += bytes.first(used);
    if (pending.size() > MaxChunkLineBytes) {
        Fail(heads, 400, "A chunk's size line is too long.");
    } else if (newline >= 0 && !pending.endsWith("\r\n")) {
        Fail(heads, 400, "A line of a chunked body does not end in CR LF.");
    } else if (newline >= 0 && part == Part::Trailer) {
        if (pending != "\r\n")
            Fail(heads, 400, "A chunked body's trailer fields are not accepted.");
        else
            EndRequest();
    } else if (newline >= 0) {
        // The view points into `pending`, which may therefore be cleared only after this call.
        ChunkSize(QByteArrayView(pending).chopped(2), heads);
    }
    if (newline >= 0) pending.clear();
    return used;
}

/// chunk-size [ chunk-ext ]: hex digits, and whatever follows a semicolon (RFC 9112, section 7.1).
void RequestStream::ChunkSize(QByteArrayView line, std::vector<RequestHead>& heads) {
    // "1A;x" gives two digits and 26 bytes to come; "1A" followed by anything but a semicolon,
    // blanks before it aside, is refused.
    const qsizetype digits = std::find_if_not(line.begin(), line.end(), IsHexDigit) - line.begin();
    const QByteArrayView extension = line.sliced(digits);
    const bool hasExtension = extension.isEmpty() || extension.trimmed().startsWith(';');
    if (digits == 0 || digits > MaxChunkSizeDigits || !hasExtension) {
        Fail(heads, 400, "A chunk's size is not a hexadecimal number.");
        return;
    }
    left = line.first(digits).toLongLong(nullptr, 16);
    // A chunk of size 0 is the last one and has no data, so the trailer follows at once.
    part = left == 0 ? Part::Trailer : Part::ChunkData;
}

qsizetype RequestStream::TakeChunkEnd(QByteArrayView bytes, std::vector<RequestHead>& heads) {
    const qsizetype used = std::min(2 - pending.size(), bytes.size());
    pending += bytes.first(used);
    if (pending.size() == 2) {
        if (pending == "\r\n")
            part = Part::ChunkSize;
        else
            Fail(heads, 400, "A chunk's data does not end in CR LF.");
        pending.clear();
    }
    return used;
}

void RequestStream::EndRequest() {
    part = Part::Head;
    requestEnded = true;
}

void RequestStream::Fail(std::vector<RequestHead>& heads, int status, const char* reason) {
    RequestHead refused;
    refused.refusal = status;
    refused.reason = reason;
    heads.push_back(std::move(refused));
    part = Part::Ended;
}

}  // namespace nelka::local
