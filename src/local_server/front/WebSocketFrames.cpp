/*
 * Turns a client's bytes into whole messages, and builds the frames and handshake key that the
 * server sends back. Read() appends to `pending` and lets ReadFrame() take off one frame after
 * another; Take() passes control frames on at once and gathers fragments in `message` until the
 * final one. The first fault stops the reading for good, though messages completed before it are
 * still returned.
 */
#include "local_server/front/WebSocketFrames.h"

#include <QCryptographicHash>
#include <QString>
#include <QtEndian>

namespace nelka::local {
namespace {

enum Opcode {
    Continuation = 0x0,
    TextFrame = 0x1,
    BinaryFrame = 0x2,
    CloseFrame = 0x8,
    PingFrame = 0x9,
    PongFrame = 0xA
};

constexpr qsizetype MaxControlBytes = 125;

bool IsControl(int opcode) {
    return opcode >= CloseFrame;
}

bool IsKnown(int opcode) {
    return opcode <= BinaryFrame || (opcode >= CloseFrame && opcode <= PongFrame);
}

/// Qt's decoder puts U+FFFD for what is no UTF-8, so only valid text comes back unchanged.
bool IsUtf8(const QByteArray& text) {
    return QString::fromUtf8(text).toUtf8() == text;
}

}  // namespace

std::vector<WebSocketMessage> WebSocketReader::Read(QByteArrayView bytes) {
    std::vector<WebSocketMessage> messages;
    if (fault) return messages;
    pending += bytes;
    while (!fault && ReadFrame(messages)) {
    }
    return messages;
}

/// Takes one whole frame off the front of what is pending; false when none is whole yet, or the client broke the
/// protocol.
bool WebSocketReader::ReadFrame(std::vector<WebSocketMessage>& messages) {
    // Nothing is removed from `pending` until the frame is whole, so a header that is cut short is
    // simply parsed again on the next read.
    if (pending.size() < 2) return false;
    const auto first = uchar(pending[0]);
    const auto second = uchar(pending[1]);
    const int opcode = first & 0x0F;
    const bool isFinal = first & 0x80;
    quint64 length = second & 0x7F;
    qsizetype headerBytes = 2;
    if ((first & 0x70) || !IsKnown(opcode) || !(second & 0x80)) {
        fault = ProtocolError;  // reserved bits, an unknown opcode, or a client frame without its mask
        return false;
    }
    if (length == 126 || length == 127) {
        const qsizetype lengthBytes = length == 126 ? 2 : 8;
        if (pending.size() < 2 + lengthBytes) return false;
        const auto* field = reinterpret_cast<const uchar*>(pending.constData() + 2);
        // A length of 126 followed by the bytes 01 2C means 300.
        length = lengthBytes == 2 ? qFromBigEndian<quint16>(field) : qFromBigEndian<quint64>(field);
        headerBytes += lengthBytes;
    }
    if (IsControl(opcode) && (length > MaxControlBytes || !isFinal)) {
        fault = ProtocolError;
        return false;
    }
    // Checked before the payload has come, so a client cannot make `pending` grow by announcing a
    // huge frame. Fragments share the limit: with 100 allowed and 60 gathered, one of 41 is
    // refused. It also keeps the sum below from overflowing.
    if (!IsControl(opcode) && length > quint64(maxMessageBytes - message.size())) {
        fault = MessageTooBig;
        return false;
    }
    const qsizetype frameBytes = headerBytes + 4 + qsizetype(length);
    if (pending.size() < frameBytes) return false;
    const QByteArray mask = pending.mid(headerBytes, 4);
    QByteArray payload = pending.mid(headerBytes + 4, qsizetype(length));
    // The four mask bytes repeat over the payload and start afresh with each frame.
    for (qsizetype i = 0; i < payload.size(); ++i) payload[i] = char(payload[i] ^ mask[i % 4]);
    pending.remove(0, frameBytes);
    Take(opcode, isFinal, std::move(payload), messages);
    return true;
}

void WebSocketReader::Take(int opcode, bool isFinal, QByteArray payload, std::vector<WebSocketMessage>& messages) {
    // Control frames may come between the fragments of a message, so they leave `message` and
    // `messageOpcode` alone.
    if (IsControl(opcode)) {
        const auto kind = opcode == CloseFrame  ? WebSocketMessage::Close
                          : opcode == PingFrame ? WebSocketMessage::Ping
                                                : WebSocketMessage::Pong;
        messages.push_back({kind, std::move(payload)});
        return;
    }
    // `messageOpcode` is 0 exactly when no message is under way; a continuation needs one, and a
    // text or binary frame needs none.
    if ((opcode == Continuation) != (messageOpcode != 0)) {
        fault = ProtocolError;  // a fragment of no message, or a new message before the last one ended
        return;
    }
    if (opcode != Continuation) messageOpcode = opcode;
    message += payload;
    if (!isFinal) return;
    const bool isText = messageOpcode == TextFrame;
    // Only the whole text is checked, because a fragment may end in the middle of a character.
    if (isText && !IsUtf8(message)) {
        fault = InvalidText;
        return;
    }
    messages.push_back({isText ? WebSocketMessage::Text : WebSocketMessage::Binary, std::exchange(message, {})});
    messageOpcode = 0;
}

FrameHeader::FrameHeader(WebSocketMessage::Kind kind, qsizetype payloadBytes) {
    // Indexed by WebSocketMessage::Kind, so the order must be that of the enum and not that of the
    // opcodes.
    static constexpr uchar Opcodes[] = {TextFrame, BinaryFrame, PingFrame, PongFrame, CloseFrame};
    bytes[size++] = char(0x80 | Opcodes[kind]);
    if (payloadBytes < 126) {
        bytes[size++] = char(payloadBytes);
    } else if (payloadBytes <= 0xFFFF) {
        // 300 bytes are written as 126, 1, 44, the high byte first; the longest form below fills
        // all ten bytes of the header.
        bytes[size++] = char(126);
        bytes[size++] = char(payloadBytes >> 8);
        bytes[size++] = char(payloadBytes & 0xFF);
    } else {
        bytes[size++] = char(127);
        for (int shift = 56; shift >= 0; shift -= 8) bytes[size++] = char((quint64(payloadBytes) >> shift) & 0xFF);
    }
}

QByteArray ServerFrame(WebSocketMessage::Kind kind, QByteArrayView payload) {
    return FrameHeader(kind, payload.size()).Bytes().toByteArray().append(payload);
}

// The code goes first, high byte first, and the reason is cut to 123 bytes so that the payload
// fits a control frame.
QByteArray ClosePayload(int code, const QByteArray& reason) {
    QByteArray payload;
    payload += char(code >> 8);
    payload += char(code & 0xFF);
    return payload + reason.left(MaxControlBytes - 2);
}

QByteArray CloseReply(const QByteArray& clientPayload) {
    if (clientPayload.isEmpty()) return {};
    // A single byte counts as code 0, which the range check turns down, so the slice further on
    // has at least two bytes to work with.
    const int code = clientPayload.size() < 2 ? 0 : qFromBigEndian<quint16>(clientPayload.constData());
    // 1004 is reserved; 1005, 1006 and 1015 only stand for what no frame carries; 3000 up belong to applications.
    const bool isSendable =
        (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
    if (!isSendable) return ClosePayload(ProtocolError, {});
    if (!IsUtf8(clientPayload.sliced(2))) return ClosePayload(InvalidText, {});
    return clientPayload.first(2);
}

// The key is hashed as the text that came, without decoding its base64 first.
QByteArray AcceptKey(QByteArrayView key) {
    const QByteArray keyed = key.toByteArray() + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    return QCryptographicHash::hash(keyed, QCryptographicHash::Sha1).toBase64();
}

}  // namespace nelka::local
