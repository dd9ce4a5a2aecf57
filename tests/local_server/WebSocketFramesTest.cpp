/*
 * Feeds hand-built client frames to WebSocketReader and compares its fault code and messages, then
 * checks the bytes that the server's own helpers produce. ClientFrame builds the input for both
 * reader tests, including frames that break the protocol. Each run uses a new reader, since a
 * fault or a half-read message belongs to one connection.
 */
#include "local_server/front/WebSocketFrames.h"

#include <gtest/gtest.h>

namespace nelka::local {
namespace {

/// A frame as a client sends it, masked unless told otherwise.
QByteArray ClientFrame(int firstByte, const QByteArray& payload, bool masked = true) {
    const QByteArray mask("\x11\x22\x33\x44", 4);
    QByteArray frame(1, char(firstByte));
    const char maskBit = masked ? char(0x80) : 0;
    if (payload.size() < 126) {
        // The second byte holds the mask bit and the length together: a masked "{}" gives 0x80 | 2
        // = 0x82.
        frame += char(maskBit | payload.size());
    } else {
        // The value 126 says that the length follows in two bytes, high byte first: 300 is 0x012C,
        // sent as 0x01 0x2C. The eight-byte form isn't built, so a payload must stay below 65,536
        // bytes.
        frame += char(maskBit | 126);
        frame += char(payload.size() >> 8);
        frame += char(payload.size() & 0xFF);
    }
    if (!masked) return frame + payload;
    frame += mask;
    for (qsizetype i = 0; i < payload.size(); ++i) frame += char(payload[i] ^ mask[i % 4]);
    return frame;
}

// The top bit marks the last frame of a message and the low four bits are the opcode: 0x81 is a
// final text, 0x01 a text with more to come, 0x00 a continuation.
constexpr int FinalText = 0x81, FirstText = 0x01, Continued = 0x00, FinalContinued = 0x80, Ping = 0x89;

TEST(WebSocketFramesTest, AClientThatBreaksTheProtocolIsClosedWithItsCode) {
    const struct {
        const char* name;
        QByteArray bytes;
        int fault;
    } cases[] = {
        {"a masked text", ClientFrame(FinalText, "{}"), 0},
        {"an unmasked text", ClientFrame(FinalText, "{}", false), ProtocolError},
        {"an unmasked ping", ClientFrame(Ping, "", false), ProtocolError},
        {"a reserved bit", ClientFrame(FinalText | 0x40, "{}"), ProtocolError},
        {"an unknown opcode", ClientFrame(0x83, "{}"), ProtocolError},
        {"a fragmented ping", ClientFrame(0x09, ""), ProtocolError},
        {"a long ping", ClientFrame(Ping, QByteArray(126, 'p')), ProtocolError},
        {"a fragment of nothing", ClientFrame(FinalContinued, "{}"), ProtocolError},
        {"a new text inside another", ClientFrame(FirstText, "{") + ClientFrame(FinalText, "}"), ProtocolError},
        {"a text just at the limit", ClientFrame(FinalText, QByteArray(4096, ' ')), 0},
        {"a text past the limit", ClientFrame(FinalText, QByteArray(4097, ' ')), MessageTooBig},
        {"fragments past the limit",
         ClientFrame(FirstText, QByteArray(4000, ' ')) + ClientFrame(FinalContinued, QByteArray(97, ' ')),
         MessageTooBig},
        {"a text that is no UTF-8", ClientFrame(FinalText, "\xC3\x28"), InvalidText},
    };
    // The limit counts a message's whole payload, not one frame's: 4000 + 97 = 4097 bytes is one
    // too many, though each fragment is below 4096. In the last case 0xC3 opens a two-byte
    // character that 0x28 can't finish.
    for (const auto& c : cases) {
        WebSocketReader reader(4096);
        reader.Read(c.bytes);
        EXPECT_EQ(reader.Fault(), c.fault) << c.name;
    }
}

TEST(WebSocketFramesTest, MessagesAreWholeWhateverPiecesTheyArriveIn) {
    // The ping comes between the fragments of a text, which the protocol allows for control
    // frames. It is whole before the text is, so it must come out first.
    const QByteArray stream = ClientFrame(FirstText, "{\"ping\"") + ClientFrame(Ping, "hi") +
                              ClientFrame(Continued, ":") + ClientFrame(FinalContinued, "{}}") +
                              ClientFrame(FinalText, QByteArray(300, 'x')) + ClientFrame(0x82, "\x01");
    // Pieces of one byte cut through headers, lengths and masks, pieces of seven end at uneven
    // places, and the last round gives everything in a single call.
    for (const qsizetype piece : {qsizetype(1), qsizetype(7), stream.size()}) {
        WebSocketReader reader(4096);
        std::vector<WebSocketMessage> messages;
        for (qsizetype at = 0; at < stream.size(); at += piece) {
            for (WebSocketMessage& message : reader.Read(stream.mid(at, piece))) messages.push_back(message);
        }
        ASSERT_EQ(messages.size(), 4u) << piece;
        EXPECT_EQ(messages[0].kind, WebSocketMessage::Ping);
        EXPECT_EQ(messages[0].payload, "hi");
        EXPECT_EQ(messages[1].kind, WebSocketMessage::Text);
        EXPECT_EQ(messages[1].payload, "{\"ping\":{}}");
        EXPECT_EQ(messages[2].payload, QByteArray(300, 'x'));
        EXPECT_EQ(messages[3].kind, WebSocketMessage::Binary);
        EXPECT_EQ(reader.Fault(), 0);
    }
}

TEST(WebSocketFramesTest, TheServerSendsFinalUnmaskedFramesAndAnswersTheHandshakesKey) {
    EXPECT_EQ(ServerFrame(WebSocketMessage::Text, "{}"), QByteArray("\x81\x02{}"));
    // The length 5 is two bytes of code and three of reason; 1002 is 0x03EA, high byte first. The
    // literal is split because "\xeabad" would read as one long hex escape.
    EXPECT_EQ(ServerFrame(WebSocketMessage::Close, ClosePayload(1002, "bad")), QByteArray("\x88\x05\x03\xea"
                                                                                          "bad"));
    EXPECT_EQ(ServerFrame(WebSocketMessage::Text, QByteArray(300, 'x')).left(4), QByteArray("\x81\x7e\x01\x2c"));
    // The example of RFC 6455, section 1.3.
    EXPECT_EQ(AcceptKey("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
}

}  // namespace
}  // namespace nelka::local
