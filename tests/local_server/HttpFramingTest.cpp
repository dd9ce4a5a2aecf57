/*
 * Checks how request heads are judged and how they are found in a stream of bytes. ReadHead gets
 * one whole header block and reports a refusal status, with 0 for an accepted head, while
 * HeadLength tells where such a block ends. RequestStream must also step over bodies, so that
 * bytes inside them are not taken for the next request. The tables pair raw bytes with the
 * expected result.
 */
#include "local_server/front/HttpFraming.h"
#include "local_server/front/RequestStream.h"

#include <gtest/gtest.h>

namespace nelka::local {
namespace {

// The headers passed in must each end with their own line break, since only the closing empty line
// is added here. Host is supplied so that an HTTP/1.1 request is not refused for lacking it.
RequestHead Read(const QByteArray& headers, const QByteArray& requestLine = "POST /v2/rpc/time HTTP/1.1") {
    return ReadHead(requestLine + "\r\nHost: x\r\n" + headers + "\r\n");
}

TEST(HttpFramingTest, ARequestThatCouldBeReadTwoWaysIsRefused) {
    struct Case {
        QByteArray headers;
        int refusal;
    };
    // Repeated lengths pass only when they agree. 18446744073709551616 is 2^64, one more than an
    // unsigned 64-bit number holds, while 1234567890123456789 would fit and is still refused. With
    // codings, 501 is for a list that ends in chunked but holds another coding first, also when
    // spread over two headers; a list that does not end in chunked gets 400, because the end of
    // the body could not be known.
    const Case cases[] = {
        {"Content-Length: 12\r\n", 0},
        {"Content-Length:12\r\n", 0},
        {"Content-Length: 12 \r\n", 0},
        {"Content-Length: 12\r\ncontent-length: 12\r\n", 0},
        {"Transfer-Encoding: chunked\r\n", 0},
        {"Transfer-Encoding: Chunked\r\n", 0},
        {"Content-Length: 0\r\nContent-Length: 12\r\n", 400},
        {"Content-Length: 12, 12\r\n", 400},
        {"Content-Length: -1\r\n", 400},
        {"Content-Length: +12\r\n", 400},
        {"Content-Length: 0abc\r\n", 400},
        {"Content-Length: 0x10\r\n", 400},
        {"Content-Length: 18446744073709551616\r\n", 400},
        {"Content-Length: 1234567890123456789\r\n", 400},
        {"Content-Length:\r\n", 400},
        {"Content-Length: 12\r\nTransfer-Encoding: chunked\r\n", 400},
        {"Transfer-Encoding: chunked\r\nContent-Length: 12\r\n", 400},
        {"Transfer-Encoding: chunked, gzip\r\n", 400},
        {"Transfer-Encoding: identity\r\n", 400},
        {"Transfer-Encoding:\r\n", 400},
        {"Transfer-Encoding: gzip, chunked\r\n", 501},
        {"Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n", 501},
        {"Content-Length : 12\r\n", 400},
        {"Content-Length\t: 12\r\n", 400},
        {"X-Padding: a\r\n Content-Length: 12\r\n", 400},
        {"no colon here\r\n", 400},
        {": no name\r\n", 400},
    };
    for (const Case& c : cases) {
        const RequestHead head = Read(c.headers);
        EXPECT_EQ(head.refusal, c.refusal) << c.headers.toStdString();
        // A reason must be given exactly when the head is refused.
        EXPECT_EQ(head.reason.isEmpty(), c.refusal == 0) << c.headers.toStdString();
    }
}

TEST(HttpFramingTest, AHeadIsRefusedWhereHttp11SaysItMustBe) {
    // Kept as an array because a QByteArray made from a plain C string would stop at the NUL.
    // fromRawData does not copy, so the array has to outlive the cases, and sizeof minus 1 leaves
    // out the terminator.
    static constexpr char nulInName[] = "GET / HTTP/1.1\r\nHost: x\r\nX-A\0b: 1\r\n\r\n";
    // A higher minor version such as 1.2 is accepted, another major version gets 505, and a
    // malformed or absent version gets 400. Host is required once, but HTTP/1.0 may omit it.
    // Inside a value a tab is allowed, while a vertical tab or form feed is not.
    const struct {
        QByteArray block;
        int refusal;
    } cases[] = {
        {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", 0},
        {"GET / HTTP/1.0\r\n\r\n", 0},
        {"GET / HTTP/1.2\r\nHost: x\r\n\r\n", 0},
        {"GET / HTTP/1.1\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nHost: x\r\nhost: y\r\n\r\n", 400},
        {"GET / HTTP/2.0\r\nHost: x\r\n\r\n", 505},
        {"GET / HTTP/1.1.1\r\nHost: x\r\n\r\n", 400},
        {"GET /\r\nHost: x\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nHost: x\r\nContent-Length: 5\v\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nHost: x\r\nX-Padding: a\fb\r\n\r\n", 400},
        {QByteArray::fromRawData(nulInName, sizeof nulInName - 1), 400},
        {"GET / HTTP/1.1\r\nHost: x\r\nX-A(b): 1\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nHost: x\r\nX-Padding: \ta b\t\r\n\r\n", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadHead(c.block).refusal, c.refusal) << c.block.toStdString();
    }
}

TEST(HttpFramingTest, OnlyAnHttp11RequestWithABodyWaitsForA100) {
    EXPECT_TRUE(Read("Expect: 100-continue\r\nContent-Length: 2\r\n").expectsContinue);
    // The expectation is matched in any case, and a chunked body counts as well as one with a
    // length.
    EXPECT_TRUE(Read("Expect: 100-Continue\r\nTransfer-Encoding: chunked\r\n").expectsContinue);
    EXPECT_FALSE(Read("Expect: 100-continue\r\n").expectsContinue);
    EXPECT_FALSE(Read("Expect: 100-continue\r\nContent-Length: 2\r\n", "POST / HTTP/1.0").expectsContinue);
}

TEST(HttpFramingTest, ARequestKeepsItsConnectionUnlessItAsksToCloseOrSpeaksHttp10) {
    EXPECT_TRUE(Read("").keepsAlive);
    EXPECT_TRUE(Read("Connection: keep-alive\r\n").keepsAlive);
    EXPECT_FALSE(Read("Connection: close\r\n").keepsAlive);
    // In a list, close wins over keep-alive.
    EXPECT_FALSE(Read("Connection: Keep-Alive, Close\r\n").keepsAlive);
    EXPECT_FALSE(Read("", "GET / HTTP/1.0").keepsAlive);
    // An explicit keep-alive does not change the outcome for HTTP/1.0.
    EXPECT_FALSE(Read("Connection: keep-alive\r\n", "GET / HTTP/1.0").keepsAlive);
}

TEST(HttpFramingTest, AHandshakeIsAGetThatAsksForAWebSocket) {
    const RequestHead head =
        Read("Upgrade: WebSocket\r\nConnection: keep-alive, Upgrade\r\nAuthorization: Bearer t\r\n",
             "GET /ws?token=abc HTTP/1.1");
    EXPECT_TRUE(head.isWebSocket);
    EXPECT_EQ(head.target, "/ws?token=abc");
    EXPECT_EQ(head.authorization, "Bearer t");
    EXPECT_FALSE(Read("Upgrade: websocket\r\n", "GET /ws HTTP/1.1").isWebSocket);
    // Both upgrade headers are present here, but Read sends a POST by default, so the method alone
    // rules it out.
    EXPECT_FALSE(Read("Upgrade: websocket\r\nConnection: upgrade\r\n").isWebSocket);
}

TEST(HttpFramingTest, AHeaderBlockEndsAtItsFirstEmptyLineAsQtFindsIt) {
    // The length includes the closing empty line: in the first case 16 + 9 + 2 = 27, and the
    // trailing GET is left over. Empty lines before the request line are counted but do not end
    // the block, so the fourth case is 4 + 18 = 22. A result of 0 means that no block is complete
    // yet.
    const struct {
        QByteArray bytes;
        qsizetype length;
    } cases[] = {
        {"GET / HTTP/1.1\r\nHost: x\r\n\r\nGET", 27},
        {"GET / HTTP/1.1\nHost: x\n\nbody", 24},
        {"GET / HTTP/1.1\r\nHost: x\n\r\n", 26},
        {"\r\n\r\nGET / HTTP/1.1\r\n\r\n", 22},
        {"GET / HTTP/1.1\r\n\r\n", 18},
        {"GET / HTTP/1.1\r\nHost: x\r\n", 0},
        {"GET / HTTP/1.1", 0},
        {"\r\n\r\n", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HeadLength(c.bytes), c.length) << c.bytes.toStdString();
    }
}

/// The targets of the heads that the bytes complete, and the status of a refusal among them, fed in pieces of `step`.
std::pair<QList<QByteArray>, int> Follow(const QByteArray& bytes, qsizetype step) {
    RequestStream stream;
    QList<QByteArray> targets;
    for (qsizetype at = 0; at < bytes.size(); at += step) {
        for (const RequestHead& head :
             stream.Take(QByteArrayView(bytes).sliced(at, std::min(step, bytes.size() - at)))) {
            // Stops at the first refusal, so the targets are those of the heads accepted before
            // it.
            if (head.refusal) return {targets, head.refusal};
            targets.push_back(head.target);
        }
    }
    return {targets, stream.Unfinished() ? -1 : 0};
}

TEST(RequestStreamTest, HeadsAreFoundWhereTheBodiesBeforeThemEndHoweverTheBytesArrive) {
    const QByteArray head = "POST /a HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
    // In the first case the chunk holds GET and the four-byte body holds "GET ", yet neither may
    // start a head. Chunk lines need a full CRLF, although HeadLength accepts a bare line feed in
    // a head. An endless header is refused with 431 without waiting for its end. After a WebSocket
    // handshake the following frame bytes must not be parsed as a request, and the stream stays
    // unfinished.
    const struct {
        QByteArray bytes;
        QList<QByteArray> targets;
        int refusal;  ///< -1 while a request is unfinished
    } cases[] = {
        {head + "3;x=y\r\nGET\r\n0\r\n\r\nPOST /b HTTP/1.1\r\nHost: x\r\nContent-Length: 4\r\n\r\nGET GET /c "
                "HTTP/1.1\r\nHost: x\r\n\r\n",
         {"/a", "/b", "/c"},
         0},
        {head + "3\r\nGET", {"/a"}, -1},
        {head + "0\r\nGET /smuggled HTTP/1.1\r\n\r\n", {"/a"}, 400},
        {head + "-1\r\n\r\n", {"/a"}, 400},
        {head + "3\nabc\n0\n\n", {"/a"}, 400},
        {head + "3\r\nabcd\r\n", {"/a"}, 400},
        {head + "1234567890abcdef\r\n", {"/a"}, 400},
        {"GET / HTTP/1.1\r\nX: " + QByteArray(RequestStream::MaxHeadBytes, 'a'), {}, 431},
        {"GET /ws HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: upgrade\r\nSec-WebSocket-Key: k\r\n"
         "Sec-WebSocket-Version: 13\r\n\r\n\x81\x80",
         {"/ws"},
         -1},
    };
    for (const auto& c : cases) {
        // Steps of one byte split every line break and chunk size, and the whole input at once
        // puts several heads into one call; the result must be the same.
        for (const qsizetype step : {qsizetype(1), qsizetype(7), c.bytes.size()}) {
            EXPECT_EQ(Follow(c.bytes, step), std::pair(c.targets, c.refusal)) << c.bytes.left(80).toStdString() << step;
        }
    }
}

}  // namespace
}  // namespace nelka::local
