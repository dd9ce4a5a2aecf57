#pragma once

#include "local_server/front/HttpFraming.h"

#include <vector>

namespace nelka::local {

/// Follows one connection's requests through its bytes as they come, the way a strict reader of HTTP/1.1 does: each
/// head is read whole and checked before Qt's parser acts on it, and each body is framed by its length or its chunks,
/// so that the next head is looked for where it really starts. Qt's parser takes a chunked body's trailer for a
/// request of its own, and waits for ever on chunks whose lines end in a bare LF; here a trailer, like any fault in
/// the chunks, is refused (RFC 9112, sections 7.1 and 7.1.2), and so is a head that grows past the cap.
class RequestStream {
public:
    /// Far more than any client of ours sends; a longer head is an attempt on the server's memory.
    static constexpr qsizetype MaxHeadBytes = 32 * 1024;

    /// Takes the bytes that have come, and returns the heads that they complete, in order. The last one may be a
    /// refusal, after which nothing more is read; a WebSocket handshake ends the stream too, since what follows it
    /// is frames.
    std::vector<RequestHead> Take(QByteArrayView bytes);

    /// How many bytes of the request under way have come: its head so far, or all of it once the head is whole.
    qint64 Unfinished() const { return unfinished; }
    /// Where the last head that Take() returned ends, counted from the stream's first byte.
    qint64 HeadEndsAt() const { return headEndsAt; }

private:
    enum class Part { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer, Ended };

    qsizetype TakeHead(QByteArrayView bytes, std::vector<RequestHead>& heads);
    qsizetype TakeBody(QByteArrayView bytes);
    qsizetype TakeChunkLine(QByteArrayView bytes, std::vector<RequestHead>& heads);
    qsizetype TakeChunkEnd(QByteArrayView bytes, std::vector<RequestHead>& heads);
    void ChunkSize(QByteArrayView line, std::vector<RequestHead>& heads);
    void EndRequest();
    void Fail(std::vector<RequestHead>& heads, int status, const char* reason);

    Part part = Part::Head;
    QByteArray pending;  ///< the unfinished head or chunk line
    qint64 left = 0;     ///< of the body or of the chunk
    qint64 unfinished = 0;
    qint64 position = 0;  ///< bytes taken since the stream began
    qint64 headEndsAt = 0;
    bool requestEnded = false;
};

}  // namespace nelka::local
