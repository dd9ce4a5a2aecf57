#include "local_server/front/HttpFraming.h"

#include <gtest/gtest.h>

namespace nelka::local {
namespace {

RequestHead Read(const QByteArray& headers, const QByteArray& requestLine = "POST /v2/rpc/time HTTP/1.1") {
    return ReadHead(requestLine + "\r\nHost: x\r\n" + headers + "\r\n");
}

TEST(HttpFramingTest, ARequestThatCouldBeReadTwoWaysIsRefused) {
    struct Case {
        QByteArray headers;
        int refusal;
    };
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
        EXPECT_EQ(head.reason.isEmpty(), c.refusal == 0) << c.headers.toStdString();
    }
}

TEST(HttpFramingTest, ARequestKeepsItsConnectionUnlessItAsksToCloseOrSpeaksHttp10) {
    EXPECT_TRUE(Read("").keepsAlive);
    EXPECT_TRUE(Read("Connection: keep-alive\r\n").keepsAlive);
    EXPECT_FALSE(Read("Connection: close\r\n").keepsAlive);
    EXPECT_FALSE(Read("Connection: Keep-Alive, Close\r\n").keepsAlive);
    EXPECT_FALSE(Read("", "GET / HTTP/1.0").keepsAlive);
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
    EXPECT_FALSE(Read("Upgrade: websocket\r\nConnection: upgrade\r\n").isWebSocket);
}

TEST(HttpFramingTest, AHeaderBlockEndsAtItsFirstEmptyLineAsQtFindsIt) {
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

}  // namespace
}  // namespace nelka::local
