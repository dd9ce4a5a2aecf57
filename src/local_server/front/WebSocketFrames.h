#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace nelka::local {

/// The WebSocket protocol's close codes that the server sends (RFC 6455, section 7.4.1).
enum CloseCode {
    NormalClosure = 1000,
    ProtocolError = 1002,
    InvalidText = 1007,
    PolicyViolation = 1008,
    MessageTooBig = 1009,
};

/// One whole message from a client, or a control frame.
struct WebSocketMessage {
    enum Kind { Text, Binary, Ping, Pong, Close } kind;
    QByteArray payload;  ///< unmasked; for a close, the code and the reason
};

/// Reads a client's frames as they come (RFC 6455, section 5). Qt's own reader takes unmasked frames from a client
/// and answers them; this one closes the socket, as the protocol asks, and so it reads every byte itself.
class WebSocketReader {
public:
    explicit WebSocketReader(qsizetype maxMessageBytes) : maxMessageBytes(maxMessageBytes) {}

    /// Takes the bytes that have come, and returns the messages that they complete.
    std::vector<WebSocketMessage> Read(QByteArrayView bytes);
    /// Once the client has broken the protocol: the code to close with. Nothing is read after it.
    int Fault() const { return fault; }

private:
    bool ReadFrame(std::vector<WebSocketMessage>& messages);
    void Take(int opcode, bool isFinal, QByteArray payload, std::vector<WebSocketMessage>& messages);

    qsizetype maxMessageBytes;
    QByteArray pending;
    QByteArray message;  ///< a text or binary message whose last fragment is still to come
    int messageOpcode = 0;
    int fault = 0;
};

/// The header of a frame as the server sends it: final and unmasked. Written before a payload that may be shared by
/// many sockets, it spares each of them a copy.
struct FrameHeader {
    FrameHeader(WebSocketMessage::Kind kind, qsizetype payloadBytes);
    QByteArrayView Bytes() const { return {bytes, size}; }

    char bytes[10];
    qsizetype size = 0;
};

/// A whole frame as the server sends it.
QByteArray ServerFrame(WebSocketMessage::Kind kind, QByteArrayView payload);
/// A close frame's payload.
QByteArray ClosePayload(int code, const QByteArray& reason);
/// The payload of the close frame that answers a client's: its own code, or ProtocolError for a payload of one
/// byte or a code that no endpoint may send, or InvalidText for a reason that is no UTF-8 (RFC 6455, section 7.4).
QByteArray CloseReply(const QByteArray& clientPayload);
/// The Sec-WebSocket-Accept that answers a handshake's key.
QByteArray AcceptKey(QByteArrayView key);

}  // namespace nelka::local
